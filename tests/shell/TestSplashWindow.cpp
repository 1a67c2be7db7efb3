/*
 * Tests the start-up window and the single-instance guard. SplashWindow is driven through
 * TickSplash or its own Timer1. On the second tick it calls the injected loader once, hides
 * itself, shows the returned window and is then deleted through a deferred delete. A null window
 * ends the application with exit code 0. SingleInstance keeps a lock file per resolved program
 * folder, which refuses other holders until it is released or judged stale by the process id and
 * age it records. RefuseSecondInstance turns each outcome into at most one scripted message.
 */
#include "shell/SingleInstance.h"
#include "shell/SplashWindow.h"
#include "support/PermissionsEnforced.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A sign-in window the way the real loader hands it over: loaded, not shown.
struct SignInLoader {
    // The test owns the window; the loader only hands out its pointer.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    int loads = 0;
    QPointer<SplashWindow> splash;
    bool splashVisibleWhileLoading = false;
    bool timerRunningWhileLoading = false;
    bool tickDuringLoading = false;

    std::function<QWidget*()> loader() {
        // Captures this, so the SignInLoader must outlive every tick of the splash it feeds. While
        // loading, it records whether the splash is still visible with Timer1 running. It can fire
        // one extra TickSplash from inside the load, to check that a tick arriving then does not
        // load a second time.
        return [this]() -> QWidget* {
            ++loads;
            splashVisibleWhileLoading = splash && splash->isVisible();
            timerRunningWhileLoading = splash && splash->Timer1->isActive();
            if (tickDuringLoading && splash) {
                tickDuringLoading = false;
                splash->TickSplash();
            }
            return window.get();
        };
    }
};

// Stores the splash before show, so that the loader can inspect it while loading.
SplashWindow* showSplash(SignInLoader& signIn) {
    auto* splash = new SplashWindow(signIn.loader());
    signIn.splash = splash;
    splash->show();
    return splash;
}

// Runs pending deleteLater calls now, so that a QPointer to an unloaded splash turns null.
void deleteUnloadedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Paints the frame over a white RGB32 page of the same size, so that transparent pixels compare as
// white against the grabbed window.
QImage onWhitePage(const QImage& picture) {
    QImage page(picture.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, picture);
    return page;
}

} // namespace

// addArtwork puts the start picture in the folder. The window must be a frameless splash of
// 471×238, centred on its screen, with a running one-second Timer1 and a running animation of more
// than one frame. The grab must equal the current frame on white, so nothing else is drawn.
TEST(SplashWindow, ShowsOnlyTheAnimatedStartPictureBorderlessInTheMiddleOfTheScreen) {
    TestProgramFolder folder;
    folder.addArtwork();
    SignInLoader signIn;
    std::unique_ptr<SplashWindow> splash(showSplash(signIn));

    EXPECT_EQ(splash->size(), QSize(471, 238));
    EXPECT_EQ(splash->windowType(), Qt::SplashScreen);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash->geometry().center(), splash->screen()->geometry().center());
    EXPECT_EQ(splash->Timer1->interval(), 1000);
    EXPECT_TRUE(splash->Timer1->isActive());

    QMovie* movie = splash->Web1->movie();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->state(), QMovie::Running);
    EXPECT_GT(movie->frameCount(), 1);

    // Every pixel of the window is the picture's, from its corner: no border, margin or scroll bar.
    const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, onWhitePage(movie->currentImage()));
    render(*splash, QStringLiteral("splash.png"));
}

// The first tick neither loads nor hides anything. The second loads once while the splash is still
// visible and its timer still active, then stops the timer, hides the splash and shows the sign-in
// window. With an extra tick fired during the load, SplashTickCount reaches 3 yet loads stays 1.
TEST(SplashWindow, TheSecondTickLoadsTheSignInWindowOnceThenUnloadsItselfAndShowsIt) {
    for (const bool tickDuringLoading : {false, true}) {
        SCOPED_TRACE(tickDuringLoading ? "a tick arrives while loading" : "plain");
        TestProgramFolder folder;
        SignInLoader signIn;
        signIn.tickDuringLoading = tickDuringLoading;
        QPointer<SplashWindow> splash = showSplash(signIn);

        splash->TickSplash();
        EXPECT_EQ(signIn.loads, 0);
        EXPECT_TRUE(splash->isVisible());
        EXPECT_TRUE(splash->Timer1->isActive());
        EXPECT_FALSE(signIn.window->isVisible());

        splash->TickSplash();
        EXPECT_EQ(signIn.loads, 1);
        EXPECT_EQ(splash->SplashTickCount(), tickDuringLoading ? 3 : 2);
        EXPECT_TRUE(signIn.splashVisibleWhileLoading);
        EXPECT_TRUE(signIn.timerRunningWhileLoading);
        EXPECT_FALSE(splash->Timer1->isActive());
        EXPECT_FALSE(splash->isVisible());
        EXPECT_TRUE(signIn.window->isVisible());

        deleteUnloadedWindows();
        EXPECT_TRUE(splash.isNull());
    }
}

// The 2000 ms waits bound how long each step may take before the test fails instead of hanging.
TEST(SplashWindow, ItsOwnTimerDrivesTheHandOver) {
    TestProgramFolder folder;
    SignInLoader signIn;
    QPointer<SplashWindow> splash = showSplash(signIn);
    // The real second is not what is under test; the wiring from tick to hand-over is.
    splash->Timer1->setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return signIn.window->isVisible(); }, 2000));
    EXPECT_EQ(signIn.loads, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 2000));
}

// A missing, non-picture or empty start.gif must leave the window plain white. The first 300 bytes
// of the real picture need not be blank. In every case Timer1 runs and two ticks still hand over
// to the sign-in window.
TEST(SplashWindow, APictureThatCannotBeShownLeavesTheWindowBlankAndStartUpGoesOn) {
    struct Case {
        const char* name;
        QByteArray content; // null: no file
        bool blank;
    };
    // Only the first 300 bytes of the real picture are read, to make the truncated case.
    QFile artwork(QDir(QStringLiteral(SUIYING_ARTWORK_DIR)).filePath(QStringLiteral("start.gif")));
    ASSERT_TRUE(artwork.open(QIODevice::ReadOnly));
    const QByteArray truncated = artwork.read(300);
    const Case cases[] = {
        {"missing", QByteArray(), true},
        {"not a picture", QByteArray("<html>no picture here</html>"), true},
        {"empty", QByteArray(""), true},
        {"cut short", truncated, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        // A null content means no file is written; QByteArray("") is not null, so the empty case
        // writes a zero-length file.
        if (!c.content.isNull()) {
            QFile gif(folder.file(QStringLiteral("start.gif")));
            ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
            gif.write(c.content);
        }
        SignInLoader signIn;
        QPointer<SplashWindow> splash = showSplash(signIn);
        if (c.blank) {
            QImage white(splash->size(), QImage::Format_RGB32);
            white.fill(Qt::white);
            EXPECT_EQ(splash->grab().toImage().convertToFormat(QImage::Format_RGB32), white);
        }
        EXPECT_TRUE(splash->Timer1->isActive());
        splash->TickSplash();
        splash->TickSplash();
        EXPECT_EQ(signIn.loads, 1);
        EXPECT_TRUE(signIn.window->isVisible());
        deleteUnloadedWindows();
    }
}

// The loader returns nullptr. The two ticks are queued with a zero delay so that they run inside
// exec. exec must return 0; if nothing ends the loop, the stuck timer exits with 7 after five
// seconds, so the test fails instead of hanging. The splash must be deleted afterwards.
TEST(SplashWindow, WhenTheSignInWindowFailsToLoadTheSplashGoesAndTheProgramEnds) {
    TestProgramFolder folder;
    QPointer<SplashWindow> splash = new SplashWindow([] { return nullptr; });
    splash->show();
    QTimer::singleShot(0, splash, [splash] {
        splash->TickSplash();
        splash->TickSplash();
    });
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    stuck.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    deleteUnloadedWindows();
    EXPECT_TRUE(splash.isNull());
}

namespace {

constexpr auto Held = SingleInstance::Outcome::Held;
constexpr auto HeldByAnother = SingleInstance::Outcome::HeldByAnother;
constexpr auto Unavailable = SingleInstance::Outcome::Unavailable;

// The content of a lock file as the program itself writes it, naming this test process.
QByteArray ownLockContent() {
    // Taken in a throwaway folder, so that the file holds exactly what acquire writes for this
    // process.
    QTemporaryDir elsewhere;
    SingleInstance taken(elsewhere.path());
    EXPECT_EQ(taken.acquire(), Held);
    QFile file(taken.lockFilePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Forks a child that exits at once and reaps it with waitpid, returning the id of a process that
// has ended.
qint64 deadProcessId() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

} // namespace

// Runs once with the real XDG_RUNTIME_DIR and once with another one. Asking again while holding
// returns Held. Another instance for the same folder, whether reached by the same path, by a "../"
// spelling or through a symlink, gets HeldByAnother, while a different folder gets Held. Once the
// holder is destroyed, the refused instance can acquire.
TEST(SingleInstance, ASecondStartOfTheSameProgramFolderIsRefusedWhileTheFirstRuns) {
    QTemporaryDir programs;
    const QString first = programs.filePath(QStringLiteral("first"));
    const QString second = programs.filePath(QStringLiteral("second"));
    QDir().mkpath(first);
    QDir().mkpath(second);
    const QString linkToFirst = programs.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(first, linkToFirst));
    // Another account, or another session of the same one, starts with a runtime folder of its own.
    QTemporaryDir otherRuntime;
    const QByteArray ownRuntime = qgetenv("XDG_RUNTIME_DIR");
    for (const QByteArray& runtime : {ownRuntime, QFile::encodeName(otherRuntime.path())}) {
        SCOPED_TRACE(runtime.toStdString());
        auto running = std::make_unique<SingleInstance>(first);
        ASSERT_EQ(running->acquire(), Held);
        EXPECT_EQ(running->acquire(), Held); // asking again while holding it

        qputenv("XDG_RUNTIME_DIR", runtime);
        SingleInstance again(first);
        EXPECT_EQ(again.acquire(), HeldByAnother);
        EXPECT_FALSE(again.held());
        SingleInstance sameFolderOtherSpelling(first + QStringLiteral("/../first/"));
        EXPECT_EQ(sameFolderOtherSpelling.acquire(), HeldByAnother);
        SingleInstance throughALink(linkToFirst);
        EXPECT_EQ(throughALink.acquire(), HeldByAnother);
        SingleInstance otherInstall(second);
        EXPECT_EQ(otherInstall.acquire(), Held);
        // Restored before the holder is destroyed, so that the next loop round starts from the
        // real runtime folder.
        qputenv("XDG_RUNTIME_DIR", ownRuntime);

        running.reset();
        EXPECT_EQ(again.acquire(), Held);
        EXPECT_TRUE(again.held());
    }
}

// The dead lock is the live content with everything before its first newline replaced by an ended
// process's id. A lock blocks only when it names a living process, or when it is empty and written
// just now. An empty lock a minute old, garbage, or a dead process's lock is taken over.
TEST(SingleInstance, ALockLeftBehindBlocksOnlyWhileItsProgramLives) {
    QTemporaryDir programFolder;
    const QByteArray live = ownLockContent();
    QByteArray dead = live;
    dead.replace(0, live.indexOf('\n'), QByteArray::number(deadProcessId()));
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-60);
    const QDateTime justNow = QDateTime::currentDateTime();
    struct Case {
        const char* name;
        QByteArray content;
        QDateTime written;
        bool starts;
    };
    const Case cases[] = {
        {"a running program's", live, longAgo, false},
        {"a program that died", dead, justNow, true},
        {"a program that died before writing its lock", QByteArray(), longAgo, true},
        {"garbage", QByteArray("\x01\x02 not a lock"), longAgo, true},
        // A program starting right now may not yet have written it.
        {"a program starting right now", QByteArray(), justNow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SingleInstance instance(programFolder.path());
        QFile left(instance.lockFilePath());
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(c.content);
        left.flush(); // so that writing it doesn't stamp it afresh
        left.setFileTime(c.written, QFileDevice::FileModificationTime);
        left.close();

        // A blocked instance must also report held() as false.
        EXPECT_EQ(instance.acquire(), c.starts ? Held : HeldByAnother);
        EXPECT_EQ(instance.held(), c.starts);
        // Removes the lock that blocked, so the next case starts without it; a taken lock goes
        // with instance at the end of the round.
        if (!c.starts) QFile::remove(instance.lockFilePath());
    }
}

// The first RefuseSecondInstance holds the lock and shows nothing. The second shows exactly one
// plain message with the default title and no icon. It adds no top-level window and leaves the
// database bytes unchanged.
TEST(SingleInstance, ASecondStartOnlySaysSoAndShowsNoWindowNorTouchesTheDatabase) {
    TestProgramFolder folder;
    QFile database(folder.databasePath());
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    const QByteArray before = database.readAll();
    database.close();
    const int windows = QApplication::topLevelWidgets().size();
    ScriptedMessages messages;

    SingleInstance first(folder.path());
    EXPECT_EQ(RefuseSecondInstance(first), Held);
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(messages.shown().empty());

    SingleInstance second(folder.path());
    EXPECT_EQ(RefuseSecondInstance(second), HeldByAnother);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].kind, ScriptedMessages::Kind::Message);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("程序已经运行！"));
    EXPECT_EQ(messages.shown()[0].title, MessageService::DefaultTitle);
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::None);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    EXPECT_EQ(database.readAll(), before);
}

// With the program folder write-protected, and permissions enforced even for root,
// RefuseSecondInstance returns Unavailable with one message naming the folder, and a later acquire
// stays Unavailable. After the protection is lifted, no window has been added, the folder holds
// two files, hidden ones included, and the database bytes are unchanged.
TEST(SingleInstance, AStartThatCanMakeNoLockSaysSoNamingTheFolderAndEndsTouchingNoFile) {
    TestProgramFolder folder;
    QFile database(folder.databasePath());
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    const QByteArray before = database.readAll();
    database.close();
    const int windows = QApplication::topLevelWidgets().size();
    ScriptedMessages messages;
    {
        // A program folder this user may not write, also when the tests run as root.
        PermissionsEnforced enforced;
        WriteProtected readOnly(folder.path());
        SingleInstance instance(folder.path());
        EXPECT_EQ(RefuseSecondInstance(instance), Unavailable);
        EXPECT_FALSE(instance.held());
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].kind, ScriptedMessages::Kind::Message);
        EXPECT_EQ(messages.shown()[0].text,
                  QStringLiteral("无法在文件夹“%1”中建立锁文件，不能确保只运行一份程序，程序将退出。")
                      .arg(folder.path()));
        EXPECT_EQ(messages.shown()[0].title, MessageService::DefaultTitle);
        // Asking again gives the same answer: the start is never let through unguarded.
        EXPECT_EQ(instance.acquire(), Unavailable);
    }

    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    // Counts hidden files as well, so a lock file left behind would raise the count.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    EXPECT_EQ(database.readAll(), before);
}
