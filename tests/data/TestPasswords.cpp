#include "data/PasswordHash.h"
#include "data/ProtectedPassword.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(Passwords, HashMatchesOnlyTheTypedPasswordAndIsSaltedAfresh) {
    const QString stored = MakePasswordHashText(QStringLiteral("密码123"));
    EXPECT_FALSE(stored.contains(QStringLiteral("密码123")));
    EXPECT_TRUE(PasswordMatches(QStringLiteral("密码123"), stored));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("密码124"), stored));
    EXPECT_FALSE(PasswordMatches(QString(), stored));
    EXPECT_NE(MakePasswordHashText(QStringLiteral("密码123")), stored);
}

TEST(Passwords, PlainAndEmptyStoredValues) {
    EXPECT_TRUE(PasswordMatches(QStringLiteral("abc"), QStringLiteral("abc")));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("ABC"), QStringLiteral("abc")));
    EXPECT_FALSE(PasswordMatches(QString(), QString()));
    EXPECT_FALSE(PasswordMatches(QString(), QVariant()));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("x"), QVariant()));
}

TEST(Passwords, RememberedPasswordComesBackOnlyWithTheUsersKey) {
    const QString stored = MakeProtectedPasswordText(QStringLiteral("记住我"));
    EXPECT_FALSE(stored.contains(QStringLiteral("记住我")));
    EXPECT_EQ(ReadProtectedPasswordText(stored), QStringLiteral("记住我"));
    EXPECT_EQ(QFileInfo(ProtectedPasswordKeyPath()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    EXPECT_EQ(ReadProtectedPasswordText(QStringLiteral("plain")), QStringLiteral("plain"));
    QString tampered = stored;
    // A character in the middle carries whole bits of the sealed text (the last ones may be padding).
    const qsizetype middle = tampered.size() / 2;
    tampered[middle] = tampered[middle] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_EQ(ReadProtectedPasswordText(tampered), QString());

    // Another user's key (or a lost one) cannot unprotect it: the box stays empty.
    ASSERT_TRUE(QFile::remove(ProtectedPasswordKeyPath()));
    EXPECT_EQ(ReadProtectedPasswordText(stored), QString());
    const QString again = MakeProtectedPasswordText(QStringLiteral("新的"));
    EXPECT_EQ(ReadProtectedPasswordText(again), QStringLiteral("新的"));
    EXPECT_EQ(ReadProtectedPasswordText(stored), QString());
}
