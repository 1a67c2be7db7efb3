#pragma once

#include "ArtworkCatalogue.h"

#include <QImage>
#include <QList>
#include <QString>

// Reads a written picture file back the way the program will, by its content, and compares what comes
// out with what was drawn.
namespace ArtworkCheck {

struct Reading {
    // Empty when the file reads back as drawn.
    QString problem;
    QList<QImage> images;
};

Reading readBack(const QString& path, ArtworkCatalogue::Encoding encoding, const QList<QImage>& drawn);

} // namespace ArtworkCheck
