#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QWidget;

// A member of Frame1 in the pages' frame font, placed in twips within its container. Whether the mouse
// moving over it puts back the faces of buttons is the caller's to register.
QGroupBox* BuildFrame1(QWidget* container, int index, const QString& caption, const QRect& place);
