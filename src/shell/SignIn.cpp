#include "shell/SignIn.h"
#include "data/Database.h"

#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/MemberQueries.h"
#include "data/PasswordHash.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "data/ProtectedPassword.h"
#include "data/TransactionScope.h"
#include "data/ValueText.h"
#include "services/OpenDataConnection.h"

#include <algorithm>

namespace SignIn {

namespace {

// The members, the remembered login and the signed-in member share their name and password fields.
QString nameField() {
    return MemberTable().field(MemberNameField);
}

QString passwordField() {
    return MemberTable().field(MemberPasswordField);
}

// The engine's own text for a missing table or field in a query is English; a user is told in words
// they can act on before the query runs.
void requireFields(DataControl& adodc1, const QString& table, const QStringList& fields) {
    const auto& columns = Connection::of(adodc1.ConnectionString()).columnsOf(table);
    for (const QString& field : fields) {
        const bool found = std::any_of(columns.begin(), columns.end(), [&](const ColumnInfo& column) {
            return column.name.compare(field, Qt::CaseInsensitive) == 0;
        });
        if (!found) throw DatabaseError(QStringLiteral("数据库中的表“%1”缺少字段“%2”。").arg(table, field));
    }
}

void openTable(DataControl& adodc1, const QString& table) {
    adodc1.setRecordSource(table);
    adodc1.Refresh();
}

void deleteFirstRow(Recordset& rows) {
    rows.MoveFirst();
    rows.Delete();
}

QString missingRememberedParts(bool nameMissing, bool passwordMissing) {
    if (nameMissing && passwordMissing) return QStringLiteral("记住的登录信息没有用户名和密码，请重新输入。");
    if (nameMissing) return QStringLiteral("记住的登录信息没有用户名，请输入用户名。");
    if (passwordMissing) return QStringLiteral("记住的登录信息没有密码，请输入密码。");
    return QString();
}

// Why a file kept a sign-in out of it, as the member is told once in: the reason names the file.
QString notRecordedNotice(const DatabaseError& error) {
    return QStringLiteral("已登录。%1本次登录没有记入这个文件。").arg(error.message());
}

// Whether the fault is that the file, or its folder, takes no writing.
bool cantBeWritten(const DatabaseError& error, const QString& path) {
    return error.message() == DescribeDatabaseFileFault(DatabaseFileFault::FileNotWritable, path) ||
           error.message() == DescribeDatabaseFileFault(DatabaseFileFault::FolderNotWritable, path);
}

} // namespace

// Each read points the control at the database file itself, so that a sign-in that failed halfway
// through its writes never leaves the next query on the current-user file.

UserList ReadUserList(DataControl& adodc1) {
    OpenDataConnection(adodc1);
    requireFields(adodc1, MemberTable().name, {nameField()});
    UserList list;
    int withoutName = 0;
    Recordset rows = MemberNameRecords(Database::ofProgramFolder());
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const QVariant name = rows.Value(0);
        if (name.isNull())
            ++withoutName;
        else
            list.names << ValueText(name);
    }
    if (withoutName > 0)
        list.problems << QStringLiteral("成员表中有%1位成员没有用户名，未列入用户列表。").arg(withoutName);
    return list;
}

RememberedLogin ReadRememberedLogin(DataControl& adodc1) {
    OpenDataConnection(adodc1);
    openTable(adodc1, RememberedLoginTable().name);
    RememberedLogin login;
    Recordset& rows = adodc1.Recordset();
    if (rows.RecordCount() == 0) return login;
    rows.MoveFirst();
    const QVariant name = rows.Value(nameField());
    const QVariant password = rows.Value(passwordField());
    login.remembered = true;
    login.userName = ValueText(name);
    login.password = ReadProtectedPasswordText(password);
    const QString problem = missingRememberedParts(name.isNull(), password.isNull());
    if (!problem.isEmpty()) login.problems << problem;
    return login;
}

LoginCheck CheckLogin(DataControl& adodc1, const QString& userName, const QString& password) {
    if (password.isEmpty()) return {LoginOutcome::EmptyPassword, {EmptyPasswordMessage}, {}};
    OpenDataConnection(adodc1);
    requireFields(adodc1, MemberTable().name, {nameField(), passwordField()});
    Recordset rows = MemberPasswordRecords(Database::ofProgramFolder(), userName);
    if (rows.RecordCount() == 0) return {LoginOutcome::UnknownUser, {UnknownUserMessage}, {}};
    LoginCheck check;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const QVariant stored = rows.Value(0);
        // A member without a password can never sign in, and is not worth a message either.
        if (ValueText(stored).isEmpty()) continue;
        if (PasswordMatches(password, stored)) {
            check.outcome = LoginOutcome::SignedIn;
            check.matchedPassword = stored;
            return check;
        }
        check.messages << WrongPasswordMessage;
    }
    return check;
}

QStringList RecordSignIn(DataControl& adodc1, const QString& userName, const QString& password,
                         const QVariant& matchedPassword, bool remember) {
    QStringList notices;
    // The stored forms are made before the first write, so that failing to make one changes no file.
    const QString hash = HashOfMatchedPassword(password, matchedPassword);
    QString protectedPassword;
    if (remember) {
        try {
            protectedPassword = MakeProtectedPasswordText(password);
        } catch (const DatabaseError& error) {
            // Forgotten rather than kept without its password: the old login, whoever's it was, must
            // not come back at the next start as if this one had been remembered.
            remember = false;
            notices << QStringLiteral("已登录，但无法记住用户名和密码：%1").arg(error.message());
        }
    }

    // The database file first: only its failure keeps the member out, and then nothing of the
    // sign-in is recorded anywhere. A file that can't be written is no failure of it: the member
    // checked against it already, and remembering who signed in is not worth refusing the sign-in.
    try {
        TransactionScope database = Database::ofProgramFolder().begin();
        OpenDataConnection(adodc1);
        openTable(adodc1, RememberedLoginTable().name);
        if (adodc1.Recordset().RecordCount() > 0) {
            deleteFirstRow(adodc1.Recordset());
            adodc1.Refresh();
        }
        if (remember) {
            Recordset& login = adodc1.Recordset();
            login.AddNew();
            login.Fields(nameField()).setValue(userName);
            login.Fields(passwordField()).setValue(protectedPassword);
            login.Update();
        }
        database.commit();
    } catch (const DatabaseError& error) {
        if (!cantBeWritten(error, Database::ofProgramFolder().filePath())) throw;
        notices << notRecordedNotice(error);
    }

    // Nothing reads the current-user file: a copy of it that can't be written is told, never a reason
    // to keep the member out.
    try {
        TransactionScope currentUser = Database::ofProgramFolder().begin(CurrentUserFileName);
        OpenDataConnection(adodc1, CurrentUserFileName);
        openTable(adodc1, CurrentUserTable().name);
        Recordset& user = adodc1.Recordset();
        // A copy of it without a row is left so.
        if (user.RecordCount() > 0) {
            deleteFirstRow(user);
            user.AddNew();
            user.Fields(nameField()).setValue(userName);
            user.Fields(passwordField()).setValue(hash);
            user.Update();
        }
        currentUser.commit();
    } catch (const DatabaseError& error) {
        notices << notRecordedNotice(error);
    }
    OpenDataConnection(adodc1);
    return notices;
}

} // namespace SignIn
