#include "data/DatabaseError.h"
#include "data/ValueText.h"
#include "services/CheckGridRows.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

// The check of a save's rows reads plain values: no window and no database file.

namespace {

// A transfer-like grid whose amount column has no header, so that a refusal must name its field.
const QStringList Headers = {QString(), u("账户"), QString(), u("时间"), u("已付")};
const std::vector<FieldKind> Kinds = {FieldKind::Text, FieldKind::Amount, FieldKind::Date, FieldKind::YesNo};

GridSave transferSave(GridSave::Rows rows) {
    return {.table = u("转账表"),
            .columns = {{1, u("转出账户")}, {2, u("转账金额")}, {3, u("转账时间")}, {4, u("已付")}},
            .rows = rows,
            .required = {{.columns = {1, 2}}}};
}

struct Row {
    qint64 record;
    QStringList cells;
};

GridSnapshot snapshot(const std::vector<Row>& rows) {
    GridSnapshot grid{.rows = {{.cells = Headers}}};
    for (const Row& row : rows)
        grid.rows.push_back({.cells = QStringList{QString()} + row.cells, .record = row.record});
    return grid;
}

// Each accepted row as "row:record:values", a value that stores nothing as "NULL".
QStringList accepted(const GridRowsCheck& check) {
    QStringList rows;
    for (const CheckedGridRow& row : check.rows) {
        QStringList values;
        for (const QVariant& value : row.values)
            values << (value.isNull() ? u("NULL") : ValueText(value));
        rows << QStringLiteral("%1:%2:%3").arg(row.row).arg(row.shown).arg(values.join(u("|")));
    }
    return rows;
}

} // namespace

TEST(CheckGridRows, TellsTheRowsToStoreOrTheFirstRowThatCantBeStored) {
    const Row filled{0, {u("现金"), u("￥1,200.5"), u("2024-3-5"), QString()}};
    const Row blank{0, {QString(), QString(), QString(), QString()}};
    const Row stored{7, {u("银行"), u("80"), QString(), u("是")}};
    const Row storedNoAmount{9, {u("银行"), u("abc"), QString(), QString()}};
    const Row noAccount{0, {QString(), u("5"), QString(), QString()}};
    const Row badDate{0, {u("现金"), u("5"), u("三月"), QString()}};
    const Row badYesNo{0, {u("现金"), u("5"), QString(), u("也许")}};
    struct Case {
        const char* name;
        GridSave::Rows mode;
        std::vector<Row> rows;
        QString refusal;
        QStringList accepted;
    };
    const std::vector<Case> cases = {
        {"blank rows are left out, the rows keep their grid numbers",
         GridSave::Rows::All,
         {filled, blank, stored},
         {},
         {u("1:0:现金|1200.5|2024-03-05|NULL"), u("3:7:银行|80|NULL|1")}},
        {"a save of new rows leaves out stored rows, whatever they hold",
         GridSave::Rows::NewOnly,
         {stored, storedNoAmount, blank, filled},
         {},
         {u("4:0:现金|1200.5|2024-03-05|NULL")}},
        {"an amount with no header is named by its field",
         GridSave::Rows::All,
         {filled, storedNoAmount},
         u("第2行的转账金额不是数字，没有保存。"),
         {}},
        {"the first row in grid order refuses, not the first kind of fault",
         GridSave::Rows::All,
         {filled, badDate, noAccount},
         u("第2行的时间不是日期，没有保存。"),
         {}},
        {"a missing required cell",
         GridSave::Rows::NewOnly,
         {stored, noAccount},
         u("第2行的账户没有填写，没有保存。"),
         {}},
        {"a yes-or-no cell", GridSave::Rows::All, {badYesNo}, u("第1行的已付不是“是”或“否”，没有保存。"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridRowsCheck check = CheckGridRows(snapshot(c.rows), transferSave(c.mode), Kinds);
        EXPECT_EQ(check.refusal, c.refusal);
        EXPECT_EQ(check.refused(), !c.refusal.isEmpty());
        EXPECT_EQ(accepted(check), c.accepted);
    }
}

// Left out as blank, a stored row emptied would be deleted by a save without a question: it answers to
// the required cells, or, where none are required, is refused. A save of new rows passes it over.
TEST(CheckGridRows, AStoredRowEmptiedIsRefusedNeverLeftOut) {
    const Row emptied{7, {QString(), QString(), QString(), QString()}};
    const Row filled{0, {u("现金"), u("5"), QString(), QString()}};
    struct Case {
        const char* name;
        GridSave::Rows mode;
        bool required;
        QString refusal;
    };
    const std::vector<Case> cases = {
        {"a whole rewrite", GridSave::Rows::All, true, u("第2行的账户没有填写，没有保存。")},
        {"a save in place", GridSave::Rows::InPlace, true, u("第2行的账户没有填写，没有保存。")},
        {"a whole rewrite without required cells", GridSave::Rows::All, false,
         u("第2行已被清空，没有保存；要删除它，请用“删除”。")},
        {"a save of new rows", GridSave::Rows::NewOnly, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridSave save = transferSave(c.mode);
        if (!c.required) save.required.clear();
        const GridRowsCheck check = CheckGridRows(snapshot({filled, emptied}), save, Kinds);
        EXPECT_EQ(check.refusal, c.refusal);
        EXPECT_EQ(accepted(check),
                  c.refusal.isEmpty() ? QStringList{u("1:0:现金|5|NULL|NULL")} : QStringList());
    }
}

TEST(CheckGridRows, FurtherRequiredCellsAreAskedForOnlyOnceEveryRowHasTheFirst) {
    const QString NoAccount = u("请设置账户。");
    const QString Incomplete = u("请填写金额和时间。");
    GridSave save = transferSave(GridSave::Rows::All);
    save.required = {{{1}, NoAccount}, {{2, 3}, Incomplete}};
    const Row complete{0, {u("现金"), u("5"), u("2024-3-5"), QString()}};
    const Row noTime{0, {u("现金"), u("5"), QString(), QString()}};
    const Row noAccount{0, {QString(), u("5"), u("2024-3-5"), QString()}};
    const Row badAmount{0, {u("现金"), u("abc"), QString(), QString()}};
    struct Case {
        const char* name;
        std::vector<Row> rows;
        QString refusal;
    };
    const std::vector<Case> cases = {
        {"a later row without its account comes before an earlier one without its time",
         {noTime, noAccount},
         NoAccount},
        {"a value that can't be stored comes before a missing time",
         {noTime, badAmount},
         u("第2行的转账金额不是数字，没有保存。")},
        {"every row has its account and values", {complete, noTime}, Incomplete},
        {"every row complete", {complete, complete}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridRowsCheck check = CheckGridRows(snapshot(c.rows), save, Kinds);
        EXPECT_EQ(check.refusal, c.refusal);
        EXPECT_EQ(check.rows.size(), c.refusal.isEmpty() ? c.rows.size() : 0u);
    }
}

TEST(CheckGridRows, AColumnWithARuleStoresWhatTheRuleGivesForItsRow) {
    // The amount cell only stands for a value the page holds per row, as a masked password does.
    GridSave save = transferSave(GridSave::Rows::All);
    std::vector<int> asked;
    save.columns[1].storedAs = [&](int row) {
        asked.push_back(row);
        return QVariant(u("held %1").arg(row));
    };
    const Row masked{0, {u("现金"), u("******"), QString(), QString()}};
    const Row blank{0, {QString(), QString(), QString(), QString()}};

    const GridRowsCheck check = CheckGridRows(snapshot({masked, blank, masked}), save, Kinds);
    EXPECT_EQ(check.refusal, QString());
    EXPECT_EQ(accepted(check), (QStringList{u("1:0:现金|held 1|NULL|NULL"), u("3:0:现金|held 3|NULL|NULL")}));
    EXPECT_EQ(asked, (std::vector<int>{1, 3})) << "a blank row holds nothing to store";

    // A rule that fails stops the check: it is no refusal of the row.
    save.columns[1].storedAs = [](int) -> QVariant { throw DatabaseError(u("内存不足，无法保存密码。")); };
    EXPECT_THROW(CheckGridRows(snapshot({masked}), save, Kinds), DatabaseError);
}

// A row the user left as the file holds it is neither checked nor refused, whatever it lacks or holds (a
// repayment another program stored without its date or its amount, a text that names no amount): a save
// that rewrites every row keeps it, the others leave it out. Touched, the same row is checked again.
TEST(CheckGridRows, ARowTheUserDidNotTouchIsNeitherCheckedNorRefused) {
    const Row noDayNoAmount{7, {u("现金"), QString(), QString(), QString()}};
    const Row oddValues{8, {u("银行"), u("12,5"), u("三月"), u("也许")}};
    const Row typed{0, {u("现金"), u("5"), u("2024-3-5"), QString()}};
    struct Case {
        GridSave::Rows mode;
        QStringList accepted;
        // With the first row touched.
        QString touchedRefusal;
    };
    const std::vector<Case> cases = {
        {GridSave::Rows::All,
         {u("kept 1:7:现金|NULL|NULL|NULL"), u("kept 2:8:银行|NULL|NULL|NULL"),
          u("3:0:现金|5|2024-03-05|NULL")},
         u("第1行的转账金额没有填写，没有保存。")},
        {GridSave::Rows::InPlace,
         {u("3:0:现金|5|2024-03-05|NULL")},
         u("第1行的转账金额没有填写，没有保存。")},
        {GridSave::Rows::NewOnly, {u("3:0:现金|5|2024-03-05|NULL")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        GridSave save = transferSave(c.mode);
        save.required = {{.columns = {1, 2, 3}}};
        GridSnapshot grid = snapshot({noDayNoAmount, oddValues, typed});
        grid.rows[1].touched = false;
        grid.rows[2].touched = false;
        const GridRowsCheck check = CheckGridRows(grid, save, Kinds);
        EXPECT_EQ(check.refusal, QString());
        QStringList rows = accepted(check);
        for (size_t i = 0; i < check.rows.size(); ++i)
            if (check.rows[i].kept) rows[qsizetype(i)].prepend(u("kept "));
        EXPECT_EQ(rows, c.accepted);

        grid.rows[1].touched = true;
        EXPECT_EQ(CheckGridRows(grid, save, Kinds).refusal, c.touchedRefusal);
    }
}
