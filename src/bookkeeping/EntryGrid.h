#pragma once

#include "services/GridRoutines.h"

class DataControl;
class GridControl;
struct EntrySide;

// The columns of an entry list: wider when its tab opens than after a command's rebuild.
GridLayout EntryGridLayout(const EntrySide& side, bool tabOpening);

// Fills the list with every record of the side's table in natural order, each row showing its record's
// position and carrying its identity, from the records the control holds now.
void FillEntryGrid(GridControl& grid, DataControl& bound);

// What a save or a delete does to the list: laid out again and refilled from the records the bound
// control holds, the one just stored among them or the one just deleted gone, without reading the
// table again.
void RefillEntryGrid(GridControl& grid, const EntrySide& side, DataControl& bound);
