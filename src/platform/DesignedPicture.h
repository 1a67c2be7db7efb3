#pragma once

#include <QPixmap>
#include <QString>

// A picture designed into a window, built into the program as a resource. The large ones are built in
// as pixel pictures (PixelPicture), left uncompressed, which the window shows straight from the
// program's own memory: nothing to decode and no copy to make at every start. A resource of another
// kind is read as the picture file it is.
QPixmap DesignedPicture(const QString& resourcePath);
