#pragma once

#include <QFont>
#include <QString>

// The faces carry Chinese words in the fonts of fonts-noto-cjk; another font would change their width
// and could leave boxes where glyphs are missing, so a missing family stops the drawing.
namespace Fonts {

QFont sans(int pixelSize, QFont::Weight weight = QFont::Normal);
QFont serif(int pixelSize, QFont::Weight weight = QFont::Normal);
QFont latinSerif(int pixelSize, QFont::Weight weight = QFont::Normal, bool italic = false);

// Empty when every family is present; otherwise a sentence naming what is missing.
QString missingFamilies();

} // namespace Fonts
