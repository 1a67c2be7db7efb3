/*
 * Builds a query bar's box from three widgets: a frame, a borderless text box laid over it, and a
 * 240-twip square button inside the frame. The button is then hooked either to the shared date
 * buttons or to the arrows' command family. Both builders share buildBox and differ only in the
 * button's array name and what they register.
 */
#include "services/PickerBox.h"

#include "platform/ImageControl.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "services/ArrowCommand.h"
#include "services/SharedForm.h"

#include <QGroupBox>
#include <QLineEdit>
#include <utility>

namespace {

void place(QWidget* widget, const QRect& twips) {
    PlaceInTwips(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

PickerBox buildBox(QWidget* bar, const PickerBoxPlace& at, const QFont& font, const char* buttonArray) {
    PickerBox built;
    built.frame = new QGroupBox(bar);
    // Named as an array member, such as "Frame1(3)" for frame 3.
    built.frame->setObjectName(QStringLiteral("Frame1(%1)").arg(at.frame));
    place(built.frame, at.frameTwips);
    // Built after the frame, so that it lies over it.
    built.box = NewTextBox(bar);
    built.box->setObjectName(QString::fromLatin1(at.box));
    built.box->setFont(font);
    // Without its own frame, the box takes its edge from the group box drawn behind it.
    built.box->setFrame(false);
    place(built.box, at.boxTwips);
    built.button = new ImageControl(at.button, built.frame);
    // Example: array "Image8" with button 3 gives "Image8(3)".
    built.button->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(buttonArray)).arg(at.button));
    // The frame is its parent, so the position is in the frame's coordinates.
    PlaceInTwips(built.button, at.buttonTwips.x(), at.buttonTwips.y(), 240, 240);
    built.button->setFace(QStringLiteral("arrow.dll"));
    return built;
}

} // namespace

PickerBox BuildPickerBox(SharedForm& form, QWidget* bar, const PickerBoxPlace& at, const QFont& font) {
    PickerBox built = buildBox(bar, at, font, "Image8");
    form.Dates.Register(built.button, built.box);
    return built;
}

PickerBox BuildArrowPickerBox(SharedForm& form, QWidget* bar, const PickerBoxPlace& at, const QFont& font,
                              std::function<void()> open) {
    PickerBox built = buildBox(bar, at, font, "Image1");
    // The arrow button joins the leave resets so that the mouse leaving puts its face back.
    form.LeaveResets.AddImage1(built.button);
    RegisterArrowCommand(form, built.button, std::move(open));
    return built;
}
