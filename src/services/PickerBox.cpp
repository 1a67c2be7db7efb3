#include "services/PickerBox.h"

#include "platform/ImageControl.h"
#include "platform/Twips.h"
#include "services/SharedForm.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

void place(QWidget* widget, const QRect& twips) {
    PlaceInTwips(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

PickerBox BuildPickerBoxFrame(QWidget* bar, const PickerBoxPlace& at, const QFont& font) {
    PickerBox built;
    built.frame = new QGroupBox(bar);
    built.frame->setObjectName(QStringLiteral("Frame1(%1)").arg(at.frame));
    place(built.frame, at.frameTwips);
    // Built after the frame, so that it lies over it.
    built.box = new QLineEdit(bar);
    built.box->setObjectName(QString::fromLatin1(at.box));
    built.box->setFont(font);
    built.box->setFrame(false);
    place(built.box, at.boxTwips);
    return built;
}

PickerBox BuildPickerBox(SharedForm& form, QWidget* bar, const PickerBoxPlace& at, const QFont& font) {
    PickerBox built = BuildPickerBoxFrame(bar, at, font);
    built.button = new ImageControl(at.button, built.frame);
    built.button->setObjectName(QStringLiteral("Image8(%1)").arg(at.button));
    PlaceInTwips(built.button, at.buttonTwips.x(), at.buttonTwips.y(), 240, 240);
    built.button->setFace(QStringLiteral("arrow.dll"));
    form.Dates.Register(built.button, built.box);
    return built;
}
