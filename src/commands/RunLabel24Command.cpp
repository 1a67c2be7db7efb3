/*
 * Runs the command under a clicked Label24 caption. A local map turns the caption into a family
 * and a picture index, and runCommand forwards it to the bookkeeping runner or the category,
 * account and borrowing runner, or saves new transfers directly. Captions outside the map do
 * nothing.
 */
#include "commands/RunLabel24Command.h"

#include "accounts/AccountsPage.h"
#include "commands/RunBookkeepingCommand.h"
#include "commands/RunCategoryAccountBorrowingCommand.h"
#include "services/RunGuarded.h"

namespace {

enum class Family { None, Bookkeeping, CategoryAccountBorrowing, SaveNewTransfers };

struct Forward {
    Family family;
    int picture;
};

// The caption ranges and the picture each one lies on.
Forward Label24CommandMap(int index) {
    if (index >= 6 && index <= 13) return {Family::Bookkeeping, index - 6};
    if (index >= 14 && index <= 26) return {Family::CategoryAccountBorrowing, index - 14};
    if (index == 27) return {Family::Bookkeeping, 8};
    if (index >= 28 && index <= 32) return {Family::CategoryAccountBorrowing, index - 15};
    // Caption 33 is what picture 18 of the other family runs for the transfers' save, so no
    // caption here maps to picture 18; the captions on either side map to their index minus 15,
    // for example caption 34 to picture 19.
    if (index == 33) return {Family::SaveNewTransfers, 18};
    if (index >= 34 && index <= 40) return {Family::CategoryAccountBorrowing, index - 15};
    if (index == 41) return {Family::CategoryAccountBorrowing, 32};
    return {Family::None, -1};
}

void runCommand(const CommandPages& pages, int index) {
    const Forward forward = Label24CommandMap(index);
    switch (forward.family) {
    case Family::Bookkeeping:
        // The forwarded runner wraps its command in its own RunGuarded, so a fault there is
        // reported inside it.
        if (pages.bookkeeping != nullptr) RunBookkeepingCommand(*pages.bookkeeping, forward.picture);
        break;
    case Family::CategoryAccountBorrowing:
        RunCategoryAccountBorrowingCommand(pages, forward.picture);
        break;
    case Family::SaveNewTransfers:
        if (pages.accounts != nullptr) pages.accounts->Transfers->SaveNewTransfers();
        break;
    case Family::None:
        break;
    }
}

} // namespace

void RunLabel24Command(const CommandPages& pages, int index) {
    RunGuarded([&] { runCommand(pages, index); });
}
