/*
 * Creates a captioned group box in the container with the 10.5 pt frame font and places it in
 * twips. Its object name carries the index, so index 3 gives "Frame1(3)".
 */
#include "services/BuildFrame1.h"

#include "platform/ProgramFonts.h"
#include "platform/Twips.h"

#include <QGroupBox>

QGroupBox* BuildFrame1(QWidget* container, int index, const QString& caption, const QRect& place) {
    auto* frame = new QGroupBox(caption, container);
    frame->setObjectName(QStringLiteral("Frame1(%1)").arg(index));
    frame->setFont(ProgramFont(QStringLiteral("宋体"), 10.5));
    PlaceInTwips(frame, place.x(), place.y(), place.width(), place.height());
    return frame;
}
