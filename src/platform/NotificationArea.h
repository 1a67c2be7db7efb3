#pragma once

#include <QString>
#include <functional>

// The desktop's notification area, where a hidden window leaves an icon. One icon at most. Mouse
// events on the icon come back as the numbers of the mouse messages the program knows: 513 left
// button down, 514 up, 515 double click, 516 right button down, 517 up.
class NotificationArea {
public:
    virtual ~NotificationArea() = default;
    // False on a desktop without a notification area.
    virtual bool available() const = 0;
    // False, with nothing changed, when the icon is already there.
    virtual bool addIcon(const QString& iconPath, const QString& tip) = 0;
    // False when there is no icon to show it on. Kind: 0 none, 1 information, 2 warning, 3 error.
    virtual bool showBalloon(const QString& title, const QString& text, int kind) = 0;
    // False when there was no icon.
    virtual bool removeIcon() = 0;

    std::function<void(int mouseMessage)> onMouse;

    // Whether the file holds a picture an icon can show. A hidden window behind an icon without one could
    // not be found again.
    static bool CanShowIcon(const QString& iconPath);

    // The one in use; the desktop's own unless a test installed another.
    static NotificationArea& current();
    // Null puts back the desktop's own.
    static void SetBackend(NotificationArea* area);
};
