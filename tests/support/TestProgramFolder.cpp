#include "support/TestProgramFolder.h"

#include "PrepareProgramFolder.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/OpenDataConnection.h"
#include "data/ProgramFolder.h"

#include <QDir>
#include <QFile>

namespace {

// Hashing the member's password is slow on purpose; prepare the files once per test run and copy them.
const QTemporaryDir& templateFolder() {
    static QTemporaryDir folder;
    static const bool prepared = [] {
        PrepareProgramFolder(folder.path(), TestProgramFolder::MemberName, TestProgramFolder::MemberPassword);
        return true;
    }();
    (void)prepared;
    return folder;
}

} // namespace

TestProgramFolder::TestProgramFolder() {
    const QDir source(templateFolder().path());
    for (const QString& name : {DatabaseFileName, CurrentUserFileName})
        QFile::copy(source.filePath(name), file(name));
    Connection::closeAll();
    ProgramFolder::setPath(path());
}

TestProgramFolder::~TestProgramFolder() {
    Connection::closeAll();
    ProgramFolder::setPath(QString());
}

QString TestProgramFolder::file(const QString& name) const {
    return QDir(path()).filePath(name);
}
QString TestProgramFolder::databasePath() const {
    return file(DatabaseFileName);
}
QString TestProgramFolder::currentUserPath() const {
    return file(CurrentUserFileName);
}

void TestProgramFolder::addArtwork() const {
    const QDir artwork(QStringLiteral(SUIYING_ARTWORK_DIR));
    for (const QString& name : artwork.entryList(QDir::Files)) {
        if (name == DatabaseFileName || name == CurrentUserFileName) continue;
        QFile::copy(artwork.filePath(name), file(name));
    }
}

FrozenClock::FrozenClock(const QDateTime& now) {
    Clock::setNow(now);
}
FrozenClock::~FrozenClock() {
    Clock::reset();
}
