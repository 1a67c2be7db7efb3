#include "platform/NotificationArea.h"

#include "platform/QtNotificationArea.h"

#include <QImage>
#include <QImageReader>

namespace {
NotificationArea* installed = nullptr;
} // namespace

NotificationArea& NotificationArea::current() {
    // Kept to the very end: a tray icon must not outlive the application object it belongs to.
    static auto* desktop = new QtNotificationArea;
    return installed ? *installed : *desktop;
}

void NotificationArea::SetBackend(NotificationArea* area) {
    installed = area;
}

bool NotificationArea::CanShowIcon(const QString& iconPath) {
    QImageReader reader(iconPath);
    reader.setDecideFormatFromContent(true);
    return !reader.read().isNull();
}
