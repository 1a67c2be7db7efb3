/*
 * Tests Recordset through DataControl. A control is given a record source, either a table name or
 * a select with parameters bound to its placeholders, and is then refreshed. The rows it reads are
 * walked with MoveFirst, MoveNext, IsEOF and the 1-based AbsolutePosition, and changed with
 * AddNew, Fields().setValue, Update, CancelUpdate and Delete. The tests cover which sources are
 * updatable, how a row held from an earlier read is recognised by the exact values it read,
 * TakeRecord, shared texts and the in-memory sort. Each fixture works in a fresh
 * TestProgramFolder. open reuses the fixture's single control, so rows that must outlive a later
 * open are kept in a separate DataControl, as addAccount and readEarlier do.
 */
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/ProgramFolder.h"
#include "data/Statement.h"
#include "services/OpenDataConnection.h"
#include "support/CompiledSelects.h"
#include "support/PrintQString.h"
#include "support/TestProgramFolder.h"

#include <QTime>
#include <gtest/gtest.h>
#include <span>

namespace {

// Record sources and whether their rows are records of one table that a command may change. The
// first names the table alone; the others are queries.
const struct SourceCase {
    // Label printed by SCOPED_TRACE when a case fails.
    const char* what;
    // A bare table name, or the full text of a select.
    QString source;
    // Whether the rows are records of 账户表 that can be added, changed and deleted.
    bool updatable;
    // Bound in order to the ? placeholders of the source.
    QVariantList parameters = {};
} SourceCases[] = {
    {"the table alone", QStringLiteral("账户表"), true},
    {"its records by a condition", QStringLiteral("select * from 账户表 where 初始金额 > ?"), true, {1}},
    {"some fields in the order of a column number",
     QStringLiteral("select 账户名称, 初始金额 from 账户表 as a order by 2 desc"), true},
    {"grouping words in a text and in comments",
     QStringLiteral("select 账户名称 /* union */ from 账户表 where 账户名称 <> 'x group by y' -- join"),
     true},
    {"a condition on another table",
     QStringLiteral("select * from 账户表 where 账户名称 in (select 账户 from 收入表)"), true},
    {"a join", QStringLiteral("select 账户名称, 金额 from 账户表 join 收入表 on 账户 = 账户名称"), false},
    {"two tables by a comma", QStringLiteral("select 账户名称 from 账户表, 收入表 where 账户 = 账户名称"),
     false},
    {"an aggregate", QStringLiteral("select count(*) from 账户表"), false},
    {"a computed column", QStringLiteral("select 账户名称, 初始金额 * 2 as 两倍 from 账户表"), false},
    {"a column of a subquery",
     QStringLiteral("select 账户名称, (select count(*) from 收入表) as 笔数 from 账户表"), false},
    {"a grouping without an aggregate", QStringLiteral("select 账户名称 from 账户表 group by 账户名称"),
     false},
    {"distinct rows", QStringLiteral("select distinct 账户名称 from 账户表"), false},
    {"a compound", QStringLiteral("select 账户名称 from 账户表 union all select 账户 from 收入表"), false},
    {"a subquery as the source", QStringLiteral("select 账户名称 from (select * from 账户表)"), false},
};

// Each test gets a new TestProgramFolder with its own database, together with one DataControl that
// open refreshes again and again.
class RecordsetTest : public ::testing::Test {
protected:
    // Runs a record source on a fresh control, as a page handler does.
    Recordset& open(const QString& source, const QVariantList& parameters = {}) {
        OpenDataConnection(control);
        control.setRecordSource(source, parameters);
        control.Refresh();
        // The reference points into the fixture's control, so the rows it shows are the ones the
        // next open replaces.
        return control.Recordset();
    }

    // Writes through a DataControl of its own, so the rows held by the fixture's control are left
    // as they are.
    void addAccount(const QString& name, double opening, const QVariant& stamp = QVariant()) {
        DataControl writer;
        OpenDataConnection(writer);
        writer.setRecordSource(QStringLiteral("账户表"));
        writer.Refresh();
        Recordset& rs = writer.Recordset();
        rs.AddNew();
        rs.Fields(QStringLiteral("账户名称")).setValue(name);
        rs.Fields(QStringLiteral("初始金额")).setValue(opening);
        // RecordCount already includes the row added by AddNew, so the first account gets 1, the
        // second 2, and so on. This is the ordinal the natural-order test checks.
        rs.Fields(QStringLiteral("区别")).setValue(rs.RecordCount());
        // Left as a null QVariant unless a stamp is given.
        rs.Fields(QStringLiteral("区别1")).setValue(stamp);
        rs.Update();
    }

    // Another control holding the rows as they are now, as a grid filled earlier does.
    static void readEarlier(DataControl& earlier) {
        OpenDataConnection(earlier);
        earlier.setRecordSource(QStringLiteral("账户表"));
        earlier.Refresh();
    }

    // Reads through open, so it replaces whatever the fixture's control held.
    QStringList accountNames() {
        QStringList names;
        Recordset& rs = open(QStringLiteral("账户表"));
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            names << rs.Value(0).toString();
        return names;
    }

    TestProgramFolder folder;
    DataControl control;
};

} // namespace

TEST_F(RecordsetTest, EmptyTableAndAggregateOverNoRows) {
    Recordset& rs = open(QStringLiteral("收入表"));
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.IsEOF());
    // An empty table still reports all 9 of its fields. Reading a value with no current row
    // throws.
    EXPECT_EQ(rs.FieldCount(), 9);
    EXPECT_THROW(rs.Value(0), DatabaseError);

    Recordset& sum = open(QStringLiteral("select sum(金额) as 总金额 from 收入表"));
    // An aggregate over no rows gives one row whose total is null, not zero.
    ASSERT_EQ(sum.RecordCount(), 1);
    EXPECT_TRUE(sum.Fields(QStringLiteral("总金额")).Value().isNull());
}

TEST_F(RecordsetTest, AddNewIsCountedBeforeUpdateAndCancelDropsIt) {
    addAccount(QStringLiteral("现金"), 100);
    Recordset& rs = open(QStringLiteral("账户表"));
    rs.AddNew();
    // The pending new row counts before Update: one stored row plus the new one makes 2, and it is
    // current at position 2.
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    rs.Fields(QStringLiteral("账户名称")).setValue(QStringLiteral("银行"));
    rs.CancelUpdate();
    // CancelUpdate drops the pending row, and the stored row is current again.
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("现金"));
    EXPECT_EQ(accountNames(), QStringList{QStringLiteral("现金")});
}

TEST_F(RecordsetTest, NewRowsComeLastInNaturalOrderWithTheirOrdinal) {
    for (const char* name : {"甲", "乙", "丙"})
        addAccount(QString::fromUtf8(name), 1);
    EXPECT_EQ(accountNames(),
              (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}));
    Recordset& rs = open(QStringLiteral("账户表"));
    // Positions are 1-based and follow insertion order, and 区别 holds the ordinal addAccount wrote,
    // so both count 1, 2, 3 together.
    for (int i = 1; !rs.IsEOF(); rs.MoveNext(), ++i) {
        EXPECT_EQ(rs.AbsolutePosition(), i);
        EXPECT_EQ(rs.Fields(QStringLiteral("区别")).Value().toInt(), i);
    }
}

TEST_F(RecordsetTest, DeleteThenMoveNextVisitsEveryRemainingRow) {
    for (const char* name : {"甲", "乙", "丙", "丁"})
        addAccount(QString::fromUtf8(name), 1);
    Recordset& rs = open(QStringLiteral("账户表"));
    QStringList visited;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        visited << rs.Value(0).toString();
        // The 1st and 3rd visits delete their rows (甲 and 丙). MoveNext after a Delete moves to the
        // row after the deleted one, so no row is skipped.
        if (visited.size() % 2 == 1) rs.Delete();
    }
    EXPECT_EQ(visited, (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"),
                                    QStringLiteral("丁")}));
    EXPECT_EQ(accountNames(), (QStringList{QStringLiteral("乙"), QStringLiteral("丁")}));

    Recordset& all = open(QStringLiteral("账户表"));
    // Deleting every row in turn must leave the table empty.
    for (all.MoveFirst(); !all.IsEOF(); all.MoveNext())
        all.Delete();
    EXPECT_EQ(all.RecordCount(), 0);
    EXPECT_TRUE(accountNames().isEmpty());
}

TEST_F(RecordsetTest, AbsolutePositionSelectsTheNthRow) {
    for (const char* name : {"甲", "乙", "丙"})
        addAccount(QString::fromUtf8(name), 1);
    Recordset& rs = open(QStringLiteral("账户表"));
    // Position 3 is the third row in insertion order. Positions 0 and 4 fall outside 1..3 and
    // throw.
    rs.setAbsolutePosition(3);
    EXPECT_EQ(rs.Value(QStringLiteral("账户名称")).toString(), QStringLiteral("丙"));
    rs.setAbsolutePosition(1);
    EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("甲"));
    EXPECT_THROW(rs.setAbsolutePosition(4), DatabaseError);
    EXPECT_THROW(rs.setAbsolutePosition(0), DatabaseError);
}

TEST_F(RecordsetTest, RewrittenRowMovesToTheEndAndKeepsItsStamps) {
    addAccount(QStringLiteral("甲"), 1, QStringLiteral("2024-1-2 3:04:05"));
    addAccount(QStringLiteral("乙"), 2);
    Recordset& rs = open(QStringLiteral("账户表"));
    QVariantList values;
    for (int f = 0; f < rs.FieldCount(); ++f)
        values << rs.Value(f);
    // Deleting the row and adding it again with all its values gives it a new rowid, which puts it
    // after 乙 in natural order.
    rs.Delete();
    rs.AddNew();
    for (int f = 0; f < rs.FieldCount(); ++f)
        rs.Fields(f).setValue(values[f]);
    rs.Fields(QStringLiteral("收入金额")).setValue(50);
    rs.Update();

    EXPECT_EQ(accountNames(), (QStringList{QStringLiteral("乙"), QStringLiteral("甲")}));
    Recordset& check =
        open(QStringLiteral("select * from 账户表 where 账户名称 = ?"), {QStringLiteral("甲")});
    EXPECT_EQ(check.Value(QStringLiteral("区别")).toInt(), 1);
    // The stamp was written as "2024-1-2 3:04:05" and comes back with zero-padded fields.
    EXPECT_EQ(check.Value(QStringLiteral("区别1")).toString(), QStringLiteral("2024-01-02 03:04:05"));
    EXPECT_DOUBLE_EQ(check.Value(QStringLiteral("收入金额")).toDouble(), 50);
}

TEST_F(RecordsetTest, OfTwoAccountsWithOneNameTheFirstActs) {
    addAccount(QStringLiteral("现金"), 10);
    addAccount(QStringLiteral("现金"), 20);
    // Both rows share a name, and the query orders them by rowid, so the first of them, opening
    // amount 10, is current.
    Recordset& rs = open(QStringLiteral("select * from 账户表 where 账户名称 = ? order by _rowid_"),
                         {QStringLiteral("现金")});
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_TRUE(rs.IsUpdatable());
    rs.Fields(QStringLiteral("收入金额")).setValue(5);
    rs.Update();

    Recordset& all = open(QStringLiteral("账户表"));
    EXPECT_DOUBLE_EQ(all.Value(QStringLiteral("收入金额")).toDouble(), 5);
    all.MoveNext();
    // Only the current row was changed: the second account with the same name keeps a null 收入金额.
    EXPECT_TRUE(all.Value(QStringLiteral("收入金额")).isNull());
}

TEST_F(RecordsetTest, NamesCompareWithoutRegardToLetterCase) {
    addAccount(QStringLiteral("Bank"), 1);
    // "BANK" finds the stored "Bank".
    Recordset& rs = open(QStringLiteral("select * from 账户表 where 账户名称 = ?"), {QStringLiteral("BANK")});
    EXPECT_EQ(rs.RecordCount(), 1);
}

TEST_F(RecordsetTest, ValuesAreStoredInTheirFormAndRefusalsChangeNothing) {
    Recordset& rs = open(QStringLiteral("收入表"));
    rs.AddNew();
    rs.Fields(QStringLiteral("时间")).setValue(QStringLiteral("2024-3-5"));
    rs.Fields(QStringLiteral("金额")).setValue(QStringLiteral("￥1,000.50"));
    rs.Fields(QStringLiteral("备注")).setValue(QString());
    // The refused value raises DatabaseError, and the values set before it stay pending, so the
    // Update below still stores them.
    EXPECT_THROW(rs.Fields(QStringLiteral("金额")).setValue(QStringLiteral("一千")), DatabaseError);
    rs.Update();

    Recordset& back = open(QStringLiteral("收入表"));
    // "2024-3-5" is stored zero-padded as "2024-03-05", and "￥1,000.50" as the number 1000.5.
    EXPECT_EQ(back.Value(QStringLiteral("时间")).toString(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(back.Value(QStringLiteral("时间")).toString().right(5), QStringLiteral("03-05"));
    EXPECT_DOUBLE_EQ(back.Value(QStringLiteral("金额")).toDouble(), 1000.5);
    // An empty QString is stored as null.
    EXPECT_TRUE(back.Value(QStringLiteral("备注")).isNull());
    // The padded form is what lets a fixed-width substr match the month.
    Recordset& month = open(QStringLiteral("select * from 收入表 where substr(时间,1,7) = '2024-03'"));
    EXPECT_EQ(month.RecordCount(), 1);
}

TEST_F(RecordsetTest, MovingOffAnEditedRowStoresNothing) {
    addAccount(QStringLiteral("甲"), 1);
    addAccount(QStringLiteral("乙"), 2);
    Recordset& rs = open(QStringLiteral("账户表"));
    rs.Fields(QStringLiteral("初始金额")).setValue(99);
    // Moving off the row drops the edit without storing it, both in the held row and in the
    // database.
    rs.MoveNext();
    rs.MoveFirst();
    EXPECT_DOUBLE_EQ(rs.Value(QStringLiteral("初始金额")).toDouble(), 1);
    Recordset& again = open(QStringLiteral("账户表"));
    EXPECT_DOUBLE_EQ(again.Value(QStringLiteral("初始金额")).toDouble(), 1);
}

TEST_F(RecordsetTest, AStaleRowNeverChangesAnotherRecord) {
    addAccount(QStringLiteral("甲"), 1);
    addAccount(QStringLiteral("乙"), 2);
    DataControl stale;
    // The stale control reads both accounts before the first one, 甲, is deleted through the
    // fixture's control.
    readEarlier(stale);
    open(QStringLiteral("账户表")).Delete();

    Recordset& rs = stale.Recordset();
    rs.Fields(QStringLiteral("初始金额")).setValue(99);
    // The stale row's record is gone, so both Update and Delete throw instead of touching another
    // record.
    EXPECT_THROW(rs.Update(), DatabaseError);
    EXPECT_THROW(rs.Delete(), DatabaseError);
    Recordset& left = open(QStringLiteral("账户表"));
    ASSERT_EQ(left.RecordCount(), 1);
    // 乙 is untouched, with its opening amount still 2.
    EXPECT_DOUBLE_EQ(left.Value(QStringLiteral("初始金额")).toDouble(), 2);
}

TEST_F(RecordsetTest, ARowWhoseRecordIdWasGivenToANewRecordNeitherChangesNorDeletesIt) {
    // Each case deletes the last account and adds one that SQLite gives the same rowid.
    const struct {
        const char* what;
        QString name;
        double opening;
    } cases[] = {
        {"another account", QStringLiteral("乙"), 2},
        {"the same name in other letter case", QStringLiteral("BANK"), 1},
        {"the same name, an amount one cent apart", QStringLiteral("Bank"), 1.01},
    };
    // The command that met it tells whether it saved or deleted nothing.
    const QString changed = QStringLiteral("这条记录已被修改或删除。");
    // Every case starts from an empty table, with 甲 at position 1 and Bank at position 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (Recordset& all = open(QStringLiteral("账户表")); !all.IsEOF(); all.MoveNext())
            all.Delete();
        addAccount(QStringLiteral("甲"), 5);
        addAccount(QStringLiteral("Bank"), 1);
        DataControl stale;
        readEarlier(stale);
        Recordset& old = stale.Recordset();
        // The stale control holds Bank at position 2 and keeps its rowid.
        old.setAbsolutePosition(2);
        const qint64 id = old.RecordId();

        Recordset& rs = open(QStringLiteral("账户表"));
        rs.setAbsolutePosition(2);
        rs.Delete();
        addAccount(c.name, c.opening);
        // The new account must have taken the deleted record's rowid, or the case would test
        // nothing.
        ASSERT_TRUE(open(QStringLiteral("账户表")).MoveToRecord(id)) << "the rowid was not reused";

        old.Fields(QStringLiteral("收入金额")).setValue(99);
        try {
            old.Update();
            ADD_FAILURE() << "updated";
        } catch (const DatabaseError& error) {
            // Case-insensitive names (as above) and near-equal amounts still count as a different
            // record: the stale row holds "Bank" and 1 exactly.
            EXPECT_EQ(error.message(), changed);
        }
        // Drops the pending 99 edit, so the Delete below is tried on its own.
        old.CancelUpdate();
        try {
            old.Delete();
            ADD_FAILURE() << "deleted";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), changed);
        }
        Recordset& left = open(QStringLiteral("账户表"));
        ASSERT_EQ(left.RecordCount(), 2);
        left.setAbsolutePosition(2);
        // The record that took the rowid keeps its name and amount, and 收入金额 stays null.
        EXPECT_EQ(left.Value(QStringLiteral("账户名称")).toString(), c.name);
        EXPECT_EQ(left.Value(QStringLiteral("初始金额")).toDouble(), c.opening);
        EXPECT_TRUE(left.Value(QStringLiteral("收入金额")).isNull());
    }
}

TEST_F(RecordsetTest, ARowStillHoldingWhatWasReadIsChangedAgainAndAgain) {
    addAccount(QStringLiteral("现金"), 100);
    Recordset& rs = open(QStringLiteral("账户表"));
    // A whole amount goes back as a whole number, 0.1 + 0.2 as the double nearest 0.3, a text with
    // letters in another case: each must still be recognised as what this row stored.
    const QVariant amounts[] = {250.0, 0.1 + 0.2, QStringLiteral("￥1,234.56"), QVariant()};
    // Each amount is set along with a name that differs from the previous one only in letter case,
    // and stored twice in a row. The second Update succeeds only if the row recognises what the
    // first one stored as its own.
    for (const QVariant& amount : amounts) {
        SCOPED_TRACE(amount.toString().toStdString());
        rs.Fields(QStringLiteral("收入金额")).setValue(amount);
        rs.Fields(QStringLiteral("账户名称")).setValue(QStringLiteral("Cash"));
        rs.Update();
        rs.Fields(QStringLiteral("账户名称")).setValue(QStringLiteral("cash"));
        rs.Update();
    }
    Recordset& back = open(QStringLiteral("账户表"));
    EXPECT_EQ(back.Value(QStringLiteral("账户名称")).toString(), QStringLiteral("cash"));
    // The last amount in the list was null, so null is what remains.
    EXPECT_TRUE(back.Value(QStringLiteral("收入金额")).isNull());
    back.Delete();
    EXPECT_EQ(open(QStringLiteral("账户表")).RecordCount(), 0);
}

// Values only another program stores: each is compared as the type and the bytes it was read as, so
// a record still holding it is changed and deleted, and one whose value went to another that merely
// reads the same (a blob for a text of its bytes, other bytes that decode alike) is left alone.
TEST_F(RecordsetTest, ARecordIsRecognisedByWhatItStoresNotByTheTextItReadsAs) {
    // The command that met it tells whether it saved or deleted nothing.
    const QString changed = QStringLiteral("这条记录已被修改或删除。");
    const struct {
        const char* what;
        const char* field;
        const char* stored;     // as SQL
        const char* replacedBy; // as SQL: reads the same, stores something else
        QString shown;
    } cases[] = {
        {"a blob in a text field", "账户名称", "x'E78EB0E98791'", "'现金'", QStringLiteral("现金")},
        {"a text that is not UTF-8", "账户名称", "cast(x'E78EB0FF' as text)", "cast(x'E78EB0FE' as text)",
         QStringLiteral("现\uFFFD")},
        {"a blob holding a NUL", "账户名称", "x'410042'", "cast(x'410042' as text)",
         QStringLiteral("A") + QChar(0) + "B"},
        {"a number in a date-and-time field", "区别1", "20240305", "20240305.0000001",
         QStringLiteral("20240305")},
        {"a number with more digits than it shows", "初始金额", "0.1000000000000001", "0.1",
         QStringLiteral("0.1")},
        {"a text in an amount field", "初始金额", "'十元'", "cast('十元' as blob)", QStringLiteral("十元")},
    };
    // Inserts a literal SQL value through a direct connection, bypassing the Recordset's
    // conversions, with 区别 set to 1.
    const auto store = [](const char* field, const char* value) {
        Connection::of(ProgramFolder::file(DatabaseFileName))
            .execute(QStringLiteral("insert into 账户表 (%1, 区别) values (%2, 1)")
                         .arg(QString::fromUtf8(field), QString::fromUtf8(value)));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (Recordset& all = open(QStringLiteral("账户表")); !all.IsEOF(); all.MoveNext())
            all.Delete();
        // Two identical records: the first is changed and deleted, and the second is tested after
        // another writer alters it.
        store(c.field, c.stored);
        store(c.field, c.stored);
        Recordset& rs = open(QStringLiteral("账户表"));
        // What the Recordset shows for the stored value. Several cases show the same text as their
        // replacedBy value.
        EXPECT_EQ(rs.Text(rs.FieldIndex(QString::fromUtf8(c.field))), c.shown);
        rs.Fields(QStringLiteral("区别")).setValue(2);
        // Two Updates in a row check that the row still recognises the odd value after storing it
        // back.
        rs.Update();
        rs.Fields(QStringLiteral("区别")).setValue(3);
        rs.Update();
        rs.Delete();
        // After the Delete, MoveNext makes the second record current; as read, it still holds the
        // original value.
        rs.MoveNext();
        // Only the second record is left, and its value becomes one that reads the same but is
        // stored differently.
        Connection::of(ProgramFolder::file(DatabaseFileName))
            .execute(QStringLiteral("update 账户表 set %1 = %2")
                         .arg(QString::fromUtf8(c.field), QString::fromUtf8(c.replacedBy)));
        rs.Fields(QStringLiteral("区别")).setValue(4);
        try {
            rs.Update();
            ADD_FAILURE() << "updated";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), changed);
        }
        rs.CancelUpdate();
        try {
            rs.Delete();
            ADD_FAILURE() << "deleted";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), changed);
        }
        Recordset& left = open(QStringLiteral("账户表"));
        ASSERT_EQ(left.RecordCount(), 1);
        // The second record's 区别 is still 1, so neither the refused Update nor the refused Delete
        // reached it.
        EXPECT_EQ(left.Value(QStringLiteral("区别")).toLongLong(), 1);
    }
}

TEST_F(RecordsetTest, AnAmountTooLargeToHoldLeavesTheRecordAsItWas) {
    addAccount(QStringLiteral("现金"), 100);
    Recordset& rs = open(QStringLiteral("账户表"));
    rs.Fields(QStringLiteral("收入金额")).setValue(20);
    // Both amounts are larger than the field accepts, one as a double and one as a text with
    // grouping separators. Each throws at setValue.
    for (const QVariant& amount : {QVariant(1e17), QVariant(QStringLiteral("80,000,000,000,000.01"))})
        EXPECT_THROW(rs.Fields(QStringLiteral("收入金额")).setValue(amount), DatabaseError);
    // Drops the 20 that was accepted before the refusals, so nothing of this edit is stored.
    rs.CancelUpdate();
    rs.AddNew();
    // A pending new row refuses an oversized amount in the same way.
    EXPECT_THROW(rs.Fields(QStringLiteral("初始金额")).setValue(9.3e16), DatabaseError);
    rs.CancelUpdate();
    Recordset& back = open(QStringLiteral("账户表"));
    ASSERT_EQ(back.RecordCount(), 1);
    EXPECT_EQ(back.Value(QStringLiteral("初始金额")).toDouble(), 100);
    EXPECT_TRUE(back.Value(QStringLiteral("收入金额")).isNull());
}

// A record changed or added elsewhere is read alone and taken into rows read before: in place of its
// own row, or after the last; every other row stays as read, and the texts read stay as they were.
TEST_F(RecordsetTest, ARecordReadAloneTakesItsPlaceAmongTheRowsReadBefore) {
    addAccount(QStringLiteral("现金"), 100);
    addAccount(QStringLiteral("银行"), 200);
    DataControl earlier;
    // The rows are read before the two changes below are made through other connections.
    readEarlier(earlier);
    Recordset& rows = earlier.Recordset();
    rows.MoveFirst();
    const qint64 cash = rows.RecordId();
    const QString database = ProgramFolder::file(DatabaseFileName);
    // Changes the 现金 record behind the earlier read, through a connection of its own.
    Connection::of(database).execute(
        QStringLiteral("update 账户表 set 账户名称 = '钱包', 初始金额 = 5.5 where _rowid_ = ?"), {cash});
    addAccount(QStringLiteral("信用卡"), -30);
    // Opens a Recordset holding only the one record with the given rowid, with all fields of 账户表.
    const auto readAlone = [&](qint64 id) {
        return Recordset::Open(database, QStringLiteral("select * from 账户表 where _rowid_ = ?"), {id});
    };
    const auto shown = [&] {
        QStringList texts;
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
            texts << rows.Text(0) + QLatin1Char('|') + rows.Text(1);
        return texts;
    };

    // The changed record replaces its own row, and that row becomes current.
    rows.TakeRecord(readAlone(cash));
    EXPECT_EQ(rows.RecordId(), cash);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("钱包|5.5"), QStringLiteral("银行|200")}));

    // The rowids run 现金, 银行, 信用卡, so cash + 2 is the new account. It has no row among those read,
    // so it goes after the last, at position 3.
    rows.TakeRecord(readAlone(cash + 2));
    EXPECT_EQ(rows.AbsolutePosition(), 3);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("钱包|5.5"), QStringLiteral("银行|200"),
                                    QStringLiteral("信用卡|-30")}));

    // A read of another table, or of other fields, has no place here.
    EXPECT_THROW(rows.TakeRecord(Recordset::Open(
                     database, QStringLiteral("select 账户名称 from 账户表 where _rowid_ = ?"), {cash})),
                 DatabaseError);
    // The refused read added no row.
    EXPECT_EQ(rows.RecordCount(), 3);
}

TEST_F(RecordsetTest, CombinedRowsCannotBeChanged) {
    addAccount(QStringLiteral("甲"), 1);
    Recordset& rs =
        open(QStringLiteral("select 账户名称, sum(初始金额) as 总金额 from 账户表 group by 账户名称"));
    // Grouped rows are not records: AddNew and setValue throw. A field name not in the source
    // throws as well.
    EXPECT_FALSE(rs.IsUpdatable());
    EXPECT_THROW(rs.AddNew(), DatabaseError);
    EXPECT_THROW(rs.Fields(0).setValue(QStringLiteral("乙")), DatabaseError);
    EXPECT_THROW(rs.Fields(QStringLiteral("没有")), DatabaseError);
}

// Each source reads exactly the rows and fields SQLite gives for its text, and where its rows are
// records, each row knows its own.
TEST_F(RecordsetTest, RowsAreRecordsWhereEachStandsForOneRecordOfOneTable) {
    addAccount(QStringLiteral("甲"), 1);
    addAccount(QStringLiteral("乙"), 3);
    addAccount(QStringLiteral("丙"), 2);
    const QString database = ProgramFolder::file(DatabaseFileName);
    Connection& connection = Connection::of(database);
    for (const char* account : {"甲", "乙", "甲"})
        connection.execute(
            QStringLiteral("insert into 收入表 (时间, 金额, 账户) values ('2026-01-01', 5, ?)"),
            {QString::fromUtf8(account)});
    // A row as the names, kinds and values of its fields.
    const auto cell = [](const QString& name, const QVariant& value) -> QString {
        return name + QLatin1Char('=') + QString::fromLatin1(value.typeName()) + QLatin1Char(':') +
               value.toString();
    };
    const auto rowsOf = [&](Recordset& rs) {
        QStringList rows;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList row;
            for (int f = 0; f < rs.FieldCount(); ++f)
                row << cell(rs.Fields(f).Name(), rs.Value(f));
            rows << row.join(QLatin1Char('|'));
        }
        return rows;
    };
    for (const SourceCase& c : SourceCases) {
        SCOPED_TRACE(c.what);
        // A bare table name is read as select * from it, the same way the Recordset reads it.
        const QString text = c.source.startsWith(QLatin1String("select"))
                                 ? c.source
                                 : QStringLiteral("select * from ") + c.source;
        // The same text run directly on the connection gives the expected rows, with each field's
        // name, value type and value.
        Statement direct(connection.handle(), text);
        direct.bindAll(c.parameters);
        QStringList expected;
        while (direct.step()) {
            QStringList row;
            for (int f = 0; f < direct.columnCount(); ++f)
                row << cell(direct.columnName(f), direct.value(f));
            expected << row.join(QLatin1Char('|'));
        }
        // Every source must give at least one row, so that the comparison proves something.
        ASSERT_FALSE(expected.isEmpty());

        Recordset& rs = open(c.source, c.parameters);
        EXPECT_EQ(rs.IsUpdatable(), c.updatable);
        EXPECT_EQ(rowsOf(rs), expected);
        if (!c.updatable) {
            EXPECT_THROW(rs.AddNew(), DatabaseError);
            continue;
        }
        EXPECT_EQ(rs.TableName(), QStringLiteral("账户表"));
        // The account names are unique here, so each name finds exactly one rowid, and every
        // updatable row must report that one as its RecordId.
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            Statement record(connection.handle(),
                             QStringLiteral("select _rowid_ from 账户表 where 账户名称 = ?"));
            record.bind(1, rs.Value(QStringLiteral("账户名称")));
            ASSERT_TRUE(record.step());
            EXPECT_EQ(rs.RecordId(), record.integer(0)) << rs.Text(0).toStdString();
        }
    }
}

TEST_F(RecordsetTest, AQueryIsCompiledOnce) {
    const QString database = ProgramFolder::file(DatabaseFileName);
    // The table alone is read with a guess of its size.
    for (const SourceCase& c : std::span(SourceCases).subspan(1)) {
        SCOPED_TRACE(c.what);
        // Counts the statements compiled on the database while the object is alive.
        CompiledSelects compiled(database);
        // A table's fields are read once for the connection.
        Recordset::Open(database, c.source, c.parameters);
        const int before = compiled.count();
        // The first Open has already read the table's fields, so the second Open compiles nothing
        // but the source text itself.
        Recordset::Open(database, c.source, c.parameters);
        const int opening = compiled.count() - before;
        EXPECT_EQ(opening, compiled.countOf(c.source));
    }
}

TEST_F(RecordsetTest, EveryValueOfALargeReadComesBackAsStored) {
    // Repeated texts are shared, so this mixes texts that repeat soon or only after many rows with
    // unique, long and empty texts, numbers and no values, past the number of texts a read keeps.
    const int rows = 6000;
    // Gives each row's values from its index alone, so the rows can be rebuilt while reading them
    // back. Every fourth row's ordinal is a double i + 0.5, and the rest are integers, so value
    // types are checked as well.
    auto expected = [](int i) {
        const QVariant day = QStringLiteral("2026-01-%1").arg(i % 31 + 1, 2, 10, QLatin1Char('0'));
        const QVariant title = QStringLiteral("标题%1").arg(i % 1500);
        const QVariant content = i % 4 == 0   ? QVariant(QString(QStringLiteral("长")).repeated(70 + i % 5))
                                 : i % 4 == 1 ? QVariant(QString(QStringLiteral("")))
                                 : i % 4 == 2 ? QVariant()
                                              : QVariant(QStringLiteral("内容%1").arg(i));
        const QVariant ordinal = i % 4 == 0 ? QVariant(i + 0.5) : QVariant(qlonglong(i));
        return QVariantList{day, title, content, ordinal};
    };
    {
        Connection& connection = Connection::of(ProgramFolder::file(DatabaseFileName));
        // All 6000 inserts go into one transaction.
        connection.execute(QStringLiteral("begin"));
        for (int i = 0; i < rows; ++i)
            connection.execute(QStringLiteral("insert into 日记表 values (?, ?, ?, ?)"), expected(i));
        connection.execute(QStringLiteral("commit"));
    }
    // Both the bare table and a query over it must give back every value.
    for (const QString& source :
         {QStringLiteral("日记表"), QStringLiteral("select * from 日记表 where 区别 >= 0")}) {
        SCOPED_TRACE(source.toStdString());
        Recordset& rs = open(source);
        ASSERT_EQ(rs.RecordCount(), rows);
        for (int i = 0; !rs.IsEOF(); rs.MoveNext(), ++i) {
            const QVariantList want = expected(i);
            for (int f = 0; f < 4; ++f) {
                const QVariant got = rs.Value(f);
                ASSERT_EQ(got.isNull(), want[f].isNull()) << "row " << i << " field " << f;
                if (want[f].isNull()) continue;
                // The type must survive too: a stored integer must not come back as a double, nor
                // a double as an integer.
                ASSERT_EQ(got.typeId(), want[f].typeId()) << "row " << i << " field " << f;
                ASSERT_EQ(got, want[f]) << "row " << i << " field " << f;
            }
        }
    }
    // A text written after the read is its own, not a shared one changed.
    Recordset& rs = open(QStringLiteral("日记表"));
    // Row 32 is index 31, whose day is 31 % 31 + 1 = 1. It shares "2026-01-01" with row 1, which
    // must keep the old text after row 32 is rewritten.
    rs.setAbsolutePosition(32);
    rs.Fields(QStringLiteral("时间")).setValue(QStringLiteral("2026-02-01"));
    rs.Update();
    EXPECT_EQ(rs.Value(QStringLiteral("时间")).toString(), QStringLiteral("2026-02-01"));
    rs.setAbsolutePosition(1);
    EXPECT_EQ(rs.Value(QStringLiteral("时间")).toString(), QStringLiteral("2026-01-01"));
}

TEST_F(RecordsetTest, EveryTimeOfDayOfALargeTableIsKeptOnce) {
    // A table of many entries repeats the 86,400 times of day; each is kept once however many differ,
    // and the same text comes back at the same place on every row that holds it.
    const int times = 20000;
    Connection& connection = Connection::of(ProgramFolder::file(DatabaseFileName));
    connection.execute(QStringLiteral("begin"));
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < times; ++i)
            connection.execute(
                QStringLiteral("insert into 收入表 (时间, 项目, 区别, 区别1) values (?, ?, ?, ?)"),
                {QStringLiteral("2026-01-01"), QStringLiteral("工资"),
                 QTime(0, 0).addSecs(i).toString(QStringLiteral("HH:mm:ss")), i});
    connection.execute(QStringLiteral("commit"));
    Recordset& rs = open(QStringLiteral("收入表"));
    ASSERT_EQ(rs.RecordCount(), 2 * times);
    const int field = rs.FieldIndex(QStringLiteral("区别"));
    std::vector<const QString*> first;
    for (int i = 0; i < times; ++i, rs.MoveNext())
        first.push_back(rs.KeptText(field));
    for (int i = 0; i < times; ++i, rs.MoveNext()) {
        const QString* kept = rs.KeptText(field);
        ASSERT_NE(kept, nullptr);
        ASSERT_EQ(*kept, QTime(0, 0).addSecs(i).toString(QStringLiteral("HH:mm:ss"))) << i;
        // The second round's row with the same time points at the very same kept text.
        ASSERT_EQ(kept, first[size_t(i)]) << i;
        // KeptTextIndex is the position of that same text in Texts().
        ASSERT_EQ(&(*rs.Texts())[size_t(rs.KeptTextIndex(field))], kept) << i;
    }
}

TEST(DataFiles, MissingOrForeignDatabaseGivesAClearMessageAndIsLeftAlone) {
    TestProgramFolder folder;
    // The database file is missing: refreshing must fail with a message saying so and must not
    // create the file.
    QFile::remove(folder.databasePath());
    DataControl control;
    OpenDataConnection(control);
    control.setRecordSource(QStringLiteral("收入表"));
    try {
        control.Refresh();
        FAIL() << "opened a missing file";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("找不到数据库文件")));
    }
    EXPECT_FALSE(QFile::exists(folder.databasePath()));

    QFile foreign(folder.databasePath());
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' take the database's name. Refreshing must refuse them and leave every byte
    // as it was.
    foreign.write(QByteArray(4096, 'x'));
    foreign.close();
    EXPECT_THROW(control.Refresh(), DatabaseError);
    QFile check(folder.databasePath());
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray(4096, 'x'));
}

TEST_F(RecordsetTest, RowsSortedInMemoryComeInTheOrderOfTheDatabasesSort) {
    // The date field has numeric affinity: numbers stay numbers, so every kind meets every other.
    // Equal values recur at scattered places, a text too long to be kept once among them; and in
    // UTF-8 "Ａ" comes before "😀", where their UTF-16 units would put it after. "18:22:44" and
    // "11:40:18" have one hash and one length, and only the smaller after the larger sorts apart from
    // it when it is read as the other. Last come more rows of the long text than a short sort keeps in
    // order by itself.
    const QString longText = QString(QStringLiteral("长")).repeated(40);
    QVariantList values = {QStringLiteral("2026-12-01"),
                           QVariant(),
                           20261205,
                           2.5,
                           QStringLiteral("😀"),
                           QStringLiteral("Ａ"),
                           longText,
                           qlonglong(9223372036854775807LL),
                           9.3e18,
                           QStringLiteral(""),
                           -1,
                           QStringLiteral("2026-12-01"),
                           QVariant(),
                           2,
                           QStringLiteral("a"),
                           QStringLiteral("B"),
                           longText,
                           2.5,
                           -9.3e18,
                           QStringLiteral("2026-1-5"),
                           3,
                           20261205,
                           QStringLiteral("18:22:44"),
                           QStringLiteral("11:40:18")};
    // Seventeen more rows of the long text bring the total to 41 rows.
    values += QVariantList(17, longText);
    Connection& connection = Connection::of(ProgramFolder::file(DatabaseFileName));
    for (const QVariant& value : values)
        connection.execute(QStringLiteral("insert into 收入表 (时间) values (?)"), {value});

    std::vector<qint64> sorted;
    // Ties are ordered by rowid, so the database's order is total, and the in-memory sort of rows
    // read in rowid order must reproduce it exactly.
    Statement byDatabase(connection.handle(),
                         QStringLiteral("select rowid from 收入表 order by +时间, rowid"));
    while (byDatabase.step())
        sorted.push_back(byDatabase.integer(0));
    ASSERT_EQ(sorted.size(), size_t(values.size()));

    Recordset& rs = open(QStringLiteral("select 时间, 项目 from 收入表 order by rowid"));
    // The sort starts from position 2, and afterwards position 1 is current.
    rs.MoveNext();
    rs.SortRows(0);
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    std::vector<qint64> inMemory;
    for (; !rs.IsEOF(); rs.MoveNext())
        inMemory.push_back(rs.RecordId());
    EXPECT_EQ(inMemory, sorted);
    // The source has only fields 0 and 1, so index 2 throws.
    EXPECT_THROW(rs.SortRows(2), DatabaseError);
}
