#pragma once

#include <QImage>
#include <QList>

// The window and notification-area icon: the coin mark at each size a desktop asks for, smallest first.
namespace IconArtwork {

QList<QImage> sizes();

} // namespace IconArtwork
