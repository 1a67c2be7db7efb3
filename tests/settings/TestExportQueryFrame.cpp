#include "settings/BackupRestoreWindow.h"
#include "settings/ExportQueryFrame.h"
#include "settings/SettingsFixture.h"

#include "data/Connection.h"
#include "data/HeaderGuard.h"
#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"
#include "support/FileFaults.h"
#include "support/PickFirstDay.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"
#include "support/XlsxSheetReader.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QString Notice = QStringLiteral("数据已经导出到excel 文件，位置为：");

// An entry of 收入表 or 支出表; a field given as the empty text stays unset.
void addEntry(const char* table, const char* day, const char* item, QVariant amount, const char* note = "") {
    const auto text = [](const char* value) { return *value ? QVariant(u(value)) : QVariant(); };
    AddRow(u(table), {{"时间", u(day)},
                      {"项目", text(item)},
                      {"收付款人", u("测试员")},
                      {"金额", amount},
                      {"账户", u("现金")},
                      {"备注", text(note)}});
}

// December 2026 up to the 14th, stored out of date order, with an entry on either side of the month; a
// note that a spreadsheet would take for a formula.
void addEntries() {
    addEntry("收入表", "2026-11-30", "工资", 999);
    addEntry("收入表", "2026-12-05", "理财", 1234.5, "=1+1");
    addEntry("收入表", "2026-12-01", "", QVariant(), "待补");
    addEntry("收入表", "2026-12-14", "红包", 10);
    addEntry("收入表", "2026-12-15", "工资", 888);
    addEntry("支出表", "2026-12-09", "房租", 3000, "十二月");
    addEntry("支出表", "2026-11-30", "餐饮", 30.25);
    addEntry("支出表", "2026-12-03", "交通", 20);
}

const QStringList DecemberIncome = {u("2026-12-05|理财|测试员|￥1,234.50|现金|=1+1"),
                                    u("2026-12-01||测试员||现金|待补"),
                                    u("2026-12-14|红包|测试员|￥10.00|现金|")};
const QStringList Blank = {u("|||||")};

// The export query frame in the tab view of 数据安全, as the settings page builds it, loaded as the
// label "导出到excel" loads it, on 14 December 2026.
struct ExportUnderTest {
    ExportUnderTest() : form(&window), view(new QWidget(&window)), frame(form, view, Label17) {
        window.resize(PixelsFromTwips(15360), PixelsFromTwips(9000));
        PlaceInTwips(view, 480, 1860, 12795, 6555);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        frame.LoadExportQueryFrame(true);
    }

    QStringList rows() const { return SettingsUnderTest::rows(*frame.MSF11); }
    // The grid as the export is to write it: the header row, then every data row.
    QList<QStringList> gridCells() const {
        QList<QStringList> cells{SettingsUnderTest::headers(*frame.MSF11)};
        for (const QString& row : rows())
            cells << row.split(QLatin1Char('|'));
        return cells;
    }
    void boxes(const char* from, const char* to) {
        frame.Text34[0]->setText(u(from));
        frame.Text34[1]->setText(u(to));
    }
    void query() { QTest::mouseClick(frame.QueryCaption, Qt::LeftButton); }
    void exportTo(ScriptedMessages& messages, const QString& path) {
        messages.answerFile(path);
        QTest::mouseClick(frame.ExportButton, Qt::LeftButton);
    }

    FrozenClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
    QWidget window;
    ProgramForm form;
    QWidget* view;
    ControlArray<CaptionLabel> Label17;
    ExportQueryFrame frame;
};

// The sheet's rows, each as many cells as the grid has columns: a spreadsheet leaves empty cells out.
QList<QStringList> sheetCells(const SheetContents& sheet, int columns) {
    QList<QStringList> cells;
    for (QStringList row : sheet.rows) {
        while (row.size() < columns)
            row << QString();
        cells << row;
    }
    return cells;
}

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Every file of a folder by name with its bytes, and whether it is a link; a pipe or a device by its
// kind and number, never opened, which could wait for a writer.
QMap<QString, QByteArray> folderContents(const QString& folder) {
    QMap<QString, QByteArray> contents;
    for (const QString& name : folderEntries(folder)) {
        const QString path = QDir(folder).filePath(name);
        struct stat info {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
        if (S_ISLNK(info.st_mode))
            contents[name] = "link to " + QFile::encodeName(QFileInfo(path).symLinkTarget());
        else if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
            contents[name] = FileBytes(path);
        else
            contents[name] = QByteArray::number(info.st_mode) + ' ' + QByteArray::number(info.st_rdev);
    }
    return contents;
}

// What the last box said of the target: a warning naming it and saying `says`; its text.
QString toldOf(const ScriptedMessages& messages, const QString& target, const char* says) {
    if (messages.shown().empty()) {
        ADD_FAILURE() << "nothing was said";
        return {};
    }
    const ScriptedMessages::Shown& told = messages.shown().back();
    EXPECT_EQ(told.icon, MessageIcon::Warning);
    EXPECT_TRUE(told.text.contains(target)) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(u(says))) << told.text.toStdString();
    return told.text;
}

// A backup onto the target through the backup window, or an export of this month's income through the
// export frame.
void backUpOrExport(bool backup, const TestProgramFolder& folder, ScriptedMessages& messages,
                    const QString& target) {
    if (backup) {
        auto* window = new BackupRestoreWindow(folder.path());
        messages.answerOk();
        messages.answerFile(target);
        window->BackupDatabase();
        delete window;
    } else {
        ExportUnderTest shown;
        shown.exportTo(messages, target);
    }
}

} // namespace

TEST(ExportQueryFrame, LoadingListsThisMonthsIncomeUpToTodayInStoredOrder) {
    TestProgramFolder folder;
    folder.addArtwork();
    addEntries();
    ExportUnderTest shown;
    ExportQueryFrame& frame = shown.frame;
    EXPECT_TRUE(frame.Frame->isVisible());
    EXPECT_EQ(frame.Frame->title(), u("Excel"));
    EXPECT_EQ(frame.Frame->geometry(), QRect(PixelsFromTwips(2040), PixelsFromTwips(270),
                                             PixelsFromTwips(10335), PixelsFromTwips(5835)));
    EXPECT_TRUE(frame.Option9[0]->isChecked());
    EXPECT_EQ(frame.Text34[0]->text(), u("2026-12-1"));
    EXPECT_EQ(frame.Text34[1]->text(), u("2026-12-14"));
    EXPECT_EQ(shown.Label17[21]->text(), u("查询"));
    EXPECT_EQ(shown.Label17[22]->text(), u("导出"));
    EXPECT_EQ(shown.form.Image8[4]->faceName(), u("arrow.dll"));
    EXPECT_EQ(shown.form.Image8[5]->faceName(), u("arrow.dll"));

    const GridControl& grid = *frame.MSF11;
    EXPECT_EQ(SettingsUnderTest::headers(grid),
              (QStringList{u("时间"), u("项目"), u("收款人"), u("金额"), u("账户"), u("备注")}));
    EXPECT_EQ(grid.ColWidth(0), 200);
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(grid.ColWidth(column), 1492) << column;
    EXPECT_EQ(grid.ColWidth(6), 4055);
    EXPECT_EQ(shown.rows(), DecemberIncome);
    render(shown.window, QStringLiteral("export-query-frame.png"));
}

TEST(ExportQueryFrame, QueryListsTheChosenTableOverTheBoxesRangeAndLoadingStartsAgain) {
    TestProgramFolder folder;
    addEntries();
    ExportUnderTest shown;
    // Each date button writes the picked day into its own box.
    for (size_t k = 0; k < 2; ++k) {
        QTest::mouseClick(shown.frame.Image8[k], Qt::LeftButton);
        const QString picked = PickFirstDay(shown.form.Picker);
        EXPECT_EQ(shown.frame.Text34[k]->text(), picked) << k;
        EXPECT_EQ(shown.frame.Text34[1 - k]->text(), k == 0 ? u("2026-12-14") : picked) << k;
    }
    shown.frame.Option9[1]->setChecked(true);
    shown.boxes("2026-11-30", "2026-12-3");
    shown.query();
    EXPECT_EQ(shown.rows(), (QStringList{u("2026-11-30|餐饮|测试员|￥30.25|现金|"),
                                         u("2026-12-03|交通|测试员|￥20.00|现金|")}));

    // A range without entries, or one the wrong way round, leaves one blank row under the headers.
    for (const auto& range : {std::pair{"2026-10-1", "2026-10-31"}, std::pair{"2026-12-14", "2026-12-1"}}) {
        shown.boxes(range.first, range.second);
        shown.query();
        EXPECT_EQ(shown.rows(), Blank) << range.first;
    }

    shown.frame.LoadExportQueryFrame(false);
    EXPECT_TRUE(shown.frame.Option9[0]->isChecked());
    EXPECT_EQ(shown.frame.Text34[0]->text(), u("2026-12-1"));
    EXPECT_EQ(shown.rows(), DecemberIncome);
}

TEST(ExportQueryFrame, ABoxThatNamesNoDayIsRefusedAndTheGridStays) {
    TestProgramFolder folder;
    addEntries();
    ExportUnderTest shown;
    ScriptedMessages messages;
    const std::pair<const char*, const char*> bad[] = {
        {"某天", "2026-12-14"}, {"2026-12-1", ""}, {"2026-2-30", "2026-12-14"}};
    for (const auto& [from, to] : bad) {
        shown.frame.Option9[1]->setChecked(true);
        shown.boxes(from, to);
        shown.query();
        ASSERT_EQ(messages.shown().size(), 1u) << from << " " << to;
        EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
        EXPECT_EQ(shown.rows(), DecemberIncome) << from << " " << to;
        messages.clear();
    }

    // The export checks the range the boxes name as well, and writes nothing.
    const QString path = folder.file(QStringLiteral("导出.xlsx"));
    shown.exportTo(messages, path);
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ExportQueryFrame, ExportWritesTheGridsCellsAsTextsUnderTheNameAsTyped) {
    TestProgramFolder folder;
    addEntries();
    ExportUnderTest shown;
    ScriptedMessages messages;
    // Expenses chosen after the query: the file holds what the grid shows, the income.
    shown.frame.Option9[1]->setChecked(true);
    const QString path = folder.file(QStringLiteral("十二月收入"));
    shown.exportTo(messages, path);

    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].kind, ScriptedMessages::Kind::SaveFile);
    EXPECT_EQ(messages.shown()[0].text, u("*.xlsx"));
    EXPECT_EQ(messages.shown()[0].title, u("另存为"));
    EXPECT_EQ(messages.shown()[1].text, Notice + path);
    EXPECT_EQ(messages.shown()[1].title, MessageService::DefaultTitle);
    EXPECT_EQ(messages.shown()[1].icon, MessageIcon::None);
    const std::optional<SheetContents> sheet = ReadFirstSheet(path);
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheetCells(*sheet, 6), shown.gridCells());
    // "=1+1" among them, and the money texts.
    EXPECT_EQ(sheet->cellsNotText, 0);
    EXPECT_EQ(folderEntries(folder.path()).filter(QStringLiteral(".tmp")), QStringList());

    // A second export over the same file replaces it with the grid as it stands now, the expenses.
    shown.query();
    messages.clear();
    shown.exportTo(messages, path);
    EXPECT_EQ(messages.texts(), (QStringList{u("*.xlsx"), Notice + path}));
    EXPECT_EQ(sheetCells(*ReadFirstSheet(path), 6), shown.gridCells());
    EXPECT_EQ(shown.rows(), (QStringList{u("2026-12-09|房租|测试员|￥3,000.00|现金|十二月"),
                                         u("2026-12-03|交通|测试员|￥20.00|现金|")}));
}

TEST(ExportQueryFrame, ANewFileGetsTheUsersUsualPermissionsAndAReplacedFileKeepsItsOwn) {
    TestProgramFolder folder;
    addEntries();
    ExportUnderTest shown;
    ScriptedMessages messages;
    const mode_t before = ::umask(022);
    const QString fresh = folder.file(QStringLiteral("新.xlsx"));
    shown.exportTo(messages, fresh);
    const QString kept = folder.file(QStringLiteral("旧.xlsx"));
    WriteFileBytes(kept, QByteArray("the file as it was"));
    const QFile::Permissions ownerAndGroupRead = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(kept, ownerAndGroupRead));
    shown.exportTo(messages, kept);
    ::umask(before);

    EXPECT_EQ(messages.texts(), (QStringList{u("*.xlsx"), Notice + fresh, u("*.xlsx"), Notice + kept}));
    const QFile::Permissions everyoneReads = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                             QFile::ReadOther | QFile::ReadUser | QFile::WriteUser;
    EXPECT_EQ(QFile::permissions(fresh), everyoneReads);
    EXPECT_EQ(QFile::permissions(kept) & ~(QFile::ReadUser | QFile::WriteUser), ownerAndGroupRead);
    EXPECT_TRUE(ReadFirstSheet(kept).has_value());
}

TEST(ExportQueryFrame, NoEntriesInTheRangeOrACancelledChoiceWritesNothingAndSaysNothing) {
    TestProgramFolder folder;
    addEntries();
    ExportUnderTest shown;
    ScriptedMessages messages;
    const QStringList before = folderEntries(folder.path());
    // The grid still lists December, but the boxes now name a range without income.
    shown.boxes("2026-10-1", "2026-10-31");
    shown.exportTo(messages, folder.file(QStringLiteral("十月.xlsx")));
    shown.boxes("2026-12-1", "2026-12-14");
    shown.exportTo(messages, QString());
    EXPECT_EQ(messages.texts(), (QStringList{u("*.xlsx"), u("*.xlsx")}));
    EXPECT_EQ(folderEntries(folder.path()), before);
}

namespace {

// Files written by this process may grow to a few kilobytes only, for the life of the object.
class SmallFileLimit {
public:
    SmallFileLimit() {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limited = before_;
        limited.rlim_cur = 2048;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~SmallFileLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

} // namespace

TEST(ExportQueryFrame, AFileThatCantBeWrittenLeavesNoPartOfItAndSaysSo) {
    TestProgramFolder folder;
    addEntries();
    ExportUnderTest shown;
    ScriptedMessages messages;
    const QString exports = folder.file(QStringLiteral("导出"));
    ASSERT_TRUE(QDir().mkpath(exports));
    const QString existing = exports + QStringLiteral("/旧文件.xlsx");
    WriteFileBytes(existing, QByteArray("the file as it was"));

    for (const bool diskFull : {false, true}) {
        const QString path = diskFull ? existing : exports + QStringLiteral("/新文件.xlsx");
        {
            std::optional<SmallFileLimit> small;
            std::optional<PermissionsEnforced> enforced;
            std::optional<WriteProtected> readOnly;
            if (diskFull) {
                small.emplace();
            } else {
                enforced.emplace();
                readOnly.emplace(exports);
            }
            shown.exportTo(messages, path);
        }
        ASSERT_EQ(messages.shown().size(), 2u) << diskFull;
        EXPECT_EQ(messages.shown()[1].icon, MessageIcon::Warning);
        EXPECT_TRUE(messages.shown()[1].text.contains(path)) << messages.shown()[1].text.toStdString();
        EXPECT_EQ(folderEntries(exports), QStringList{u("旧文件.xlsx")}) << diskFull;
        EXPECT_EQ(FileBytes(existing), QByteArray("the file as it was"));
        messages.clear();
    }
}

TEST(ExportQueryFrame, AnExportOntoALinkWritesTheLinkedFileAndClearsWhatStoppedExportsThereLeft) {
    TestProgramFolder folder;
    addEntries();
    ExportUnderTest shown;
    ScriptedMessages messages;
    QTemporaryDir elsewhere;
    const QString reports = elsewhere.filePath(u("报表"));
    ASSERT_TRUE(QDir().mkpath(reports));
    const QString linked = reports + u("/十二月.xlsx");
    WriteFileBytes(linked, "an older export");
    const QString link = elsewhere.filePath(u("十二月.xlsx"));
    ASSERT_TRUE(QFile::link(linked, link));
    // What an export to that file left when it was killed, and a file the user named.
    WriteFileBytes(reports + u("/.十二月.xlsx.suiying-0123456789ab.tmp"), "part of a workbook");
    WriteFileBytes(reports + u("/.十二月.xlsx.mine.tmp"), "the user's");

    shown.exportTo(messages, link);
    EXPECT_EQ(messages.texts(), (QStringList{u("*.xlsx"), Notice + link}));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    const std::optional<SheetContents> sheet = ReadFirstSheet(linked);
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheetCells(*sheet, 6), shown.gridCells());
    EXPECT_EQ(folderEntries(reports), (QStringList{u(".十二月.xlsx.mine.tmp"), u("十二月.xlsx")}));
    EXPECT_EQ(folderEntries(elsewhere.path()), (QStringList{u("十二月.xlsx"), u("报表")}));
}

// The program's own files as the target of a backup or an export, named directly or through a link, and
// what is no file to write at all: each is refused, naming it, and no file changes, neither there nor
// beside it.
TEST(ProgramOwnFiles, ABackupOrAnExportOntoOneOfThemIsRefusedAndChangesNothing) {
    using Target = std::function<QString(const TestProgramFolder&, const QString& elsewhere)>;
    struct Case {
        const char* name;
        Target target;
        // What the refusal says the target is.
        const char* says = "本程序自己的文件";
    };
    const auto inFolder = [](const char* name) -> Target {
        return [name](const TestProgramFolder& f, const QString&) { return f.file(u(name)); };
    };
    // "qsb.dll" moved elsewhere, the folder's name a link to it; the target is named beside that file.
    const auto besideLinkedDatabase = [](const char* ending) -> Target {
        return [ending](const TestProgramFolder& f, const QString& elsewhere) -> QString {
            const QString records = elsewhere + u("/账簿.db");
            SetDatabaseHeaderClosed();
            Connection::closeAll();
            EXPECT_TRUE(QFile::rename(f.databasePath(), records));
            EXPECT_TRUE(QFile::link(records, f.databasePath()));
            SetDatabaseHeaderOpen();
            return records + u(ending);
        };
    };
    const Case cases[] = {
        {"the database file", [](const TestProgramFolder& f, const QString&) { return f.databasePath(); }},
        {"the current-user file",
         [](const TestProgramFolder& f, const QString&) { return f.currentUserPath(); }},
        {"the program",
         [](const TestProgramFolder& f, const QString&) {
             WriteFileBytes(f.file(u("suiying")), "\x7f"
                                                  "ELF the program");
             return f.file(u("suiying"));
         }},
        {"a picture", [](const TestProgramFolder& f, const QString&) { return f.file(u("start.gif")); }},
        {"the lock file", inFolder(".suiying.lock")},
        {"a link to the database file",
         [](const TestProgramFolder& f, const QString& elsewhere) {
             const QString link = elsewhere + u("/家庭.dat");
             EXPECT_TRUE(QFile::link(f.databasePath(), link));
             return link;
         }},
        {"a second name of the database file",
         [](const TestProgramFolder& f, const QString& elsewhere) {
             const QString second = elsewhere + u("/家庭.dat");
             EXPECT_EQ(::link(QFile::encodeName(f.databasePath()).constData(),
                              QFile::encodeName(second).constData()),
                       0);
             return second;
         }},
        {"the database file named as a folder",
         [](const TestProgramFolder& f, const QString&) -> QString { return f.databasePath() + u("/"); }},
        // SQLite deletes a journal it finds beside a database, or plays it back into it, and takes a
        // write-ahead log for changes of its own.
        {"the database file's journal", inFolder("qsb.dll-journal")},
        {"the database file's write-ahead log", inFolder("qsb.dll-wal")},
        {"the current-user file's journal", inFolder("systempoint.dll-journal")},
        {"the current-user file's log index", inFolder("systempoint.dll-shm")},
        {"the journal beside the file a linked database file leads to", besideLinkedDatabase("-journal")},
        {"the file a linked database file leads to", besideLinkedDatabase("")},
        {"a pipe",
         [](const TestProgramFolder&, const QString& elsewhere) {
             const QString pipe = elsewhere + u("/家庭.dat");
             EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
             return pipe;
         },
         "管道"},
        {"a device",
         [](const TestProgramFolder&, const QString& elsewhere) {
             // The system's null device, under another name.
             const QString device = elsewhere + u("/家庭.dat");
             EXPECT_EQ(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
             return device;
         },
         "设备"},
        {"a loop of links",
         [](const TestProgramFolder&, const QString& elsewhere) -> QString {
             EXPECT_TRUE(QFile::link(u("乙.dat"), elsewhere + u("/甲.dat")));
             EXPECT_TRUE(QFile::link(u("甲.dat"), elsewhere + u("/乙.dat")));
             return elsewhere + u("/甲.dat");
         },
         "首尾相连"},
        {"a folder",
         [](const TestProgramFolder&, const QString& elsewhere) -> QString {
             EXPECT_TRUE(QDir(elsewhere).mkdir(u("家庭.dat")));
             return elsewhere + u("/家庭.dat");
         },
         "文件夹"},
        {"a name ending in a slash, where nothing lies",
         [](const TestProgramFolder&, const QString& elsewhere) -> QString {
             return elsewhere + u("/备份.dat/");
         },
         "是文件夹的名字"},
    };
    for (const Case& c : cases)
        for (const bool backup : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (backup ? ", backup" : ", export"));
            TestProgramFolder folder;
            folder.addArtwork();
            WriteFileBytes(folder.file(u(".suiying.lock")), "");
            addEntries();
            QTemporaryDir elsewhere;
            const QString target = c.target(folder, elsewhere.path());
            const auto programFiles = folderContents(folder.path());
            const auto otherFiles = folderContents(elsewhere.path());
            ScriptedMessages messages;
            backUpOrExport(backup, folder, messages, target);

            const QString told = toldOf(messages, target, c.says);
            EXPECT_TRUE(told.contains(u("没有改动"))) << told.toStdString();
            // The refusal says the target leads to the program's file exactly when it is a link.
            if (told.contains(u("本程序自己的文件"))) {
                EXPECT_EQ(told.contains(u("链接到")), QFileInfo(target).isSymLink()) << told.toStdString();
            }
            EXPECT_EQ(folderContents(folder.path()), programFiles);
            EXPECT_EQ(folderContents(elsewhere.path()), otherFiles);
            EXPECT_EQ(TableText(u("收入表")).size(), 5);
        }
}

// The temporary file beside the target carries the target's name: a name as long as a folder takes
// still gets its file, and what a stopped copy to it left goes.
TEST(ProgramOwnFiles, ABackupOrAnExportToTheLongestNameAFolderTakesIsWritten) {
    for (const int bytes : {230, 255})
        for (const bool backup : {true, false}) {
            SCOPED_TRACE(std::to_string(bytes) + (backup ? " bytes, backup" : " bytes, export"));
            TestProgramFolder folder;
            addEntries();
            QTemporaryDir elsewhere;
            // Three bytes a character, and "x" for what is left over.
            const QString name = QString(bytes / 3, QChar(u'账')) + QString(bytes % 3, QLatin1Char('x'));
            ASSERT_EQ(QFile::encodeName(name).size(), bytes);
            const QString target = elsewhere.filePath(name);
            // What a copy to that name left when it was stopped: its name carries as much of the name as
            // leaves room for what it adds and for a journal beside it.
            WriteFileBytes(
                elsewhere.filePath(u(".") + QString(73, QChar(u'账')) + u(".suiying-0123456789ab.tmp")),
                "part of a copy");
            ScriptedMessages messages;
            backUpOrExport(backup, folder, messages, target);
            if (backup) {
                EXPECT_EQ(messages.texts().last(), u("备份完成。"));
                EXPECT_EQ(FileBytes(target), FileBytes(folder.databasePath()));
            } else {
                EXPECT_EQ(messages.texts().last(), Notice + target);
                EXPECT_TRUE(ReadFirstSheet(target).has_value());
            }
            EXPECT_EQ(folderEntries(elsewhere.path()), QStringList{name});
        }
}

// A backup or an export that the system stops says why, as the system told it, naming the file, and
// leaves nothing behind: a name longer than a folder takes, a folder that may not be written, a disk
// without room.
TEST(ProgramOwnFiles, ABackupOrAnExportThatCantBeWrittenNamesTheCause) {
    enum class Fault { LongName, ReadOnlyFolder, FullDisk };
    const struct {
        const char* what;
        Fault fault;
        const char* says;
    } cases[] = {
        {"a name of 256 bytes", Fault::LongName, "文件名太长"},
        {"a folder that may not be written", Fault::ReadOnlyFolder, "没有写入的权限"},
        {"a disk without room", Fault::FullDisk, "磁盘空间已满"},
    };
    for (const auto& c : cases)
        for (const bool backup : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (backup ? ", backup" : ", export"));
            TestProgramFolder folder;
            addEntries();
            QTemporaryDir elsewhere;
            const QString name =
                c.fault == Fault::LongName ? QString(84, QChar(u'账')) + u("xxxx") : u("家庭.dat");
            const QString target = elsewhere.filePath(name);
            ScriptedMessages messages;
            {
                std::optional<PermissionsEnforced> enforced;
                std::optional<WriteProtected> readOnly;
                std::optional<FileSizeLimit> full;
                if (c.fault == Fault::ReadOnlyFolder) {
                    enforced.emplace();
                    readOnly.emplace(elsewhere.path());
                }
                if (c.fault == Fault::FullDisk) full.emplace(2048);
                backUpOrExport(backup, folder, messages, target);
            }
            toldOf(messages, target, c.says);
            EXPECT_TRUE(folderEntries(elsewhere.path()).isEmpty());
        }
}
