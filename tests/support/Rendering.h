#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Keeps a picture of what the user sees, when SUIYING_RENDER_DIR names a folder for it.
void render(QWidget& widget, const QString& name);

// The same of a window with a pop-up window over it, each where it stands on the screen, the edges of
// the screen's available part drawn round them in blue.
void RenderWithPopup(QWidget& window, QWidget& popup, const QString& name);

// The two bytes of a database file's header that say whether the file is marked open ("QL") or closed.
QByteArray headerBytes(const QString& path);
