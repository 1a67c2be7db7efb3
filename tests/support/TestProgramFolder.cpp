#include "support/TestProgramFolder.h"

#include "PrepareProgramFolder.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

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

// The pictures of the build's program folder, told apart by their content as the program reads them.
// The executable beside them is tens of megabytes that no test runs, and the database files are each
// test's own.
const QStringList& artworkNames() {
    static const QStringList names = [] {
        const QDir staging(QStringLiteral(SUIYING_ARTWORK_DIR));
        QStringList pictures;
        for (const QString& name : staging.entryList(QDir::Files))
            if (!QImageReader::imageFormat(staging.filePath(name)).isEmpty()) pictures << name;
        return pictures;
    }();
    return names;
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
    const QDir staging(QStringLiteral(SUIYING_ARTWORK_DIR));
    for (const QString& name : artworkNames())
        QFile::copy(staging.filePath(name), file(name));
}

FrozenClock::FrozenClock(const QDateTime& now) {
    Clock::setNow(now);
}
FrozenClock::~FrozenClock() {
    Clock::reset();
}
