#include "data/PasswordHash.h"
#include "data/ProtectedPassword.h"

#include <QElapsedTimer>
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

TEST(Passwords, TheProgramHashesWithInteractiveCosts) {
    // The tests' own hashes use the least costs; this one is made as the program makes it.
    SetPasswordHashCost(PasswordHashCost::Interactive);
    const QString stored = MakePasswordHashText(QStringLiteral("成员"));
    SetPasswordHashCost(PasswordHashCost::Least);
    // 64 MiB and two passes over it, one lane.
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$"))) << stored.toStdString();
    EXPECT_TRUE(PasswordMatches(QStringLiteral("成员"), stored));
    EXPECT_TRUE(MakePasswordHashText(QStringLiteral("成员"))
                    .startsWith(QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$")));
}

TEST(Passwords, AStoredHashBeyondModerateCostsOrOfNoKnownFormMatchesNothingAndIsNotComputed) {
    const QString typed = QStringLiteral("secret");
    const QString genuine = MakePasswordHashText(typed);
    ASSERT_TRUE(PasswordMatches(typed, genuine));
    // The salt and hash of a genuine value, under costs someone wrote into the file.
    const QString saltAndHash = genuine.section(QLatin1Char('$'), 4);
    const auto planted = [&](const char* costs) {
        return QStringLiteral("$argon2id$v=19$%1$%2").arg(QString::fromLatin1(costs), saltAndHash);
    };
    const QString cases[] = {
        planted("m=8,t=100000,p=1"),  // passes beyond the moderate 3
        planted("m=4194304,t=1,p=1"), // 4 GiB, beyond the moderate 256 MiB
        planted("m=262145,t=3,p=1"),  // one KiB beyond
        planted("m=8,t=1,p=2"),       // more than one lane
        planted("m=8,t=0,p=1"),
        planted("m=99999999999,t=1,p=1"),
        planted("m=8,t=99999999999,p=1"),
        planted("t=1,m=8,p=1"),
        planted("m=8,t=1"),
        QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$") + saltAndHash.section(QLatin1Char('$'), 0, 0),
        QStringLiteral("$argon2id$v=18$m=8,t=1,p=1$") + saltAndHash,
        QStringLiteral("$argon2id$"),
        QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$%%%$%%%"),
    };
    QElapsedTimer timer;
    timer.start();
    for (const QString& stored : cases) {
        SCOPED_TRACE(stored.toStdString());
        EXPECT_FALSE(PasswordMatches(typed, stored));
    }
    // Computing even the first of them would take minutes.
    EXPECT_LT(timer.elapsed(), 2000);
    // Costs within the limits, the form intact: still a match.
    EXPECT_TRUE(PasswordMatches(typed, planted("m=8,t=1,p=1")));
}
