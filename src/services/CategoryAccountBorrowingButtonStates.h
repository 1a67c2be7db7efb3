#pragma once

#include "services/CaptionButtonStates.h"

// The caption buttons (Image6 pictures with their Label24 captions) that the command of that Image6
// index turns on and off. Each "增加" turns its grid's "保存" on and "删除" off, each "保存" turns
// "删除" on and, but on the income category grids and the accounts grid, itself off; the account
// commands leave the captions as they are. Deletes, reports and indexes without a command change
// nothing. When in its steps a command sets them is the command's own affair.
const CaptionButtonStates& CategoryAccountBorrowingButtonStates(int index);
