#pragma once

// Every page opening reads its tables into record sets of several megabytes and drops them at the next
// opening. Left to its own rules, the C library hands such blocks back to the system and maps them
// afresh each time, and touching the fresh pages costs as much as the read itself. Called once at
// start, this keeps blocks up to a size a page reads in the heap for the next read to reuse.
void KeepReadMemoryForReuse();
