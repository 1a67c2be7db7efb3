/*
 * Checks that a freshly built settings page shows only the first tab's view and keeps the third
 * tab's picture and caption hidden.
 */
#include "settings/SettingsFixture.h"

#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"

TEST(SettingsPage, OpensOnDataProcessingWithoutTheSkinsTab) {
    SettingsUnderTest settings;
    EXPECT_TRUE(settings.page.tabView(1)->isVisible());
    EXPECT_FALSE(settings.page.tabView(2)->isVisible());
    EXPECT_FALSE(settings.page.tabPicture(3)->isVisible());
    EXPECT_FALSE(settings.page.tabCaption(3)->isVisible());
}
