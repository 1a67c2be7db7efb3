#include "support/Rendering.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QWidget>

void render(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("SUIYING_RENDER_DIR");
    if (!folder.isEmpty()) widget.grab().save(QDir(folder).filePath(name));
}

QByteArray headerBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.read(3).mid(1, 2);
}
