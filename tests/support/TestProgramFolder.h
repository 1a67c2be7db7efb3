#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

// How the tables of a test program folder are laid out: as the program makes them, or each of the
// program's tables with columns of another program's, as a file that another program changed and a
// restore took in: a nullable column at its end, and a key of its own first, which is the rowid under
// another name.
enum class TableLayout { Program, ExtraColumns };

// A temporary program folder holding freshly prepared database files (first member "测试员" with the
// password "secret"), made the program's folder for the life of the object; "now" can be set. Its
// tables are laid out as TestTableLayout() says.
class TestProgramFolder {
public:
    TestProgramFolder();
    ~TestProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const;
    QString databasePath() const;
    QString currentUserPath() const;
    // Copies the program's pictures from the build into the folder; never the executable.
    void addArtwork() const;

    static inline const QString MemberName = QStringLiteral("测试员");
    static inline const QString MemberPassword = QStringLiteral("secret");

private:
    QTemporaryDir dir_;
};

// The layout every test program folder of this run is made with: ExtraColumns when the environment
// variable SUIYING_TEST_TABLES is "extra-columns", so that the same tests run on both layouts.
TableLayout TestTableLayout();

// Gives every table of the program in the folder's two database files, where it has not got them yet,
// the nullable text column "备注2" at its end and the key "编号" first, an INTEGER PRIMARY KEY: the
// table is made again with it, its records keeping their rowids.
void AddExtraColumns(const QString& folder);

// Freezes the program's clock for the life of the object.
class FrozenClock {
public:
    explicit FrozenClock(const QDateTime& now);
    ~FrozenClock();
};
