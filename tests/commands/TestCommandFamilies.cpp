#include "commands/Label24CommandMap.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"
#include "support/ProgramForm.h"
#include "support/TestProgramFolder.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A form with the program's installation and a shown pop-up list, whose commands record what they saw.
struct InstalledForm {
    InstalledForm() {
        list = form.List1;
        window.show();
    }
    // Registers a command that notes whether the query control was pointed at the file and whether the
    // list was still shown when it ran; then runs it as a click does.
    void run(CommandFamily family, int index) {
        form.Adodc3.setConnectionString(QString());
        list->show();
        form.Commands.Register(family, index, [this] {
            opened = !form.Adodc3.ConnectionString().isEmpty();
            listShown = list->isVisible();
            return true;
        });
        form.Commands.Run(family, index);
    }

    QWidget window;
    ProgramForm form{&window};
    PopupChoiceList* list = nullptr;
    bool opened = false;
    bool listShown = false;
};

} // namespace

TEST(CommandFamilies, EachFamilyRunsItsOwnFirstStepAndEveryCaptionButtonClosesThePopupList) {
    TestProgramFolder folder;
    const struct {
        const char* what;
        CommandFamily family;
        bool opens;
        bool closesList;
    } cases[] = {
        {"an arrow", CommandFamily::Image1, true, false},
        {"a bookkeeping button", CommandFamily::Image5, true, true},
        {"a category, account or borrowing button", CommandFamily::Image6, false, true},
        {"a lending, planning or member button", CommandFamily::Image7, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstalledForm installed;
        installed.run(c.family, 3);
        EXPECT_EQ(installed.opened, c.opens);
        EXPECT_EQ(installed.listShown, !c.closesList);
    }
}

TEST(CommandFamilies, ACaptionRunsTheCommandOfThePictureItLiesOn) {
    const struct {
        int caption;
        std::optional<CommandAddress> command;
    } cases[] = {
        {5, std::nullopt},
        {6, CommandAddress{CommandFamily::Image5, 0}},
        {13, CommandAddress{CommandFamily::Image5, 7}},
        {14, CommandAddress{CommandFamily::Image6, 0}},
        {26, CommandAddress{CommandFamily::Image6, 12}},
        {27, CommandAddress{CommandFamily::Image5, 8}},
        {28, CommandAddress{CommandFamily::Image6, 13}},
        // The transfers' 保存: its picture runs the same command, never the caption back.
        {33, CommandAddress{CommandFamily::Image6, 18}},
        {34, CommandAddress{CommandFamily::Image6, 19}},
        {40, CommandAddress{CommandFamily::Image6, 25}},
        {41, CommandAddress{CommandFamily::Image6, 32}},
        {42, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const std::optional<CommandAddress> command = Label24CommandMap(c.caption);
        ASSERT_EQ(command.has_value(), c.command.has_value());
        if (!command) continue;
        EXPECT_EQ(command->family, c.command->family);
        EXPECT_EQ(command->index, c.command->index);
    }
}
