/*
 * Tests the sign-in steps (checking a typed name and password, listing members, recording a
 * sign-in and reading back a remembered login) against real database files. Each case builds a
 * fresh TestProgramFolder, seeds or spoils its files with raw SQL through Connection, then calls
 * the SignIn function under test with a new DataControl. The results are read back with rowsOf,
 * which opens files by name, or compared byte for byte. Where a file's schema or content is
 * changed under the program, Connection::closeAll is called between the spoiling and the call
 * under test.
 */
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/PasswordHash.h"
#include "data/ProtectedPassword.h"
#include "services/OpenDataConnection.h"
#include "shell/SignIn.h"
#include "support/FileFaults.h"
#include "support/PrintQString.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace SignIn;

namespace {

// One stored row as QVariants, so that a SQL null (Null) can be inserted and told apart from an
// empty text when read back.
struct StoredRow {
    QVariant name;
    QVariant password;
};

// Opens fileName through a fresh DataControl with table as record source, refreshes, and walks the
// recordset from its first row to EOF. It collects the 用户名 and 用户密码 columns in recordset order,
// giving an empty vector for an empty table.
std::vector<StoredRow> rowsOf(const QString& fileName, const QString& table) {
    DataControl control;
    OpenDataConnection(control, fileName);
    control.setRecordSource(table);
    control.Refresh();
    std::vector<StoredRow> rows;
    Recordset& rs = control.Recordset();
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Value(QStringLiteral("用户名")), rs.Value(QStringLiteral("用户密码"))});
    return rows;
}

// Straight into the file, so that empty texts stay empty texts and no rule of the program intervenes.
void insertRow(const QString& path, const QString& table, const QVariant& name, const QVariant& password) {
    // The table name is spliced into the statement inside double quotes, while name and password
    // are bound as parameters, so a null QVariant goes in as SQL null.
    Connection::of(path).execute(
        QStringLiteral("insert into \"%1\" (用户名, 用户密码) values (?, ?)").arg(table), {name, password});
}

// Runs a raw statement on the file at path; the tests use it to delete rows and to drop tables or
// columns.
void execute(const QString& path, const QString& sql) {
    Connection::of(path).execute(sql);
}

// A default QVariant, inserted to leave a name or password as SQL null.
const QVariant Null;

} // namespace

// The prepared folder already holds TestProgramFolder::MemberName with password "secret", and each
// case's members are added after it. One WrongPasswordMessage is expected for each namesake whose
// stored password fails, in row order, while an empty or null stored password adds none. For
// example, with rows "aaa" then the hash of "bbb" and "bbb" typed, the first fails (one message)
// and the second signs in; with "ccc" typed, both fail, giving two messages and NoMatch.
TEST(SignIn, ATypedNameAndPasswordAreCheckedAgainstEveryMemberOfThatNameInTurn) {
    // The second namesake holds a hash and the first a plain "aaa", so one case goes through both
    // kinds of stored password.
    const QString hashedB = MakePasswordHashText(QStringLiteral("bbb"));
    const QString wrong = WrongPasswordMessage;
    // noMembers empties 成员表 before the members are inserted; outcome and messages are what
    // CheckLogin must return for the typed pair.
    struct Case {
        const char* what;
        bool noMembers;
        std::vector<StoredRow> members;
        QString typedName, typedPassword;
        LoginOutcome outcome;
        QStringList messages;
    };
    const Case cases[] = {
        {"the prepared member",
         false,
         {},
         TestProgramFolder::MemberName,
         QStringLiteral("secret"),
         LoginOutcome::SignedIn,
         {}},
        {"a name no member has",
         false,
         {},
         QStringLiteral("无此人"),
         QStringLiteral("secret"),
         LoginOutcome::UnknownUser,
         {UnknownUserMessage}},
        {"no members at all",
         true,
         {},
         TestProgramFolder::MemberName,
         QStringLiteral("secret"),
         LoginOutcome::UnknownUser,
         {UnknownUserMessage}},
        {"the second of two namesakes",
         false,
         {{QStringLiteral("张三"), QStringLiteral("aaa")}, {QStringLiteral("张三"), hashedB}},
         QStringLiteral("张三"),
         QStringLiteral("bbb"),
         LoginOutcome::SignedIn,
         {wrong}},
        {"neither of two namesakes",
         false,
         {{QStringLiteral("张三"), QStringLiteral("aaa")}, {QStringLiteral("张三"), hashedB}},
         QStringLiteral("张三"),
         QStringLiteral("ccc"),
         LoginOutcome::NoMatch,
         {wrong, wrong}},
        {"an empty stored password matches nothing typed",
         false,
         {{QStringLiteral("李四"), Null}, {QStringLiteral("李四"), QStringLiteral("")}},
         QStringLiteral("李四"),
         QStringLiteral("x"),
         LoginOutcome::NoMatch,
         {}},
        {"a namesake without a password before the matching one",
         false,
         {{QStringLiteral("王五"), QStringLiteral("")}, {QStringLiteral("王五"), QStringLiteral("pw")}},
         QStringLiteral("王五"),
         QStringLiteral("pw"),
         LoginOutcome::SignedIn,
         {}},
        {"an older plain password counts letter case",
         false,
         {{QStringLiteral("赵六"), QStringLiteral("Secret")}},
         QStringLiteral("赵六"),
         QStringLiteral("secret"),
         LoginOutcome::NoMatch,
         {wrong}},
        {"a name made to widen the query is only a value",
         false,
         {},
         QStringLiteral("a' or '1'='1"),
         QStringLiteral("secret"),
         LoginOutcome::UnknownUser,
         {UnknownUserMessage}},
        {"a name with double quotes is only a value",
         false,
         {},
         QStringLiteral("\" or \"\"=\""),
         QStringLiteral("secret"),
         LoginOutcome::UnknownUser,
         {UnknownUserMessage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        // Deletes every row, the prepared member included, so that even
        // TestProgramFolder::MemberName is then unknown.
        if (c.noMembers) execute(folder.databasePath(), QStringLiteral("delete from 成员表"));
        for (const StoredRow& member : c.members)
            insertRow(folder.databasePath(), QStringLiteral("成员表"), member.name, member.password);
        // A new control for each case, so that no record source is carried over between cases.
        DataControl adodc1;
        const LoginCheck check = CheckLogin(adodc1, c.typedName, c.typedPassword);
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_EQ(check.messages, c.messages);
    }
}

// The database file is removed before either call. An empty password must still return
// EmptyPassword without throwing, while the same name with "x" throws DatabaseError. This shows
// that the empty check comes before the database is opened.
TEST(SignIn, AnEmptyPasswordIsRefusedWithoutLookingAtTheDatabase) {
    TestProgramFolder folder;
    QFile::remove(folder.databasePath());
    DataControl adodc1;
    LoginCheck check;
    ASSERT_NO_THROW(check = CheckLogin(adodc1, QStringLiteral("无此人"), QString()));
    EXPECT_EQ(check.outcome, LoginOutcome::EmptyPassword);
    EXPECT_EQ(check.messages, QStringList{EmptyPasswordMessage});
    EXPECT_THROW(CheckLogin(adodc1, QStringLiteral("无此人"), QStringLiteral("x")), DatabaseError);
}

// Expects the prepared member first, then the inserted names in insertion order with duplicates
// kept. The row with a null name is left out of names and reported once as "1位成员没有用户名". After
// every row is deleted, the same control must return an empty list.
TEST(SignIn, TheUserListHoldsEveryNamedMemberInTheirOrderAndTellsOfNamelessOnes) {
    TestProgramFolder folder;
    const QString path = folder.databasePath();
    insertRow(path, QStringLiteral("成员表"), QStringLiteral("张三"), QStringLiteral("a"));
    insertRow(path, QStringLiteral("成员表"), Null, QStringLiteral("b"));
    insertRow(path, QStringLiteral("成员表"), QStringLiteral("李四"), QStringLiteral("c"));
    insertRow(path, QStringLiteral("成员表"), QStringLiteral("张三"), QStringLiteral("d"));
    DataControl adodc1;
    const UserList list = ReadUserList(adodc1);
    EXPECT_EQ(list.names, (QStringList{TestProgramFolder::MemberName, QStringLiteral("张三"),
                                       QStringLiteral("李四"), QStringLiteral("张三")}));
    ASSERT_EQ(list.problems.size(), 1);
    EXPECT_TRUE(list.problems.first().contains(QStringLiteral("1位成员没有用户名")))
        << list.problems.first().toStdString();

    execute(path, QStringLiteral("delete from 成员表"));
    EXPECT_TRUE(ReadUserList(adodc1).names.isEmpty());
}

// Each case removes the member table or its password column, then expects CheckLogin to throw
// DatabaseError with exactly that message. Returning normally counts as a failure.
TEST(SignIn, AMissingTableOrFieldIsNamedInChinese) {
    struct Case {
        const char* what;
        QString sql;
        QString expected;
    };
    const Case cases[] = {
        {"no member table", QStringLiteral("drop table 成员表"), QStringLiteral("数据库中缺少表“成员表”。")},
        {"no password field", QStringLiteral("alter table 成员表 drop column 用户密码"),
         QStringLiteral("数据库中的表“成员表”缺少字段“用户密码”。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        execute(folder.databasePath(), c.sql);
        // Called after the schema change and before the control under test opens the file.
        Connection::closeAll();
        DataControl adodc1;
        try {
            CheckLogin(adodc1, TestProgramFolder::MemberName, QStringLiteral("secret"));
            ADD_FAILURE() << "the sign-in went on";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.message(), c.expected);
        }
    }
}

// Every case runs twice, with the member's stored password as its hash and as the plain text, and
// RecordSignIn must return no notices either way. The current-user file must end with its one row,
// where it had one, holding the name and a hash matching the typed password. In 登录表, a remembered
// login replaces whatever rows were there, while forgetting removes only the first row. For
// example, 李四 and 王五 with remember false leave just 王五.
TEST(SignIn, ASignInStoresTheCurrentUserOnlyOverAnExistingRowAndKeepsOrForgetsTheLogin) {
    const QString name = QStringLiteral("张三");
    // A password with a symbol and a space, checked after the round trip through the hash and the
    // protected text.
    const QString password = QStringLiteral("p@ss word");
    struct Case {
        const char* what;
        bool currentUserRow;
        QStringList rememberedBefore;
        bool remember;
        // The names left in 登录表 after the sign-in, the signed-in one stored with its protected password.
        QStringList rememberedAfter;
    };
    const Case cases[] = {
        {"remembered into an empty table", true, {}, true, {name}},
        {"remembered over another user's login", true, {QStringLiteral("李四")}, true, {name}},
        {"forgotten", true, {name}, false, {}},
        {"only the first of two rows is forgotten",
         true,
         {QStringLiteral("李四"), QStringLiteral("王五")},
         false,
         {QStringLiteral("王五")}},
        {"a current-user file without a row stays without one", false, {}, false, {}},
    };
    // The member's password as stored: a hash, or a plain one of an older file.
    const QString hashed = MakePasswordHashText(password);
    for (const QString& matched : {hashed, password})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(matched == hashed ? "hashed" : "plain");
            TestProgramFolder folder;
            // Emptying 用户信息 checks that RecordSignIn only overwrites an existing row; it is
            // expected to add none.
            if (!c.currentUserRow) execute(folder.currentUserPath(), QStringLiteral("delete from 用户信息"));
            for (const QString& remembered : c.rememberedBefore)
                insertRow(folder.databasePath(), QStringLiteral("登录表"), remembered, QStringLiteral("old"));
            DataControl adodc1;
            // The arguments are the name, the typed password, the stored value it matched, and
            // whether to remember the login.
            EXPECT_EQ(RecordSignIn(adodc1, name, password, matched, c.remember), QStringList());

            const auto currentUser = rowsOf(CurrentUserFileName, QStringLiteral("用户信息"));
            ASSERT_EQ(currentUser.size(), c.currentUserRow ? 1u : 0u);
            if (c.currentUserRow) {
                EXPECT_EQ(currentUser[0].name.toString(), name);
                EXPECT_TRUE(IsPasswordHashText(currentUser[0].password.toString()));
                EXPECT_TRUE(PasswordMatches(password, currentUser[0].password));
                // The stored hash itself where the member has one.
                if (matched == hashed) {
                    EXPECT_EQ(currentUser[0].password.toString(), hashed);
                }
            }

            const auto remembered = rowsOf(DatabaseFileName, QStringLiteral("登录表"));
            QStringList names;
            for (const StoredRow& row : remembered) {
                names << row.name.toString();
                // Only the signed-in name's row must hold protected text: different from the
                // password, yet read back to it by ReadProtectedPasswordText.
                if (row.name.toString() != name) continue;
                EXPECT_NE(row.password.toString(), password);
                EXPECT_EQ(ReadProtectedPasswordText(row.password), password);
            }
            EXPECT_EQ(names, c.rememberedAfter);
            // The control is left on the database file for the window's next query.
            EXPECT_EQ(adodc1.ConnectionString(), folder.databasePath());
        }
}

// Three ways the database file cannot take the sign-in: its 登录表 is dropped, the file is gone, or
// another holder is writing to it. Each must make RecordSignIn throw DatabaseError with the given
// message, for both remember values. Afterwards the current-user file must be byte-identical to
// before, and the database file byte-identical to its spoilt state.
TEST(SignIn, ADatabaseFileThatCannotTakeTheSignInLeavesBothFilesAsTheyWere) {
    struct Case {
        const char* what;
        std::function<void(TestProgramFolder&)> spoil;
        std::optional<FileHold> hold;
        QString expected;
    };
    const Case cases[] = {
        {"no remembered-login table",
         [](TestProgramFolder& f) { execute(f.databasePath(), QStringLiteral("drop table 登录表")); },
         std::nullopt, QStringLiteral("数据库中缺少表“登录表”。")},
        {"no database file", [](TestProgramFolder& f) { QFile::remove(f.databasePath()); }, std::nullopt,
         QStringLiteral("找不到数据库文件“qsb.dll”。")},
        {"a database file another program is writing", [](TestProgramFolder&) {}, FileHold::WriteTransaction,
         QStringLiteral("数据库文件“qsb.dll”正被其他程序占用，请关闭那个程序或者稍后再试。")},
    };
    for (const bool remember : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(remember ? "remembered" : "forgotten");
            TestProgramFolder folder;
            insertRow(folder.databasePath(), QStringLiteral("登录表"), QStringLiteral("李四"),
                      QStringLiteral("old"));
            const QByteArray databaseBefore = FileBytes(folder.databasePath());
            const QByteArray currentUserBefore = FileBytes(folder.currentUserPath());
            c.spoil(folder);
            Connection::closeAll();
            // The spoilt state is read after closeAll and before the hold, and it is the state the
            // file must still be in afterwards.
            const QByteArray spoiltDatabase = FileBytes(folder.databasePath());
            // Holds the database file as c.hold says, with no hold for the nullopt cases. The hold
            // is released before the files are read back.
            HeldFile held(folder.databasePath(), c.hold);
            DataControl adodc1;
            try {
                (void)RecordSignIn(adodc1, QStringLiteral("张三"), QStringLiteral("pw"), QStringLiteral("pw"),
                                   remember);
                ADD_FAILURE() << "the sign-in was stored";
            } catch (const DatabaseError& error) {
                EXPECT_EQ(error.message(), c.expected);
            }
            held.release();
            Connection::closeAll();
            EXPECT_EQ(FileBytes(folder.currentUserPath()), currentUserBefore);
            EXPECT_EQ(FileBytes(folder.databasePath()), spoiltDatabase);
            // Without a hold, the spoil itself must have changed the bytes; otherwise the case
            // would pass without testing anything.
            if (!c.hold && spoiltDatabase == databaseBefore)
                ADD_FAILURE() << "the database file was not spoilt";
        }
}

namespace {

// The current-user file made unusable in each way a user's copy of it can be.
struct CurrentUserFault {
    const char* what;
    std::function<void(TestProgramFolder&)> spoil;
    std::optional<FileHold> hold;
    // Why the file could not be written, as the member is told.
    QString reason;
};

// Each reason is the middle part of the single notice that RecordSignIn returns, between "已登录。"
// and "本次登录没有记入这个文件。".
const CurrentUserFault CurrentUserFaults[] = {
    {"missing", [](TestProgramFolder& f) { QFile::remove(f.currentUserPath()); }, std::nullopt,
     QStringLiteral("找不到数据库文件“systempoint.dll”。")},
    {"not a database",
     [](TestProgramFolder& f) { WriteFileBytes(f.currentUserPath(), QByteArray("no database here\n")); },
     std::nullopt, QStringLiteral("文件“systempoint.dll”不是本程序的数据库。")},
    {"damaged", [](TestProgramFolder& f) { SpoilFirstPage(f.currentUserPath()); }, std::nullopt,
     QStringLiteral("数据库文件“systempoint.dll”已经损坏。")},
    {"without its table",
     [](TestProgramFolder& f) { execute(f.currentUserPath(), QStringLiteral("drop table 用户信息")); },
     std::nullopt, QStringLiteral("数据库中缺少表“用户信息”。")},
    {"read-only", [](TestProgramFolder&) {}, FileHold::ReadOnly,
     QStringLiteral("无法以写入方式打开数据库文件“systempoint.dll”：文件是只读的，或者没有写入它的权限。")},
    {"locked by another program's write", [](TestProgramFolder&) {}, FileHold::WriteTransaction,
     QStringLiteral("数据库文件“systempoint.dll”正被其他程序占用，请关闭那个程序或者稍后再试。")},
};

} // namespace

// For every fault and both remember values, RecordSignIn must not throw and must return exactly
// one notice. For example, the missing file gives "已登录。找不到数据库文件“systempoint.dll”。本次登录没有记入这个文件。".
// The current-user file must be left byte-identical. 登录表 must still end with just the new name and
// a protected "pw" when remembering, or with no rows when not, since the earlier 李四 row goes
// either way.
TEST(SignIn, ACurrentUserFileThatCannotBeWrittenKeepsNobodyOutAndIsToldOnce) {
    const QString name = QStringLiteral("张三");
    const QString prefix = QStringLiteral("已登录。");
    const QString suffix = QStringLiteral("本次登录没有记入这个文件。");
    for (const bool remember : {true, false})
        for (const CurrentUserFault& fault : CurrentUserFaults) {
            SCOPED_TRACE(fault.what);
            SCOPED_TRACE(remember ? "remembered" : "forgotten");
            TestProgramFolder folder;
            insertRow(folder.databasePath(), QStringLiteral("登录表"), QStringLiteral("李四"),
                      QStringLiteral("old"));
            fault.spoil(folder);
            Connection::closeAll();
            HeldFile held(folder.currentUserPath(), fault.hold);
            // Taken after the spoil and while the hold is on, so the comparison is against the
            // file as it was handed to the sign-in.
            const QByteArray currentUserBefore = FileBytes(folder.currentUserPath());

            DataControl adodc1;
            QStringList notices;
            ASSERT_NO_THROW(
                notices = RecordSignIn(adodc1, name, QStringLiteral("pw"), QStringLiteral("pw"), remember));
            EXPECT_EQ(notices, QStringList{prefix + fault.reason + suffix});
            held.release();
            Connection::closeAll();
            EXPECT_EQ(FileBytes(folder.currentUserPath()), currentUserBefore);

            // The remembered login is kept or forgotten all the same.
            const auto remembered = rowsOf(DatabaseFileName, QStringLiteral("登录表"));
            ASSERT_EQ(remembered.size(), remember ? 1u : 0u);
            if (remember) {
                EXPECT_EQ(remembered[0].name.toString(), name);
                EXPECT_EQ(ReadProtectedPasswordText(remembered[0].password), QStringLiteral("pw"));
            }
            // The control ends on the database file even though the current-user file failed.
            EXPECT_EQ(adodc1.ConnectionString(), folder.databasePath());
        }
}

// A database file that takes no writing was read for the check already; the remembered login, kept or
// forgotten, is not worth keeping the member out: told once, the file left as it was, the current-user
// file written all the same.
TEST(SignIn, ADatabaseFileThatCannotBeWrittenKeepsNobodyOutAndIsToldOnce) {
    const QString name = QStringLiteral("张三");
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "remembered" : "forgotten");
        TestProgramFolder folder;
        insertRow(folder.databasePath(), QStringLiteral("登录表"), QStringLiteral("李四"),
                  QStringLiteral("old"));
        // Closed before the snapshot and before the read-only hold, so that the hold and the bytes
        // both reflect the seeded file.
        Connection::closeAll();
        const QByteArray databaseBefore = FileBytes(folder.databasePath());
        HeldFile held(folder.databasePath(), FileHold::ReadOnly);
        DataControl adodc1;
        QStringList notices;
        ASSERT_NO_THROW(notices =
                            RecordSignIn(adodc1, name, QStringLiteral("pw"), QStringLiteral("pw"), remember));
        EXPECT_EQ(notices,
                  QStringList{QStringLiteral("已登录。无法以写入方式打开数据库文件“qsb.dll”：文件是只读"
                                             "的，或者没有写入它的权限。本次登录没有记入这个文件。")});
        held.release();
        Connection::closeAll();
        // Unchanged bytes mean the new login was not added and the 李四 row was not removed either.
        EXPECT_EQ(FileBytes(folder.databasePath()), databaseBefore);
        const auto currentUser = rowsOf(CurrentUserFileName, QStringLiteral("用户信息"));
        ASSERT_EQ(currentUser.size(), 1u);
        EXPECT_EQ(currentUser[0].name.toString(), name);
        EXPECT_EQ(adodc1.ConnectionString(), folder.databasePath());
    }
}

// Points the config folder below a regular file, so that the key file for protected passwords
// cannot be saved. With remember true, RecordSignIn must still succeed and return one notice
// naming the key folder. 登录表 must end empty, the earlier 李四 row included, while the current-user
// file gets the new name.
TEST(SignIn, APasswordThatCannotBeRememberedKeepsNobodyOutAndForgetsTheOldLogin) {
    QTemporaryDir scratch;
    const QString blocker = scratch.filePath(QStringLiteral("not-a-folder"));
    WriteFileBytes(blocker, QByteArray("x"));
    // No folder can be made below a regular file, not even by root.
    ConfigFolderAt unwritable(blocker + QStringLiteral("/config"));
    // Computed while unwritable is in scope, so it is the folder under blocker that the notice
    // must name.
    const QString keyFolder = QFileInfo(ProtectedPasswordKeyPath()).absolutePath();

    TestProgramFolder folder;
    insertRow(folder.databasePath(), QStringLiteral("登录表"), QStringLiteral("李四"), QStringLiteral("old"));
    DataControl adodc1;
    QStringList notices;
    ASSERT_NO_THROW(notices = RecordSignIn(adodc1, QStringLiteral("张三"), QStringLiteral("pw"),
                                           QStringLiteral("pw"), true));
    EXPECT_EQ(notices,
              QStringList{QStringLiteral("已登录，但无法记住用户名和密码：无法在文件夹“%1”中保存密钥文件。")
                              .arg(keyFolder)});
    // Neither this login nor the one before comes back at the next start.
    EXPECT_TRUE(rowsOf(DatabaseFileName, QStringLiteral("登录表")).empty());
    const auto currentUser = rowsOf(CurrentUserFileName, QStringLiteral("用户信息"));
    ASSERT_EQ(currentUser.size(), 1u);
    EXPECT_EQ(currentUser[0].name.toString(), QStringLiteral("张三"));
}

// ReadRememberedLogin looks at the first row of 登录表 only. It decodes a protected password, returns
// a plain one as stored, and returns an empty password, with no problem, for protected text that
// no longer opens. A null name or null password is still reported as remembered, with one problem
// text for the case. An empty table gives remembered false and no problems.
TEST(SignIn, TheRememberedLoginComesBackAsStored) {
    struct Case {
        const char* what;
        std::vector<StoredRow> rows;
        bool remembered;
        QString name, password;
        QString problem;
    };
    const Case cases[] = {
        {"none", {}, false, {}, {}, {}},
        {"a protected password",
         {{QStringLiteral("张三"), MakeProtectedPasswordText(QStringLiteral("pw"))}},
         true,
         QStringLiteral("张三"),
         QStringLiteral("pw"),
         {}},
        {"an older plain password",
         {{QStringLiteral("张三"), QStringLiteral("plain")}},
         true,
         QStringLiteral("张三"),
         QStringLiteral("plain"),
         {}},
        {"the first of two rows",
         {{QStringLiteral("张三"), QStringLiteral("a")}, {QStringLiteral("李四"), QStringLiteral("b")}},
         true,
         QStringLiteral("张三"),
         QStringLiteral("a"),
         {}},
        {"a protected value that no longer opens",
         {{QStringLiteral("张三"),
           QString(MakeProtectedPasswordText(QStringLiteral("pw")).chopped(4) + QStringLiteral("AAAA"))}},
         true,
         QStringLiteral("张三"),
         QString(),
         {}},
        {"no name",
         {{Null, QStringLiteral("pw")}},
         true,
         QString(),
         QStringLiteral("pw"),
         QStringLiteral("记住的登录信息没有用户名，请输入用户名。")},
        {"no password",
         {{QStringLiteral("张三"), Null}},
         true,
         QStringLiteral("张三"),
         QString(),
         QStringLiteral("记住的登录信息没有密码，请输入密码。")},
        {"neither",
         {{Null, Null}},
         true,
         QString(),
         QString(),
         QStringLiteral("记住的登录信息没有用户名和密码，请重新输入。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        for (const StoredRow& row : c.rows)
            insertRow(folder.databasePath(), QStringLiteral("登录表"), row.name, row.password);
        DataControl adodc1;
        const RememberedLogin login = ReadRememberedLogin(adodc1);
        EXPECT_EQ(login.remembered, c.remembered);
        EXPECT_EQ(login.userName, c.name);
        EXPECT_EQ(login.password, c.password);
        // An empty expected problem stands for an empty problem list.
        EXPECT_EQ(login.problems, c.problem.isEmpty() ? QStringList() : QStringList{c.problem});
    }
}
