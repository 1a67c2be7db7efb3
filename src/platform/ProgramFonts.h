#pragma once

#include <QFont>
#include <QString>

// The windows name the fonts of a Chinese Windows system; these stand in for them with the CJK fonts
// installed here, at the same point sizes.
QFont ProgramFont(const QString& family, double pointSize, bool bold = false);

// Lets any widget that asks for one of those families by name get its stand-in.
void InstallFontSubstitutions();
