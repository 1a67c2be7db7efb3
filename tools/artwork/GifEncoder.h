#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Writes an animated GIF89a: one global palette, LZW-compressed frames, and the NETSCAPE2.0 extension
// that makes viewers loop it for ever. Qt reads GIF but cannot write it.
namespace GifEncoder {

// All frames must share one size. Each frame after the first is drawn over the one before it and holds
// only the rectangle of pixels that changed, in which those that do not change are left transparent:
// the file stays small and a viewer decodes a fraction of each frame.
QByteArray animated(const QList<QImage>& frames, int delayCentiseconds);

} // namespace GifEncoder
