/*
 * Saves pictures of widgets into the folder named by SUIYING_RENDER_DIR, and does nothing when
 * that variable is unset or empty; also reads bytes from a file's header.
 */
#include "support/Rendering.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

void render(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("SUIYING_RENDER_DIR");
    if (!folder.isEmpty()) widget.grab().save(QDir(folder).filePath(name));
}

void RenderWithPopup(QWidget& window, QWidget& popup, const QString& name) {
    const QString folder = qEnvironmentVariable("SUIYING_RENDER_DIR");
    if (folder.isEmpty()) return;
    const QRect screen = window.screen()->availableGeometry();
    // The canvas spans both windows and the screen's available part grown by one pixel on each
    // side, so the blue outline drawn just outside that part still fits; whatever neither window
    // covers stays grey.
    const QRect all = window.frameGeometry() | popup.frameGeometry() | screen.adjusted(-1, -1, 1, 1);
    QPixmap picture(all.size());
    picture.fill(QColor(128, 128, 128));
    QPainter painter(&picture);
    painter.drawPixmap(window.geometry().topLeft() - all.topLeft(), window.grab());
    painter.drawPixmap(popup.geometry().topLeft() - all.topLeft(), popup.grab());
    painter.setPen(QColor(0, 0, 255));
    painter.drawRect(screen.translated(-all.topLeft()).adjusted(-1, -1, 0, 0));
    painter.end();
    picture.save(QDir(folder).filePath(name));
}

QByteArray headerBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    // Bytes two and three of the file, fewer if the file is shorter, and empty if it cannot be
    // opened.
    return file.read(3).mid(1, 2);
}
