#include "services/GridEditing.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "platform/GridControl.h"
#include "services/CheckGridRows.h"
#include "services/GridControlTarget.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>

namespace {

const char* const OwnerProperty = "gridEditing";

} // namespace

GridEditing::GridEditing(SharedForm& form, GridControl& grid, QLineEdit& box, InCellEditor::CellText cellText,
                         QObject* parent)
    : QObject(parent), form_(form), editor_(grid, box, std::move(cellText)) {
    box.hide();
    grid.setProperty(OwnerProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    connect(&grid, &GridControl::rowColChanged, this, &GridEditing::followCurrentCell);
    connect(GridControlTarget::Of(grid), &GridControlTarget::cellEdited, this, [this] { edited_ = true; });
    takeRowsAsShown();
}

GridEditing* GridEditing::Of(const GridControl& grid) {
    return qobject_cast<GridEditing*>(grid.property(OwnerProperty).value<QObject*>());
}

bool GridEditing::IsEditorOpen() const {
    return box() != nullptr && !box()->isHidden() && editor_.row() >= 0;
}

void GridEditing::LayBox(Popups popups) {
    GridControl* shown = grid();
    if (shown == nullptr || box() == nullptr) return;
    if (popups == Popups::Close) closePopups();
    editor_.LayBox(shown->Row(), shown->Col());
    // A cell left half out of view takes no box: it would be read as another row's.
    if (shown->ShownCellPixels(shown->Row(), shown->Col()).isEmpty()) {
        editor_.Hide();
        return;
    }
    box()->show();
    box()->raise();
    box()->setFocus(Qt::MouseFocusReason);
}

void GridEditing::LayBox(int row, int column) {
    GridControl* shown = grid();
    if (shown == nullptr || box() == nullptr || row < 1) return;
    const bool wasShown = !box()->isHidden();
    // The box stands over the current cell, or nowhere; the grid brings that cell into view.
    shown->setRow(row);
    shown->setCol(column);
    if (!wasShown) {
        editor_.LayBox(row, column);
        editor_.Hide();
        return;
    }
    LayBox(Popups::Keep);
}

void GridEditing::OpenList(qint16 mode, const QStringList& entries) {
    GridControl* shown = grid();
    if (shown == nullptr) return;
    editor_.Hide();
    // One pop-up at a time: the picker would stay beside the list, as the list takes the keyboard.
    form_.Picker.Hide();
    form_.List1->OpenUnderCell(mode, entries, *shown, shown->Row(), shown->Col());
    form_.List1->raise();
}

void GridEditing::OpenDatePicker(qint16 code) {
    GridControl* shown = grid();
    if (shown == nullptr) return;
    editor_.Hide();
    form_.List1->HidePopupList();
    form_.DatePickerTarget.Set(code);
    form_.Picker.ShowUnderCell(*shown, shown->Row(), shown->Col());
}

void GridEditing::Close() {
    editor_.Hide();
    closePopups();
}

void GridEditing::closePopups() {
    GridControl* shown = grid();
    if (shown == nullptr) return;
    if (form_.List1->CellGrid() == shown) form_.List1->HidePopupList();
    if (form_.Picker.CellGrid() == shown) form_.Picker.Unload();
}

void GridEditing::followCurrentCell(int fromRow) {
    GridControl* shown = grid();
    if (shown == nullptr) return;
    // A pop-up may stay over another cell of the row for a choice still to be made; over a row left it
    // would fill a row the user no longer looks at.
    if (shown->Row() != fromRow) closePopups();
    if (editor_.row() >= 0 && (editor_.row() != shown->Row() || editor_.column() != shown->Col()))
        editor_.Hide();
}

void GridEditing::Refill(const std::function<void()>& fill, std::source_location caller) {
    CheckRefillAnswered(caller);
    Close();
    fill();
    editor_.GridRefilled();
    takeRowsAsShown();
}

void GridEditing::ShowsFile() {
    takeRowsAsShown();
}

void GridEditing::takeRowsAsShown() {
    if (grid() != nullptr) shown_ = SnapshotOfGrid(*grid());
    edited_ = false;
}

void GridEditing::ShowStored() {
    GridControl* shown = grid();
    if (shown == nullptr) return;
    const int rows = std::min(shown->Rows(), int(shown_.rows.size()));
    for (int row = 1; row < rows; ++row) {
        const QStringList& cells = shown_.rows[size_t(row)].cells;
        for (int column = 1; column < std::min(shown->Cols(), int(cells.size())); ++column)
            if (shown->TextMatrix(row, column) != cells[column])
                shown->setTextMatrix(row, column, cells[column]);
    }
    takeRowsAsShown();
}

void GridEditing::RowRemoved(int row) {
    editor_.RowRemoved(row);
    if (row >= 1 && row < int(shown_.rows.size())) shown_.rows.erase(shown_.rows.begin() + row);
}

void GridEditing::RowEmptied(int row) {
    editor_.RowEmptied(row);
    if (row >= 1 && row < int(shown_.rows.size())) {
        GridSnapshot::Row& emptied = shown_.rows[size_t(row)];
        for (QString& cell : emptied.cells)
            cell.clear();
        emptied.record = GridCells::NoRecord;
        emptied.fingerprint = 0;
    }
}

void GridEditing::RowRewritten(int row, const std::vector<int>& columns) {
    GridControl* shown = grid();
    if (shown == nullptr || row < 1 || row >= shown->Rows()) return;
    // The row stands for its record anew: nothing opened over it before may write into it.
    if (editor_.row() == row) editor_.Hide();
    if (shown->Row() == row) closePopups();
    if (row >= int(shown_.rows.size())) return;
    GridSnapshot::Row& rewritten = shown_.rows[size_t(row)];
    rewritten.record = shown->RowRecord(row);
    rewritten.fingerprint = shown->RowFingerprint(row);
    for (int column = 1; column < std::min(shown->Cols(), int(rewritten.cells.size())); ++column)
        if (columns.empty() || std::find(columns.begin(), columns.end(), column) != columns.end())
            rewritten.cells[column] = shown->TextMatrix(row, column);
}

void GridEditing::RowRecordWritten(int row, const std::map<int, QString>& changed) {
    GridControl* shown = grid();
    if (shown == nullptr || row < 1 || row >= shown->Rows() || row >= int(shown_.rows.size())) return;
    GridSnapshot::Row& written = shown_.rows[size_t(row)];
    for (const auto& [column, text] : changed) {
        if (column >= int(written.cells.size()) || shown->TextMatrix(row, column) != written.cells[column])
            continue;
        // The box over the cell would write its old text back over the new one.
        if (editor_.row() == row && editor_.column() == column) editor_.Hide();
        shown->setTextMatrix(row, column, text);
        written.cells[column] = text;
    }
    written.record = shown->RowRecord(row);
    written.fingerprint = shown->RowFingerprint(row);
}

void GridEditing::RowsListedFromFile(int first) {
    GridControl* shown = grid();
    if (shown == nullptr || first < 1) return;
    const GridSnapshot now = SnapshotOfGrid(*shown);
    // Rows added and typed above them were never shown from the file: they stay compared with blank rows.
    while (int(shown_.rows.size()) < first) {
        GridSnapshot::Row& blank = shown_.rows.emplace_back();
        for (int column = 0; column < shown->Cols(); ++column)
            blank.cells << QString();
    }
    shown_.rows.resize(size_t(first));
    for (int row = first; row < shown->Rows(); ++row)
        shown_.rows.push_back(now.rows[size_t(row)]);
}

std::vector<GridColumnField> GridEditing::SavedColumns() const {
    return save_.layout ? save_.layout().columns : std::vector<GridColumnField>{};
}

RowChanges GridEditing::Changes(const GridSnapshot& now, const GridSave& save,
                                const Database& database) const {
    std::vector<FieldKind> kinds;
    try {
        kinds = SaveFieldKinds(database, save);
    } catch (const DatabaseError&) {
        // Without the kinds every other text is a change: the save will say what stands in the way.
        return CompareWithShown(now, shown_, save, nullptr);
    }
    return CompareWithShown(now, shown_, save, &kinds);
}

bool GridEditing::HoldsTypedInput() const {
    // A grid without a save has nothing a save could lose, and rows no one typed into hold what the file
    // holds: rows 增加 added are blank until then.
    if (!save_.layout || !save_.run || grid() == nullptr || !edited_) return false;
    return Changes(SnapshotOfGrid(*grid()), save_.layout(), Database::ofProgramFolder()).any();
}

bool GridEditing::SaveTypedInput() {
    return save_.run && save_.run();
}

bool GridEditing::ShowsWhatItWasFilledWith() const {
    if (grid() == nullptr) return true;
    const GridSnapshot now = SnapshotOfGrid(*grid());
    // A blank row 增加 opened is no change a save could store, but the list no longer shows just the file.
    if (now.rows.size() != shown_.rows.size()) return false;
    return !save_.layout || !Changes(now, save_.layout(), Database::ofProgramFolder()).any();
}
