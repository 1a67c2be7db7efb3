#include "data/CategoryQueries.h"
#include "data/DataControl.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/MemberQueries.h"
#include "data/ProgramSchema.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <vector>

namespace {

QStringList pairs(Recordset records) {
    QStringList rows;
    for (; !records.IsEOF(); records.MoveNext())
        rows << records.Value(0).toString() + u("|") + records.Value(1).toString();
    return rows;
}

// Two income categories under 工资 and one under a major category stored without a name, added out of
// alphabetical order; an expense category that the income reads must never see.
class CategoryQueries : public ::testing::Test {
protected:
    CategoryQueries() {
        for (const QVariant& name : {QVariant(u("投资")), QVariant(), QVariant(u("工资"))})
            AddRow(IncomeMajorCategoryTable().name, {{"类目", name}});
        category(IncomeCategoryTable(), u("工资"), u("奖金"), u("jj"));
        category(IncomeCategoryTable(), u("投资"), u("利息"), u("lx"));
        category(IncomeCategoryTable(), u("工资"), u("基本"), u("Jb"));
        category(IncomeCategoryTable(), QVariant(), u("其他"), u("j_1"));
        category(IncomeCategoryTable(), u("工资"), u("加班"), u("j%"));
        category(ExpenseCategoryTable(), u("工资"), u("代扣"), u("jk"));
    }
    static void category(const SchemaTable& table, const QVariant& major, const QVariant& minor,
                         const QVariant& code) {
        AddRow(table.name, {{"项目大类", major}, {"项目小类", minor}, {"快速代码", code}});
    }

    TestProgramFolder folder;
};

TEST_F(CategoryQueries, ListTheCategoriesInNaturalOrder) {
    EXPECT_EQ(MajorCategoryNames(Database::ofProgramFolder(), IncomeMajorCategoryTable()),
              QStringList({u("投资"), u(""), u("工资")}));
    EXPECT_TRUE(MajorCategoryNames(Database::ofProgramFolder(), ExpenseMajorCategoryTable()).isEmpty());
    EXPECT_EQ(pairs(SubcategoryRecords(Database::ofProgramFolder(), IncomeCategoryTable(), u("工资"))),
              QStringList({u("奖金|jj"), u("基本|Jb"), u("加班|j%")}));
}

// The chooser's quick code box: the typed text is a prefix taken literally, in either case; an empty
// major category box finds the categories stored without one.
TEST_F(CategoryQueries, QuickCodesMatchTheTypedPrefixLiterally) {
    struct Case {
        const char* major;
        const char* typed;
        QStringList found;
    };
    const std::vector<Case> cases = {
        {"工资", "j", {u("奖金|jj"), u("基本|Jb"), u("加班|j%")}},
        {"工资", "JB", {u("基本|Jb")}},
        {"工资", "j%", {u("加班|j%")}},
        {"工资", "l", {}},
        {"", "j_", {u("其他|j_1")}},
        {"", "jx", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.major) + " " + c.typed);
        EXPECT_EQ(pairs(QuickCodeRecords(Database::ofProgramFolder(), IncomeCategoryTable(), u(c.major),
                                         u(c.typed))),
                  c.found);
    }
}

// An entry is filed under the chosen major category only where it holds the item; otherwise under the
// first that does, and under none when no category holds it.
TEST_F(CategoryQueries, AnItemIsFiledUnderAMajorCategoryThatHoldsIt) {
    category(IncomeCategoryTable(), u("投资"), u("奖金"), u("tj"));
    struct Case {
        const char* picked;
        const char* item;
        QVariant major;
    };
    const std::vector<Case> cases = {
        {"投资", "奖金", u("投资")},  {"", "奖金", u("工资")},  {"投资", "基本", u("工资")},
        {"工资", "代扣", QVariant()}, {"工资", "", QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picked) + " " + c.item);
        EXPECT_EQ(MajorCategoryOf(Database::ofProgramFolder(), IncomeCategoryTable(), u(c.picked), u(c.item)),
                  c.major);
    }
}

TEST_F(CategoryQueries, MembersAreListedInNaturalOrder) {
    const QStringList before = MemberNames(Database::ofProgramFolder());
    AddRow(MemberTable().name, {{"用户名", u("小李")}});
    AddRow(MemberTable().name, {{"用户名", QVariant()}});
    EXPECT_EQ(MemberNames(Database::ofProgramFolder()), before + QStringList({u("小李"), u("")}));
}

// The sign-in's reads: a nameless member keeps its place as a record without a value, and a name finds
// every member of that name, whatever its letter case, in natural order.
TEST_F(CategoryQueries, SignInReadsMembersInNaturalOrder) {
    const int before = MemberNameRecords(Database::ofProgramFolder()).RecordCount();
    AddRow(MemberTable().name, {{"用户名", u("Li")}, {"用户密码", u("a")}});
    AddRow(MemberTable().name, {{"用户名", QVariant()}, {"用户密码", u("b")}});
    AddRow(MemberTable().name, {{"用户名", u("li")}, {"用户密码", u("c")}});
    AddRow(MemberTable().name, {{"用户名", u("Wang")}, {"用户密码", u("d")}});

    Recordset names = MemberNameRecords(Database::ofProgramFolder());
    QVariantList read;
    for (; !names.IsEOF(); names.MoveNext())
        read << names.Value(0);
    EXPECT_EQ(read.mid(before), QVariantList({u("Li"), QVariant(), u("li"), u("Wang")}));

    QStringList passwords;
    for (Recordset rows = MemberPasswordRecords(Database::ofProgramFolder(), u("LI")); !rows.IsEOF();
         rows.MoveNext())
        passwords << rows.Value(0).toString();
    EXPECT_EQ(passwords, QStringList({u("a"), u("c")}));
    EXPECT_EQ(MemberPasswordRecords(Database::ofProgramFolder(), u("张")).RecordCount(), 0);
}

TEST_F(CategoryQueries, AReadWithoutADatabaseFileIsRefused) {
    // A folder without the database file: every read is refused, and no file is made there.
    QTemporaryDir empty;
    const Database& nowhere = Database::of(empty.path());
    EXPECT_THROW(MajorCategoryNames(nowhere, IncomeMajorCategoryTable()), DatabaseError);
    EXPECT_THROW(SubcategoryRecords(nowhere, IncomeCategoryTable(), u("工资")), DatabaseError);
    EXPECT_THROW(QuickCodeRecords(nowhere, IncomeCategoryTable(), u("工资"), u("j")), DatabaseError);
    EXPECT_THROW(MajorCategoryOf(nowhere, IncomeCategoryTable(), u(""), u("奖金")), DatabaseError);
    EXPECT_THROW(MemberNames(nowhere), DatabaseError);
    EXPECT_TRUE(QDir(empty.path()).isEmpty());
}

} // namespace
