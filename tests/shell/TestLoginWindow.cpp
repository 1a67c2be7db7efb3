/*
 * Checks the sign-in window's layout, loading, sign-in, remembering and closing, and how it
 * handles database files that are damaged, missing, foreign or held, with GoogleTest cases driven
 * by QTest events. Most cases build a TestProgramFolder with its artwork and capture every message
 * box in ScriptedMessages, so the texts told can be compared. They open a LoginWindow over
 * FakeMainWindow through OpenLoginWindow, which records what the window asks of the main window.
 * Cases about the whole start use RealStart instead, where a SplashWindow's ticks build a real
 * MainWindow and the sign-in window over it. Files are spoiled on disk before a window is built,
 * and each outcome is read back from the message texts, the recorded calls and the files' bytes.
 */
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/HeaderGuard.h"
#include "data/PasswordHash.h"
#include "data/ProgramFolder.h"
#include "data/ProtectedPassword.h"
#include "data/Recordset.h"
#include "desktop/ChartRecords.h"
#include "desktop/DesktopPage.h"
#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "platform/QtMessageBackend.h"
#include "platform/Twips.h"
#include "services/OpenDataConnection.h"
#include "shell/LoginWindow.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowHandle.h"
#include "shell/SplashWindow.h"
#include "support/FileFaults.h"
#include "support/LongPaste.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

namespace {

// The header bytes that headerBytes reads from a database file once the sign-in window has marked
// it open. Tests compare against them when the main window loads and after both windows close.
const QByteArray OpenHeader("QL");

// A main window that records what the sign-in window asks of it, and how the database header stood
// when it was asked to load.
class FakeMainWindow : public MainWindowHandle {
public:
    explicit FakeMainWindow(const QString& databasePath) : databasePath_(databasePath) {}
    // The header is read at the moment of the call, so a test can tell whether the file was
    // already marked open before the main window was asked to load.
    void LoadHidden(FaultReport&, bool readDatabase) override {
        calls << QStringLiteral("LoadHidden");
        headerWhenLoaded = headerBytes(databasePath_);
        databaseReadAtLoad = readDatabase;
    }
    void ShowSignedIn() override { calls << QStringLiteral("ShowSignedIn"); }
    void Unload() override { calls << QStringLiteral("Unload"); }

    // Every request in the order it arrived. Tests compare the whole list, so a request made twice
    // or out of order fails them as surely as a missing one.
    QStringList calls;
    QByteArray headerWhenLoaded;
    bool databaseReadAtLoad = false;

private:
    QString databasePath_;
};

// The name and password are bound as query parameters, while the table name is quoted into the
// text. A null QVariant stores a NULL password, which the member without a password needs.
void insertRow(const QString& path, const QString& table, const QVariant& name, const QVariant& password) {
    Connection::of(path).execute(
        QStringLiteral("insert into \"%1\" (用户名, 用户密码) values (?, ?)").arg(table), {name, password});
}

struct StoredRow {
    QString name;
    QVariant password;
};
// The names and passwords of a table of the program folder's file of that name.
std::vector<StoredRow> storedRows(const QString& fileName, const QString& table) {
    // Opens the named file of the program folder through OpenDataConnection, reads the whole table
    // and walks it to its end. An empty table gives an empty vector, which is how tests see that
    // nothing was remembered.
    DataControl control;
    OpenDataConnection(control, fileName);
    control.setRecordSource(table);
    control.Refresh();
    std::vector<StoredRow> rows;
    for (Recordset& rs = control.Recordset(); !rs.IsEOF(); rs.MoveNext())
        rows.push_back({rs.Value(QStringLiteral("用户名")).toString(), rs.Value(QStringLiteral("用户密码"))});
    return rows;
}
// The remembered logins, kept in the login table of the database file; every failed sign-in must
// leave this empty.
std::vector<StoredRow> rememberedRows() {
    return storedRows(DatabaseFileName, QStringLiteral("登录表"));
}

// The sign-in window as the splash leaves it: loaded, then shown. It deletes itself when unloaded.
class OpenLoginWindow {
public:
    // Loads before showing, the order the splash uses. It then waits until the window is exposed,
    // so that synthetic mouse events land on controls at their laid-out places.
    explicit OpenLoginWindow(const TestProgramFolder& folder)
        : main(folder.databasePath()), window(new LoginWindow(main)) {
        window->LoadLoginWindow();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // The window may already have deleted itself. The guarded pointer is then null, and deleting
    // null does nothing.
    ~OpenLoginWindow() { delete window.data(); }

    // The window's self-deletion is posted rather than done at once, so pending deferred deletions
    // are run first. Only then does the guarded pointer turn null for a window that has gone.
    bool unloaded() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }
    // Where a control lies in the window, a few pixels in from its top-left corner, so that a click on a
    // picture does not land on the caption lying over its middle.
    QPoint near(QWidget* control, QPoint offset = {3, 3}) const { return control->mapTo(window, offset); }
    // The control's centre in window coordinates. It suits targets such as a caption lying over a
    // picture, where the middle is what should be hit.
    QPoint centre(QWidget* control) const { return control->mapTo(window, control->rect().center()); }
    // Clicks through the window's native handle at window coordinates, so Qt picks the control
    // under the point as it would for a real click. This is why near and centre first map points
    // into the window.
    void click(QPoint at) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at); }
    void move(QPoint at) { QTest::mouseMove(window->windowHandle(), at); }
    // Each character goes to the box as its own key press carrying only text. It is sent straight
    // to the box, so no keyboard focus is needed, and it passes through the box's own key
    // handling, which is what makes the password box echo it.
    void typeInto(QWidget* box, const QString& text) {
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(box, &press);
        }
    }
    // Both boxes are emptied first, so text that a remembered login filled in at loading is
    // replaced rather than added to.
    void enterLogin(const QString& name, const QString& password) {
        window->Combo1->setEditText(QString());
        typeInto(window->Combo1->lineEdit(), name);
        window->Text1->clear();
        typeInto(window->Text1, password);
    }

    // Declared before the window, so it exists when the window's constructor takes a reference to
    // it. The destructor body deletes the window before this member goes.
    FakeMainWindow main;
    QPointer<LoginWindow> window;
};

// Counts the requests to end the program that reach its event loop, and keeps them from ending the
// test run.
class QuitRequests : public QObject {
public:
    // Filters every event of the application from construction until destruction.
    QuitRequests() { qApp->installEventFilter(this); }
    ~QuitRequests() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    // Only Quit events sent to the application object are counted. Returning true consumes them,
    // so the test's event loop keeps running and the count shows whether any request was made.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp || event->type() != QEvent::Quit) return false;
        ++count;
        return true;
    }
};

// The real dialogs in place of the script, for the life of the object.
class RealMessageBoxes {
public:
    // Keeps whichever backend was set before, so the destructor can put it back. While the object
    // lives, MessageService shows real modal dialogs.
    RealMessageBoxes() : scripted_(MessageService::Backend()) { MessageService::SetBackend(&real_); }
    ~RealMessageBoxes() { MessageService::SetBackend(scripted_); }

private:
    MessageBackend* scripted_;
    QtMessageBackend real_;
};

} // namespace

TEST(LoginWindow, StandsBorderlessInTheCentreWithEveryControlAtItsPlace) {
    TestProgramFolder folder;
    folder.addArtwork();
    ScriptedMessages messages;
    OpenLoginWindow open(folder);
    LoginWindow& window = *open.window;

    // At 15 twips to a pixel, the size works out to 6390 / 15 = 426 by 3405 / 15 = 227 pixels.
    EXPECT_EQ(window.size(), QSize(426, 227)); // 6390 x 3405 twips
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.windowType(), Qt::Tool);
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    // Two pixels of slack, because an odd size such as the height of 227 has no whole-pixel centre
    // and centring rounds it.
    EXPECT_LE((window.frameGeometry().center() - screenCentre).manhattanLength(), 2);
    EXPECT_TRUE(window.hasFace());

    struct Place {
        const char* name;
        QWidget* control;
        QRect twips;
        QString caption;
    };
    // Each place is given in twips and compared through TwipsGeometry, so pixel rounding plays no
    // part. The caption field is read only for caption labels and stays empty for the other
    // controls.
    const Place places[] = {
        {"Label5", window.Label5, {420, 330, 1125, 285}, QStringLiteral("用户验证")},
        {"Label6", window.Label6, {420, 600, 1935, 225}, QStringLiteral("user validation")},
        {"Label3", window.Label3, {450, 1140, 825, 225}, QStringLiteral("用户名：")},
        {"Combo1", window.Combo1, {510, 1470, 2505, 300}, {}},
        {"Label4", window.Label4, {450, 1920, 945, 255}, QStringLiteral("用户密码：")},
        {"Text1", window.Text1, {510, 2160, 2475, 315}, {}},
        {"Check1", window.Check1, {630, 2580, 195, 195}, {}},
        {"Label2", window.Label2, {990, 2610, 1575, 225}, QStringLiteral("记住用户名和密码")},
        {"Image1", window.Image1, {3690, 2130, 870, 375}, {}},
        {"Label1", window.Label1, {3900, 2220, 435, 195}, QStringLiteral("确定")},
        {"Image3", window.Image3, {5850, 180, 405, 345}, {}},
    };
    // SCOPED_TRACE puts the control's name into any failure below, since every control is checked
    // in this one loop.
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(TwipsGeometry(place.control), place.twips);
        EXPECT_TRUE(place.control->isVisible());
        if (auto* label = qobject_cast<CaptionLabel*>(place.control)) {
            EXPECT_EQ(label->text(), place.caption);
            // The caption's lines, one em apart, fit its height.
            EXPECT_LE(QFontInfo(label->font()).pixelSize(), label->height());
            // An advance no wider than the label means the caption fits on one line without being
            // cut.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        }
    }
    const QFont heading = window.Label5->font();
    EXPECT_EQ(heading.pointSizeF(), 12);
    EXPECT_TRUE(heading.bold());
    EXPECT_EQ(heading.family(), window.Label3->font().family());
    EXPECT_FALSE(window.Label3->font().bold());
    EXPECT_TRUE(window.Label1->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(window.Check1->text().isEmpty());
    // The check box shows no text of its own, so only its indicator matters. The style is asked
    // for the indicator's rectangle, and it must lie wholly inside the 195 by 195 twip box.
    QStyleOptionButton square;
    square.initFrom(window.Check1);
    EXPECT_TRUE(window.Check1->rect().contains(
        window.Check1->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &square, window.Check1)));
    EXPECT_TRUE(window.Combo1->isEditable());
    EXPECT_FALSE(window.Image3->hasFace());

    // Five characters, two Chinese and three Latin, echo as five asterisks: the mask counts
    // characters whatever their script.
    open.typeInto(window.Text1, QStringLiteral("密码abc"));
    EXPECT_EQ(window.Text1->displayText(), QStringLiteral("*****"));
    window.Combo1->setEditText(TestProgramFolder::MemberName);
    window.Check1->setChecked(true);
    // The rendered picture is written for a person to look at. The message check after it shows
    // that drawing the window found all its artwork.
    render(window, QStringLiteral("login-window.png"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
}

TEST(LoginWindow, LoadingMarksTheFileOpenFirstLoadsTheMainWindowHiddenAndFillsTheBoxes) {
    TestProgramFolder folder;
    folder.addArtwork();
    ScriptedMessages messages;
    // Two members and one remembered login are added, the login's password stored in its protected
    // form. The header is then set to closed, so the header seen at LoadHidden can read as open
    // only if loading marked it.
    insertRow(folder.databasePath(), QStringLiteral("成员表"), QStringLiteral("张三"), QStringLiteral("a"));
    insertRow(folder.databasePath(), QStringLiteral("成员表"), TestProgramFolder::MemberName,
              QStringLiteral("b"));
    insertRow(folder.databasePath(), QStringLiteral("登录表"), QStringLiteral("张三"),
              MakeProtectedPasswordText(QStringLiteral("记住的")));
    DatabaseHeaderGuard::SetDatabaseHeaderClosed(folder.databasePath());

    FakeMainWindow main(folder.databasePath());
    QPointer<LoginWindow> window = new LoginWindow(main);
    window->LoadLoginWindow();
    // Loading asks the main window for nothing but its hidden load. It leaves the sign-in window
    // itself hidden until the splash shows it.
    EXPECT_EQ(main.calls, QStringList{QStringLiteral("LoadHidden")});
    EXPECT_EQ(main.headerWhenLoaded, OpenHeader);
    EXPECT_TRUE(main.databaseReadAtLoad);
    EXPECT_FALSE(window->isVisible());

    QStringList listed;
    for (int i = 0; i < window->Combo1->count(); ++i)
        listed << window->Combo1->itemText(i);
    // The list follows the member table's row order and keeps a repeated name. The folder's own
    // member comes first, then the two rows inserted above, so the member's name appears twice.
    EXPECT_EQ(listed, (QStringList{TestProgramFolder::MemberName, QStringLiteral("张三"),
                                   TestProgramFolder::MemberName}));
    // The remembered login fills the name box, unprotects its password into the password box and
    // ticks the remember box.
    EXPECT_EQ(window->Combo1->currentText(), QStringLiteral("张三"));
    EXPECT_EQ(window->Text1->text(), QStringLiteral("记住的"));
    EXPECT_TRUE(window->Check1->isChecked());
    // The OK picture starts with its resting face, which later cases expect to change after a
    // failed sign-in.
    EXPECT_EQ(window->Image1->faceName(), QStringLiteral("dq.dll"));
    EXPECT_TRUE(window->Image1->hasFace());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    delete window.data();
}

TEST(LoginWindow, TheUserBoxHasTheFocusAndTabGoesOnToThePasswordAndRememberBoxes) {
    TestProgramFolder folder;
    folder.addArtwork();
    ScriptedMessages messages;
    OpenLoginWindow open(folder);
    LoginWindow& window = *open.window;
    // Focus means something only in the active window, so the test waits for activation before
    // reading it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // An empty user box after loading: the names are only in its list.
    EXPECT_TRUE(window.Combo1->currentText().isEmpty());
    // One entry, the folder's own member, because this case inserts no others.
    EXPECT_EQ(window.Combo1->count(), 1);
    // The editable combo box may pass focus to its line edit, so focus on the box or on any child
    // of it counts.
    EXPECT_TRUE(window.Combo1->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == window.Combo1);
    // Tab moves from the name box to the password box, then to the remember box, and then wraps
    // back to the name box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.Text1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.Check1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(window.Combo1->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == window.Combo1);
}

// The name and password boxes hold whatever is pasted into them whole.
TEST(LoginWindow, TheBoxesHoldTextsBeyondTheToolkitsLimit) {
    TestProgramFolder folder;
    folder.addArtwork();
    ScriptedMessages messages;
    OpenLoginWindow open(folder);
    LoginWindow& window = *open.window;
    // The helper's count of boxes must come to two for this window.
    EXPECT_EQ(ExpectEveryBoxHoldsLongTexts(window), 2);
    // After the helper, each box is also pasted into directly and must keep every character of the
    // long text.
    const QString text = LongText();
    PasteInto(*window.Combo1->lineEdit(), text);
    EXPECT_EQ(window.Combo1->currentText().size(), text.size());
    PasteInto(*window.Text1, text);
    EXPECT_EQ(window.Text1->text().size(), text.size());
}

TEST(LoginWindow, ClickingOkSignsInOnlyWithTheRightPasswordAndOtherwiseKeepsTheWindowAsItWas) {
    // The wrong-password message, told once for each row of that name whose password does not
    // match.
    const QString wrong = QStringLiteral("密码错误。");
    struct Case {
        const char* what;
        QString name, password;
        // Click the OK picture itself, or the caption lying on it.
        bool onCaption;
        QStringList messages;
        bool signedIn;
        QString face;
    };
    // Worked through the two rows of 张三 set up below, one storing "aaa" plainly and one a hash of
    // "bbb". "bbb" fails against the first row and is told wrong once, then matches the second and
    // signs in. "ccc" fails both and is told twice. 李四's row has a NULL password, so that sign-in
    // fails without a message. A name carrying quote characters is looked up as a literal name,
    // matches no row and gets the unknown-login message.
    const Case cases[] = {
        {"the right password", TestProgramFolder::MemberName, QStringLiteral("secret"), false, {}, true, {}},
        {"the right password, clicking the caption",
         TestProgramFolder::MemberName,
         QStringLiteral("secret"),
         true,
         {},
         true,
         {}},
        {"the second namesake's password",
         QStringLiteral("张三"),
         QStringLiteral("bbb"),
         false,
         {wrong},
         true,
         {}},
        {"neither namesake's password",
         QStringLiteral("张三"),
         QStringLiteral("ccc"),
         true,
         {wrong, wrong},
         false,
         QStringLiteral("dh.dll")},
        {"a member without a password",
         QStringLiteral("李四"),
         QStringLiteral("x"),
         false,
         {},
         false,
         QStringLiteral("dh.dll")},
        {"a name no member has",
         QStringLiteral("无此人"),
         QStringLiteral("secret"),
         false,
         {QStringLiteral("登录信息错误。")},
         false,
         QStringLiteral("dh.dll")},
        {"a name made to widen the query",
         QStringLiteral("a' or '1'='1"),
         QStringLiteral("secret"),
         false,
         {QStringLiteral("登录信息错误。")},
         false,
         QStringLiteral("dh.dll")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh folder and a fresh message capture, so no case sees another's
        // rows or messages.
        TestProgramFolder folder;
        folder.addArtwork();
        ScriptedMessages messages;
        const QString path = folder.databasePath();
        insertRow(path, QStringLiteral("成员表"), QStringLiteral("张三"), QStringLiteral("aaa"));
        insertRow(path, QStringLiteral("成员表"), QStringLiteral("张三"),
                  MakePasswordHashText(QStringLiteral("bbb")));
        insertRow(path, QStringLiteral("成员表"), QStringLiteral("李四"), QVariant());
        OpenLoginWindow open(folder);
        open.enterLogin(c.name, c.password);
        // The click goes either to the caption's centre, which lies over the picture, or to a
        // point just inside the picture's corner, away from the caption.
        open.click(c.onCaption ? open.centre(open.window->Label1) : open.near(open.window->Image1));

        EXPECT_EQ(messages.texts(), c.messages);
        // Every box shown uses the service's default title.
        for (const auto& box : messages.shown())
            EXPECT_EQ(box.title, MessageService::DefaultTitle);
        if (c.signedIn) {
            EXPECT_TRUE(open.unloaded());
            EXPECT_EQ(open.main.calls,
                      (QStringList{QStringLiteral("LoadHidden"), QStringLiteral("ShowSignedIn")}));
            continue;
        }
        // Asserted rather than expected, since the lines below dereference the window.
        ASSERT_FALSE(open.unloaded());
        EXPECT_TRUE(open.window->isVisible());
        EXPECT_EQ(open.main.calls, QStringList{QStringLiteral("LoadHidden")});
        // A failed sign-in changes the OK picture's face, leaves both boxes as typed and writes no
        // remembered login.
        EXPECT_EQ(open.window->Image1->faceName(), c.face);
        EXPECT_EQ(open.window->Combo1->currentText(), c.name);
        EXPECT_EQ(open.window->Text1->text(), c.password);
        EXPECT_TRUE(rememberedRows().empty());
    }
}

// The hash is what a sign-in waits on: the member's stored hash is verified once, and that same hash
// goes into the current-user file; only a password stored plain by an older file is hashed afresh.
TEST(LoginWindow, ASignInRunsThePasswordHashOnceAndTheCurrentUserFileKeepsAHashOfThePassword) {
    struct Case {
        const char* what;
        QString name;
        // As the member's row stores it; empty: hashed here.
        QString stored;
    };
    const Case cases[] = {
        {"a hashed password", QStringLiteral("张三"), QString()},
        {"a plain password of an older file", QStringLiteral("王五"), QStringLiteral("pw")},
    };
    // Both settings of the remember box are tried, since remembering must add no hashing of its
    // own.
    for (const bool remember : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(remember ? "remembered" : "forgotten");
            TestProgramFolder folder;
            folder.addArtwork();
            ScriptedMessages messages;
            // An empty stored field in the case table means the member's row gets a hash of "pw"
            // made here.
            const QString stored = c.stored.isEmpty() ? MakePasswordHashText(QStringLiteral("pw")) : c.stored;
            insertRow(folder.databasePath(), QStringLiteral("成员表"), c.name, stored);
            OpenLoginWindow open(folder);
            open.enterLogin(c.name, QStringLiteral("pw"));
            open.window->Check1->setChecked(remember);
            // PasswordHashRuns counts every hash computed; over one click the difference must be
            // exactly one.
            const quint64 runsBefore = PasswordHashRuns();
            open.click(open.near(open.window->Image1));
            EXPECT_EQ(PasswordHashRuns() - runsBefore, 1u);
            // Asserted, because the stored rows are read only after the window has gone.
            ASSERT_TRUE(open.unloaded());
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();

            // The current-user file must hold exactly one row, for the member who signed in.
            const auto user = storedRows(CurrentUserFileName, QStringLiteral("用户信息"));
            ASSERT_EQ(user.size(), 1u);
            EXPECT_EQ(user[0].name, c.name);
            const QString kept = user[0].password.toString();
            EXPECT_TRUE(IsPasswordHashText(kept)) << kept.toStdString();
            EXPECT_TRUE(PasswordMatches(QStringLiteral("pw"), kept));
            // Where the member's row already held a hash, that very text is what the current-user
            // file keeps. The plain case only has to hold some hash that matches "pw".
            if (c.stored.isEmpty()) {
                EXPECT_EQ(kept, stored);
            }
        }
}

TEST(LoginWindow, AnEmptyPasswordIsRefusedWithOneMessageBeforeAnythingElse) {
    TestProgramFolder folder;
    folder.addArtwork();
    ScriptedMessages messages;
    OpenLoginWindow open(folder);
    // Had the name been looked up, the missing file would have been reported.
    Connection::closeAll();
    // The file is removed after loading, so only a lookup made by the click could meet its
    // absence.
    QFile::remove(folder.databasePath());
    open.enterLogin(QStringLiteral("无此人"), QString());
    open.click(open.near(open.window->Image1));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("密码不能为空。")});
    // The resting face stays, unlike after the failed lookups of the earlier cases, which change
    // it.
    EXPECT_EQ(open.window->Image1->faceName(), QStringLiteral("dq.dll"));
    EXPECT_FALSE(open.unloaded());
}

TEST(LoginWindow, TheRememberBoxDecidesWhatTheNextStartFillsIn) {
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "ticked" : "unticked");
        TestProgramFolder folder;
        folder.addArtwork();
        ScriptedMessages messages;
        // Remembered from an earlier start, so that forgetting has something to remove.
        insertRow(folder.databasePath(), QStringLiteral("登录表"), QStringLiteral("张三"),
                  QStringLiteral("old"));
        {
            OpenLoginWindow open(folder);
            // The earlier row makes loading tick the box.
            ASSERT_TRUE(open.window->Check1->isChecked());
            // The caption of the remember box toggles it, as the box itself does.
            open.click(open.centre(open.window->Label2));
            EXPECT_FALSE(open.window->Check1->isChecked());
            // The box is ticked again through the box itself only when the case remembers, so both
            // the caption and the box are used to change its state.
            if (remember) open.click(open.centre(open.window->Check1));
            EXPECT_EQ(open.window->Check1->isChecked(), remember);
            open.enterLogin(TestProgramFolder::MemberName, QStringLiteral("secret"));
            open.click(open.near(open.window->Image1));
            ASSERT_TRUE(open.unloaded());
        }
        const auto rows = rememberedRows();
        // One row whether or not there was an earlier row. Remembering replaces the earlier login
        // of 张三, and forgetting removes it.
        ASSERT_EQ(rows.size(), remember ? 1u : 0u);
        if (remember) {
            EXPECT_EQ(rows[0].name, TestProgramFolder::MemberName);
            // The stored password is not the text that was typed.
            EXPECT_NE(rows[0].password.toString(), QStringLiteral("secret"));
        }

        // A second window over the same folder, as at the next start. It either fills in the
        // remembered name and the password in the clear again and ticks the box, or leaves all
        // three empty.
        OpenLoginWindow next(folder);
        EXPECT_EQ(next.window->Combo1->currentText(), remember ? TestProgramFolder::MemberName : QString());
        EXPECT_EQ(next.window->Text1->text(), remember ? QStringLiteral("secret") : QString());
        EXPECT_EQ(next.window->Check1->isChecked(), remember);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    }
}

TEST(LoginWindow, EnterNeverSignsInAndInThePasswordBoxTogglesTheRememberBox) {
    TestProgramFolder folder;
    folder.addArtwork();
    ScriptedMessages messages;
    OpenLoginWindow open(folder);
    LoginWindow& window = *open.window;
    open.enterLogin(TestProgramFolder::MemberName, QStringLiteral("secret"));

    // The remember box starts unticked, since this folder remembers nothing. Return ticks it,
    // keypad Enter unticks it again, and an ordinary key is typed into the box without touching
    // it.
    QTest::keyClick(window.Text1, Qt::Key_Return);
    EXPECT_TRUE(window.Check1->isChecked());
    QTest::keyClick(window.Text1, Qt::Key_Enter);
    EXPECT_FALSE(window.Check1->isChecked());
    QTest::keyClick(window.Text1, Qt::Key_A);
    EXPECT_FALSE(window.Check1->isChecked());
    EXPECT_EQ(window.Text1->text(), QStringLiteral("secreta"));

    // A name the list does not hold yet.
    window.Combo1->setEditText(QStringLiteral("新成员"));
    // Return in the name box and on the remember box signs no one in, and asks the main window for
    // nothing past its hidden load.
    QTest::keyClick(window.Combo1->lineEdit(), Qt::Key_Return);
    QTest::keyClick(window.Check1, Qt::Key_Return);
    EXPECT_FALSE(open.unloaded());
    EXPECT_EQ(window.Combo1->count(), 1); // the typed name was not added to the list
    EXPECT_EQ(open.main.calls, QStringList{QStringLiteral("LoadHidden")});
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(LoginWindow, ClosingUnloadsBothWindowsAndLeavesTheFileMarkedOpen) {
    // Two ways of closing: a click on the close picture, and a close request such as a window
    // manager sends.
    const std::pair<const char*, std::function<void(OpenLoginWindow&)>> ways[] = {
        {"the close mark", [](OpenLoginWindow& open) { open.click(open.centre(open.window->Image3)); }},
        {"the window manager", [](OpenLoginWindow& open) { open.window->close(); }},
    };
    for (const auto& [what, close] : ways) {
        SCOPED_TRACE(what);
        TestProgramFolder folder;
        folder.addArtwork();
        ScriptedMessages messages;
        OpenLoginWindow open(folder);
        close(open);
        EXPECT_TRUE(open.unloaded());
        // Closing asks the main window to unload after its hidden load and never shows it.
        EXPECT_EQ(open.main.calls, (QStringList{QStringLiteral("LoadHidden"), QStringLiteral("Unload")}));
        // The header still reads as open after both windows have gone.
        EXPECT_EQ(headerBytes(folder.databasePath()), OpenHeader);
    }
}

TEST(LoginWindow, TheCaptionPutsOnTheHoveredFaceAndTheBackgroundTakesItOffAndDragsTheWindow) {
    TestProgramFolder folder;
    folder.addArtwork();
    ScriptedMessages messages;
    OpenLoginWindow open(folder);
    LoginWindow& window = *open.window;

    // An earlier test may have left the pointer where the next move goes, and a move to where the
    // pointer already is reaches no control.
    open.move(QPoint(1, 1));
    open.move(open.near(window.Image1));
    // With the pointer over the picture, the hand cursor shows but the hover face does not go on.
    EXPECT_EQ(window.Image1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window.Image1->faceName(), QStringLiteral("dq.dll"));
    // Hovering the caption that lies on the picture puts on the hover face and sets
    // LoginButtonHover to 1.
    open.move(open.centre(window.Label1));
    EXPECT_EQ(window.Label1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window.Image1->faceName(), QStringLiteral("msmove.dll"));
    EXPECT_EQ(window.LoginButtonHover(), 1);
    // Moving from the caption back onto the picture keeps the hover face on.
    open.move(open.near(window.Image1));
    EXPECT_EQ(window.Image1->faceName(), QStringLiteral("msmove.dll"));
    open.move(open.centre(window.Label2));
    EXPECT_EQ(window.Label2->cursor().shape(), Qt::PointingHandCursor);
    open.move(open.centre(window.Image3));
    EXPECT_EQ(window.Image3->cursor().shape(), Qt::PointingHandCursor);

    // A point in the window that no control covers.
    const QPoint background(300, 200);
    open.move(background);
    EXPECT_EQ(window.Image1->faceName(), QStringLiteral("dq.dll"));
    // Only the background takes the face off and clears the hover state.
    EXPECT_EQ(window.LoginButtonHover(), 0);

    const QPoint before = window.pos();
    // A right-button press on the background starts a drag, which Drag reports with a flag of -1.
    QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, background);
    EXPECT_EQ(window.Drag().flag(), -1);
    open.move(background + QPoint(20, -10));
    // The window follows the pointer: a move of (20, -10) from the press point moves the window by
    // the same (20, -10).
    EXPECT_EQ(window.pos(), before + QPoint(20, -10));
    QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, background);
    // Release ends the drag and the flag goes back to 0, so later moves leave the window where it
    // is.
    EXPECT_EQ(window.Drag().flag(), 0);
    open.move(background + QPoint(40, 10));
    EXPECT_EQ(window.pos(), before + QPoint(20, -10));

    // A press on a caption or a box starts no drag.
    for (QWidget* control : std::initializer_list<QWidget*>{window.Label3, window.Text1}) {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, open.centre(control));
        open.move(open.centre(control) + QPoint(5, 1));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, open.centre(control) + QPoint(5, 1));
        EXPECT_EQ(window.pos(), before + QPoint(20, -10));
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(LoginWindow, FaultsInTheFilesAreToldInChineseAndTheWindowStaysUsable) {
    struct Case {
        const char* what;
        std::function<void(TestProgramFolder&)> spoil;
        QStringList whenLoaded;
        // After a sign-in with the prepared member's name and password.
        QStringList whenSigningIn;
        bool signsIn;
    };
    // Runs raw SQL on the folder's database file, for spoils that change its tables.
    const auto execute = [](TestProgramFolder& folder, const char* sql) {
        Connection::of(folder.databasePath()).execute(QString::fromUtf8(sql));
    };
    // The first list is what loading tells, the second what a sign-in by the prepared member tells
    // afterwards. A missing current-user file, a nameless member, a remembered login without a
    // password or a missing face does not keep the member out.
    const Case cases[] = {
        {"no database file",
         [](TestProgramFolder& f) { QFile::remove(f.databasePath()); },
         {QStringLiteral("找不到数据库文件“qsb.dll”。")},
         {QStringLiteral("无法登录：找不到数据库文件“qsb.dll”。")},
         false},
        {"no member table",
         [&](TestProgramFolder& f) { execute(f, "drop table 成员表"); },
         {QStringLiteral("无法读取用户列表：数据库中缺少表“成员表”。")},
         {QStringLiteral("无法登录：数据库中缺少表“成员表”。")},
         false},
        {"no current-user file",
         [](TestProgramFolder& f) { QFile::remove(f.currentUserPath()); },
         {},
         {QStringLiteral("已登录。找不到数据库文件“systempoint.dll”。本次登录没有记入这个文件。")},
         true},
        {"a member without a name",
         [&](TestProgramFolder& f) { execute(f, "insert into 成员表 (用户密码) values ('x')"); },
         {QStringLiteral("成员表中有1位成员没有用户名，未列入用户列表。")},
         {},
         true},
        {"a remembered login without its password",
         [&](TestProgramFolder& f) { execute(f, "insert into 登录表 (用户名) values ('测试员')"); },
         {QStringLiteral("记住的登录信息没有密码，请输入密码。")},
         {},
         true},
        {"a missing face",
         [](TestProgramFolder& f) { QFile::remove(f.file(QStringLiteral("dq.dll"))); },
         {QStringLiteral("找不到图片文件“dq.dll”，或者无法读取，确定按钮缺少这张图片。")},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        folder.addArtwork();
        ScriptedMessages messages;
        // Spoiled before the window is built, so that loading itself meets the files as spoiled.
        c.spoil(folder);
        Connection::closeAll();
        OpenLoginWindow open(folder);
        // A missing face is told once, however often the mouse puts it back on.
        for (int i = 0; i < 2; ++i) {
            // Each pass puts the hover face on through the caption and takes it off on the
            // background.
            open.move(open.centre(open.window->Label1));
            open.move(QPoint(300, 200));
        }
        EXPECT_EQ(messages.texts(), c.whenLoaded);
        // Cleared so the sign-in's messages are compared on their own.
        messages.clear();

        open.enterLogin(TestProgramFolder::MemberName, QStringLiteral("secret"));
        // Ticked, so the sign-in also tries to remember the login.
        open.window->Check1->setChecked(true);
        open.click(open.near(open.window->Image1));
        EXPECT_EQ(messages.texts(), c.whenSigningIn);
        EXPECT_EQ(open.unloaded(), c.signsIn);
        // A sign-in that fails keeps the window showing and asks nothing more of the main window.
        if (!c.signsIn) {
            EXPECT_TRUE(open.window->isVisible());
            EXPECT_EQ(open.main.calls, QStringList{QStringLiteral("LoadHidden")});
        }
    }
}

namespace {

// The start as the program makes it: the splash's second tick loads the sign-in window over a real main
// window, whose start-up runs hidden.
class RealStart {
public:
    RealStart() {
        // The factory builds the real main window and the sign-in window over it, loads the
        // sign-in window and returns it to the splash.
        QPointer<SplashWindow> splash = new SplashWindow([this]() -> QWidget* {
            main = new MainWindow;
            login = new LoginWindow(*main);
            login->LoadLoginWindow();
            return login;
        });
        splash->show();
        // Two ticks, the second of which runs the factory.
        splash->TickSplash();
        splash->TickSplash();
        // The splash deletes itself through a deferred deletion, which runs here; the expectation
        // checks that it has gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(splash.isNull());
    }
    // Deletes the sign-in window before the main window it refers to. Either may already be gone,
    // leaving its guarded pointer null.
    ~RealStart() {
        delete login.data();
        delete main.data();
    }
    // Sets the boxes directly and clicks the OK picture in the picture's own coordinates. It then
    // runs deferred deletions, so a sign-in window that unloaded itself reads as null.
    void signIn() {
        login->Combo1->setEditText(TestProgramFolder::MemberName);
        login->Text1->setText(TestProgramFolder::MemberPassword);
        QTest::mouseClick(login->Image1, Qt::LeftButton, {}, QPoint(3, 3));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPointer<MainWindow> main;
    QPointer<LoginWindow> login;
};

// Overwrites the root page of every table, while the first page, which holds the schema, is left
// untouched.
void spoilEveryTable(const QString& path) {
    // The file opens and lists its tables, but none of them can be read.
    QList<int> rootPages;
    {
        DataControl control;
        control.setConnectionString(path);
        // The schema table lists each table with the number of its root page.
        control.setRecordSource(QStringLiteral("select rootpage from sqlite_master where type = 'table'"));
        control.Refresh();
        for (Recordset& rs = control.Recordset(); !rs.IsEOF(); rs.MoveNext())
            rootPages << rs.Value(0).toInt();
    }
    // Closed before the bytes are read and rewritten, so the file is rewritten with no connection
    // open on it.
    Connection::closeAll();
    QByteArray bytes = FileBytes(path);
    // The page size is the big-endian 16-bit value at header offset 16; for example, bytes 0x10
    // 0x00 give 4096.
    const int pageSize = (uchar(bytes[16]) << 8) | uchar(bytes[17]);
    for (const int page : rootPages)
        bytes.replace((page - 1) * pageSize, pageSize, QByteArray(pageSize, '\xff'));
    WriteFileBytes(path, bytes);
}

} // namespace

TEST(LoginWindow, AStartOverAnUnusableDatabaseFileSaysSoOnceAndEveryWindowStillOpens) {
    const QString notWritable =
        QStringLiteral("无法以写入方式打开数据库文件“qsb.dll”：文件是只读的，或者没有写入它的权限。");
    const QString damaged = QStringLiteral("数据库文件“qsb.dll”已经损坏。");
    const QString foreign = QStringLiteral("文件“qsb.dll”不是本程序的数据库。");
    const QString foreignLeftAlone = QStringLiteral("文件“qsb.dll”不是本程序的数据库，没有改动它。");
    // Each case spoils the file, may hold it, and gives the one message the start must show and
    // the verdict a sign-in then meets.
    struct Case {
        const char* what;
        std::function<void(const QString&)> spoil;
        // How the file is held while the start runs; no value means no hold.
        std::optional<FileHold> hold;
        QString told;
        // The verdict a sign-in then meets: the same, in the words of the step that meets it; none where
        // the sign-in needs nothing the fault keeps from it (a read-only file it has nothing to write to).
        QString signInTold;
    };
    const Case cases[] = {
        {"missing", [](const QString& path) { QFile::remove(path); }, std::nullopt,
         QStringLiteral("找不到数据库文件“qsb.dll”。"), QStringLiteral("找不到数据库文件“qsb.dll”。")},
        {"not a database", [](const QString& path) { WriteFileBytes(path, QByteArray("plain text\n")); },
         std::nullopt, foreignLeftAlone, foreign},
        // SQLite opens both: an empty file as an empty database, and another program's as its own.
        {"empty", [](const QString& path) { WriteFileBytes(path, QByteArray()); }, std::nullopt,
         foreignLeftAlone, foreign},
        {"another program's database",
         [](const QString& path) {
             WriteFileBytes(path, QByteArray());
             OtherProgram other(path, "create table 便签 (内容 text); insert into 便签 values ('买菜');");
             EXPECT_TRUE(other.ready());
         },
         std::nullopt, foreign, foreign},
        {"damaged in its first page", SpoilFirstPage, std::nullopt, damaged, damaged},
        // Opens, but every read fails: the desktop's totals and the user list meet the same fault.
        {"damaged in every table", spoilEveryTable, std::nullopt, damaged, damaged},
        {"read-only", [](const QString&) {}, FileHold::ReadOnly, notWritable, QString()},
        {"read-only and marked closed",
         [](const QString& path) { DatabaseHeaderGuard::SetDatabaseHeaderClosed(path); }, FileHold::ReadOnly,
         notWritable, notWritable},
        {"locked by another program's write", [](const QString&) {}, FileHold::ExclusiveTransaction,
         QStringLiteral("数据库文件“qsb.dll”正被其他程序占用，请关闭那个程序或者稍后再试。"),
         QStringLiteral("数据库文件“qsb.dll”正被其他程序占用，请关闭那个程序或者稍后再试。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        folder.addArtwork();
        // The spoil acts on the database path before the hold is taken, and the hold lasts for the
        // whole iteration.
        c.spoil(folder.databasePath());
        Connection::closeAll();
        HeldFile held(folder.databasePath(), c.hold);
        // Messages are captured from here on, so the start's message is counted and nothing before
        // it is.
        ScriptedMessages messages;
        RealStart start;

        // Exactly one message, told as a warning.
        EXPECT_EQ(messages.texts(), QStringList{c.told});
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
        // The windows are there as on any start: the main window loaded and hidden on its desktop page
        // with the chart's placeholder, and the sign-in window on the screen, ready for another try.
        ASSERT_FALSE(start.main.isNull());
        EXPECT_FALSE(start.main->isVisible());
        EXPECT_TRUE(start.main->Timer1->isActive());
        EXPECT_TRUE(start.main->Desktop->isVisibleTo(start.main));
        EXPECT_EQ(PrintedTexts(*start.main->Desktop->Picture2), QStringList{QStringLiteral("0")});
        ASSERT_FALSE(start.login.isNull());
        EXPECT_TRUE(start.login->isVisible());
        EXPECT_EQ(start.login->Image1->faceName(), QStringLiteral("dq.dll"));

        // A name the file can't confirm is never taken for a mistyped one: the list is empty because of
        // the file, and that is what the user hears.
        messages.clear();
        start.login->Combo1->setEditText(QStringLiteral("无此人"));
        start.login->Text1->setText(TestProgramFolder::MemberPassword);
        QTest::mouseClick(start.login->Image1, Qt::LeftButton, {}, QPoint(3, 3));
        // Worked for the read-only case: its empty sign-in verdict falls back to the start's
        // message, so the expected text is the prefix joined to the not-writable message. The
        // missing case gives the prefix joined to the missing-file message.
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("无法登录：") +
                                                (c.signInTold.isEmpty() ? c.told : c.signInTold)});
        ASSERT_FALSE(start.login.isNull());
        EXPECT_TRUE(start.login->isVisible());

        // A sign-in tried all the same meets the same verdict, once, and nobody is let in.
        messages.clear();
        start.signIn();
        // For the plain read-only file, a real sign-in meets no verdict and says nothing.
        if (c.signInTold.isEmpty()) {
            EXPECT_TRUE(messages.texts().isEmpty());
            continue;
        }
        // In every other case the member's own sign-in meets the prefixed verdict, and the main
        // window stays hidden.
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("无法登录：") + c.signInTold});
        ASSERT_FALSE(start.login.isNull());
        EXPECT_TRUE(start.login->isVisible());
        EXPECT_FALSE(start.main->isVisible());
    }
}

// A file that can't be written, holding a remembered login of someone else: the member who types their
// name is let in, the main window shows, and the sign-in says once that it was not recorded in the file.
TEST(LoginWindow, ARememberedLoginInAReadOnlyFileLetsTheMemberTypedInAndSaysSoOnce) {
    TestProgramFolder folder;
    folder.addArtwork();
    {
        // A remembered login of another name, written by OtherProgram, which goes out of scope
        // before the bytes are captured.
        OtherProgram other(folder.databasePath(),
                           "insert into 登录表 (用户名, 用户密码) values ('李四', 'old');");
        ASSERT_TRUE(other.ready());
    }
    Connection::closeAll();
    // The file's bytes before the start, kept to show afterwards that the file was left untouched.
    const QByteArray bytes = FileBytes(folder.databasePath());
    HeldFile held(folder.databasePath(), FileHold::ReadOnly);
    ScriptedMessages messages;
    RealStart start;
    const QString notWritable =
        QStringLiteral("无法以写入方式打开数据库文件“qsb.dll”：文件是只读的，或者没有写入它的权限。");
    // The start says the file takes no writing; the remembered login fills the boxes.
    EXPECT_EQ(messages.texts(), QStringList{notWritable});
    messages.clear();
    start.signIn();
    // One message after the sign-in, with the same not-writable text set inside the signed-in
    // sentence.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已登录。") + notWritable +
                                            QStringLiteral("本次登录没有记入这个文件。")});
    // The sign-in window may be gone or only hidden; either way the main window shows.
    EXPECT_TRUE(start.login.isNull() || !start.login->isVisible());
    ASSERT_FALSE(start.main.isNull());
    EXPECT_TRUE(start.main->isVisible());
    // The hold is released and connections are closed before the bytes are compared.
    held.release();
    Connection::closeAll();
    EXPECT_EQ(FileBytes(folder.databasePath()), bytes);
}

namespace {

// The same records in a file of 65536-byte pages, the largest SQLite makes.
QByteArray inLargestPages(const QByteArray& records) {
    // The temporary directory and its file are removed when the function returns; only the bytes
    // are kept.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("大页.db"));
    WriteFileBytes(path, records);
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The new page size takes effect only when vacuum rebuilds the file.
    EXPECT_EQ(sqlite3_exec(db, "pragma page_size = 65536; vacuum;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const QByteArray bytes = FileBytes(path);
    // A 16-bit header field cannot hold 65536, so the header stores 1 for it, as the bytes 0x00
    // 0x01.
    EXPECT_EQ(bytes.mid(16, 2), QByteArray::fromHex("0001"));
    return bytes;
}

} // namespace

TEST(LoginWindow, AStartPutsBackTheOldFileACrashedRestoreLeftAndThenClearsWhatItLeft) {
    // The second names a restore gives the old file; the first sorts before the second.
    const QString early = QStringLiteral(".qsb.dll.suiying-old-0a1b2c3d4e5f");
    const QString late = QStringLiteral(".qsb.dll.suiying-old-zz9y8x7w6v5u");
    // The message a start gives when it renames an old file back to the database name; %1 is the
    // old file's name.
    const auto putBack = [](const QString& name) {
        return QStringLiteral(
                   "找不到数据库文件“qsb.dll”：上次还原数据没有做完。还原以前的数据库文件“%1”还在，"
                   "已经把它改回“qsb.dll”，记录是还原以前的。")
            .arg(name);
    };
    const QString missing = QStringLiteral("找不到数据库文件“qsb.dll”。");
    // The copy that was to take its place, and the journal SQLite kept beside another one.
    const QStringList copies{QStringLiteral(".qsb.dll.suiying-k3j9x0000000.tmp"),
                             QStringLiteral(".qsb.dll.suiying-zz0000000000.tmp-journal")};
    // Names a person gives files, earlier versions' copies among them: no start removes them.
    const QStringList usersOwn{QStringLiteral("qsb.dll.old-202412"), QStringLiteral("qsb.dll.old-backup"),
                               QStringLiteral(".qsb.dll.k3j9x.tmp")};
    // The names expected once the start has put the database back: the user's own files and both
    // database files, with the restore's copies gone.
    const QStringList healthy =
        usersOwn + QStringList{QStringLiteral("qsb.dll"), QStringLiteral("systempoint.dll")};
    // The names expected when no old file could be put back. Nothing is removed: the copies and
    // the cut old file stay, and the database file stays missing.
    const QStringList notPutBack = usersOwn + copies + QStringList{QStringLiteral("systempoint.dll")};
    // Which content an old file is given. The order must match the content array built in the
    // loop, which is indexed by this value.
    enum class Old { Whole, WithoutTheEntry, CutInAPage, CutAtAPageBoundary, WholeInTheLargestPages };
    struct OldFile {
        // A reference to one of the two name constants above, valid as long as they are.
        const QString& name;
        Old content;
        int minutesAgo;
    };
    struct Case {
        const char* what;
        // Whether the crash left "qsb.dll" in place, and the old files beside it.
        bool databaseInPlace;
        std::vector<OldFile> oldFiles;
        QStringList told;
        // In the program folder, and in the folder "账簿" where "qsb.dll" links to the file "账簿.db" there.
        QStringList namesAfter;
        // Whether "qsb.dll" is a link to "账簿/账簿.db" in another folder: what a restore left, it left
        // beside that file, named after it, and the user's own files lie there too.
        bool linked = false;
    };
    // The names of the linked case, where every file but the program folder's two lies beside "账簿.db".
    const auto linkedNames = [](const QStringList& names) {
        // Worked: "qsb.dll.old-backup" becomes "账簿/账簿.db.old-backup", while "qsb.dll" and
        // "systempoint.dll" stay as the program folder's two names.
        QStringList linked{QStringLiteral("qsb.dll"), QStringLiteral("systempoint.dll")};
        for (const QString& name : names)
            if (name != QStringLiteral("systempoint.dll"))
                linked << QStringLiteral("账簿/") +
                              QString(name).replace(QStringLiteral("qsb.dll"), QStringLiteral("账簿.db"));
        return linked;
    };
    // Where there are two old files, their modification times decide which is newer, not their
    // names. The one written 1 minute ago holds the entry and is the one put back.
    const Case cases[] = {
        {"moved aside, its copy not yet in place",
         false,
         {{early, Old::Whole, 1}},
         {putBack(early)},
         healthy},
        {"the copy in place, the old file not yet removed", true, {{early, Old::Whole, 1}}, {}, healthy},
        // The header writes that page size as 1.
        {"moved aside, its pages of 65536 bytes",
         false,
         {{early, Old::WholeInTheLargestPages, 1}},
         {putBack(early)},
         healthy},
        // Of two, the newer holds the records the user had last.
        {"two old files, the newer first by name",
         false,
         {{early, Old::Whole, 1}, {late, Old::WithoutTheEntry, 5}},
         {putBack(early)},
         healthy},
        {"two old files, the newer last by name",
         false,
         {{early, Old::WithoutTheEntry, 5}, {late, Old::Whole, 1}},
         {putBack(late)},
         healthy},
        // A file cut short is never taken for the records, nor removed while it may be all there is.
        {"moved aside, only a part of it copied",
         false,
         {{early, Old::CutInAPage, 1}},
         {missing},
         notPutBack + QStringList{early}},
        {"moved aside, copied up to a page boundary",
         false,
         {{early, Old::CutAtAPageBoundary, 1}},
         {missing},
         notPutBack + QStringList{early}},
        {"qsb.dll a link, the copy in place, the old file not yet removed",
         true,
         {{early, Old::Whole, 1}},
         {},
         linkedNames(healthy),
         true},
        // The old file is named by its path: it lies outside the program folder.
        {"qsb.dll a link, the file it links to moved aside",
         false,
         {{early, Old::Whole, 1}},
         {putBack(QStringLiteral("账簿/.账簿.db.suiying-old-0a1b2c3d4e5f"))},
         linkedNames(healthy),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        folder.addArtwork();
        QTemporaryDir elsewhere;
        const QString linkedFolder = elsewhere.filePath(QStringLiteral("账簿"));
        // Where a restore puts, and the user keeps, the files named after the database file.
        const auto beside = [&](const QString& name) -> QString {
            if (!c.linked) return folder.file(name);
            return linkedFolder + QLatin1Char('/') +
                   QString(name).replace(QStringLiteral("qsb.dll"), QStringLiteral("账簿.db"));
        };
        Connection::closeAll();
        // The database as it was before the income entry, used as the content of the older old
        // file.
        const QByteArray withoutTheEntry = FileBytes(folder.databasePath());
        Connection::of(folder.databasePath())
            .execute(
                QStringLiteral("insert into 收入表 (时间, 项目, 金额) values ('2026-12-01', '工资', 100)"));
        Connection::closeAll();
        // The database with the entry: the content a whole old file carries, and what the sign-in
        // later reads back.
        const QByteArray records = FileBytes(folder.databasePath());
        const int pageSize = (uchar(records[16]) << 8) | uchar(records[17]);
        // At least four pages, so the half cut and the page-boundary cut are both shorter than the
        // file and differ from each other.
        ASSERT_GE(records.size(), 4 * pageSize);
        if (c.linked) {
            ASSERT_TRUE(QDir().mkpath(linkedFolder));
            // In the linked cases the database file moves into the other folder under its new
            // name, and the program folder's qsb.dll becomes a symbolic link to it.
            ASSERT_TRUE(QFile::rename(folder.databasePath(), beside(QStringLiteral("qsb.dll"))));
            ASSERT_TRUE(QFile::link(beside(QStringLiteral("qsb.dll")), folder.databasePath()));
        }
        for (const OldFile& old : c.oldFiles) {
            // Worked for a file of 4 pages of 4096 bytes. The cut in a page keeps 16384 / 2 + 100
            // = 8292 bytes, ending inside the third page. The cut at a boundary keeps 16384 / 4096
            // / 2 × 4096 = 8192 bytes, exactly two pages.
            const QByteArray content[] = {records, withoutTheEntry, records.left(records.size() / 2 + 100),
                                          records.left(records.size() / pageSize / 2 * pageSize),
                                          inLargestPages(records)};
            WriteFileBytes(beside(old.name), content[int(old.content)]);
            QFile file(beside(old.name));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // The modification time is set back by the case's minutes.
            file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * old.minutesAgo),
                             QFileDevice::FileModificationTime);
        }
        // In the linked case this removes the link's target, leaving qsb.dll in the program folder
        // as a link to nothing.
        if (!c.databaseInPlace) QFile::remove(beside(QStringLiteral("qsb.dll")));
        // The restore's copy and a journal beside it; a start is expected to clear them unless no
        // old file can be put back.
        WriteFileBytes(beside(copies[0]), records);
        WriteFileBytes(beside(copies[1]), QByteArray("journal"));
        for (const QString& name : usersOwn)
            WriteFileBytes(beside(name), records);
        ScriptedMessages messages;
        RealStart start;

        QStringList told = c.told;
        // The message names the linked folder's full path in native separators, so the short
        // prefix in the case table is widened to that path.
        told.replaceInStrings(QStringLiteral("“账簿/"),
                              QStringLiteral("“%1/").arg(QDir::toNativeSeparators(linkedFolder)));
        EXPECT_EQ(messages.texts(), told);
        // The database files and what lay beside them; the artwork aside.
        const QRegularExpression ofTheDatabase(QStringLiteral("qsb\\.dll|systempoint\\.dll|账簿\\.db"));
        // Hidden files are listed too, since every name a restore gives starts with a dot.
        QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(ofTheDatabase);
        if (c.linked)
            for (const QString& name :
                 QDir(linkedFolder).entryList(QDir::Files | QDir::Hidden).filter(ofTheDatabase))
                names << QStringLiteral("账簿/") + name;
        QStringList expected = c.namesAfter;
        names.sort();
        expected.sort();
        EXPECT_EQ(names, expected);
        // The user's own files keep their content, whatever the start did beside them.
        for (const QString& name : usersOwn)
            EXPECT_EQ(FileBytes(beside(name)), records) << name.toStdString();
        for (const ScriptedMessages::Shown& box : messages.shown())
            EXPECT_EQ(box.icon, MessageIcon::Warning);
        // With the database still missing, there is nothing to sign in to.
        if (c.told == QStringList{missing}) continue;
        messages.clear();
        start.signIn();
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_FALSE(start.main.isNull());
        EXPECT_TRUE(start.main->isVisible());
        // Reading back the income entry shows that the database now in use is the one that had it,
        // not the older copy without it.
        DataControl control;
        OpenDataConnection(control);
        control.setRecordSource(QStringLiteral("select 项目 from 收入表"));
        control.Refresh();
        ASSERT_FALSE(control.Recordset().IsEOF());
        EXPECT_EQ(control.Recordset().Value(0).toString(), QStringLiteral("工资"));
    }
}

TEST(LoginWindow, AHealthyStartSaysNothingAndTheMemberSignsInToTheMainWindow) {
    TestProgramFolder folder;
    folder.addArtwork();
    ScriptedMessages messages;
    RealStart start;
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    start.signIn();
    // The sign-in window has unloaded and deleted itself, and the main window shows.
    EXPECT_TRUE(start.login.isNull());
    ASSERT_FALSE(start.main.isNull());
    EXPECT_TRUE(start.main->isVisible());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
}

TEST(LoginWindow, TheCloseButtonMarksClosedOnlyTheFileThisStartOpenedAsItsOwn) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> beforeStart;
        // Once the start is over, before the close button: the file the user put in its place, if any.
        std::function<void(const QString& path, const QString& other)> afterStart;
        // Whether the start tells of the file at all; such a start lets nobody in.
        bool boxAtStart;
        // Whether the close button marks the file closed.
        bool closed;
    };
    const auto nothing = [](const QString&) {};
    const auto nothingAfter = [](const QString&, const QString&) {};
    const Case cases[] = {
        {"the file it opened", nothing, nothingAfter, false, true},
        {"a file that is not a database",
         [](const QString& path) { WriteFileBytes(path, QByteArray("plain text\n")); }, nothingAfter, true,
         false},
        {"a damaged file", SpoilFirstPage, nothingAfter, true, false},
        {"another program's database put in its place after the start", nothing,
         [](const QString& path, const QString& other) {
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::copy(other, path));
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A second folder, whose database file can be copied over this folder's once the start is
        // over.
        TestProgramFolder elsewhere;
        const QString otherDatabase = elsewhere.databasePath();
        TestProgramFolder folder;
        folder.addArtwork();
        c.beforeStart(folder.databasePath());
        ScriptedMessages messages;
        RealStart start;
        // Exactly one message for a file the start cannot use, and none for a usable one.
        EXPECT_EQ(messages.texts().size(), c.boxAtStart ? 1 : 0);
        messages.clear();
        if (c.boxAtStart)
            start.main->ShowSignedIn(); // nobody can sign in here; the close button must hold regardless
        else
            start.signIn();
        ASSERT_TRUE(start.main->isVisible());
        c.afterStart(folder.databasePath(), otherDatabase);
        // The bytes just before the close click, after any replacement, are the ones compared
        // afterwards.
        const QByteArray before = FileBytes(folder.databasePath());

        QTest::mouseClick(start.main->Image10[3], Qt::LeftButton);
        // The main window deletes itself after the click; running the deferred deletions lets the
        // guarded pointer show it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(start.main.isNull());
        const QByteArray after = FileBytes(folder.databasePath());
        if (c.closed) {
            // Marking closed zeroes the header's bytes 1 and 2 and leaves every byte from 3 on as
            // it was; byte 0 is not compared.
            EXPECT_EQ(after.mid(1, 2), QByteArray(2, '\0'));
            EXPECT_EQ(after.mid(3), before.mid(3));
        } else {
            // A file this start did not open as its own is left byte for byte as it was.
            EXPECT_EQ(after, before);
        }
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    }
}

TEST(LoginWindow, WhatASignInCannotRecordIsToldOnceTheMemberIsIn) {
    // Both are beginnings: each expected message starts with one of them, and the rest names the
    // cause.
    const QString notRecorded = QStringLiteral("已登录。");
    const QString notRemembered = QStringLiteral("已登录，但无法记住用户名和密码：");
    struct Case {
        const char* what;
        // Returns the configuration folder to use.
        std::function<QString(TestProgramFolder&, const QString& scratch)> spoil;
        // The beginnings of the messages expected after the sign-in, in the order they are told.
        QStringList beginnings;
        // Whether the next start fills in the name and the password again.
        bool rememberedNextTime;
    };
    const Case cases[] = {
        {"a damaged key",
         [](TestProgramFolder&, const QString& scratch) -> QString {
             // A key file of seven bytes, which must not stop the login from being remembered.
             const QString config = scratch + QStringLiteral("/config");
             QDir().mkpath(config + QStringLiteral("/suiying"));
             WriteFileBytes(config + QStringLiteral("/suiying/remembered-login.key"), QByteArray(7, 'k'));
             return config;
         },
         {},
         true},
        {"a key that can be neither read nor replaced",
         [](TestProgramFolder&, const QString& scratch) -> QString {
             const QString config = scratch + QStringLiteral("/config");
             // A directory stands where the key file goes, so it can be neither read as a file nor
             // replaced.
             QDir().mkpath(config + QStringLiteral("/suiying/remembered-login.key"));
             return config;
         },
         {notRemembered},
         false},
        {"a configuration folder that can't be written",
         [](TestProgramFolder&, const QString& scratch) -> QString {
             // A plain file stands where a folder is wanted, so nothing can be made beneath it.
             WriteFileBytes(scratch + QStringLiteral("/file"), QByteArray("x"));
             return scratch + QStringLiteral("/file/config");
         },
         {notRemembered},
         false},
        {"a damaged current-user file",
         [](TestProgramFolder& f, const QString& scratch) -> QString {
             // Only the current-user file is damaged; the remembered login lives in the database
             // file, so remembering still holds at the next start.
             SpoilFirstPage(f.currentUserPath());
             return scratch;
         },
         {notRecorded},
         true},
        {"both",
         [](TestProgramFolder& f, const QString& scratch) -> QString {
             QFile::remove(f.currentUserPath());
             WriteFileBytes(scratch + QStringLiteral("/file"), QByteArray("x"));
             return scratch + QStringLiteral("/file/config");
         },
         {notRemembered, notRecorded},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        folder.addArtwork();
        // Remembered at an earlier start: a login that can't be remembered now must not bring it back.
        insertRow(folder.databasePath(), QStringLiteral("登录表"), QStringLiteral("张三"),
                  QStringLiteral("old"));
        QTemporaryDir scratch;
        // ConfigFolderAt points the configuration folder at the spoil's result for the rest of
        // this iteration.
        ConfigFolderAt config(c.spoil(folder, scratch.path()));
        Connection::closeAll();
        ScriptedMessages messages;
        {
            OpenLoginWindow open(folder);
            ASSERT_TRUE(open.window->Check1->isChecked());
            open.enterLogin(TestProgramFolder::MemberName, TestProgramFolder::MemberPassword);
            open.click(open.near(open.window->Image1));
            EXPECT_TRUE(open.unloaded());
            EXPECT_EQ(open.main.calls,
                      (QStringList{QStringLiteral("LoadHidden"), QStringLiteral("ShowSignedIn")}));
        }
        const QStringList shown = messages.texts();
        // One message per expected beginning, in order.
        ASSERT_EQ(shown.size(), c.beginnings.size()) << shown.join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i].startsWith(c.beginnings[i])) << shown[i].toStdString();
            // A not-recorded message must also name the current-user file and end by saying the
            // login was not entered in it.
            if (c.beginnings[i] == notRecorded) {
                EXPECT_TRUE(shown[i].contains(QStringLiteral("“systempoint.dll”")) &&
                            shown[i].endsWith(QStringLiteral("本次登录没有记入这个文件。")))
                    << shown[i].toStdString();
            }
        }
        messages.clear();

        // The next start shows whether the login was remembered. Where it could not be, the
        // earlier row of 张三 is not filled in either.
        OpenLoginWindow next(folder);
        EXPECT_EQ(next.window->Check1->isChecked(), c.rememberedNextTime);
        EXPECT_EQ(next.window->Combo1->currentText(),
                  c.rememberedNextTime ? TestProgramFolder::MemberName : QString());
        EXPECT_EQ(next.window->Text1->text(),
                  c.rememberedNextTime ? TestProgramFolder::MemberPassword : QString());
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    }
}

// As on a screen without a window manager: the sign-in window is shown but not active, and each real box
// it shows is closed by its close button. The program goes on, with the window as it was; or, where the
// member is in and what the sign-in could not record is told, with the main window, and never with a box
// over the sign-in window that has gone.
TEST(LoginWindow, ClosingItsMessageBoxWhileNoWindowIsActiveNeverEndsTheProgram) {
    struct Case {
        const char* what;
        QString name, password, message;
        // Only the last case signs in.
        bool signsIn = false;
    };
    const Case cases[] = {
        {"an empty password", TestProgramFolder::MemberName, QString(), QStringLiteral("密码不能为空。")},
        {"a wrong password", TestProgramFolder::MemberName, QStringLiteral("wrong"),
         QStringLiteral("密码错误。")},
        {"a name no member has", QStringLiteral("无此人"), QStringLiteral("secret"),
         QStringLiteral("登录信息错误。")},
        {"a sign-in without a current-user file", TestProgramFolder::MemberName,
         TestProgramFolder::MemberPassword,
         QStringLiteral("已登录。找不到数据库文件“systempoint.dll”。本次登录没有记入这个文件。"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        folder.addArtwork();
        // Without the current-user file, the successful sign-in also tells a message, so every
        // case shows exactly one box.
        if (c.signsIn) QFile::remove(folder.currentUserPath());
        OpenLoginWindow open(folder);
        open.enterLogin(c.name, c.password);
        // What the main window shows once the member is in.
        QWidget mainShown;
        // Shown without activating, so that in the signing-in case a top-level window is visible
        // while none is active.
        mainShown.setAttribute(Qt::WA_ShowWithoutActivating);
        if (c.signsIn) mainShown.show();
        // Clears the active window, as a screen without a window manager would leave it.
        QApplication::setActiveWindow(nullptr);
        ASSERT_EQ(QApplication::activeWindow(), nullptr);

        // Both objects live through the event loop below. Quit events are swallowed, so the loop
        // can end only through the exit call.
        QuitRequests quits;
        RealMessageBoxes real;
        QStringList texts;
        QWidget* parent = nullptr;
        bool parentHidden = false;
        int loopEnd = -1;
        // Inside the program's own event loop, where a box that ends the program would end it.
        QTimer::singleShot(0, qApp, [&] {
            // Posted before the click, this timer fires inside the modal loop of the box the click
            // opens. It finds that box as the active modal widget and closes it.
            QTimer::singleShot(0, qApp, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                texts << box->text();
                // The parent is read before the box closes, so a box parented to a window that has
                // gone shows up in parentHidden.
                parent = box->parentWidget();
                parentHidden = parent != nullptr && !parent->isVisible();
                box->close();
            });
            open.click(open.near(open.window->Image1));
            // Long enough for a request to end the program, posted as the box closed, to arrive.
            QTimer::singleShot(100, qApp, [] { QCoreApplication::exit(7); });
        });
        // Returns the code passed to exit, so 7 shows that the loop ran until the final timer.
        loopEnd = QApplication::exec();

        EXPECT_EQ(loopEnd, 7);
        EXPECT_EQ(quits.count, 0);
        EXPECT_EQ(texts, QStringList{c.message});
        // No box was ever parented to a hidden window.
        EXPECT_FALSE(parentHidden);
        if (c.signsIn) {
            EXPECT_TRUE(open.unloaded());
            EXPECT_EQ(open.main.calls,
                      (QStringList{QStringLiteral("LoadHidden"), QStringLiteral("ShowSignedIn")}));
            continue;
        }
        // In the failing cases the box's parent is the sign-in window, which stays showing with
        // the boxes as typed.
        EXPECT_EQ(parent, open.window.data());
        ASSERT_FALSE(open.unloaded());
        EXPECT_TRUE(open.window->isVisible());
        EXPECT_EQ(open.main.calls, QStringList{QStringLiteral("LoadHidden")});
        EXPECT_EQ(open.window->Combo1->currentText(), c.name);
        EXPECT_EQ(open.window->Text1->text(), c.password);
    }
}
