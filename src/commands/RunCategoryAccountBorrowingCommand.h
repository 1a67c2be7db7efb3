#pragma once

#include "commands/CommandPages.h"

// The command of the Image6 button picture of that index: the category, account and borrowing family.
// Indexes that name no command, and commands of pages not built, do nothing. Whatever a command lets
// out is shown as a fault (RunGuarded); the program goes on.
void RunCategoryAccountBorrowingCommand(const CommandPages& pages, int index);
