#pragma once

#include <QPixmap>
#include <QString>

// Reads a face from its file in the program folder, anew at every call: the artwork may be replaced
// while the program runs, and a face set later must show the file as it is then. The names end in
// ".dll", so the format is read from the content. A missing or unreadable file gives a null pixmap; the
// control then keeps the picture it has and the program goes on.
//
// The picture decoded from a file is kept with the file's bytes and shared by every control that shows
// those bytes: a hundred buttons at start-up show a handful of files, and the hover faces come back at
// every move. The file itself is read at every call, so a replaced file shows at once.
QPixmap LoadPictureFace(const QString& fileName);
