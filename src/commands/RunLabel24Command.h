#pragma once

class BookkeepingPage;

// The click of a caption Label24 of the page "收支记账": the captions 6 to 13 run the command of the
// picture under them, Image5 0 to 7, and 27 the refresh, Image5 8. Other captions run nothing here.
void RunLabel24Command(BookkeepingPage& page, int index);
