#pragma once

#include "services/InCellEditor.h"
#include "services/TypedInput.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class GridControl;
class QLineEdit;
class SharedForm;

// The one owner of a grid being edited: the text box laid over its cells, the pop-ups opened over them
// (the pop-up list and the date picker), the keyboard while the user types there, and what the grid holds
// typed that its save has not stored. A page asks it to open or close these and never shows, hides or
// places a box or a pop-up over a cell itself.
//
// Whatever opens over a cell belongs to that cell: it moves with it as the grid scrolls, and closes once
// the cell's row no longer shows whole, the grid is refilled, or the page or tab is switched. The box
// takes the keyboard as it opens, so that what the user types lands in the cell under it; when the box or
// a pop-up of the grid closes, the keyboard goes back to the grid, never to whatever control comes next.
//
// What the grid holds typed is what its save would store now: it is asked of the save itself
// (GridSaveWouldStore through `wouldStore`), and only once the user has typed, picked, chosen or added a
// row since the grid last showed the file.
class GridEditing : public QObject, public TypedInput {
    Q_OBJECT
public:
    // The box lies in the grid's container and is hidden until opened.
    GridEditing(SharedForm& form, GridControl& grid, QLineEdit& box, InCellEditor::CellText cellText = {},
                QObject* parent = nullptr);

    GridControl* grid() const { return editor_.grid(); }
    QLineEdit* box() const { return editor_.box(); }
    // The cell the box writes into, or -1 while it covers none.
    int row() const { return editor_.row(); }
    int column() const { return editor_.column(); }
    bool IsEditorOpen() const;

    // The box over the grid's current cell, the one the user clicked, with its text and the keyboard.
    // The pop-ups of the grid close first, or stay open where they are for a choice still to be made.
    enum class Popups { Close, Keep };
    void OpenEditor(Popups popups = Popups::Close);
    // The box over that cell (the row 增加 opened), brought into view; it shows only where it was shown,
    // and takes the keyboard then.
    void PlaceEditor(int row, int column);
    // The pop-up list under the grid's current cell, filled with the entries, its choice written there in
    // the list mode's column of that row. The box and the date picker close first.
    void OpenList(qint16 mode, const QStringList& entries);
    // The date picker under the grid's current cell, its pick written there. The box and the list close.
    void OpenDatePicker(qint16 code);
    // Closes the box and the pop-ups opened over the grid's cells, keeping what was typed; the keyboard
    // goes back to the grid where one of them held it.
    void Close();
    void CloseTyping() override { Close(); }

    // The grid shows the file again (a fill or a refill): whatever is open closes, and nothing is typed.
    void Filled();
    // A save stored the rows, or found nothing to store: they hold what the file holds.
    void Stored();
    // A row 增加 added, or a cell the user typed, picked or chose into.
    void RowAdded();
    // The grid's row was removed, or emptied where it stands, by a command.
    void RowRemoved(int row);
    void RowEmptied(int row);

    // What the grid's 保存 would store now, and the command itself; "是" to the question runs it.
    struct Save {
        std::function<bool()> wouldStore;
        std::function<bool()> save;
        QString caption;
    };
    void SetSave(Save save) { save_ = std::move(save); }

    bool HoldsTypedInput() const override;
    bool SaveTypedInput() override;
    // Not asked about again until the user types anew: the move that follows refills the grid.
    void DropTypedInput() override { dropped_ = true; }
    QString TypedInputCaption() const override { return save_.caption; }
    // Whether the grid shows anything typed, picked, chosen or added since it last showed the file,
    // asked about or not: a page that keeps its grid across a switch fills it again then.
    bool ShowsTypedInput() const { return typed_; }

private:
    // The pop-ups standing over this grid's cells; those of other grids and boxes stay.
    void closePopups();
    // The box over that cell, shown with the keyboard where `show` asks it and the cell shows whole.
    void layBox(int row, int column, bool show, Qt::FocusReason reason);

    SharedForm& form_;
    InCellEditor editor_;
    Save save_;
    // Something was typed, picked, chosen or added since the grid last showed the file, and the user
    // answered "否" to the question about it since, before typing anything more.
    bool typed_ = false;
    bool dropped_ = false;
};
