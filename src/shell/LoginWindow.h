#pragma once

#include "data/DataControl.h"
#include "platform/MessageBoxOwner.h"
#include "platform/PictureBox.h"
#include "platform/WindowDrag.h"

#include <QStringList>

class CaptionLabel;
class ImageControl;
class MainWindowHandle;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The sign-in window: a borderless notebook picture with the user box, the password box, the remember
// box, the OK button and the close mark. It is built hidden; LoadLoginWindow prepares it (and loads the
// main window hidden) before it is shown. Unloading it, by a sign-in or by the close mark, deletes it.
class LoginWindow : public PictureBox {
    Q_OBJECT
public:
    explicit LoginWindow(MainWindowHandle& mainWindow);

    void LoadLoginWindow();
    void TryLogin();
    void TryLoginFromCaption();
    void ToggleRememberLogin();
    // A character typed into the password box; 13 is Enter.
    void HandlePasswordKey(int characterCode);
    void CloseLoginWindow();
    void BeginLoginWindowDrag(int xTwips, int yTwips);
    void DragLoginWindow(int xTwips, int yTwips);
    void EndLoginWindowDrag();
    void HoverLoginButton();
    void HoverLoginClose();
    void HoverRememberCaption();
    void HoverLoginCaption();

    // 1 while the OK button shows its hovered face, otherwise 0.
    int LoginButtonHover() const { return loginButtonHover_; }
    const WindowDrag& Drag() const { return drag_; }

    CaptionLabel* Label5;
    CaptionLabel* Label6;
    CaptionLabel* Label3;
    QComboBox* Combo1;
    CaptionLabel* Label4;
    QLineEdit* Text1;
    QCheckBox* Check1;
    CaptionLabel* Label2;
    ImageControl* Image1;
    CaptionLabel* Label1;
    ImageControl* Image3;
    DataControl Adodc1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void unload();
    void setButtonFace(const QString& fileName);

    MainWindowHandle& mainWindow_;
    qint16 loginButtonHover_ = 0;
    WindowDrag drag_;
    QStringList facesReported_;
    // Why the start could not use the database file and listed no user; empty when it could.
    QString startFault_;
    bool unloaded_ = false;
    // The window is a tool window, which alone never keeps the program running, and before a sign-in it
    // is the only window on the screen: a box of its own that stood alone would end the program when
    // closed.
    MessageBoxOwner boxOwner_{this};
};
