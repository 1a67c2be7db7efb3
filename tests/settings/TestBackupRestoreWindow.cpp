#include "accounts/AccountListTab.h"
#include "accounts/AccountsPage.h"
#include "accounts/TransfersTab.h"
#include "bookkeeping/BookkeepingPage.h"
#include "data/Database.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseError.h"
#include "data/DatabaseRestore.h"
#include "data/HeaderGuard.h"
#include "data/OpenQuery.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/TemporaryCopy.h"
#include "data/UserAction.h"
#include "data/ValueText.h"
#include "loans/LoanSide.h"
#include "loans/LoanTab.h"
#include "loans/LoansPage.h"
#include "platform/CaptionLabel.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/TitleBar.h"
#include "platform/Twips.h"
#include "services/GridEditing.h"
#include "settings/BackupRestoreWindow.h"
#include "settings/SettingsFixture.h"
#include "settings/SettingsPage.h"
#include "shell/MainWindow.h"
#include "support/FileFaults.h"
#include "support/OtherProgram.h"
#include "support/PageUnderTest.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

const QString BackupQuestion = u("请指定数据库备份的位置。");
const QString RestoreQuestion = u("请指定要还原的数据库备份文件所在的位置。");
const QString BackupDone = u("备份完成。");
const QString RestoreDone = u("还原完毕。");
const QString Filter = u("*.dat (*.dat)");

void income(const char* item) {
    AddRow(u("收入表"), {{"时间", u("2026-12-01")}, {"项目", u(item)}, {"金额", 100}});
}

// A program folder holding one income entry, a folder elsewhere for the backups, and the window shown on
// a panel, its boxes answered from a script.
struct Scene {
    explicit Scene(BackupRestoreWindow::Panel panel)
        : window(new BackupRestoreWindow(folder.path())),
          restored(window.data(), &BackupRestoreWindow::restored) {
        income("工资");
        window->ShowPanel(panel);
    }
    ~Scene() { delete window.data(); }

    // Answers the question with OK and the dialog with the file, then presses the panel's button.
    // Each is an action of its own, as the click on its command begins one.
    void backUpTo(const QString& file) {
        BeginUserAction();
        messages.answerOk();
        messages.answerFile(file);
        window->BackupDatabase();
    }
    void restoreFrom(const QString& file) {
        BeginUserAction();
        messages.answerOk();
        messages.answerFile(file);
        window->RestoreDatabase();
    }

    TestProgramFolder folder;
    QTemporaryDir elsewhere;
    const QString backup = elsewhere.filePath(u("家庭.dat"));
    ScriptedMessages messages;
    QPointer<BackupRestoreWindow> window;
    QSignalSpy restored;
};

// Runs statements on a file as another tool would.
void execute(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Who may do what with a file: the permission bits alone.
unsigned modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}

// The names in a folder, so that a test sees no file left behind.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(BackupRestoreWindow, IsAnOwnerlessToolWindowThatShowsOnePanelAtATime) {
    Scene scene(BackupRestoreWindow::Panel::Restore);
    BackupRestoreWindow& window = *scene.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), u("Form2"));
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_FALSE(window.isModal());
    EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.RestorePanel->parentWidget()->size(),
              QSize(PixelsFromTwips(5940), PixelsFromTwips(2655)));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));

    EXPECT_FALSE(window.BackupPanel->isVisible());
    EXPECT_TRUE(window.RestorePanel->isVisible());
    EXPECT_FALSE(window.Pro2->isVisible());
    EXPECT_EQ(TwipsGeometry(window.RestorePanel).topLeft(), QPoint(60, 60));
    EXPECT_EQ(window.Command1->text(), u("还原"));
    EXPECT_EQ(TwipsGeometry(window.Pro2), QRect(390, 2040, 4005, 285));
    EXPECT_EQ(window.Pro2->maximum(), 100);
    EXPECT_EQ(window.Pro2->value(), 0);
    render(window, u("backup-window-restore.png"));

    // Switching the panel keeps the window where it stands.
    const QPoint at = window.pos();
    window.ShowPanel(BackupRestoreWindow::Panel::Backup);
    EXPECT_EQ(window.pos(), at);
    EXPECT_TRUE(window.BackupPanel->isVisible());
    EXPECT_FALSE(window.RestorePanel->isVisible());
    EXPECT_FALSE(window.Pro1->isVisible());
    EXPECT_EQ(TwipsGeometry(window.BackupPanel).topLeft(), QPoint(60, 60));
    EXPECT_EQ(window.Command2->text(), u("备份"));
    EXPECT_EQ(TwipsGeometry(window.Command2), QRect(4500, 2010, 735, 255));
    render(window, u("backup-window-backup.png"));

    // Every explanation shows whole within its frame.
    for (QLabel* label : {window.Label1, window.Label2}) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << label->objectName().toStdString();
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
            << label->objectName().toStdString();
    }
}

// On a desktop without a window manager the window has no frame but its own: its title bar shows the
// title, its close box unloads it, and a press on the bar drags it.
TEST(BackupRestoreWindow, ItsOwnTitleBarShowsTheTitleClosesTheWindowAndDragsIt) {
    TestProgramFolder folder;
    SettingsUnderTest settings;
    SettingsPage& page = settings.page;
    page.ShowDataSecurityTab();
    QTest::mouseClick(page.Label53, Qt::LeftButton);
    QPointer<BackupRestoreWindow> window = page.backupRestoreWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const TitleBar* bar = window->findChild<TitleBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->Title->text(), u("Form2"));
    EXPECT_LE(bar->Title->sizeHint().width(), bar->Title->width());
    // Across the top of the window, over the panel; the close box at its right end.
    const QRect barPlace(bar->mapTo(window, QPoint()), bar->size());
    EXPECT_LE(barPlace.top(), 1);
    EXPECT_GE(barPlace.width(), window->width() - 2);
    EXPECT_GT(window->RestorePanel->mapTo(window, QPoint()).y(), barPlace.bottom());
    const QRect closePlace(bar->CloseBox->mapTo(window, QPoint()), bar->CloseBox->size());
    EXPECT_TRUE(bar->CloseBox->isVisible());
    EXPECT_TRUE(bar->CloseBox->hasFace());
    EXPECT_TRUE(barPlace.contains(closePlace));
    EXPECT_GE(closePlace.right(), window->width() - 8);
    render(*window, u("backup-window-title-bar.png"));

    // Pressed beside the title or on it, the bar carries the window along; a press on the panel does not.
    struct Grip {
        const char* where;
        QPoint at;
        QPoint moves;
    };
    const Grip grips[] = {
        {"the bar", QPoint(closePlace.left() - 6, barPlace.center().y()), {30, 20}},
        {"the title", bar->Title->mapTo(window, QPoint(4, bar->Title->height() / 2)), {-12, 7}},
        {"the panel", window->RestorePanel->mapTo(window, QPoint(8, 40)), {}},
    };
    for (const Grip& grip : grips) {
        SCOPED_TRACE(grip.where);
        const QPoint start = window->pos();
        const QPoint to = grip.at + QPoint(25, 15);
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, grip.at);
        QTest::mouseMove(window->windowHandle(), grip.moves.isNull() ? to : grip.at + grip.moves);
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, grip.at);
        EXPECT_EQ(window->pos(), start + grip.moves);
    }

    // The close box unloads the window; the next 数据还原 loads it afresh.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, closePlace.center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(page.backupRestoreWindow(), nullptr);
    QTest::mouseClick(page.Label53, Qt::LeftButton);
    ASSERT_NE(page.backupRestoreWindow(), nullptr);
    EXPECT_TRUE(page.backupRestoreWindow()->isVisible());
    EXPECT_TRUE(page.backupRestoreWindow()->RestorePanel->isVisible());
}

TEST(BackupRestoreWindow, ABackupOntoALongerFileLeavesExactlyTheDatabaseBytes) {
    Scene scene(BackupRestoreWindow::Panel::Backup);
    const QByteArray database = FileBytes(scene.folder.databasePath());
    WriteFileBytes(scene.backup, QByteArray(database.size() * 2, 'x'));
    scene.backUpTo(scene.backup);

    EXPECT_EQ(scene.messages.texts(), (QStringList{BackupQuestion, Filter, BackupDone}));
    EXPECT_EQ(FileBytes(scene.backup), database);
    // Taken while the program runs, the copy carries the open state.
    EXPECT_EQ(headerBytes(scene.backup), QByteArray("QL"));
    EXPECT_EQ(namesIn(scene.elsewhere.path()), QStringList{u("家庭.dat")});
    // The bar counted every byte and five more, and is put away.
    EXPECT_EQ(scene.window->Pro1->maximum(), database.size() + 5);
    EXPECT_EQ(scene.window->Pro1->value(), 0);
    EXPECT_FALSE(scene.window->Pro1->isVisible());
}

TEST(BackupRestoreWindow, ARestoreBringsBackTheRecordsOfTheBackup) {
    Scene scene(BackupRestoreWindow::Panel::Backup);
    scene.backUpTo(scene.backup);
    const QStringList backedUp = TableText(u("收入表"));

    // At once, the database file keeps its bytes.
    const QByteArray before = FileBytes(scene.folder.databasePath());
    scene.window->ShowPanel(BackupRestoreWindow::Panel::Restore);
    scene.restoreFrom(scene.backup);
    EXPECT_EQ(scene.messages.texts(),
              (QStringList{BackupQuestion, Filter, BackupDone, RestoreQuestion, Filter, RestoreDone}));
    EXPECT_EQ(FileBytes(scene.folder.databasePath()), before);
    EXPECT_EQ(scene.restored.count(), 1);

    // Later, what was written since is gone; a backup of a closed file opens in the open state.
    income("奖金");
    DatabaseHeaderGuard::SetDatabaseHeaderClosed(scene.backup);
    scene.restoreFrom(scene.backup);
    EXPECT_EQ(scene.messages.texts().mid(6), (QStringList{RestoreQuestion, Filter, RestoreDone}));
    EXPECT_EQ(TableText(u("收入表")), backedUp);
    EXPECT_EQ(headerBytes(scene.folder.databasePath()), QByteArray("QL"));
    EXPECT_EQ(scene.restored.count(), 2);
    EXPECT_EQ(namesIn(scene.folder.path()), (QStringList{u("qsb.dll"), u("systempoint.dll")}));
    // The restored file is this run's: closing the program marks it closed.
    SetDatabaseHeaderClosed();
    EXPECT_EQ(headerBytes(scene.folder.databasePath()), QByteArray(2, '\0'));
}

// A backup another program was writing when it stopped, copied with what SQLite keeps beside it: the
// restore brings back what SQLite reads from that pair, and both files stay as they are.
TEST(BackupRestoreWindow, ARestoreReadsTheChosenFileWithTheJournalOrLogBesideIt) {
    struct Case {
        const char* name;
        const char* statements;
        const char* side;
        // How many income entries SQLite reads from the pair.
        int entries;
    };
    const Case cases[] = {
        // The account total moved, and enough entries to pass the cache reached the file itself.
        {"a transaction left half-done",
         "pragma cache_size = 10; begin; update 账户表 set 收入金额 = 收入金额 + 30000; "
         "insert into 收入表 (时间, 项目, 金额, 备注) with recursive n(i) as (select 1 union all "
         "select i + 1 from n where i < 300) select '2026-12-02', '奖金', 100, hex(randomblob(2000)) from n;",
         "-journal", 1},
        {"two commits held in the write-ahead log",
         "pragma journal_mode = wal; pragma wal_autocheckpoint = 0; "
         "update 账户表 set 收入金额 = 收入金额 + 100; "
         "insert into 收入表 (时间, 项目, 金额) values ('2026-12-02', '奖金', 100);",
         "-wal", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(BackupRestoreWindow::Panel::Restore);
        AddRow(u("账户表"), {{"账户名称", u("现金")}, {"收入金额", 100}});
        BackUpDatabaseFile(scene.folder.path(), scene.backup, {});
        const QString stopped = scene.elsewhere.filePath(u("停在半途.dat"));
        const QString side = stopped + u(c.side);
        {
            OtherProgram writer(scene.backup, c.statements);
            ASSERT_TRUE(writer.ready());
            WriteFileBytes(stopped, FileBytes(scene.backup));
            WriteFileBytes(side, FileBytes(scene.backup + u(c.side)));
            ASSERT_GT(FileBytes(side).size(), 0);
        }
        ASSERT_NE(FileBytes(stopped), FileBytes(scene.backup));
        // Closed, the writer left the backup as SQLite reads the pair: its transaction undone, or its
        // commits written into the file.
        scene.restoreFrom(scene.backup);
        ASSERT_EQ(scene.messages.texts().last(), RestoreDone);
        const QStringList entries = TableText(u("收入表"));
        const QStringList accounts = TableText(u("账户表"));
        ASSERT_EQ(entries.size(), c.entries);

        // Chosen itself, and through a link from another folder: SQLite reads what lies beside the file
        // a link leads to.
        QTemporaryDir links;
        const QString link = links.filePath(u("链接.dat"));
        ASSERT_TRUE(QFile::link(stopped, link));
        const QStringList names = namesIn(scene.elsewhere.path());
        const QByteArray file = FileBytes(stopped);
        const QByteArray beside = FileBytes(side);
        for (const QString& chosen : {stopped, link}) {
            SCOPED_TRACE(chosen.toStdString());
            income("加班");
            scene.restoreFrom(chosen);
            EXPECT_EQ(scene.messages.texts().last(), RestoreDone);
            EXPECT_EQ(TableText(u("收入表")), entries);
            EXPECT_EQ(TableText(u("账户表")), accounts);
        }
        EXPECT_EQ(FileBytes(stopped), file);
        EXPECT_EQ(FileBytes(side), beside);
        EXPECT_EQ(namesIn(scene.elsewhere.path()), names);
        EXPECT_EQ(namesIn(links.path()), QStringList{u("链接.dat")});
        // What was restored is one file in the rollback-journal mode.
        EXPECT_EQ(FileBytes(scene.folder.databasePath())[18], 1);
        EXPECT_EQ(namesIn(scene.folder.path()), (QStringList{u("qsb.dll"), u("systempoint.dll")}));
    }
}

// A journal no transaction needs (emptied, or its header cleared by a commit) is copied with the file
// and goes with the copy: nothing of it stays in the program folder.
TEST(BackupRestoreWindow, ARestoreLeavesNoJournalBesideTheRestoredFile) {
    for (const QByteArray& journal : {QByteArray(), QByteArray(4096, '\0')}) {
        SCOPED_TRACE(journal.size());
        Scene scene(BackupRestoreWindow::Panel::Restore);
        BackUpDatabaseFile(scene.folder.path(), scene.backup, {});
        WriteFileBytes(scene.backup + u("-journal"), journal);
        income("奖金");
        scene.restoreFrom(scene.backup);
        ASSERT_EQ(scene.messages.texts().last(), RestoreDone);
        EXPECT_EQ(TableText(u("收入表")).size(), 1);
        EXPECT_EQ(namesIn(scene.folder.path()), (QStringList{u("qsb.dll"), u("systempoint.dll")}));
        EXPECT_EQ(FileBytes(scene.backup + u("-journal")), journal);
    }
}

// Zeros written after the last page are no part of the database: the restored file holds its pages only,
// also where a write-ahead log beside the file adds pages of its own, and the padding is never copied
// into the program folder, where a journal beside the file holds nothing to roll back (empty, or its
// header cleared by a commit).
TEST(BackupRestoreWindow, ARestoreCopiesOnlyThePagesOfAFilePaddedWithZeros) {
    enum class Beside { Nothing, Log, EmptyJournal, ClearedJournal };
    const struct {
        const char* what;
        Beside beside;
    } cases[] = {{"alone", Beside::Nothing},
                 {"with a log", Beside::Log},
                 {"with an empty journal", Beside::EmptyJournal},
                 {"with a journal a commit cleared", Beside::ClearedJournal}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene(BackupRestoreWindow::Panel::Restore);
        BackUpDatabaseFile(scene.folder.path(), scene.backup, {});
        std::optional<OtherProgram> writer;
        if (c.beside == Beside::Log) {
            // Held open, so that its commits stay in the log beside the file.
            writer.emplace(scene.backup,
                           "pragma journal_mode = wal; pragma wal_autocheckpoint = 0; "
                           "insert into 收入表 (时间, 项目, 金额) values ('2026-12-02', '奖金', 100);");
            ASSERT_TRUE(writer->ready());
        }
        if (c.beside == Beside::EmptyJournal) WriteFileBytes(scene.backup + u("-journal"), {});
        if (c.beside == Beside::ClearedJournal)
            WriteFileBytes(scene.backup + u("-journal"), QByteArray(4096, '\0'));
        const QByteArray pages = FileBytes(scene.backup);
        WriteFileBytes(scene.backup, pages + QByteArray(4 << 20, '\0'));
        {
            // A log is read with the whole file it belongs to.
            std::optional<FileSizeLimit> limit;
            if (c.beside != Beside::Log) limit.emplace(pages.size() + (1 << 20));
            scene.restoreFrom(scene.backup);
        }
        ASSERT_EQ(scene.messages.texts().last(), RestoreDone);
        EXPECT_EQ(TableText(u("收入表")).size(), c.beside == Beside::Log ? 2 : 1);
        const qint64 size = QFileInfo(scene.folder.databasePath()).size();
        EXPECT_EQ(size % 4096, 0);
        EXPECT_LT(size, pages.size() + 4 * 4096);
    }
}

// A backup named as long as a folder takes, or nearly so, comes back: no file beside it can have a
// name longer still, so none is looked for.
TEST(BackupRestoreWindow, ABackupWithTheLongestNamesComesBack) {
    for (const int bytes : {247, 248, 255})
        for (const bool wide : {false, true}) {
            SCOPED_TRACE(std::to_string(bytes) + (wide ? " bytes of three-byte characters" : " bytes"));
            Scene scene(BackupRestoreWindow::Panel::Backup);
            const int stem = bytes - 4;
            const QString name = (wide ? QString(stem / 3, QChar(u'账')) + QString(stem % 3, QLatin1Char('x'))
                                       : QString(stem, QLatin1Char('b'))) +
                                 u(".dat");
            ASSERT_EQ(QFile::encodeName(name).size(), bytes);
            const QString backup = scene.elsewhere.filePath(name);
            scene.backUpTo(backup);
            ASSERT_EQ(scene.messages.texts().last(), BackupDone);
            income("奖金");
            scene.window->ShowPanel(BackupRestoreWindow::Panel::Restore);
            scene.restoreFrom(backup);
            EXPECT_EQ(scene.messages.texts().last(), RestoreDone);
            EXPECT_EQ(TableText(u("收入表")).size(), 1);
            EXPECT_EQ(namesIn(scene.elsewhere.path()), QStringList{name});
            EXPECT_EQ(namesIn(scene.folder.path()), (QStringList{u("qsb.dll"), u("systempoint.dll")}));
        }
}

// What another tool added that the program's statements may leave empty stays in the restored file, and
// the program books into it as before.
TEST(BackupRestoreWindow, ARestoreKeepsTablesAndColumnsTheProgramLeavesEmpty) {
    Scene scene(BackupRestoreWindow::Panel::Restore);
    BackUpDatabaseFile(scene.folder.path(), scene.backup, {});
    // The expenses get a key of their own, which fills itself as the rowid does.
    // Their items are declared as another tool would, of the same affinity and collation.
    QStringList expenseFields;
    for (const SchemaField& field : ExpenseTable().fields)
        expenseFields << u("\"%1\" %2")
                             .arg(field.name, field.name == u("项目") ? u("VARCHAR(20) COLLATE NOCASE")
                                                                      : field.declaredType);
    execute(scene.backup,
            u("alter table 收入表 add column 经手人 TEXT; alter table 收入表 add column [check] TEXT; "
              "create table 便签 (编号 INTEGER PRIMARY KEY, 内容 TEXT NOT NULL CHECK (内容 <> ''), "
              "账户 TEXT DEFAULT '现金' REFERENCES 账户表 (账户名称)); "
              "insert into 便签 (内容) values ('买菜'); drop table 支出表; "
              "create table 支出表 (编号 INTEGER PRIMARY KEY, %1);")
                .arg(expenseFields.join(u(", "))));
    scene.restoreFrom(scene.backup);
    ASSERT_EQ(scene.messages.texts().last(), RestoreDone);
    income("奖金");
    EXPECT_EQ(TableText(u("收入表")).size(), 2);
    EXPECT_EQ(TableText(u("便签")), QStringList{u("1|买菜|现金")});
    AddRow(u("支出表"), {{"时间", u("2026-12-02")}, {"项目", u("房租")}, {"金额", 3000}});
    EXPECT_EQ(TableText(u("支出表")), QStringList{u("2026-12-02|房租||3000|||||")});
    Recordset key = OpenQuery(Database::ofProgramFolder(), u("select 编号 from 支出表"));
    ASSERT_FALSE(key.IsEOF());
    EXPECT_EQ(ValueText(key.Value(0)), u("1"));
}

TEST(BackupRestoreWindow, ARestoreOfAnythingButAWholeBackupIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        // The file chosen, made beside the backups or taken from the program folder.
        std::function<QString(const Scene&)> make;
        const char* says;
    };
    const auto written = [](const QByteArray& bytes) {
        return [bytes](const Scene& scene) {
            WriteFileBytes(scene.backup, bytes);
            return scene.backup;
        };
    };
    const auto otherProgramsDatabase = [](const Scene& scene) {
        sqlite3* db = nullptr;
        sqlite3_open(scene.backup.toUtf8().constData(), &db);
        sqlite3_exec(db, "create table 收入表 (时间 DATE)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return scene.backup;
    };
    const auto truncatedCopy = [](const Scene& scene) {
        const QByteArray whole = FileBytes(scene.folder.databasePath());
        WriteFileBytes(scene.backup, whole.left(whole.size() / 2));
        return scene.backup;
    };
    // A backup of the program's own file, then changed by another tool.
    const auto backupChangedBy = [](const QString& sql) {
        return [sql](const Scene& scene) {
            BackUpDatabaseFile(scene.folder.path(), scene.backup, {});
            execute(scene.backup, sql);
            return scene.backup;
        };
    };
    // A backup with what `lay` puts beside it, given the backup's path.
    const auto backupBeside = [](std::function<void(const QString&)> lay) {
        return [lay](const Scene& scene) {
            BackUpDatabaseFile(scene.folder.path(), scene.backup, {});
            lay(scene.backup);
            return scene.backup;
        };
    };
    // A table made again by another tool: the program's fields, what a field's own clause adds to it, and
    // the clauses that follow; a field declared otherwise than the program declares it; what follows the
    // columns.
    const auto remade = [](const SchemaTable& table, const std::map<QString, QString>& added,
                           const QString& following = {}, const std::map<QString, QString>& declared = {},
                           const QString& options = {}) {
        QStringList columns;
        for (const SchemaField& field : table.fields)
            columns << u("\"%1\" %2 %3")
                           .arg(field.name,
                                declared.contains(field.name) ? declared.at(field.name) : field.declaredType,
                                added.contains(field.name) ? added.at(field.name) : QString());
        if (!following.isEmpty()) columns << following;
        return u("drop table \"%1\"; create table \"%1\" (%2) %3;")
            .arg(table.name, columns.join(u(", ")), options);
    };
    const Case cases[] = {
        {"a text file", written(QByteArray("这不是数据库。\n").repeated(200)), "不是本程序的数据库备份"},
        // Every table with its fields is there, but the index no longer agrees with the rows it lists.
        {"a damaged backup that holds every table",
         backupChangedBy(
             u("pragma writable_schema = on; update sqlite_master set sql = "
               "'create index \"收入表_时间\" on \"收入表\" (\"项目\")' where name = '收入表_时间';")),
         "不是本程序的数据库备份"},
        {"a backup whose amounts are of another kind",
         backupChangedBy(remade(IncomeTable(), {}, {}, {{u("金额"), u("TEXT")}})), "不是本程序的数据库备份"},
        // Of the affinity money has, but no amount: the program would read and write them as text.
        {"a backup whose amounts are declared numeric",
         backupChangedBy(remade(IncomeTable(), {}, {}, {{u("金额"), u("NUMERIC")}})), "不是本程序的数据库备份"},
        {"a backup whose members have no password", backupChangedBy(u("update 成员表 set 用户密码 = null")),
         "没有一个有密码的成员"},
        {"a backup whose members have no name", backupChangedBy(u("update 成员表 set 用户名 = ''")),
         "没有一个有密码的成员"},
        {"a backup carrying a trigger",
         backupChangedBy(u("create trigger 记账以后 after insert on 收入表 begin delete from 支出表; end")),
         "触发器"},
        {"a backup carrying a view", backupChangedBy(u("create view 本月收入 as select * from 收入表")),
         "视图"},
        {"a backup carrying a unique index",
         backupChangedBy(u("create unique index 项目唯一 on 收入表 (项目)")), "唯一索引"},
        // Each would have every booking, or every large one, refused with no more than an error code.
        {"a backup whose income table has a column that can't stay empty",
         backupChangedBy(remade(IncomeTable(), {}, u("\"经手人\" TEXT NOT NULL"))),
         "表“收入表”中“经手人”的非空约束"},
        {"a backup whose income amounts are checked",
         backupChangedBy(remade(IncomeTable(), {{u("金额"), u("CHECK (\"金额\" < 1000)")}})),
         "表“收入表”的检查约束"},
        {"a backup whose account totals are checked",
         backupChangedBy(remade(AccountTable(), {}, u("check (收入金额 < 1000)"))), "表“账户表”的检查约束"},
        {"a backup whose items may not repeat",
         backupChangedBy(remade(IncomeTable(), {{u("项目"), u("UNIQUE")}})), "表“收入表”中“项目”的唯一约束"},
        {"a backup whose item is a text primary key",
         backupChangedBy(remade(IncomeTable(), {{u("项目"), u("PRIMARY KEY")}})), "表“收入表”中“项目”的主键"},
        {"a backup whose ordinal is the rowid",
         backupChangedBy(remade(IncomeTable(), {{u("区别1"), u("PRIMARY KEY")}})),
         "表“收入表”中“区别1”的主键"},
        {"a backup whose entries must name an account",
         backupChangedBy(remade(IncomeTable(), {{u("账户"), u("REFERENCES 账户表 (账户名称)")}})),
         "表“收入表”中“账户”的外键"},
        {"a backup whose notes have a default",
         backupChangedBy(remade(IncomeTable(), {{u("备注"), u("DEFAULT '无'")}})),
         "表“收入表”中“备注”的默认值"},
        {"a backup whose check follows a name in brackets",
         backupChangedBy(remade(IncomeTable(), {}, u("[it's] TEXT, CHECK (金额 < 100000)"))),
         "表“收入表”的检查约束"},
        // Every booking would fail for want of the collation, or a total would miss "Cash" when "cash" is
        // booked, or an amount would be kept and added up as text.
        {"a backup whose items compare by a collation the program lacks",
         [sql = remade(IncomeTable(), {{u("项目"), u("COLLATE 拼音")}})](const Scene& scene) {
             BackUpDatabaseFile(scene.folder.path(), scene.backup, {});
             // Written by a program that has that collation.
             sqlite3* db = nullptr;
             sqlite3_open(scene.backup.toUtf8().constData(), &db);
             sqlite3_create_collation(db, "拼音", SQLITE_UTF8, nullptr,
                                      [](void*, int, const void*, int, const void*) { return 0; });
             EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(db);
             return scene.backup;
         },
         "表“收入表”中“项目”的排序规则“拼音”"},
        {"a backup whose account names tell Latin case apart",
         backupChangedBy(remade(IncomeTable(), {}, {}, {{u("账户"), u("TEXT")}})),
         "表“收入表”中“账户”的排序规则“BINARY”"},
        {"a backup whose amounts are short texts",
         backupChangedBy(remade(IncomeTable(), {}, {}, {{u("金额"), u("VARCHAR(20)")}})),
         "表“收入表”中“金额”的类型“VARCHAR(20)”"},
        {"a backup whose amounts have no type",
         backupChangedBy(remade(IncomeTable(), {}, {}, {{u("金额"), QString()}})),
         "表“收入表”中“金额”的类型（没有声明）"},
        {"a backup whose ordinals are numeric",
         backupChangedBy(remade(IncomeTable(), {}, {}, {{u("区别1"), u("NUMERIC")}})),
         "表“收入表”中“区别1”的类型“NUMERIC”"},
        {"a backup whose items are indexed by a collation the program lacks",
         [](const Scene& scene) {
             BackUpDatabaseFile(scene.folder.path(), scene.backup, {});
             sqlite3* db = nullptr;
             sqlite3_open(scene.backup.toUtf8().constData(), &db);
             sqlite3_create_collation(db, "拼音", SQLITE_UTF8, nullptr,
                                      [](void*, int, const void*, int, const void*) { return 0; });
             EXPECT_EQ(sqlite3_exec(db, "create index 项目拼音 on 收入表 (项目 collate 拼音)", nullptr, nullptr,
                                    nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
             return scene.backup;
         },
         "表“收入表”的索引“项目拼音”的排序规则“拼音”"},
        {"a backup whose amounts are declared money but kept as text",
         backupChangedBy(remade(IncomeTable(), {}, {}, {{u("金额"), u("MONEY TEXT")}})),
         "表“收入表”中“金额”的类型“MONEY TEXT”"},
        {"a backup whose major categories are strictly typed",
         backupChangedBy(remade(IncomeMajorCategoryTable(), {}, {}, {}, u("STRICT"))),
         "表“收入大类”的严格类型"},
        // Each computes from what a booking writes, and can fail on it.
        {"a backup with an index on an expression of the amounts",
         backupChangedBy(u("create index 金额取整 on 收入表 (cast(金额 as integer))")),
         "表“收入表”的表达式索引“金额取整”"},
        {"a backup with an index of the large amounts only",
         backupChangedBy(u("create index 大额收入 on 收入表 (时间) where 金额 > 1000")),
         "表“收入表”的部分索引“大额收入”"},
        {"a backup whose income table computes a column",
         backupChangedBy(u("alter table 收入表 add column 分 INTEGER AS (cast(金额 * 100 as integer))")),
         "表“收入表”中“分”的生成列"},
        // SQLite could read the file only together with its journal, which is no file.
        {"a backup beside a journal that can't be read",
         backupBeside([](const QString& backup) { QDir().mkpath(backup + u("-journal")); }), "家庭.dat-journal"},
        // The journal beside it is copied, then the log can't be: neither copy stays.
        {"a backup beside a journal and a log that can't be read",
         backupBeside([](const QString& backup) {
             WriteFileBytes(backup + u("-journal"), QByteArray(4096, '\0'));
             QDir().mkpath(backup + u("-wal"));
         }),
         "家庭.dat-wal"},
        // Played back into the file, it brings another file's pages into it.
        {"a backup beside another file's journal",
         [](const Scene& scene) {
             BackUpDatabaseFile(scene.folder.path(), scene.backup, {});
             const QString other = scene.elsewhere.filePath(u("其他.dat"));
             BackUpDatabaseFile(scene.folder.path(), other, {});
             execute(other, u("insert into 收入表 (时间, 项目, 金额, 备注) with recursive n(i) as (select 1 "
                              "union all select i + 1 from n where i < 100) select '2026-12-03', '利息', 1, "
                              "hex(randomblob(1000)) from n;"));
             // Another program stopped in the middle of a transaction on that file.
             OtherProgram writer(other, "pragma cache_size = 10; begin; update 账户表 set 收入金额 = 1; "
                                        "insert into 收入表 (时间, 项目, 金额, 备注) with recursive n(i) as "
                                        "(select 1 union all select i + 1 from n where i < 300) select "
                                        "'2026-12-02', '奖金', 100, hex(randomblob(2000)) from n;");
             EXPECT_TRUE(writer.ready());
             WriteFileBytes(scene.backup + u("-journal"), FileBytes(other + u("-journal")));
             return scene.backup;
         },
         "家庭.dat-journal”不属于它"},
        // Reading either would wait for another program to write into it.
        {"a pipe",
         [](const Scene& scene) {
             ::mkfifo(QFile::encodeName(scene.backup).constData(), 0600);
             return scene.backup;
         },
         "不是普通文件，而是一个管道"},
        {"a backup beside a pipe named as its journal",
         backupBeside([](const QString& backup) {
             ::mkfifo(QFile::encodeName(backup + u("-journal")).constData(), 0600);
         }),
         "家庭.dat-journal”不是普通文件，而是一个管道"},
        {"an empty file", written(QByteArray()), "不是本程序的数据库备份"},
        {"a truncated copy", truncatedCopy, "不是本程序的数据库备份"},
        {"a database lacking the program's fields", otherProgramsDatabase, "不是本程序的数据库备份"},
        {"a file that is not there", [](const Scene& scene) { return scene.backup; }, "找不到文件"},
        {"the database file itself", [](const Scene& scene) { return scene.folder.databasePath(); },
         "没有改动"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(BackupRestoreWindow::Panel::Restore);
        const QString chosen = c.make(scene);
        const QByteArray before = FileBytes(scene.folder.databasePath());
        const QStringList names = namesIn(scene.folder.path());
        {
            // A read that waited for a pipe's writer would wait forever.
            const InterruptedAfter waiting(5);
            scene.restoreFrom(chosen);
            EXPECT_FALSE(waiting.interrupted());
        }

        const auto& boxes = scene.messages.shown();
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[2].icon, MessageIcon::Warning);
        EXPECT_TRUE(boxes[2].text.contains(QDir::toNativeSeparators(chosen))) << boxes[2].text.toStdString();
        EXPECT_TRUE(boxes[2].text.contains(u(c.says))) << boxes[2].text.toStdString();
        EXPECT_EQ(FileBytes(scene.folder.databasePath()), before);
        EXPECT_EQ(TableText(u("收入表")).size(), 1);
        EXPECT_EQ(namesIn(scene.folder.path()), names);
        EXPECT_EQ(scene.restored.count(), 0);
        EXPECT_FALSE(scene.window->Pro2->isVisible());
    }
}

TEST(BackupRestoreWindow, CancelAtTheQuestionOrInTheDialogWritesNothing) {
    Scene scene(BackupRestoreWindow::Panel::Backup);
    scene.backUpTo(scene.backup);
    ASSERT_EQ(scene.messages.texts().last(), BackupDone);
    EXPECT_EQ(scene.messages.shown()[1].offered, QString());
    scene.messages.clear();
    // The file that the dialogs now offer again is not written when they are cancelled.
    WriteFileBytes(scene.backup, "old");
    income("奖金");
    const QByteArray database = FileBytes(scene.folder.databasePath());

    scene.messages.answerCancel();
    scene.window->BackupDatabase();
    scene.backUpTo(QString());
    scene.window->ShowPanel(BackupRestoreWindow::Panel::Restore);
    scene.messages.answerCancel();
    scene.window->RestoreDatabase();
    scene.restoreFrom(QString());

    EXPECT_EQ(scene.messages.texts(), (QStringList{BackupQuestion, BackupQuestion, Filter, RestoreQuestion,
                                                   RestoreQuestion, Filter}));
    const auto& boxes = scene.messages.shown();
    EXPECT_EQ(boxes[2].kind, ScriptedMessages::Kind::SaveFile);
    EXPECT_EQ(boxes[2].offered, scene.backup);
    EXPECT_EQ(boxes[5].kind, ScriptedMessages::Kind::OpenFile);
    EXPECT_EQ(boxes[5].offered, scene.backup);
    EXPECT_EQ(FileBytes(scene.backup), QByteArray("old"));
    EXPECT_EQ(FileBytes(scene.folder.databasePath()), database);
    EXPECT_EQ(namesIn(scene.elsewhere.path()), QStringList{u("家庭.dat")});
    EXPECT_EQ(scene.restored.count(), 0);
}

TEST(BackupRestoreWindow, TheDatabaseFileAsBackupTargetIsLeftAsItIs) {
    Scene scene(BackupRestoreWindow::Panel::Backup);
    const QByteArray database = FileBytes(scene.folder.databasePath());
    // Another spelling of the same path.
    scene.backUpTo(scene.folder.path() + u("/./qsb.dll"));
    const auto& boxes = scene.messages.shown();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(boxes[2].text.contains(u("没有改动"))) << boxes[2].text.toStdString();
    EXPECT_EQ(FileBytes(scene.folder.databasePath()), database);
    EXPECT_EQ(TableText(u("收入表")).size(), 1);
}

TEST(BackupRestoreWindow, ACopyThatFailsPartWayLeavesNoPartialFile) {
    Scene scene(BackupRestoreWindow::Panel::Backup);
    scene.backUpTo(scene.backup);
    ASSERT_EQ(scene.messages.texts().last(), BackupDone);
    scene.messages.clear();
    income("奖金");
    const QByteArray database = FileBytes(scene.folder.databasePath());
    const QByteArray backedUp = FileBytes(scene.backup);
    ASSERT_GT(database.size(), 8192);
    {
        // Writes stop half-way through either copy.
        FileSizeLimit limit(database.size() / 2);
        scene.backUpTo(scene.backup);
        scene.window->ShowPanel(BackupRestoreWindow::Panel::Restore);
        scene.restoreFrom(scene.backup);
    }
    const auto& boxes = scene.messages.shown();
    ASSERT_EQ(boxes.size(), 6u);
    for (size_t fault : {2u, 5u}) {
        EXPECT_EQ(boxes[fault].icon, MessageIcon::Warning);
        // The want of room leads, as in every write fault: it is what the user can mend.
        EXPECT_TRUE(boxes[fault].text.startsWith(u("磁盘空间已满，或者文件已达到系统允许的大小，")))
            << boxes[fault].text.toStdString();
    }
    EXPECT_TRUE(boxes[2].text.contains(u("无法写完"))) << boxes[2].text.toStdString();
    // "qsb.dll" itself was never written: the restore says it was not done.
    EXPECT_TRUE(boxes[5].text.contains(u("数据没有还原，原来的记录保持原样"))) << boxes[5].text.toStdString();
    EXPECT_TRUE(boxes[5].text.contains(scene.backup)) << boxes[5].text.toStdString();
    EXPECT_FALSE(boxes[5].text.contains(u("qsb.dll"))) << boxes[5].text.toStdString();
    EXPECT_EQ(FileBytes(scene.backup), backedUp);
    EXPECT_EQ(FileBytes(scene.folder.databasePath()), database);
    EXPECT_EQ(TableText(u("收入表")).size(), 2);
    EXPECT_EQ(namesIn(scene.elsewhere.path()), QStringList{u("家庭.dat")});
    EXPECT_EQ(namesIn(scene.folder.path()), (QStringList{u("qsb.dll"), u("systempoint.dll")}));
    EXPECT_EQ(scene.restored.count(), 0);
}

// The real main window, its bookkeeping page open behind the window when the user restores.
TEST(BackupRestoreWindow, ARestoreShowsTheRestoredEntriesOnTheOpenPage) {
    Scene scene(BackupRestoreWindow::Panel::Backup);
    scene.folder.addArtwork();
    FrozenClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    QPointer<MainWindow> main = new MainWindow;
    main->LoadMainWindow();
    // What the settings page does with the window it opens.
    QObject::connect(scene.window, &BackupRestoreWindow::restored, main->Settings,
                     &SettingsPage::databaseRestored);
    scene.backUpTo(scene.backup);

    income("奖金");
    main->ShowBookkeepingPage();
    const auto items = [&] {
        QStringList texts;
        for (int r = 1; r < main->Bookkeeping->Ms1->Rows(); ++r)
            texts << main->Bookkeeping->Ms1->TextMatrix(r, 3);
        return texts;
    };
    ASSERT_EQ(items(), (QStringList{u("工资"), u("奖金")}));
    // An entry typed over the records about to be replaced.
    main->Bookkeeping->Income.Add();
    main->Bookkeeping->Income.boxes[1]->setText(u("奖金"));
    ASSERT_TRUE(main->Bookkeeping->Income.HoldsTypedInput());

    scene.window->ShowPanel(BackupRestoreWindow::Panel::Restore);
    scene.window->SetTypedInputs([&] { return main->Bookkeeping->SwitchedTypedInputs(); });
    // Asked about once the file is chosen; it can't be saved into the restored records, so it goes with them.
    scene.messages.answerOk();
    scene.restoreFrom(scene.backup);
    EXPECT_EQ(
        scene.messages.texts(),
        (QStringList{BackupQuestion, Filter, BackupDone, RestoreQuestion, Filter,
                     u("“收入记账”中输入的内容还没有保存，还原后将会丢失。是否继续还原？"), RestoreDone}));
    EXPECT_EQ(items(), QStringList{u("工资")});
    EXPECT_FALSE(main->Bookkeeping->Income.HoldsTypedInput());
    EXPECT_TRUE(main->Bookkeeping->isVisibleTo(main));
    delete main.data();
}

// The window left open over another page, 还原 pressed there with an account typed on 账户管理 and not
// saved: the question names what holds typing, and 取消 calls the restore off with everything as it was.
// Gone on with, the typing goes with the replaced records; what the user types after the restore is asked
// about as any typing is.
TEST(BackupRestoreWindow, ARestoreFromTheWindowLeftOpenAsksAboutWhatThePagesHoldTyped) {
    TestProgramFolder folder;
    folder.addArtwork();
    AddRow(u("账户表"), {{"账户名称", u("现金")}});
    QTemporaryDir elsewhere;
    const QString backup = elsewhere.filePath(u("家庭.dat"));
    BackUpDatabaseFile(folder.path(), backup, {});
    AddRow(u("账户表"), {{"账户名称", u("银行")}});
    QPointer<MainWindow> main = new MainWindow;
    main->LoadMainWindow();
    main->show();
    main->ShowSettingsPage();
    main->Settings->ShowDataSecurityTab();
    main->Settings->OpenRestoreWindow();
    const QPointer<BackupRestoreWindow> window = main->Settings->backupRestoreWindow();
    ASSERT_FALSE(window.isNull());
    main->ShowMainPageByIndex(3);
    ASSERT_TRUE(window->isVisible());
    AccountListTab& list = *main->Accounts->List;
    const auto typeAccount = [&](const char* name) {
        list.AddAccountRow();
        const int row = list.MS18->Rows() - 1;
        ClickGridCell(*list.MS18, row, 1);
        ASSERT_TRUE(list.editing->box()->isVisible());
        list.editing->box()->insert(u(name));
        ASSERT_TRUE(list.editing->HoldsTypedInput());
    };
    typeAccount("存折");
    const QString asked = u("“账户管理”中输入的内容还没有保存，还原后将会丢失。是否继续还原？");
    const QByteArray database = FileBytes(folder.databasePath());

    ScriptedMessages messages;
    messages.answerOk();
    messages.answerFile(backup);
    messages.answerCancel();
    window->RestoreDatabase();
    EXPECT_EQ(messages.texts(), (QStringList{RestoreQuestion, Filter, asked}));
    EXPECT_EQ(FileBytes(folder.databasePath()), database);
    EXPECT_TRUE(list.editing->HoldsTypedInput());
    EXPECT_EQ(list.MS18->TextMatrix(3, 1), u("存折"));

    messages.clear();
    messages.answerOk();
    messages.answerFile(backup);
    messages.answerOk();
    window->RestoreDatabase();
    EXPECT_EQ(messages.texts(), (QStringList{RestoreQuestion, Filter, asked, RestoreDone}));
    EXPECT_EQ(TableFields(u("账户表"), u("账户名称")), QStringList{u("现金")});
    EXPECT_FALSE(list.editing->HoldsTypedInput());
    EXPECT_EQ(list.MS18->Rows(), 2);
    EXPECT_TRUE(main->Accounts->isVisibleTo(main));

    // Nothing the restore let go outlives it: the next typing is asked about at the next page switch.
    typeAccount("存折");
    messages.clear();
    messages.answerCancel();
    main->ShowMainPageByIndex(0);
    EXPECT_EQ(messages.texts(), QStringList{u("“账户管理”中输入的内容还没有保存，是否保存？")});
    EXPECT_TRUE(main->Accounts->isVisibleTo(main));
    EXPECT_TRUE(list.editing->HoldsTypedInput());
    delete main.data();
}

namespace {

// The real main window over a file holding the accounts 现金 and 银行 and a loan, a backup holding 现金
// alone, and the backup and restore window left open over the pages.
struct RestoreOverPages {
    RestoreOverPages() {
        folder.addArtwork();
        AddRow(u("账户表"), {{"账户名称", u("现金")}});
        BackUpDatabaseFile(folder.path(), backup, {});
        AddRow(u("账户表"), {{"账户名称", u("银行")}});
        AddRow(u("借入表"), {{"时间", u("2026-1-5")},
                             {"账户", u("现金")},
                             {"借款金额", 500},
                             {"区别", 1},
                             {"区别1", u("2026-01-05 10:00:01")}});
        main = new MainWindow;
        main->LoadMainWindow();
        main->show();
        main->ShowSettingsPage();
        main->Settings->ShowDataSecurityTab();
        main->Settings->OpenRestoreWindow();
        window = main->Settings->backupRestoreWindow();
    }
    ~RestoreOverPages() { delete main.data(); }

    // Opens the editor of the cell and types into it.
    static void type(GridControl& grid, GridEditing& editing, int row, int column, const char* text) {
        ClickGridCell(grid, row, column);
        ASSERT_TRUE(editing.box()->isVisible());
        editing.box()->insert(u(text));
        ASSERT_TRUE(editing.HoldsTypedInput());
    }
    void typeAccount() {
        AccountListTab& list = *main->Accounts->List;
        list.AddAccountRow();
        type(*list.MS18, *list.editing, list.MS18->Rows() - 1, 1, "存折");
    }
    // 还原 with the file chosen; the question about typed input, where one is asked, answered 确定.
    void restoreFrom(const QString& file, bool asked) {
        messages.answerOk();
        messages.answerFile(file);
        if (asked) messages.answerOk();
        window->RestoreDatabase();
    }
    static QString question(const char* named) {
        return u("%1中输入的内容还没有保存，还原后将会丢失。是否继续还原？").arg(u(named));
    }
    QStringList accounts() const { return TableFields(u("账户表"), u("账户名称")); }

    TestProgramFolder folder;
    QTemporaryDir elsewhere;
    const QString backup = elsewhere.filePath(u("家庭.dat"));
    QPointer<MainWindow> main;
    QPointer<BackupRestoreWindow> window;
    ScriptedMessages messages;
};

} // namespace

// The question names every grid that holds typing, in the order of the page.
TEST(BackupRestoreWindow, ARestoreNamesEveryGridThatHoldsTyping) {
    RestoreOverPages scene;
    ASSERT_FALSE(scene.window.isNull());
    scene.main->ShowMainPageByIndex(4);
    LoanTab& loans = *scene.main->Loans->Borrowing;
    ClickGridCell(*loans.Loans, 1, 0);
    loans.AddRepaymentRow();
    RestoreOverPages::type(*loans.Repayments, *loans.RepaymentEditing, loans.Repayments->Rows() - 1,
                           RepaymentAmountColumn, "30");
    RestoreOverPages::type(*loans.Loans, *loans.LoanEditing, 1, LoanNoteColumn, "月底还");
    ASSERT_TRUE(loans.RepaymentEditing->HoldsTypedInput());

    scene.restoreFrom(scene.backup, true);
    EXPECT_EQ(scene.messages.texts(),
              (QStringList{RestoreQuestion, Filter, RestoreOverPages::question("“借入记录”、“借入还款”"),
                           RestoreDone}));
    EXPECT_EQ(scene.accounts(), QStringList{u("现金")});
    EXPECT_FALSE(loans.LoanEditing->HoldsTypedInput());
    EXPECT_FALSE(loans.RepaymentEditing->HoldsTypedInput());
}

// What the user let go at a page switch goes with the page's next fill: the restore does not ask about it
// again, and the page, opened again, shows the restored records without a word.
TEST(BackupRestoreWindow, ARestoreDoesNotAskAgainAboutTypingLetGoAtAPageSwitch) {
    RestoreOverPages scene;
    scene.main->ShowMainPageByIndex(3);
    scene.typeAccount();
    scene.messages.answerNo();
    scene.main->ShowMainPageByIndex(0);
    EXPECT_EQ(scene.messages.texts(), QStringList{u("“账户管理”中输入的内容还没有保存，是否保存？")});
    scene.messages.clear();

    scene.restoreFrom(scene.backup, false);
    EXPECT_EQ(scene.messages.texts(), (QStringList{RestoreQuestion, Filter, RestoreDone}));
    EXPECT_EQ(scene.accounts(), QStringList{u("现金")});
    scene.messages.clear();
    scene.main->ShowMainPageByIndex(3);
    EXPECT_TRUE(scene.messages.texts().isEmpty());
    EXPECT_FALSE(scene.main->Accounts->List->editing->HoldsTypedInput());
    EXPECT_EQ(scene.main->Accounts->List->MS18->TextMatrix(1, 1), u("现金"));
}

// Typing the restore asked about on a tab the restore does not refill (the page opens again on its first
// tab) is let go with the restore: the tab, opened after it, shows the restored records without asking.
// A restore that fails lets go of nothing: the typing stays, and the next page switch asks about it.
TEST(BackupRestoreWindow, ARestoreLetsGoOfWhatItAskedAboutAndAFailedOneOfNothing) {
    {
        SCOPED_TRACE("done");
        RestoreOverPages scene;
        scene.main->ShowMainPageByIndex(3);
        scene.main->Accounts->ShowTransfersTab();
        TransfersTab& transfers = *scene.main->Accounts->Transfers;
        transfers.AddTransferRow();
        RestoreOverPages::type(*transfers.MS20, *transfers.Text36Editing, transfers.MS20->Rows() - 1, 5,
                               "还信用卡");

        scene.restoreFrom(scene.backup, true);
        EXPECT_EQ(
            scene.messages.texts(),
            (QStringList{RestoreQuestion, Filter, RestoreOverPages::question("“账户转账”"), RestoreDone}));
        scene.messages.clear();
        scene.main->Accounts->ShowTransfersTab();
        EXPECT_TRUE(scene.messages.texts().isEmpty());
        EXPECT_FALSE(transfers.Text36Editing->HoldsTypedInput());
    }
    {
        SCOPED_TRACE("failed");
        RestoreOverPages scene;
        scene.main->ShowMainPageByIndex(3);
        scene.typeAccount();
        const QString notADatabase = scene.elsewhere.filePath(u("笔记.dat"));
        WriteFileBytes(notADatabase, "not a database, only notes");
        const QByteArray database = FileBytes(scene.folder.databasePath());

        scene.restoreFrom(notADatabase, true);
        const QStringList said = scene.messages.texts();
        ASSERT_EQ(said.size(), 4);
        EXPECT_EQ(said.mid(0, 3),
                  (QStringList{RestoreQuestion, Filter, RestoreOverPages::question("“账户管理”")}));
        EXPECT_TRUE(said[3].contains(u("数据没有还原"))) << said[3].toStdString();
        EXPECT_EQ(FileBytes(scene.folder.databasePath()), database);
        AccountListTab& list = *scene.main->Accounts->List;
        EXPECT_TRUE(list.editing->HoldsTypedInput());

        scene.messages.clear();
        scene.messages.answerCancel();
        scene.main->ShowMainPageByIndex(0);
        EXPECT_EQ(scene.messages.texts(), QStringList{u("“账户管理”中输入的内容还没有保存，是否保存？")});
        EXPECT_TRUE(scene.main->Accounts->isVisibleTo(scene.main));
        EXPECT_TRUE(list.editing->HoldsTypedInput());
    }
}

// The copy passed its check, yet the file in the database's place does not open: the old one goes back.
TEST(DatabaseRestore, ACopyThatDoesNotOpenInPlaceGivesBackTheOldFile) {
    TestProgramFolder folder;
    income("工资");
    QTemporaryDir elsewhere;
    const QString backup = elsewhere.filePath(u("家庭.dat"));
    BackUpDatabaseFile(folder.path(), backup, {});
    income("奖金");
    const QByteArray database = FileBytes(folder.databasePath());

    DatabaseRestore restore(folder.path(), backup);
    restore.copy({});
    restore.check();
    const QStringList copies = QDir(folder.path()).entryList({u(".qsb.dll.*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(copies.size(), 1);
    SpoilFirstPage(folder.file(copies[0]));
    try {
        restore.putInPlace();
        ADD_FAILURE() << "a file that does not open took the database's place";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(u("原来的数据已经放回"))) << error.message().toStdString();
    }
    EXPECT_EQ(FileBytes(folder.databasePath()), database);
    EXPECT_EQ(TableText(u("收入表")).size(), 2);
    EXPECT_EQ(namesIn(folder.path()), (QStringList{u("qsb.dll"), u("systempoint.dll")}));
    // Opened again as this run's file.
    SetDatabaseHeaderClosed();
    EXPECT_EQ(headerBytes(folder.databasePath()), QByteArray(2, '\0'));
}

TEST(BackupRestoreWindow, BackupsAndRestoredFilesAreTheOwnersAloneAndSelfContained) {
    Scene scene(BackupRestoreWindow::Panel::Backup);
    // A file the user had made readable by everyone is replaced by one that is the owner's alone.
    WriteFileBytes(scene.backup, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(scene.backup).constData(), 0644), 0);
    scene.backUpTo(scene.backup);
    ASSERT_EQ(scene.messages.texts().last(), BackupDone);
    EXPECT_EQ(modeOf(scene.backup), 0600u);

    // Another tool turned the backup to write-ahead mode and changed it.
    const QStringList backedUp = TableText(u("收入表"));
    execute(scene.backup, u("pragma journal_mode = wal; update 收入表 set 备注 = '改过';"));
    ASSERT_EQ(FileBytes(scene.backup)[18], 2);
    income("奖金");
    scene.window->ShowPanel(BackupRestoreWindow::Panel::Restore);
    scene.restoreFrom(scene.backup);
    ASSERT_EQ(scene.messages.texts().last(), RestoreDone);
    EXPECT_EQ(TableText(u("收入表")).size(), 1);
    EXPECT_NE(TableText(u("收入表")), backedUp);
    // A rollback journal, so nothing the records need lies beside the file.
    const QByteArray database = FileBytes(scene.folder.databasePath());
    EXPECT_EQ(database[18], 1);
    EXPECT_EQ(database[19], 1);
    EXPECT_EQ(namesIn(scene.folder.path()), (QStringList{u("qsb.dll"), u("systempoint.dll")}));
    EXPECT_EQ(modeOf(scene.folder.databasePath()), 0600u);
}

TEST(BackupRestoreWindow, ABackupLeavesAReadOnlyTargetAsItWas) {
    struct Case {
        const char* name;
        // Run as root, the file's own permission bits still say it may not be written.
        bool enforced;
        // Another user's file that only its owner may write, where true; a read-only one otherwise.
        bool othersFile;
    };
    const Case cases[] = {
        {"read-only, as whoever runs the test", false, false},
        {"read-only, permissions enforced", true, false},
        {"another user's, mode 0644, permissions enforced", true, true},
    };
    Scene scene(BackupRestoreWindow::Panel::Backup);
    WriteFileBytes(scene.backup, "the file as it was");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.messages.clear();
        const QByteArray name = QFile::encodeName(scene.backup);
        if (c.othersFile) {
            // Only root may give a file away; an ordinary account can't make this case.
            if (::chown(name.constData(), 65534, 65534) != 0) continue;
            ASSERT_EQ(::chmod(name.constData(), 0644), 0);
        }
        {
            std::optional<PermissionsEnforced> permissions;
            if (c.enforced) permissions.emplace();
            std::optional<WriteProtected> readOnly;
            if (!c.othersFile) readOnly.emplace(scene.backup);
            scene.backUpTo(scene.backup);
        }
        const auto& boxes = scene.messages.shown();
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[2].icon, MessageIcon::Warning);
        EXPECT_TRUE(boxes[2].text.contains(scene.backup)) << boxes[2].text.toStdString();
        EXPECT_TRUE(boxes[2].text.contains(u("只读"))) << boxes[2].text.toStdString();
        EXPECT_EQ(FileBytes(scene.backup), QByteArray("the file as it was"));
        EXPECT_EQ(namesIn(scene.elsewhere.path()), QStringList{u("家庭.dat")});
    }
}

TEST(BackupRestoreWindow, WhatStoppedCopiesLeftGoesAtTheNextBackupOrRestore) {
    Scene scene(BackupRestoreWindow::Panel::Backup);
    const QByteArray database = FileBytes(scene.folder.databasePath());
    const QString beside = scene.elsewhere.path();
    // A backup to the same name a crash stopped, another file's copy, files the user named (one of them
    // as earlier versions named their copies), and a copy still being written.
    WriteFileBytes(beside + u("/.家庭.dat.suiying-k3j9x0000000.tmp"), database.left(4096));
    WriteFileBytes(beside + u("/.其他.dat.suiying-k3j9x0000000.tmp"), database.left(4096));
    WriteFileBytes(beside + u("/.家庭.dat.mine.tmp"), database);
    WriteFileBytes(beside + u("/.家庭.dat.k3j9x.tmp"), database);
    {
        TemporaryCopy writing(scene.backup);
        scene.backUpTo(scene.backup);
        ASSERT_EQ(scene.messages.texts().last(), BackupDone);
        EXPECT_EQ(namesIn(beside), (QStringList{u(".其他.dat.suiying-k3j9x0000000.tmp"),
                                                u(".家庭.dat.k3j9x.tmp"), u(".家庭.dat.mine.tmp"),
                                                QFileInfo(writing.path()).fileName(), u("家庭.dat")}));
    }

    // In the program folder: a restore's copy with the journal SQLite kept beside it, an old file kept
    // aside and the copy of one being made; and the user's own copies, which stay.
    WriteFileBytes(scene.folder.file(u(".qsb.dll.suiying-zz1000000000.tmp")), database);
    WriteFileBytes(scene.folder.file(u(".qsb.dll.suiying-zz1000000000.tmp-journal")), "journal");
    WriteFileBytes(scene.folder.file(u(".qsb.dll.suiying-old-q1w2e3r4t5y6")), database);
    WriteFileBytes(scene.folder.file(u("..qsb.dll.suiying-old-q1w2e3r4t5y6.suiying-a00000000000.tmp")),
                   database.left(1024));
    // The program's marker in names it never gives: a random part too short, or in capitals; not hidden.
    const QStringList usersOwn{u("qsb.dll.old-202412"),
                               u("qsb.dll.old-backup"),
                               u(".qsb.dll.zz1.tmp"),
                               u(".qsb.dll.suiying-k3j9x.tmp"),
                               u(".qsb.dll.suiying-K3J9X0000000.tmp"),
                               u("qsb.dll.suiying-old-q1w2e3r4t5y6")};
    for (const QString& name : usersOwn)
        WriteFileBytes(scene.folder.file(name), database);
    scene.window->ShowPanel(BackupRestoreWindow::Panel::Restore);
    scene.restoreFrom(scene.backup);
    ASSERT_EQ(scene.messages.texts().last(), RestoreDone);
    QStringList kept = usersOwn + QStringList{u("qsb.dll"), u("systempoint.dll")};
    kept.sort();
    EXPECT_EQ(namesIn(scene.folder.path()), kept);
    for (const QString& name : usersOwn)
        EXPECT_EQ(FileBytes(scene.folder.file(name)), database) << name.toStdString();

    // While "qsb.dll" is no database, the old file kept aside may be the only copy of the records: a
    // restore started then leaves it for the user.
    const QString aside = u(".qsb.dll.suiying-old-a1b2c3d4e5f6");
    WriteFileBytes(scene.folder.file(aside), database);
    SetDatabaseHeaderClosed();
    Connection::closeAll();
    WriteFileBytes(scene.folder.databasePath(), "这不是数据库。");
    scene.restoreFrom(scene.backup);
    ASSERT_EQ(scene.messages.texts().last(), RestoreDone);
    EXPECT_EQ(FileBytes(scene.folder.file(aside)), database);
    EXPECT_EQ(TableText(u("收入表")).size(), 1);
}

// A link the user keeps stays a link: a backup onto it writes the file it leads to, and a restore while
// "qsb.dll" is one puts the records into the file it leads to, which the program goes on using.
TEST(BackupRestoreWindow, ABackupOntoALinkAndARestoreThroughALinkWriteTheLinkedFile) {
    Scene scene(BackupRestoreWindow::Panel::Backup);
    const QString linkedBackup = scene.elsewhere.filePath(u("备份/家庭.dat"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(linkedBackup).absolutePath()));
    WriteFileBytes(linkedBackup, "an older backup");
    ASSERT_TRUE(QFile::link(u("备份/家庭.dat"), scene.backup));
    scene.backUpTo(scene.backup);
    ASSERT_EQ(scene.messages.texts().last(), BackupDone);
    EXPECT_TRUE(QFileInfo(scene.backup).isSymLink());
    EXPECT_EQ(FileBytes(linkedBackup), FileBytes(scene.folder.databasePath()));
    EXPECT_EQ(namesIn(QFileInfo(linkedBackup).absolutePath()), QStringList{u("家庭.dat")});

    // A link to that link: the file at the end of the chain is written, and both links stay.
    const QString chain = scene.elsewhere.filePath(u("链接.dat"));
    ASSERT_TRUE(QFile::link(u("家庭.dat"), chain));
    income("奖金");
    scene.backUpTo(chain);
    ASSERT_EQ(scene.messages.texts().last(), BackupDone);
    EXPECT_EQ(QFileInfo(chain).symLinkTarget(), scene.backup);
    EXPECT_EQ(QFileInfo(scene.backup).symLinkTarget(), linkedBackup);
    EXPECT_EQ(FileBytes(linkedBackup), FileBytes(scene.folder.databasePath()));
    EXPECT_EQ(namesIn(QFileInfo(linkedBackup).absolutePath()), QStringList{u("家庭.dat")});
    EXPECT_EQ(namesIn(scene.elsewhere.path()), (QStringList{u("家庭.dat"), u("链接.dat")}));

    // The records moved elsewhere, "qsb.dll" a link to them; the program reads them through it.
    QTemporaryDir records;
    const QString linkedDatabase = records.filePath(u("账簿.db"));
    SetDatabaseHeaderClosed();
    Connection::closeAll();
    ASSERT_TRUE(QFile::rename(scene.folder.databasePath(), linkedDatabase));
    ASSERT_TRUE(QFile::link(linkedDatabase, scene.folder.databasePath()));
    SetDatabaseHeaderOpen();
    income("加班");
    ASSERT_EQ(TableText(u("收入表")).size(), 3);

    // What stopped restores left beside the records, named after the file the link leads to, goes; names
    // the program never gives there stay.
    const QByteArray kept = FileBytes(linkedDatabase);
    for (const QString& name :
         {u(".账簿.db.suiying-old-a1b2c3d4e5f6"), u(".账簿.db.suiying-0123456789ab.tmp"),
          u(".账簿.db.suiying-0123456789ab.tmp-journal"), u(".qsb.dll.suiying-old-a1b2c3d4e5f6"),
          u("账簿.db.old")})
        WriteFileBytes(records.filePath(name), kept);
    scene.window->ShowPanel(BackupRestoreWindow::Panel::Restore);
    scene.restoreFrom(scene.backup);
    ASSERT_EQ(scene.messages.texts().last(), RestoreDone);
    EXPECT_TRUE(QFileInfo(scene.folder.databasePath()).isSymLink());
    EXPECT_EQ(QFileInfo(scene.folder.databasePath()).symLinkTarget(), linkedDatabase);
    EXPECT_EQ(TableText(u("收入表")).size(), 2);
    EXPECT_EQ(namesIn(scene.folder.path()), (QStringList{u("qsb.dll"), u("systempoint.dll")}));
    EXPECT_EQ(namesIn(records.path()),
              (QStringList{u(".qsb.dll.suiying-old-a1b2c3d4e5f6"), u("账簿.db"), u("账簿.db.old")}));
    // The linked file holds the restored records for the next start too.
    SetDatabaseHeaderClosed();
    Connection::closeAll();
    SetDatabaseHeaderOpen();
    EXPECT_EQ(TableText(u("收入表")).size(), 2);
}

// The copy passed its check, but can't be renamed into the database's place: the file that was there
// stays, whole, for this run and the next start.
TEST(DatabaseRestore, ACopyThatCantTakeTheDatabasesPlaceLeavesTheRecordsForTheNextStart) {
    TestProgramFolder folder;
    income("工资");
    QTemporaryDir elsewhere;
    const QString backup = elsewhere.filePath(u("家庭.dat"));
    BackUpDatabaseFile(folder.path(), backup, {});
    income("奖金");
    const QByteArray database = FileBytes(folder.databasePath());

    DatabaseRestore restore(folder.path(), backup);
    restore.copy({});
    restore.check();
    const QStringList copies = QDir(folder.path()).entryList({u(".qsb.dll.*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(copies.size(), 1);
    ASSERT_TRUE(QFile::remove(folder.file(copies[0])));
    try {
        restore.putInPlace();
        ADD_FAILURE() << "a copy that is gone took the database's place";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(u("数据没有还原，原来的记录保持原样")))
            << error.message().toStdString();
    }
    EXPECT_EQ(FileBytes(folder.databasePath()), database);
    EXPECT_EQ(TableText(u("收入表")).size(), 2);
    EXPECT_EQ(namesIn(folder.path()), (QStringList{u("qsb.dll"), u("systempoint.dll")}));

    // The next start opens the same file and finds every record.
    SetDatabaseHeaderClosed();
    Connection::closeAll();
    SetDatabaseHeaderOpen();
    EXPECT_EQ(TableText(u("收入表")).size(), 2);
}

// "qsb.dll" a link in a loop of links reaches no file: a restore replaces none of them.
TEST(DatabaseRestore, ADatabaseFileThatIsALoopOfLinksIsLeftAsItIs) {
    TestProgramFolder folder;
    QTemporaryDir elsewhere;
    const QString backup = elsewhere.filePath(u("家庭.dat"));
    BackUpDatabaseFile(folder.path(), backup, {});
    SetDatabaseHeaderClosed();
    Connection::closeAll();
    const QString other = elsewhere.filePath(u("账簿.db"));
    ASSERT_TRUE(QFile::remove(folder.databasePath()));
    ASSERT_TRUE(QFile::link(other, folder.databasePath()));
    ASSERT_TRUE(QFile::link(folder.databasePath(), other));
    try {
        RestoreDatabaseFile(folder.path(), backup, {});
        ADD_FAILURE() << "a loop of links took the restored records";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(u("首尾相连"))) << error.message().toStdString();
    }
    EXPECT_EQ(QFileInfo(folder.databasePath()).symLinkTarget(), other);
    EXPECT_EQ(QFileInfo(other).symLinkTarget(), folder.databasePath());
    // Links that lead nowhere are listed too.
    const auto everything = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    };
    EXPECT_EQ(everything(folder.path()), (QStringList{u("qsb.dll"), u("systempoint.dll")}));
    EXPECT_EQ(everything(elsewhere.path()), (QStringList{u("家庭.dat"), u("账簿.db")}));
}

// SQLite would keep a write-ahead log beside "qsb.dll" for a file in that mode, and a crash could leave it
// there for the next file: the copy is in the rollback-journal mode before it takes the place.
TEST(DatabaseRestore, TheCheckedCopyUsesTheRollbackJournalBeforeItTakesThePlace) {
    TestProgramFolder folder;
    income("工资");
    QTemporaryDir elsewhere;
    const QString backup = elsewhere.filePath(u("家庭.dat"));
    BackUpDatabaseFile(folder.path(), backup, {});
    execute(backup, u("pragma journal_mode = wal"));
    ASSERT_EQ(FileBytes(backup)[18], 2);

    DatabaseRestore restore(folder.path(), backup);
    restore.copy({});
    restore.check();
    const QStringList copies = QDir(folder.path()).entryList({u(".qsb.dll.*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(copies.size(), 1);
    const QByteArray copy = FileBytes(folder.file(copies[0]));
    EXPECT_EQ(copy[18], 1);
    EXPECT_EQ(copy[19], 1);
    restore.putInPlace();
    EXPECT_EQ(namesIn(folder.path()), (QStringList{u("qsb.dll"), u("systempoint.dll")}));
}
