#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class DataControl;

// The sign-in's rules over the household members (成员表), the remembered login (登录表) and the
// current-user file (用户信息 in "systempoint.dll"). Every read and write goes through the sign-in
// window's own data control; a failing file or table throws DatabaseError.
namespace SignIn {

inline const QString EmptyPasswordMessage = QStringLiteral("密码不能为空。");
inline const QString UnknownUserMessage = QStringLiteral("登录信息错误。");
inline const QString WrongPasswordMessage = QStringLiteral("密码错误。");

struct UserList {
    // In the members' natural order; a name that occurs twice is listed twice.
    QStringList names;
    // What the user is told about rows that could not be listed.
    QStringList problems;
};
UserList ReadUserList(DataControl& adodc1);

struct RememberedLogin {
    bool remembered = false;
    QString userName;
    // Unprotected; empty when the stored value can no longer be unprotected.
    QString password;
    QStringList problems;
};
RememberedLogin ReadRememberedLogin(DataControl& adodc1);

enum class LoginOutcome { EmptyPassword, UnknownUser, NoMatch, SignedIn };

struct LoginCheck {
    LoginOutcome outcome = LoginOutcome::NoMatch;
    // The boxes to show, in order.
    QStringList messages;
    // Signed in: the member's stored password the typed one matched.
    QVariant matchedPassword;
};
// Checks the typed name and password against the members of that name, one after the other.
LoginCheck CheckLogin(DataControl& adodc1, const QString& userName, const QString& password);

// What a successful sign-in stores: the remembered login kept or forgotten, and the current-user row
// (only where the file already holds one) with the hash of the password, which is the matched stored
// password itself wherever that is a hash (HashOfMatchedPassword); all or nothing in each file. Only a
// failure of the database file throws: a remembered password that can't be protected (then no login is
// remembered), a database file or a current-user file that can't be written keep nobody out, and come
// back as the messages to show once the member is in, one for each file.
[[nodiscard]] QStringList RecordSignIn(DataControl& adodc1, const QString& userName, const QString& password,
                                       const QVariant& matchedPassword, bool remember);

} // namespace SignIn
