#pragma once

#include <QPoint>
#include <QRect>
#include <functional>

class ImageControl;
class QFont;
class QGroupBox;
class QLineEdit;
class QWidget;
class SharedForm;

// Where a box of a report's query bar stands, in twips: the box in the bar, the small frame drawn around
// it (Frame1) and the button at the frame's right end, inside the frame: a date button (Image8), or the
// arrow picture (Image1) of a bar whose arrows are its page's own.
struct PickerBoxPlace {
    const char* box;
    QRect boxTwips;
    int frame;
    QRect frameTwips;
    int button;
    QPoint buttonTwips;
};

struct PickerBox {
    QGroupBox* frame = nullptr;
    QLineEdit* box = nullptr;
    ImageControl* button = nullptr;
};

// Builds a date box with its frame and date button into the bar. The box lies over the frame, which
// gives it its edge; the button is registered with the shared date buttons, so that its click opens the
// date picker for the box.
PickerBox BuildPickerBox(SharedForm& form, QWidget* bar, const PickerBoxPlace& at, const QFont& font);
// The same box and frame with an arrow picture for its button, which gets the arrows' faces and runs
// `open` through the arrows' family. What the box is the target of is the caller's registration.
PickerBox BuildArrowPickerBox(SharedForm& form, QWidget* bar, const PickerBoxPlace& at, const QFont& font,
                              std::function<void()> open);
