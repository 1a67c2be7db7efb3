#include "shell/VendorWebPage.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

namespace {

QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("suiying"),
                     QStringLiteral("suiying"));
}

// Plain ASCII, so that the file reads as it is when the user edits it.
const QString Key = QStringLiteral("vendor/web-address");

} // namespace

namespace VendorWebPage {

QString Address() {
    return settings().value(Key).toString().trimmed();
}

void SetAddress(const QString& address) {
    settings().setValue(Key, address);
}

void Open() {
    const QString address = Address();
    if (address.isEmpty()) return;
    const QUrl url = QUrl::fromUserInput(address);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    QDesktopServices::openUrl(url);
}

} // namespace VendorWebPage
