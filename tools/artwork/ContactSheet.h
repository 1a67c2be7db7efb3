#pragma once

#include <QImage>
#include <QList>
#include <QString>

// One picture of every file, enlarged where small, on a checkerboard that shows what is transparent:
// for looking the artwork over as a whole.
namespace ContactSheet {

struct Entry {
    QString fileName;
    // As read back from the file: one image, the frames of an animation or the sizes of an icon.
    QList<QImage> images;
};

QImage render(const QList<Entry>& entries);

} // namespace ContactSheet
