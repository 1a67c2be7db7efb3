#pragma once

#include "platform/NotificationArea.h"

#include <memory>

class QSystemTrayIcon;

// The notification area of the desktop, through Qt's tray icon.
class QtNotificationArea : public NotificationArea {
public:
    QtNotificationArea();
    ~QtNotificationArea() override;

    bool available() const override;
    bool addIcon(const QString& iconPath, const QString& tip) override;
    bool showBalloon(const QString& title, const QString& text, int kind) override;
    bool removeIcon() override;

private:
    std::unique_ptr<QSystemTrayIcon> icon_;
};
