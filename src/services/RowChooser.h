#pragma once

#include "services/TypedInput.h"

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class GridControl;
class QKeyEvent;
class QMouseEvent;

// The one owner of the row chosen in a list: the row the list marks, whose record the page's boxes or
// panel show and its commands (删除, 编辑, a save under it) act on. The grid's current row is the chosen
// row; the program moves it only through here.
//
// Nothing is chosen until the user chooses: a click on a data row or its selector column, or a key move
// that reaches another row, chooses that row and runs `chosen` once; a move across the row chooses nothing
// more, and neither does a click on the row chosen already, so that what depends on the row is never read
// again over what the user typed there. A report's list, where nothing is typed, reads its breakdown
// again on such a click, as a click on any of its rows does (ClickOnChosen::ReadsAgain).
//
// Where a grid depends on the chosen row (the subcategories of a major category, the repayments of a
// loan) and holds typed input, choosing another row would drop it: the user is asked first
// (TypedInputMove), and a move called off leaves the row chosen, and the keyboard, as they were. Only a
// move that reaches another row asks: a key that moves across, or at the end of the list, asks nothing.
// Once the user lets the move go on, the press or the key does what it would have done: the cell clicked
// opens as a click opens it.
//
// The program chooses on the user's behalf only where it shows that record already (the record in an
// entry panel, a report's first row whose details it lists) or where a command the user ran opened the
// row (增加): Choose and ChooseRecord mark the row and bring it into view, and `chosen` does not run.
//
// A fill leaves nothing chosen, as the grid keeps no current row across its emptying; KeepChoiceAcross
// chooses the record chosen before a refill again, by its record, where the refilled list still shows
// it. A row that goes takes its choice with it: nothing is chosen until the user chooses again.
class RowChooser : public QObject {
public:
    enum class ClickOnChosen { ReadsNothing, ReadsAgain };
    // Lives as long as the grid.
    explicit RowChooser(GridControl& grid, std::function<void()> chosen = {},
                        ClickOnChosen clickOnChosen = ClickOnChosen::ReadsNothing);

    GridControl& grid() const { return grid_; }
    // 0 when nothing is chosen.
    int Row() const;
    // The chosen row's record; none when nothing is chosen or the row shows no stored record.
    qint64 Record() const;

    // Row 0, or a row the list does not have, chooses nothing.
    void Choose(int row);
    // The first row showing the record; nothing for none, or a record the list does not show.
    void ChooseRecord(qint64 record);
    // Row 1, where the fill that lists its details has listed anything; nothing in an empty list.
    void ChooseFirstRow();
    void Clear() { Choose(0); }
    // Runs the refill, then chooses again the record chosen before it, where the list still shows it.
    void KeepChoiceAcross(const std::function<void()>& refill);
    // A grid whose rows follow the chosen row, asked about before the user chooses another.
    void AddDependent(TypedInput& dependent) { dependents_.push_back(&dependent); }
    // What choosing another row drops, for a move of the program's that chooses one (TypedInputMove).
    const std::vector<TypedInput*>& Dependents() const { return dependents_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridControl& grid_;
    std::function<void()> chosen_;
    // While the program moves the current row, which chooses nothing.
    bool choosing_ = false;
    // A move since the last press chose already.
    bool chosenSincePress_ = false;
    // A key that moves to another row, asked about first where a dependent holds typed input: whether
    // the filter took the key.
    bool keyFirstAsks(const QKeyEvent& key);
    // A press on another row, asked about first where a dependent holds typed input: whether the filter
    // took the press.
    bool pressFirstAsks(const QMouseEvent& press);
    // A row the user pressed on, as it stood then.
    struct ClickedRow {
        qint64 record;
        QString name;
        int row;
        quint64 generation;
    };
    // Where that row stands now; 0 where it is gone.
    int rowNow(const ClickedRow& clicked) const;
    // The press the user made on a row, made again there once the user let the move go on.
    void replayClick(const ClickedRow& clicked, int column);
    // While a press or key the filter let go on reaches the grid.
    bool replaying_ = false;

    std::vector<TypedInput*> dependents_;
};
