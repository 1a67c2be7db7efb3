#include "services/GridCommandButton.h"

#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/CaptionButtonFaceFiles.h"
#include "services/SharedForm.h"

GridCommandButton BuildCaptionButton(SharedForm& form, CaptionButtonFamily family, QWidget* container,
                                     int index, int captionIndex, const QString& text,
                                     const QRect& picturePlace, const QRect& captionPlace) {
    const bool bookkeeping = family == CaptionButtonFamily::Bookkeeping;
    auto* picture = new ImageControl(index, container);
    picture->setObjectName(QStringLiteral("%1(%2)").arg(bookkeeping ? "Image5" : "Image6").arg(index));
    PlaceInTwips(picture, picturePlace.x(), picturePlace.y(), picturePlace.width(), picturePlace.height());
    picture->setStretch(true);
    picture->setFace(CaptionButtonFaceFiles::Normal);
    if (bookkeeping)
        form.ButtonFaces.AddImage5(picture);
    else
        form.ButtonFaces.AddImage6(picture);

    auto* caption = new CaptionLabel(captionIndex, container);
    caption->setObjectName(QStringLiteral("Label24(%1)").arg(captionIndex));
    caption->setText(text);
    caption->setFont(ProgramFont(QStringLiteral("宋体"), 10.5));
    caption->setWordWrap(false);
    caption->setAlignment(Qt::AlignCenter);
    PlaceInTwips(caption, captionPlace.x(), captionPlace.y(), captionPlace.width(), captionPlace.height());
    form.ButtonFaces.ConnectLabel24(caption);
    return {picture, caption};
}

GridCommandButton BuildGridCommandButton(SharedForm& form, ControlArray<CaptionLabel>& Label24,
                                         QWidget* container, int index, int captionIndex, const QString& text,
                                         const QRect& picturePlace, const QRect& captionPlace) {
    const GridCommandButton button =
        BuildCaptionButton(form, CaptionButtonFamily::CategoryAccountBorrowing, container, index,
                           captionIndex, text, picturePlace, captionPlace);
    Label24.add(button.caption);
    return button;
}
