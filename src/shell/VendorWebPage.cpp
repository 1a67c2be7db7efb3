#include "shell/VendorWebPage.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

namespace {

QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("suiying"),
                     QStringLiteral("suiying"));
}

const QString Key = QStringLiteral("供应商/网址");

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
