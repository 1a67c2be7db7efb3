#pragma once

#include <QString>

class QWidget;

// The one record the main window keeps of its notification-area icon. Its text fields are as wide as
// the notification area's, counted in the bytes of the Chinese code page; fields an operation does
// not write keep what an earlier one put there.
struct TrayIconData {
    int cbSize = 0;
    QWidget* hWnd = nullptr;
    int uID = 0;
    int uFlags = 0;
    int uCallbackMessage = 0;
    QString iconPath;
    QString szTip;
    QString szInfo;
    QString szInfoTitle;
    int dwInfoFlags = 0;
};

// How many bytes the text takes in the Chinese code page: one for a plain ASCII character, two for
// any other.
int AnsiByteCount(const QString& text);
// The text cut to fit a field of the given width in bytes together with its zero byte, never in the
// middle of a character.
QString AnsiFieldText(const QString& text, int fieldWidth);

// Puts up, changes and takes away the main window's icon in the notification area.
class TrayIcon {
public:
    void TrayAddIcon(QWidget* MyForm, const QString& MyIcon, const QString& ToolTip);
    void TrayBalloon(QWidget* MyForm, const QString& sBaloonText, const QString& sBallonTitle, int bFlag);
    void TrayRemoveIcon();

    const TrayIconData& data() const { return data_; }

private:
    TrayIconData data_;
};
