#pragma once

#include "bookkeeping/EntryEditor.h"
#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "services/CommandButtonRow.h"
#include "services/CommandButtons.h"
#include "services/TypedInput.h"

#include <array>
#include <span>
#include <type_traits>

class CategoryChooser;
class ChartCanvas;
class DataControl;
class EntryPickers;
class GridControl;
struct GridLayout;
class PictureBox;
class QGroupBox;
class QLineEdit;
class RowChooser;
class SharedForm;

// What both entry tabs of a page build on: the shared form and the page's caption arrays, which they
// register their controls with, and the pickers and the category chooser they share.
struct EntryTabShared {
    SharedForm& form;
    ControlArray<CaptionLabel>& Label15;
    ControlArray<CaptionLabel>& Label24;
    EntryPickers& pickers;
    CategoryChooser& chooser;
};

// One entry tab of the bookkeeping page, income or expense: the side's row of differences, the editor of
// its boxes, and the controls it builds into its tab view. Everything one side does to its own controls
// is done here; the page holds one tab per side and hands the one a command or a picker acts on to
// whatever acts on it, so nothing finds a side's boxes by asking which side it is.
//
// An entry being added or edited holds typed input where its boxes differ from what they showed when it
// was begun (what 增加 or 编辑 fills in itself does not count): a move that would drop it asks first.
class EntryTab : public TypedInput {
public:
    // `bound` is the side's own control over its table; the other reads and the account totals go to
    // the program folder's database.
    EntryTab(const EntrySide& side, DataControl& bound, const EntryTabShared& shared);
    EntryTab(const EntryTab&) = delete;
    EntryTab& operator=(const EntryTab&) = delete;

    const EntrySide& side() const { return Editor.side(); }

    // Builds the tab's controls into its view and registers each where the page's clicks, faces and
    // pickers find it: the panel with its boxes, their captions and arrows, the side's four command
    // buttons (its rows of the page's table, from its first command on), the list with its totals row,
    // the month figures and the chart. The panel is left showing what the editor holds.
    template <class Owner>
    void Build(PictureBox* view, Owner& owner,
               std::type_identity_t<std::span<const CommandButtonRow<Owner>>> commands) {
        buildPanel(view);
        commands_ = BuildCommandButtons(shared_.form, panel, owner,
                                        commands.subspan(size_t(side().firstCommand), 4), &shared_.Label24);
        buildLists(view);
        ShowPanel();
    }

    // Reads the table afresh into the list, its totals row, the month figures and the chart, and shows
    // the first record in the panel. A save or a delete brings all of them up to date as well.
    void Fill();
    // Leaves the panel in the state its editor holds, the boxes showing what it shows.
    void ShowPanel();
    // Chooses the row of the record in the boxes, marked and in view, or none when the boxes show none,
    // as while an entry is added.
    void KeepRow();
    // An entry being typed is dropped; nothing is stored that 保存 did not store.
    void Drop();
    // The side's date, category, payer and account pickers read closed.
    void ClearPickerFlags();

    void Add();
    void Edit();
    // False when the save ends the command early: an empty date box, or a refusal the user was told of.
    bool Save();
    // False when the delete ends the command early: no record in the boxes (nothing is asked), answered
    // 否, or a refusal the user was told of.
    bool Delete();
    // The click of a row of the list, or a move of its highlight by the keys.
    void SelectRow();

    bool HoldsTypedInput() const override;
    // 保存, run as its button runs it.
    bool SaveTypedInput() override;
    QString TypedInputCaption() const override { return side().typedCaption; }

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

private:
    void buildPanel(PictureBox* view);
    void buildLists(PictureBox* view);
    // The totals row laid out under the list as `layout` lays the list out, the chart of the last
    // amounts and the month figures, from the records the list was just filled from; the amounts not
    // yet laid out as money.
    void showFigures(const GridLayout& layout);
    // The list after a save or a delete, from the records held, which the command kept in step with the
    // table: the stored one among them, the deleted one gone; with its figures, as the table now holds
    // them.
    void rebuildGrid();
    // After a refused command left the list as it was without reading it again, reads it and shows it.
    void catchUp();

    EntryTabShared shared_;
    CommandButtons commands_;
    // The arrows beside the boxes but the note's, in the order of the side's pickers.
    std::array<ImageControl*, 5> arrows_{};
    // Last month's, this month's and their difference, members of the page's Label24.
    std::array<CaptionLabel*, 3> monthValues_{};
    // While the panel writes the editor's boxes into its own, so that they don't come back as typed.
    bool fillingBoxes_ = false;
    // What the boxes showed as the panel last showed the editor's entry.
    EntryBoxes shownBoxes_{};
    // The user's clicks and key moves in the list, and the row of the record in the boxes.
    RowChooser* rows_ = nullptr;
};
