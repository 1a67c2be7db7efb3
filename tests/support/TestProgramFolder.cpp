#include "support/TestProgramFolder.h"

#include "PrepareProgramFolder.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "data/UserAction.h"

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

// The texts of the first column of every row the statement gives.
QStringList firstColumn(sqlite3* db, const QString& sql) {
    QStringList texts;
    sqlite3_exec(
        db, sql.toUtf8().constData(),
        [](void* texts, int, char** values, char**) {
            static_cast<QStringList*>(texts)->append(QString::fromUtf8(values[0] ? values[0] : ""));
            return 0;
        },
        &texts, nullptr);
    return texts;
}

void execute(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << " " << sql.toStdString();
    sqlite3_free(error);
}

bool hasColumn(sqlite3* db, const QString& table, const QString& column) {
    return !firstColumn(db, QStringLiteral("select name from pragma_table_info('%1') where name = '%2'")
                                .arg(table, column))
                .isEmpty();
}

// Makes the table again with the key "编号" first, an INTEGER PRIMARY KEY, which is the rowid under
// another name: the records keep their rowids, and the table its indexes.
void addRowidAlias(sqlite3* db, const QString& table) {
    const QStringList made = firstColumn(
        db, QStringLiteral("select sql from sqlite_master where type = 'table' and name = '%1'").arg(table));
    ASSERT_EQ(made.size(), 1) << table.toStdString();
    const QStringList indexes = firstColumn(
        db, QStringLiteral("select sql from sqlite_master where type = 'index' and tbl_name = '%1' and sql "
                           "is not null")
                .arg(table));
    const QStringList columns = firstColumn(
        db,
        QStringLiteral("select '\"' || name || '\"' from pragma_table_info('%1') order by cid").arg(table));
    const qsizetype open = made[0].indexOf(QLatin1Char('('));
    const QString remade =
        made[0].left(open + 1) + QStringLiteral("编号 INTEGER PRIMARY KEY, ") + made[0].mid(open + 1);
    execute(db,
            QStringLiteral("begin; alter table \"%1\" rename to \"%1旧\"; %2; "
                           "insert into \"%1\" (%3, 编号) select %3, _rowid_ from \"%1旧\"; "
                           "drop table \"%1旧\"; %4; commit;")
                .arg(table, remade, columns.join(QLatin1Char(',')),
                     indexes.isEmpty() ? QStringLiteral("select 1") : indexes.join(QStringLiteral("; "))));
}

void addExtraColumns(const QString& file, const std::vector<SchemaTable>& tables) {
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    EXPECT_EQ(opened, SQLITE_OK) << file.toStdString();
    // A folder of the extra-columns layout has them already.
    for (const SchemaTable& table : tables) {
        if (!hasColumn(db, table.name, QStringLiteral("备注2")))
            execute(
                db,
                QStringLiteral("alter table \"%1\" add column 备注2 text collate nocase").arg(table.name));
        if (!hasColumn(db, table.name, QStringLiteral("编号"))) addRowidAlias(db, table.name);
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
    // A start of the program, as far as waiting for another program's lock and telling faults go.
    BeginUserAction();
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
    addExtraColumns(files.filePath(DatabaseFileName), DatabaseTables());
    addExtraColumns(files.filePath(CurrentUserFileName), CurrentUserTables());
}

FrozenClock::FrozenClock(const QDateTime& now) {
    Clock::setNow(now);
}
FrozenClock::~FrozenClock() {
    Clock::reset();
}
