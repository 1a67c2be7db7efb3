#include "accounts/AccountsPage.h"
#include "bookkeeping/BookkeepingPage.h"
#include "commands/Label24CommandMap.h"
#include "data/DataControl.h"
#include "services/NavigationTables.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"
#include "support/ProgramForm.h"
#include "support/TestProgramFolder.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

// The bookkeeping and accounts pages, whose arrows and buttons the families run, over a form with the
// program's installation and a shown pop-up list; the commands it registers record what they saw.
struct InstalledForm {
    InstalledForm()
        : form(&window, [this] { return &bookkeeping; }), bookkeeping(entry(1), form, &window),
          accounts(entry(3), form, &window) {
        list = form.List1;
        window.show();
    }
    static const NavigationEntry& entry(int index) {
        for (const NavigationEntry& entry : NavigationTables::entries())
            if (entry.index == index) return entry;
        throw std::logic_error("no such navigation entry");
    }
    // Registers a command that notes whether the entry panels' bound controls point at the database file
    // and whether the list was still shown when it ran; then runs it as a click does.
    void run(CommandFamily family, int index, const QString& databasePath) {
        list->show();
        form.Commands.Register(family, index, [this, databasePath] {
            ran = true;
            boundToFile = bookkeeping.Adodc1.ConnectionString() == databasePath &&
                          bookkeeping.Adodc2.ConnectionString() == databasePath;
            listShown = list->isVisible();
            return true;
        });
        form.Commands.Run(family, index);
    }

    QWidget window;
    ProgramForm form;
    BookkeepingPage bookkeeping;
    AccountsPage accounts;
    PopupChoiceList* list = nullptr;
    bool ran = false;
    bool boundToFile = false;
    bool listShown = false;
};

} // namespace

TEST(CommandFamilies, EveryCaptionButtonClosesThePopupListAndTheEntryPanelsReadTheFile) {
    TestProgramFolder folder;
    const struct {
        const char* what;
        CommandFamily family;
        bool closesList;
    } cases[] = {
        {"an arrow", CommandFamily::Image1, false},
        {"a bookkeeping button", CommandFamily::Image5, true},
        {"a category, account or borrowing button", CommandFamily::Image6, true},
        {"a lending, planning or member button", CommandFamily::Image7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstalledForm installed;
        installed.run(c.family, 3, folder.databasePath());
        ASSERT_TRUE(installed.ran);
        EXPECT_TRUE(installed.boundToFile);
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
