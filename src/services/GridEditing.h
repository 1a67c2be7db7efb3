#pragma once

#include "services/GridSave.h"
#include "services/GridSnapshot.h"
#include "services/InCellEditor.h"
#include "services/TouchedRows.h"
#include "services/TypedInput.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <map>
#include <source_location>
#include <vector>

class Database;
class GridControl;
class QLineEdit;
class SharedForm;

// The one owner of a grid being edited: the text box laid over its cells, the pop-ups opened over them
// (the pop-up list and the date picker), the keyboard while the user types there, and what the grid holds
// typed that its save has not stored. A page asks it to open or close these and never shows, hides or
// places a box or a pop-up over a cell itself.
//
// Whatever opens over a cell belongs to that cell: it moves with it as the grid scrolls, and closes once
// the cell's row no longer shows whole, another row becomes current (a click, a key, the program), the row
// is rewritten by a command, the grid is refilled, or the page or tab is switched. The box takes the
// keyboard as it opens, so that what the user types lands in the cell under it; when the box or a pop-up
// of the grid closes, the keyboard goes back to the grid, never to whatever control comes next.
//
// What the grid holds typed is a comparison: the owner keeps the rows as the grid showed them from the
// file at its last fill or save, and the grid holds typed input where its rows now differ from those in
// what its save would store (TouchedRows). Its save stores just those rows, and a save that finds none
// shows the rows as the file holds them again. Every fill goes through Refill, which takes the rows anew;
// a refill of typed input that no move asked about is reported as a fault.
class GridEditing : public QObject, public TypedInput {
    Q_OBJECT
public:
    // The box lies in the grid's container and is hidden until opened.
    GridEditing(SharedForm& form, GridControl& grid, QLineEdit& box, InCellEditor::CellText cellText = {},
                QObject* parent = nullptr);

    // The owner of the grid's editing; null for a grid without one.
    static GridEditing* Of(const GridControl& grid);

    GridControl* grid() const { return editor_.grid(); }
    QLineEdit* box() const { return editor_.box(); }
    // The cell the box writes into, or -1 while it covers none.
    int row() const { return editor_.row(); }
    int column() const { return editor_.column(); }
    bool IsEditorOpen() const;

    // The box laid over the grid's current cell, the one the user clicked, with its text and the keyboard.
    // The pop-ups of the grid close first, or stay open where they are for a choice still to be made.
    enum class Popups { Close, Keep };
    void LayBox(Popups popups = Popups::Close);
    // The box laid over that cell (the row 增加 opened), which becomes the current cell and is brought into
    // view; the box shows, and takes the keyboard, only where it was shown.
    void LayBox(int row, int column);
    // The pop-up list under the grid's current cell, filled with the entries, its choice written there in
    // the list mode's column of that row. The box and the date picker close first.
    void OpenList(qint16 mode, const QStringList& entries);
    // The date picker under the grid's current cell, its pick written there. The box and the list close.
    void OpenDatePicker(qint16 code);
    // Closes the box and the pop-ups opened over the grid's cells, keeping what was typed; the keyboard
    // goes back to the grid where one of them held it.
    void Close();
    void CloseTyping() override { Close(); }

    // The grid shows the file anew: whatever is open over it closes, `fill` lays out and fills the rows,
    // and they are then what the grid shows from the file. Where the rows held typed input that no move
    // going on let go, the refill is reported as a fault naming its caller.
    void Refill(const std::function<void()>& fill,
                std::source_location caller = std::source_location::current());
    // A save stored the rows: they show what the file holds.
    void ShowsFile();
    // A save found nothing to store: every cell shows again what the file holds, a value typed in another
    // form of the same value ("31.951" over 31.95) included.
    void ShowStored();
    // A command removed the grid's row, emptied it where it stands, or rewrote the given columns of it (all
    // for none) from its record: the row shows the file there. What stands open over that row closes.
    void RowRemoved(int row);
    void RowEmptied(int row);
    void RowRewritten(int row, const std::vector<int>& columns = {});
    // Another grid's command wrote into the row's record (FollowedGridRows): the row stands for it as the
    // grid row now carries it, and each cell given, by column, shows its new text where the user has not
    // typed over it; typed cells keep their typing and stay typed.
    void RowRecordWritten(int row, const std::map<int, QString>& changed);
    // Rows from `first` to the last were added below the others, each showing a record as the file holds
    // it: they hold nothing typed.
    void RowsListedFromFile(int first);

    // How the grid's 保存 stores its rows, and the command itself: "是" to the question runs it.
    struct Save {
        std::function<GridSave()> layout;
        std::function<bool()> run;
        QString caption;
    };
    void SetSave(Save save) { save_ = std::move(save); }
    // The columns its save stores, and their fields; none for a grid without a save.
    std::vector<GridColumnField> SavedColumns() const;

    // The rows as they differ from what the grid showed from the file, for the save: a grid compared
    // with nothing has every row touched.
    RowChanges Changes(const GridSnapshot& now, const GridSave& save, const Database& database) const;

    bool HoldsTypedInput() const override;
    bool SaveTypedInput() override;
    QString TypedInputCaption() const override { return save_.caption; }
    // Whether the grid shows just the rows its last fill or save showed, none added, none changed in what
    // its save would store: a page that keeps its grid across a switch fills it again otherwise.
    bool ShowsWhatItWasFilledWith() const;

private:
    // The pop-ups standing over this grid's cells; those of other grids and boxes stay.
    void closePopups();
    // The current cell moved: what stands over the cell left closes.
    void followCurrentCell(int fromRow);

    SharedForm& form_;
    InCellEditor editor_;
    Save save_;
    // The rows as the grid showed them from the file, and whether the user has typed, picked or chosen
    // into a cell since: until then the rows hold what the file holds, however many they are, and nothing
    // needs comparing.
    GridSnapshot shown_;
    bool edited_ = false;
    // The rows are what the grid shows from the file now.
    void takeRowsAsShown();
};
