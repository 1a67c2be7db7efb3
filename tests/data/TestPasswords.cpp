/*
 * Tests the two ways passwords are kept. Login passwords are stored as argon2id hash texts whose
 * costs can be set globally, and stored values that are not hashes are compared as plain text. A
 * remembered password is sealed under a per-user key file at ProtectedPasswordKeyPath. The
 * key-file tests move the configuration folder into a temporary one through ConfigFolderAt, so
 * each case starts without a key. They then stat the key to check that it is a regular 32-byte
 * file with mode 0600, owned by the effective user, and see how damaged, over-permissive, lost or
 * unstorable keys are handled.
 */
#include "data/DatabaseError.h"
#include "data/PasswordHash.h"
#include "data/ProtectedPassword.h"
#include "support/FileFaults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(Passwords, HashMatchesOnlyTheTypedPasswordAndIsSaltedAfresh) {
    const QString stored = MakePasswordHashText(QStringLiteral("密码123"));
    EXPECT_FALSE(stored.contains(QStringLiteral("密码123")));
    EXPECT_TRUE(PasswordMatches(QStringLiteral("密码123"), stored));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("密码124"), stored));
    // An empty typed password never matches, not even a genuine hash.
    EXPECT_FALSE(PasswordMatches(QString(), stored));
    EXPECT_NE(MakePasswordHashText(QStringLiteral("密码123")), stored);
}

TEST(Passwords, PlainAndEmptyStoredValues) {
    // A stored value that is not in hash form is compared as plain text, and the comparison is
    // case-sensitive, as the next line shows.
    EXPECT_TRUE(PasswordMatches(QStringLiteral("abc"), QStringLiteral("abc")));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("ABC"), QStringLiteral("abc")));
    // An empty stored value, or a null one, matches nothing, not even an empty typed password.
    EXPECT_FALSE(PasswordMatches(QString(), QString()));
    EXPECT_FALSE(PasswordMatches(QString(), QVariant()));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("x"), QVariant()));
}

TEST(Passwords, RememberedPasswordComesBackOnlyWithTheUsersKey) {
    const QString stored = MakeProtectedPasswordText(QStringLiteral("记住我"));
    EXPECT_FALSE(stored.contains(QStringLiteral("记住我")));
    EXPECT_EQ(ReadProtectedPasswordText(stored), QStringLiteral("记住我"));
    // Neither the group nor others may read the key.
    EXPECT_EQ(QFileInfo(ProtectedPasswordKeyPath()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    // A text not in the protected form comes back unchanged.
    EXPECT_EQ(ReadProtectedPasswordText(QStringLiteral("plain")), QStringLiteral("plain"));
    QString tampered = stored;
    // A character in the middle carries whole bits of the sealed text (the last ones may be padding).
    const qsizetype middle = tampered.size() / 2;
    // The character always changes: it becomes 'A', or 'B' if it already was 'A'.
    tampered[middle] = tampered[middle] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    // A tampered sealed text yields an empty string, not a wrongly decoded password.
    EXPECT_EQ(ReadProtectedPasswordText(tampered), QString());

    // Another user's key (or a lost one) cannot unprotect it: the box stays empty.
    ASSERT_TRUE(QFile::remove(ProtectedPasswordKeyPath()));
    EXPECT_EQ(ReadProtectedPasswordText(stored), QString());
    // Sealing again makes a new key on demand, and the text sealed under the old key stays
    // unreadable under it.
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
    // Confirms the reset: the least costs show up as m=8,t=1,p=1.
    EXPECT_TRUE(MakePasswordHashText(QStringLiteral("成员"))
                    .startsWith(QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$")));
}

TEST(Passwords, AStoredHashBeyondModerateCostsOrOfNoKnownFormMatchesNothingAndIsNotComputed) {
    const QString typed = QStringLiteral("secret");
    const QString genuine = MakePasswordHashText(typed);
    ASSERT_TRUE(PasswordMatches(typed, genuine));
    // The salt and hash of a genuine value, under costs someone wrote into the file.
    const QString saltAndHash = genuine.section(QLatin1Char('$'), 4);
    // Builds a hash text with chosen cost parameters between the version and the genuine salt and
    // hash.
    const auto planted = [&](const char* costs) {
        return QStringLiteral("$argon2id$v=19$%1$%2").arg(QString::fromLatin1(costs), saltAndHash);
    };
    // The uncommented cases are zero passes, numbers too large for any integer, parameters out of
    // order, a missing lane count, a salt with no hash, version 18, a text cut after the
    // algorithm, and salt and hash that are not valid encoding.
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
    // Timing all the cases together shows that each one is refused by reading its text, before any
    // hashing starts.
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

namespace {

// A configuration folder of the test's own, so that each case starts without a key.
struct OwnConfigFolder {
    // Declared after dir, moved is constructed once the temporary folder exists and destroyed
    // before that folder is removed, since members are destroyed in reverse order.
    QTemporaryDir dir;
    ConfigFolderAt moved{dir.path()};
};

// A snapshot of the key file taken with stat. The default values describe a missing key.
struct KeyFile {
    bool exists = false;
    bool regular = false;
    mode_t mode = 0;
    uid_t owner = 0;
    QByteArray bytes;
};

KeyFile keyFile() {
    KeyFile key;
    struct stat info {};
    // If stat fails, the key is reported as missing, with every other field left at its default.
    if (::stat(QFile::encodeName(ProtectedPasswordKeyPath()).constData(), &info) != 0) return key;
    key.exists = true;
    key.regular = S_ISREG(info.st_mode);
    // The mask keeps the permission bits together with the setuid, setgid and sticky bits, and
    // drops the file-type bits.
    key.mode = info.st_mode & 07777;
    key.owner = info.st_uid;
    key.bytes = FileBytes(ProtectedPasswordKeyPath());
    return key;
}

// Hidden and system entries are listed too, so a temporary file left beside the key would show up.
QStringList keyFolderEntries() {
    return QDir(QFileInfo(ProtectedPasswordKeyPath()).absolutePath())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A sound key is a regular file of 32 bytes with mode exactly 0600, owned by the effective user.
void expectSoundKey(const KeyFile& key) {
    EXPECT_TRUE(key.regular);
    EXPECT_EQ(key.mode, mode_t(0600));
    EXPECT_EQ(key.owner, ::geteuid());
    EXPECT_EQ(key.bytes.size(), 32);
}

} // namespace

TEST(Passwords, AKeyThatIsDamagedOrOpenToOthersIsReplacedAndWhatItProtectedIsGone) {
    // Returns a closure, so each case's change is applied only once that case has made its key.
    const auto chmodKey = [](mode_t mode) {
        return [mode] {
            ASSERT_EQ(::chmod(QFile::encodeName(ProtectedPasswordKeyPath()).constData(), mode), 0);
        };
    };
    struct Case {
        const char* what;
        std::function<void()> spoil;
        bool replaced;
    };
    const Case cases[] = {
        {"a sound key", [] {}, false},
        {"cut short", [] { WriteFileBytes(ProtectedPasswordKeyPath(), QByteArray(5, 'k')); }, true},
        {"one byte too long",
         [] { WriteFileBytes(ProtectedPasswordKeyPath(), FileBytes(ProtectedPasswordKeyPath()) + 'k'); },
         true},
        {"empty", [] { WriteFileBytes(ProtectedPasswordKeyPath(), QByteArray()); }, true},
        {"readable by everyone", chmodKey(0644), true},
        {"readable by the group", chmodKey(0640), true},
        {"writable by the group", chmodKey(0620), true},
        {"without the owner's write permission", chmodKey(0400), true},
        {"owned by another account",
         [] {
             // Only root can give a file away; as anyone else the file stays the user's own.
             if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the key to another account";
             // The new owner and group 4321 are just some account other than the one running the
             // test.
             ASSERT_EQ(::chown(QFile::encodeName(ProtectedPasswordKeyPath()).constData(), 4321, 4321), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new configuration folder for each case keeps a key spoiled in one case from carrying
        // over into the next.
        OwnConfigFolder config;
        // Sealing a text creates the key that the case then spoils.
        const QString earlier = MakeProtectedPasswordText(QStringLiteral("记住我"));
        const KeyFile before = keyFile();
        expectSoundKey(before);
        c.spoil();
        // The old text is read before anything new is sealed, so the unusable key is met as it is.
        if (c.replaced) {
            // An unusable key protects nothing any more: the box comes back empty.
            EXPECT_EQ(ReadProtectedPasswordText(earlier), QString());
        }

        // Sealing after the spoiling must leave a sound key: a new one if the old was unusable,
        // the same one otherwise.
        const QString later = MakeProtectedPasswordText(QStringLiteral("新的"));
        EXPECT_EQ(ReadProtectedPasswordText(later), QStringLiteral("新的"));
        const KeyFile after = keyFile();
        expectSoundKey(after);
        // The key's bytes differ exactly in the cases where the key had to be replaced.
        EXPECT_EQ(after.bytes == before.bytes, !c.replaced);
        EXPECT_EQ(ReadProtectedPasswordText(earlier), c.replaced ? QString() : QStringLiteral("记住我"));
        // The new key went in whole, through a file of its own that is gone again.
        EXPECT_EQ(keyFolderEntries(), QStringList{QFileInfo(ProtectedPasswordKeyPath()).fileName()});
    }
}

TEST(Passwords, ANewKeyIsTheUsersAloneWhateverTheFileCreationMask) {
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(0277)}) {
        SCOPED_TRACE(mask);
        OwnConfigFolder config;
        // umask returns the previous mask, which is restored at once so later tests create files
        // as before. Mask 0 would leave new files open to group and others, and 0277 would deny
        // the owner write access; the key must be 0600 under all three.
        const mode_t previous = ::umask(mask);
        const QString stored = MakeProtectedPasswordText(QStringLiteral("pw"));
        ::umask(previous);
        expectSoundKey(keyFile());
        EXPECT_EQ(ReadProtectedPasswordText(stored), QStringLiteral("pw"));
        struct stat folder {};
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(ProtectedPasswordKeyPath()).absolutePath()).constData(),
                         &folder),
                  0);
        // The folder that holds the key grants nothing to the group or to others.
        EXPECT_EQ(folder.st_mode & 077, 0u);
    }
}

TEST(Passwords, AKeyThatCannotBeStoredIsRefusedInChineseAndLeavesNothingBehind) {
    struct Case {
        const char* what;
        // Makes the place unusable; returns the configuration folder to use.
        std::function<QString(const QString& scratch)> prepare;
    };
    const Case cases[] = {
        {"a configuration folder below a regular file",
         [](const QString& scratch) -> QString {
             // No folder can be created below a regular file, so the key's folder cannot exist.
             const QString file = scratch + QStringLiteral("/not-a-folder");
             WriteFileBytes(file, QByteArray("x"));
             return file + QStringLiteral("/config");
         }},
        {"a folder where the key belongs",
         [](const QString& scratch) -> QString {
             // A folder sits at the exact path the key file would take.
             QDir().mkpath(scratch + QStringLiteral("/config/suiying/remembered-login.key"));
             return scratch + QStringLiteral("/config");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        ConfigFolderAt moved(c.prepare(scratch.path()));
        const QString keyFolder = QFileInfo(ProtectedPasswordKeyPath()).absolutePath();
        // Taken before the attempt, so the check afterwards shows that no partial or temporary
        // file was left behind.
        const QStringList entriesBefore = keyFolderEntries();
        try {
            MakeProtectedPasswordText(QStringLiteral("pw"));
            ADD_FAILURE() << "a key was reported stored";
        } catch (const DatabaseError& error) {
            // The message names the folder that could not hold the key.
            EXPECT_EQ(error.message(), QStringLiteral("无法在文件夹“%1”中保存密钥文件。").arg(keyFolder));
        }
        EXPECT_EQ(keyFolderEntries(), entriesBefore);
        // With no key stored, a text in the protected form reads back as empty.
        EXPECT_EQ(ReadProtectedPasswordText(QStringLiteral("protected:v1:AAAA")), QString());
    }
}
