#pragma once

class GridControl;
struct GridSave;
struct GridWrite;

// After a save has committed, the grid's rows stand for the records just stored: each stored row carries
// its record and the fingerprint it was stored with, so that a later command on the row acts on exactly
// that record. A row left out of a whole rewrite shows none.
void ReidentifyGridRows(GridControl& grid, const GridSave& save, const GridWrite& written);
