#pragma once

#include "platform/ControlArray.h"
#include "platform/ImageControl.h"

#include <QObject>

class DatePicker;
class DatePickerTargets;
class HoverLeaveReset;
class QLineEdit;

// The date buttons Image8 0 to 7, each at the right end of the small frame drawn around a from or to box
// of a report tab or of the export query. A page registers a button once, with its box, and that is the
// whole of its wiring: the button gets its pressed, hovered and released faces, its click opens the
// picker under the box, and the box becomes the target of the button's code.
class DateButtons : public QObject {
public:
    DateButtons(ControlArray<ImageControl>& Image8, HoverLeaveReset& faces, DatePicker& picker,
                DatePickerTargets& targets);

    // The button's index names its box's code. Buttons 6 and 7 place the picker under the frame the button
    // lies in, the one drawn around the box. An index outside 0..7, or no box, registers nothing.
    void Register(ImageControl* button, QLineEdit* box);
    // The plan legends Image8 10 and 11 are members of the array without a face, a click or a box.
    void AddLegend(ImageControl* legend);

    // The click of Image8 (index): any index outside 0..7, or a button whose box is gone, does nothing.
    void OpenDatePickerForBox(int index);

private:
    ControlArray<ImageControl>& Image8_;
    HoverLeaveReset& faces_;
    DatePicker& picker_;
    DatePickerTargets& targets_;
};
