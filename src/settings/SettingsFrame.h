#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QWidget;
class SharedForm;

// A member of Frame9 with its caption, white as every frame of the settings page, placed in twips within
// its container; the mouse moving over it puts back the faces of the buttons it holds.
QGroupBox* BuildSettingsFrame(SharedForm& form, QWidget* container, int index, const QString& caption,
                              const QRect& place);
