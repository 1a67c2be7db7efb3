#pragma once

struct CommandPages;

// The click of an arrow picture Image1: every index first points the query control at the database file,
// then 10 to 20 run the pickers of the entry panels and 21 to 23 those of the account report's query
// bar. Indexes no built page owns run nothing further. Whatever a picker lets out is shown as a fault
// (RunGuarded); the program goes on.
void RunFieldPicker(const CommandPages& pages, int index);
