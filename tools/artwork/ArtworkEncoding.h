#pragma once

#include "ArtworkCatalogue.h"

#include <QByteArray>
#include <QImage>
#include <QList>

// The bytes of a picture file. A ".dll" face is PNG inside: the program reads the format from the
// content, never from the name. The large pictures built into the program are pixel pictures.
namespace ArtworkEncoding {

// Empty when the images cannot be encoded.
QByteArray encode(ArtworkCatalogue::Encoding encoding, const QList<QImage>& images);

} // namespace ArtworkEncoding
