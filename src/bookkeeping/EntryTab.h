#pragma once

#include "bookkeeping/EntryEditor.h"

#include <array>

class ChartCanvas;
class DataControl;
class GridControl;
class PictureBox;
class QGroupBox;
class QLineEdit;

// One entry tab of the bookkeeping page, income or expense: the side's row of differences, the editor of
// its boxes, and the controls the page builds into the tab for it. The page holds one per side and hands
// the one a command or picker acts on to whatever acts on it, so nothing finds a side's boxes by asking
// which side it is.
class EntryTab {
public:
    // `bound` is the side's own control over its table; `query` the one borrowed for reads and for the
    // account totals.
    EntryTab(const EntrySide& side, DataControl& bound, DataControl& query);
    EntryTab(const EntryTab&) = delete;
    EntryTab& operator=(const EntryTab&) = delete;

    const EntrySide& side() const { return Editor.side(); }
    // Puts the list's highlight on the row of the record in the boxes.
    void KeepRow();

    EntryEditor Editor;

    // The entry panel Picture1(20) or (22) with its six boxes, Text6 .. Text11 or Text12 .. Text17.
    PictureBox* panel = nullptr;
    std::array<QLineEdit*, 6> boxes{};
    // The list Ms1 or MS2 and its totals row Msff1(0) or (1).
    GridControl* grid = nullptr;
    GridControl* totals = nullptr;
    // The frame of the month figures, Frame1(48) or (50), and of the chart, Frame1(26) or (49), with
    // the chart of the last amounts, Picture1(0) or (1).
    QGroupBox* monthFrame = nullptr;
    QGroupBox* chartFrame = nullptr;
    ChartCanvas* chart = nullptr;
};
