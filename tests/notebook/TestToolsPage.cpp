/*
 * Checks that the tools page opens with tab view 1 showing and view 2 hidden, and that
 * ShowScheduleTab swaps which of the two is visible.
 */
#include "notebook/ToolsFixture.h"

#include "platform/PictureBox.h"
#include "support/TestProgramFolder.h"

TEST(ToolsPage, OpensOnTheDiaryWithTheScheduleHidden) {
    TestProgramFolder folder;
    ToolsUnderTest tools;
    EXPECT_TRUE(tools.page.isVisible());
    EXPECT_TRUE(tools.page.tabView(1)->isVisible());
    EXPECT_FALSE(tools.page.tabView(2)->isVisible());
    tools.page.ShowScheduleTab();
    EXPECT_FALSE(tools.page.tabView(1)->isVisible());
    EXPECT_TRUE(tools.page.tabView(2)->isVisible());
}
