#pragma once

class BookkeepingPage;

// The click of an arrow picture Image1: every index first points the query control at the database file,
// then 10 to 19 run the picker of the entry panels. Indexes the page doesn't own run nothing further.
void RunFieldPicker(BookkeepingPage& page, int index);
