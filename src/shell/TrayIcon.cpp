/*
 * Fills the one TrayIconData record for each notification-area operation, then hands its icon path
 * and clipped texts to NotificationArea::current(). AnsiFieldText cuts each text field to the byte
 * width set below, so the record holds only what fits the area's fixed fields.
 */
#include "shell/TrayIcon.h"

#include "platform/NotificationArea.h"

namespace {

constexpr int RecordSize = 488;
constexpr int TipWidth = 128;
constexpr int InfoWidth = 256;
constexpr int InfoTitleWidth = 64;
constexpr int MouseMoveMessage = 512;

// Any UTF-16 unit of 0x80 or above counts as two bytes, so each half of a surrogate pair also
// counts two.
int bytesOf(QChar ch) {
    return ch.unicode() < 0x80 ? 1 : 2;
}

} // namespace

int AnsiByteCount(const QString& text) {
    int bytes = 0;
    for (const QChar ch : text)
        bytes += bytesOf(ch);
    return bytes;
}

QString AnsiFieldText(const QString& text, int fieldWidth) {
    int bytes = 0;
    int length = 0;
    for (const QChar ch : text) {
        // One byte of the width is kept for the closing zero. With width 4, "ab中c" stops before 中,
        // since 2 + 2 > 3, and the result is "ab".
        if (bytes + bytesOf(ch) > fieldWidth - 1) break;
        bytes += bytesOf(ch);
        ++length;
    }
    // A character outside the basic plane is kept whole or not at all.
    if (length > 0 && length < text.size() && text[length - 1].isHighSurrogate()) --length;
    return text.left(length);
}

void TrayIcon::TrayAddIcon(QWidget* MyForm, const QString& MyIcon, const QString& ToolTip) {
    data_.cbSize = RecordSize;
    data_.hWnd = MyForm;
    data_.uID = 1;
    data_.uFlags = 7;
    data_.uCallbackMessage = MouseMoveMessage;
    data_.iconPath = MyIcon;
    data_.szTip = AnsiFieldText(ToolTip, TipWidth);
    NotificationArea::current().addIcon(data_.iconPath, data_.szTip);
}

void TrayIcon::TrayBalloon(QWidget* MyForm, const QString& sBaloonText, const QString& sBallonTitle,
                           int bFlag) {
    data_.cbSize = RecordSize;
    data_.hWnd = MyForm;
    data_.uID = 1;
    data_.uFlags = 16;
    data_.dwInfoFlags = bFlag;
    data_.szInfoTitle = AnsiFieldText(sBallonTitle, InfoTitleWidth);
    data_.szInfo = AnsiFieldText(sBaloonText, InfoWidth);
    NotificationArea::current().showBalloon(data_.szInfoTitle, data_.szInfo, data_.dwInfoFlags);
}

void TrayIcon::TrayRemoveIcon() {
    // Before any add the record names no window, and there is no icon to take away.
    if (!data_.hWnd || data_.uID == 0) return;
    NotificationArea::current().removeIcon();
}
