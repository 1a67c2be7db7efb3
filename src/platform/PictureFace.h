#pragma once

#include <QPixmap>
#include <QString>

// Reads a face from its file in the program folder, anew at every call: the artwork may be replaced
// while the program runs, and a face set later must show the file as it is then. The names end in
// ".dll", so the format is read from the content. A missing or unreadable file gives a null pixmap; the
// control then keeps the picture it has and the program goes on.
QPixmap LoadPictureFace(const QString& fileName);
