#include "settings/SettingsFrame.h"

#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/SharedForm.h"

#include <QGroupBox>

QGroupBox* BuildSettingsFrame(SharedForm& form, QWidget* container, int index, const QString& caption,
                              const QRect& place) {
    auto* frame = new QGroupBox(caption, container);
    frame->setObjectName(QStringLiteral("Frame9(%1)").arg(index));
    frame->setFont(ProgramFont(QStringLiteral("宋体"), 10.5));
    // The caption sits on the frame's line, so what the frame holds keeps the room above it that its
    // place was laid out with.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { background: white; border: 1px solid rgb(190, 190, 190); margin-top: 0.5em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; background: white; }"));
    PlaceInTwips(frame, place.x(), place.y(), place.width(), place.height());
    form.LeaveResets.AddContainer(frame,
                                  {.buttons = LeaveReset::Buttons::Image7, .pressedNeedsHoveredIndex = true});
    return frame;
}
