#include "shell/LoginWindow.h"

#include "data/DatabaseError.h"
#include "data/DatabaseLeftovers.h"
#include "data/HeaderGuard.h"
#include "data/ProgramFolder.h"
#include "platform/CaptionLabel.h"
#include "platform/DesignedPicture.h"
#include "platform/FaultReport.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "platform/ProgramFonts.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "services/CaptionButtonFaceFiles.h"
#include "services/OpenDataConnection.h"
#include "shell/MainWindowHandle.h"
#include "shell/SignIn.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

namespace {

const QString& NormalFace = CaptionButtonFaceFiles::Normal;
const QString& HoveredFace = CaptionButtonFaceFiles::Hovered;
// The sign-in button shows the face of a button pressed and left while its sign-in is checked.
const QString& PressedFace = CaptionButtonFaceFiles::PressedAndLeft;
constexpr int EnterCode = 13;

CaptionLabel* caption(QWidget* window, const QString& text, int left, int top, int width, int height) {
    auto* label = new CaptionLabel(0, window);
    label->setText(text);
    PlaceInTwips(label, left, top, width, height);
    return label;
}

} // namespace

LoginWindow::LoginWindow(MainWindowHandle& mainWindow) : PictureBox(0, nullptr), mainWindow_(mainWindow) {
    // A tool window has no taskbar button and no minimise or maximise command.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(MessageService::DefaultTitle);
    setFixedSize(PixelsFromTwips(6390), PixelsFromTwips(3405));
    setFont(ProgramFont(QStringLiteral("宋体"), 9));
    setDesignedFace(DesignedPicture(QStringLiteral(":/layout/login-window.pixels")));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Label5 = caption(this, QStringLiteral("用户验证"), 420, 330, 1125, 285);
    Label5->setFont(ProgramFont(QStringLiteral("宋体"), 12, true));
    Label6 = caption(this, QStringLiteral("user validation"), 420, 600, 1935, 225);
    Label3 = caption(this, QStringLiteral("用户名："), 450, 1140, 825, 225);

    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    // The typed text is the name to sign in with: Enter adds nothing to the list, and nothing
    // completes a name the user did not type.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    HoldWholeText(*Combo1->lineEdit());
    PlaceInTwips(Combo1, 510, 1470, 2505, 300);

    Label4 = caption(this, QStringLiteral("用户密码："), 450, 1920, 945, 255);

    Text1 = NewTextBox(this);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    Text1->installEventFilter(this);
    PlaceInTwips(Text1, 510, 2160, 2475, 315);

    Check1 = new QCheckBox(this);
    // The style's own square is a pixel larger than the designed 13 pixels and would lose its edges.
    Check1->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 13px; height: 13px; }"));
    PlaceInTwips(Check1, 630, 2580, 195, 195);

    Label2 = caption(this, QStringLiteral("记住用户名和密码"), 990, 2610, 1575, 225);

    Image1 = new ImageControl(0, this);
    PlaceInTwips(Image1, 3690, 2130, 870, 375);
    Label1 = caption(this, QStringLiteral("确定"), 3900, 2220, 435, 195);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(false);

    // No face: the close mark is part of the background picture under it.
    Image3 = new ImageControl(0, this);
    PlaceInTwips(Image3, 5850, 180, 405, 345);

    setTabOrder(Combo1, Text1);
    setTabOrder(Text1, Check1);
    Combo1->setFocus();

    connect(Image1, &ImageControl::clicked, this, [this] { TryLogin(); });
    connect(Image1, &ImageControl::mouseMove, this, [this] { HoverLoginButton(); });
    connect(Label1, &CaptionLabel::clicked, this, [this] { TryLoginFromCaption(); });
    connect(Label1, &CaptionLabel::mouseMove, this, [this] { HoverLoginCaption(); });
    connect(Label2, &CaptionLabel::clicked, this, [this] { ToggleRememberLogin(); });
    connect(Label2, &CaptionLabel::mouseMove, this, [this] { HoverRememberCaption(); });
    connect(Image3, &ImageControl::clicked, this, [this] { CloseLoginWindow(); });
    connect(Image3, &ImageControl::mouseMove, this, [this] { HoverLoginClose(); });
    connect(this, &PictureBox::mouseDown, this,
            [this](int, Qt::MouseButton, int x, int y) { BeginLoginWindowDrag(x, y); });
    connect(this, &PictureBox::mouseMove, this,
            [this](int, Qt::MouseButtons, int x, int y) { DragLoginWindow(x, y); });
    connect(this, &PictureBox::mouseUp, this, [this] { EndLoginWindowDrag(); });
}

void LoginWindow::LoadLoginWindow() {
    // Every database fault of the start-up goes into one report, so that the user hears of a fault
    // once, however many steps meet it.
    FaultReport faults;
    // A restore stopped by a crash between its steps may have left the records only under the old
    // file's second name: they go back in place before anything looks for the file.
    if (const auto putBack = DatabaseLeftovers::PutBackDatabaseFile(ProgramFolder::path()))
        faults.Tell(*putBack);
    // The open state goes in before anything opens the file, the main window's controls included.
    bool databaseUsable = true;
    try {
        SetDatabaseHeaderOpen();
        // Only now that the file in place has proved itself can the copies beside it go.
        DatabaseLeftovers::RemoveDatabaseLeftovers(ProgramFolder::path());
    } catch (const DatabaseError& error) {
        // A file that can't take the open state, or doesn't open, is of no use to this start: this one
        // message says so, and nothing below reads the file again.
        databaseUsable = false;
        startFault_ = error.message();
        faults.Tell(error.message());
    }
    mainWindow_.LoadHidden(faults, databaseUsable);
    OpenDataConnection(Adodc1);

    if (databaseUsable) {
        try {
            const SignIn::UserList list = SignIn::ReadUserList(Adodc1);
            // Adding names must not fill the user box: it stays as typed, empty at first.
            const QString typed = Combo1->currentText();
            Combo1->addItems(list.names);
            Combo1->setCurrentIndex(-1);
            Combo1->setEditText(typed);
            for (const QString& problem : list.problems)
                ShowFault(problem);
        } catch (const DatabaseError& error) {
            databaseUsable = false;
            startFault_ = error.message();
            faults.Tell(error.message(), QStringLiteral("无法读取用户列表："));
        }
    }

    setButtonFace(NormalFace);

    if (databaseUsable) {
        try {
            const SignIn::RememberedLogin login = SignIn::ReadRememberedLogin(Adodc1);
            if (login.remembered) {
                Combo1->setEditText(login.userName);
                Text1->setText(login.password);
                Check1->setChecked(true);
            }
            for (const QString& problem : login.problems)
                ShowFault(problem);
        } catch (const DatabaseError& error) {
            faults.Tell(error.message(), QStringLiteral("无法读取记住的登录信息："));
        }
    }
}

void LoginWindow::TryLogin() {
    if (Text1->text().isEmpty()) {
        MessageService::Show(SignIn::EmptyPasswordMessage);
        return;
    }
    setButtonFace(PressedFace);
    const QString userName = Combo1->currentText();
    const QString password = Text1->text();
    QStringList notices;
    try {
        const SignIn::LoginCheck check = SignIn::CheckLogin(Adodc1, userName, password);
        // With no list to choose from, a name the file lacks is no sign of a mistyped one: the user is
        // told again what kept the list empty (a read-only file still lets a member typed by name in).
        if (check.outcome == SignIn::LoginOutcome::UnknownUser && !startFault_.isEmpty()) {
            ShowFault(startFault_, QStringLiteral("无法登录："));
            return;
        }
        for (const QString& message : check.messages)
            MessageService::Show(message);
        if (check.outcome != SignIn::LoginOutcome::SignedIn) return;
        notices =
            SignIn::RecordSignIn(Adodc1, userName, password, check.matchedPassword, Check1->isChecked());
    } catch (const DatabaseError& error) {
        ShowFault(error, QStringLiteral("无法登录："));
        return;
    }
    unload();
    mainWindow_.ShowSignedIn();
    // The member is in; what could not be recorded is told over the main window.
    for (const QString& notice : notices)
        ShowFault(notice);
}

void LoginWindow::TryLoginFromCaption() {
    TryLogin();
}

void LoginWindow::ToggleRememberLogin() {
    Check1->setCheckState(Check1->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

void LoginWindow::HandlePasswordKey(int characterCode) {
    if (characterCode == EnterCode) ToggleRememberLogin();
}

void LoginWindow::CloseLoginWindow() {
    unload();
    mainWindow_.Unload();
}

void LoginWindow::BeginLoginWindowDrag(int xTwips, int yTwips) {
    drag_.begin(xTwips, yTwips);
}

void LoginWindow::DragLoginWindow(int xTwips, int yTwips) {
    if (loginButtonHover_ == 1) {
        loginButtonHover_ = 0;
        setButtonFace(NormalFace);
    }
    drag_.drag(this, xTwips, yTwips);
}

void LoginWindow::EndLoginWindowDrag() {
    drag_.end();
}

void LoginWindow::HoverLoginButton() {
    Image1->setHandCursor(true);
}

void LoginWindow::HoverLoginClose() {
    Image3->setHandCursor(true);
}

void LoginWindow::HoverRememberCaption() {
    Label2->setHandCursor(true);
}

void LoginWindow::HoverLoginCaption() {
    Label1->setHandCursor(true);
    if (loginButtonHover_ == 0) {
        loginButtonHover_ = 1;
        setButtonFace(HoveredFace);
    }
}

bool LoginWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            HandlePasswordKey(EnterCode);
        else if (!key->text().isEmpty())
            HandlePasswordKey(key->text().at(0).unicode());
    }
    // The key goes on to the box unchanged.
    return PictureBox::eventFilter(watched, event);
}

void LoginWindow::closeEvent(QCloseEvent* event) {
    // Closed by the window manager (Alt+F4) rather than by the close mark: the program ends all the
    // same, or the hidden main window would keep it running with nothing on the screen.
    if (!unloaded_) CloseLoginWindow();
    event->accept();
}

void LoginWindow::unload() {
    unloaded_ = true;
    hide();
    deleteLater();
}

void LoginWindow::setButtonFace(const QString& fileName) {
    if (Image1->setFace(fileName) || facesReported_.contains(fileName)) return;
    // Once per picture: the hover faces come and go with every move of the mouse.
    facesReported_ << fileName;
    MessageService::Show(
        QStringLiteral("找不到图片文件“%1”，或者无法读取，确定按钮缺少这张图片。").arg(fileName), QString(),
        MessageIcon::Warning);
}
