#include "services/DateButtons.h"

#include "services/DatePicker.h"
#include "services/DatePickerTargets.h"
#include "services/HoverLeaveReset.h"

#include <QLineEdit>
#include <iterator>

namespace {

struct DateButton {
    qint16 code;
    // A reloading button always brings the current month back; the others keep the month on display.
    bool reloads;
    // The category report's buttons place the picker under the frame drawn around the box.
    bool underFrame;
};

// By the index of Image8: the report tabs' from and to boxes, and the export query's (4 and 5).
constexpr DateButton DateButtonTable[] = {
    {19, true, false},  {20, true, false},  {21, true, false}, {22, true, false},
    {13, false, false}, {14, false, false}, {23, true, true},  {24, true, true},
};

const DateButton* find(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(DateButtonTable))) return nullptr;
    return &DateButtonTable[index];
}

} // namespace

DateButtons::DateButtons(ControlArray<ImageControl>& Image8, HoverLeaveReset& faces, DatePicker& picker,
                         DatePickerTargets& targets)
    : Image8_(Image8), faces_(faces), picker_(picker), targets_(targets) {}

void DateButtons::Register(ImageControl* button, QLineEdit* box) {
    const DateButton* row = button == nullptr ? nullptr : find(button->index());
    if (row == nullptr || box == nullptr) return;
    Image8_.add(button);
    HoverLeaveReset* faces = &faces_;
    connect(button, &ImageControl::mouseDown, faces, [faces](int i) { faces->PressDateButton(i); });
    connect(button, &ImageControl::mouseMove, faces, [faces](int i) { faces->HoverDateButton(i); });
    connect(button, &ImageControl::mouseUp, faces, [faces](int i) { faces->ReleaseDateButton(i); });
    connect(button, &ImageControl::clicked, this, &DateButtons::OpenDatePickerForBox);
    targets_.RegisterBox(row->code, box, row->underFrame ? button->parentWidget() : nullptr);
}

void DateButtons::AddLegend(ImageControl* legend) {
    if (legend != nullptr && find(legend->index()) == nullptr) Image8_.add(legend);
}

void DateButtons::OpenDatePickerForBox(int index) {
    const DateButton* button = find(index);
    if (button == nullptr) return;
    // A box whose page is gone takes its button's click with it.
    QWidget* anchor = targets_.Anchor(button->code);
    if (anchor == nullptr) return;
    targets_.Set(button->code);
    if (button->reloads)
        picker_.Reload();
    else
        picker_.Load();
    picker_.ShowUnder(anchor);
}
