/*
 * Holds at most one tray icon in icon_. addIcon creates it, showBalloon needs it and removeIcon
 * destroys it; each returns false when the icon is not in the state it needs. Activations of the
 * icon reach onMouse as fixed numeric codes.
 */
#include "platform/QtNotificationArea.h"

#include <QIcon>
#include <QSystemTrayIcon>

QtNotificationArea::QtNotificationArea() = default;
QtNotificationArea::~QtNotificationArea() = default;

bool QtNotificationArea::available() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtNotificationArea::addIcon(const QString& iconPath, const QString& tip) {
    // A second addIcon while an icon exists fails instead of replacing the icon.
    if (icon_) return false;
    // A missing icon file still gives an icon, only without a picture.
    icon_ = std::make_unique<QSystemTrayIcon>(QIcon(iconPath));
    icon_->setToolTip(tip);
    // The connection's sender is the icon, so the connection ends when removeIcon resets icon_.
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason why) {
        // onMouse is read at each activation, so it may be set or changed after the icon is added.
        if (!onMouse) return;
        // Trigger sends 513 then 514, a double click sends 515, and a context request sends 516
        // then 517; any other reason sends nothing.
        switch (why) {
        case QSystemTrayIcon::Trigger:
            onMouse(513);
            onMouse(514);
            break;
        case QSystemTrayIcon::DoubleClick:
            onMouse(515);
            break;
        case QSystemTrayIcon::Context:
            onMouse(516);
            onMouse(517);
            break;
        default:
            break;
        }
    });
    icon_->show();
    return true;
}

bool QtNotificationArea::showBalloon(const QString& title, const QString& text, int kind) {
    if (!icon_) return false;
    const QSystemTrayIcon::MessageIcon icons[] = {QSystemTrayIcon::NoIcon, QSystemTrayIcon::Information,
                                                  QSystemTrayIcon::Warning, QSystemTrayIcon::Critical};
    // A kind from 0 to 3 indexes the table, for example 2 gives Warning; any other value, negative
    // included, shows no icon.
    icon_->showMessage(title, text, kind >= 0 && kind <= 3 ? icons[kind] : QSystemTrayIcon::NoIcon);
    return true;
}

bool QtNotificationArea::removeIcon() {
    if (!icon_) return false;
    icon_.reset();
    return true;
}
