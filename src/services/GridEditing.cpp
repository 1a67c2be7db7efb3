#include "services/GridEditing.h"

#include "platform/GridControl.h"
#include "services/GridControlTarget.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"

#include <QLineEdit>

GridEditing::GridEditing(SharedForm& form, GridControl& grid, QLineEdit& box, InCellEditor::CellText cellText,
                         QObject* parent)
    : QObject(parent), form_(form), editor_(grid, box, std::move(cellText)) {
    box.hide();
    connect(GridControlTarget::Of(grid), &GridControlTarget::cellEdited, this, [this] { RowAdded(); });
}

bool GridEditing::IsEditorOpen() const {
    return box() != nullptr && !box()->isHidden() && editor_.row() >= 0;
}

void GridEditing::OpenEditor(Popups popups) {
    GridControl* shown = grid();
    if (shown == nullptr || box() == nullptr) return;
    if (popups == Popups::Close) closePopups();
    layBox(shown->Row(), shown->Col(), true, Qt::MouseFocusReason);
}

void GridEditing::PlaceEditor(int row, int column) {
    if (grid() == nullptr || box() == nullptr) return;
    layBox(row, column, !box()->isHidden(), Qt::OtherFocusReason);
}

void GridEditing::layBox(int row, int column, bool show, Qt::FocusReason reason) {
    editor_.PlaceCellEditor(row, column);
    // A cell left half out of view takes no box: it would be read as another row's.
    if (!show || grid()->ShownCellPixels(row, column).isEmpty()) {
        editor_.Hide();
        return;
    }
    box()->show();
    box()->raise();
    box()->setFocus(reason);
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

void GridEditing::Filled() {
    Close();
    editor_.GridRefilled();
    typed_ = dropped_ = false;
}

void GridEditing::Stored() {
    typed_ = dropped_ = false;
}

void GridEditing::RowAdded() {
    typed_ = true;
    dropped_ = false;
}

void GridEditing::RowRemoved(int row) {
    editor_.RowRemoved(row);
}

void GridEditing::RowEmptied(int row) {
    editor_.RowEmptied(row);
}

bool GridEditing::HoldsTypedInput() const {
    // A grid without a save has nothing a save could lose.
    if (!typed_ || dropped_ || !save_.save) return false;
    return !save_.wouldStore || save_.wouldStore();
}

bool GridEditing::SaveTypedInput() {
    return save_.save && save_.save();
}
