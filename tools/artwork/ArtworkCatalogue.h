#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// Every picture the program and its window layout use, with the name it is read under.
namespace ArtworkCatalogue {

enum class Destination {
    // Read by name from the program folder at run time; the names are fixed by the program.
    ProgramFolder,
    // Pictures that belong to a window's layout rather than to the program folder.
    WindowLayout,
};

enum class Encoding {
    Png,
    // A pixel picture (PixelPicture), for the large opaque pictures built into the program: the window
    // shows it without decoding it.
    Pixels,
    Icon,
    AnimatedGif,
};

struct Artwork {
    QString fileName;
    Destination destination;
    Encoding encoding;
    // One image, or the frames of an animation, or the sizes of an icon.
    std::function<QList<QImage>()> draw;
};

QList<Artwork> all();

} // namespace ArtworkCatalogue
