#pragma once

#include "data/Connection.h"
#include "data/Database.h"
#include "data/ProgramFolder.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "platform/GridControl.h"
#include "platform/Twips.h"
#include "services/GridEditing.h"
#include "services/GridRoutines.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"
#include "support/PrintQString.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{' << texts.join(QStringLiteral(" ¦ ")).toStdString() << '}';
}

// Every row of the table with its identity first, in natural order, each as its values' texts joined by
// "|": a save that changes nothing leaves this exactly as it was.
inline QStringList StoredRows(const QString& table) {
    Recordset rs = Recordset::Open(
        ProgramFolder::file(DatabaseFileName),
        QStringLiteral("select _rowid_ as id, * from %1 order by _rowid_").arg(QuotedName(table)));
    QStringList rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs.FieldCount(); ++i)
            cells << ValueText(rs.Value(i));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

inline void RunSql(const QString& sql, const QVariantList& values = {}) {
    Connection::of(ProgramFolder::file(DatabaseFileName)).execute(sql, values);
}

// An editable grid of a page with its editor box beside it, both in one container, over the test
// program folder's database; every message box is scripted.
class EditableGridTest : public ::testing::Test {
protected:
    EditableGridTest() {
        connect();
        page.resize(800, 600);
        grid.Move(300, 450, 6000, 3000);
        box.hide();
        // Shown, the grid lays its cells out as the program's windows do.
        page.show();
    }

    // The database of the program folder of the moment.
    void connect() { database = &Database::ofProgramFolder(); }

    // Where the editor box lies over the cell (row, column), in pixels of their container.
    QRect cellPlace(int row, int column) const {
        const int left = grid.Left() + grid.ColPos(column);
        const int top = grid.Top() + grid.RowPos(row);
        const int x = PixelsFromTwips(left);
        const int y = PixelsFromTwips(top);
        return QRect(x, y, PixelsFromTwips(left + grid.ColWidth(column)) - x,
                     PixelsFromTwips(top + grid.RowHeight(row)) - y);
    }

    // Lays the grid out with these headers and fills it from the record source as the pages do.
    void fill(const QStringList& headers, const QString& source, const QVariantList& parameters = {},
              int hiddenFields = 0) {
        // As a page fills its grid: through the owner of its editing, which then compares with it.
        editor.Refill([&] {
            SetupGrid(grid, GridLayout{headers});
            Recordset records = Recordset::Open(ProgramFolder::file(DatabaseFileName), source, parameters);
            FillGridFromRecordset(grid, records, GridFillOptions{hiddenFields});
            TrimTrailingEmptyRow(grid);
        });
    }

    // The texts of a column, rows 1 to the last.
    QStringList column(int c) const {
        QStringList texts;
        for (int r = 1; r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, c);
        return texts;
    }

    TestProgramFolder folder;
    FrozenClock clock{QDateTime(QDate(2024, 3, 15), QTime(9, 30, 5))};
    ScriptedMessages messages;
    const Database* database = nullptr;
    QWidget page;
    GridControl grid{&page};
    RowChooser rows{grid};
    QLineEdit box{&page};
    SharedForm form{&page};
    GridEditing editor{form, grid, box};
};
