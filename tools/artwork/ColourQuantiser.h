#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

// Reduces full-colour frames to one shared palette, as a GIF with a single global colour table needs.
namespace ColourQuantiser {

// At most size colours, chosen by median cut over the pixels of every frame together.
QList<QRgb> palette(const QList<QImage>& frames, int size);

// The frame as palette indexes, one byte per pixel, row after row. Colours the palette holds almost
// exactly are taken as they are; others get a fixed 4 x 4 dither, which stays still from frame to frame
// where the picture does not change.
QByteArray indexes(const QImage& frame, const QList<QRgb>& palette);

} // namespace ColourQuantiser
