#pragma once

class BookkeepingPage;

// The command pictures Image5 of the page "收支记账": 0 to 3 the expense entry's 增加, 编辑, 删除, 保存,
// 4 to 7 the income entry's, 8 the refresh of the transaction report. Every command first points the
// query control at the database file and, unless it ends early, ends by laying out the income amounts.
// Whatever a command lets out is shown as a fault (RunGuarded); the program goes on.
void RunBookkeepingCommand(BookkeepingPage& page, int index);
