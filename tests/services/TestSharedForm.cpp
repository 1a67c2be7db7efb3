/*
 * Checks that a SharedForm builds List1 and the panel at Picture1 index 17 as hidden children of
 * the parent it is given, named and placed in twips, and that both are destroyed with the form.
 * QPointers watch the two widgets past the form's scope, so their nulling shows the form took them
 * along.
 */
#include "platform/Twips.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

TEST(SharedForm, BuildsItsPopupsHiddenInItsWindowAndTakesThemAlongWhenItGoes) {
    // The null parent is run too, so the pop-ups must go with the form even when no window would
    // delete them.
    for (const bool withWindow : {true, false}) {
        SCOPED_TRACE(withWindow);
        QWidget window;
        QWidget* parent = withWindow ? &window : nullptr;
        QPointer<QWidget> list, panel;
        {
            SharedForm form(parent);
            list = form.List1;
            panel = form.CategoryChooserPanel;
            EXPECT_EQ(list->parentWidget(), parent);
            EXPECT_EQ(list->objectName(), QStringLiteral("List1"));
            EXPECT_TRUE(list->isHidden());
            EXPECT_EQ(TwipsGeometry(list), QRect(14910, 3240, 1215, 1110));

            EXPECT_EQ(panel->parentWidget(), parent);
            EXPECT_EQ(panel->objectName(), QStringLiteral("Picture1(17)"));
            EXPECT_EQ(form.CategoryChooserPanel->index(), 17);
            EXPECT_EQ(form.Picture1[17], form.CategoryChooserPanel);
            EXPECT_TRUE(panel->isHidden());
            EXPECT_EQ(TwipsGeometry(panel), QRect(14610, 6840, 4875, 2325));
        }
        // They read the form's targets and flags, so none outlives it.
        EXPECT_TRUE(list.isNull());
        EXPECT_TRUE(panel.isNull());
        // With a window, none of its children is left behind; with no parent, the window never
        // held any.
        EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
    }
}
