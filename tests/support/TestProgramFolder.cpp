#include "support/TestProgramFolder.h"

#include "PrepareProgramFolder.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Hashing the member's password is slow on purpose; prepare the files once per test run and copy them.
const QTemporaryDir& templateFolder() {
    static QTemporaryDir folder;
    static const bool prepared = [] {
        PrepareProgramFolder(folder.path(), TestProgramFolder::MemberName, TestProgramFolder::MemberPassword);
        if (TestTableLayout() == TableLayout::ExtraColumns) AddExtraColumns(folder.path());
        return true;
    }();
    (void)prepared;
    return folder;
}

void addExtraColumn(const QString& file, const std::vector<SchemaTable>& tables) {
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    EXPECT_EQ(opened, SQLITE_OK) << file.toStdString();
    for (const SchemaTable& table : tables) {
        // A folder of the extra-columns layout has it already.
        const QByteArray has = QStringLiteral("select 1 from pragma_table_info('%1') where name = '备注2'")
                                   .arg(table.name)
                                   .toUtf8();
        bool present = false;
        sqlite3_exec(
            db, has.constData(),
            [](void* found, int, char**, char**) { return *static_cast<bool*>(found) = true, 0; }, &present,
            nullptr);
        if (present) continue;
        const QByteArray sql = QStringLiteral("alter table \"%1\" add column 备注2 text collate nocase")
                                   .arg(table.name)
                                   .toUtf8();
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db) << " " << table.name.toStdString();
    }
    sqlite3_close(db);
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

TableLayout TestTableLayout() {
    static const TableLayout layout =
        qgetenv("SUIYING_TEST_TABLES") == "extra-columns" ? TableLayout::ExtraColumns : TableLayout::Program;
    return layout;
}

void AddExtraColumns(const QString& folder) {
    // A connection open on a file keeps the fields it read; the next use reads the new ones.
    Connection::closeAll();
    const QDir files(folder);
    addExtraColumn(files.filePath(DatabaseFileName), DatabaseTables());
    addExtraColumn(files.filePath(CurrentUserFileName), CurrentUserTables());
}

FrozenClock::FrozenClock(const QDateTime& now) {
    Clock::setNow(now);
}
FrozenClock::~FrozenClock() {
    Clock::reset();
}
