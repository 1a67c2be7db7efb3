/*
 * Builds a caption button's picture and caption with the command builders of the family's picture
 * group. The grid variant builds an Image6 button and also adds its caption to the page's Label24
 * array.
 */
#include "services/GridCommandButton.h"

#include "services/CommandButtons.h"

GridCommandButton BuildCaptionButton(SharedForm& form, CaptionButtonFamily family, QWidget* container,
                                     int index, int captionIndex, const QString& text,
                                     const QRect& picturePlace, const QRect& captionPlace) {
    // Any family but Bookkeeping maps to Image6.
    const CommandFamily commandFamily =
        family == CaptionButtonFamily::Bookkeeping ? CommandFamily::Image5 : CommandFamily::Image6;
    return {BuildCommandPicture(form, commandFamily, container, index, picturePlace),
            BuildCommandCaption(form, commandFamily, container, captionIndex, text, captionPlace)};
}

GridCommandButton BuildGridCommandButton(SharedForm& form, ControlArray<CaptionLabel>& Label24,
                                         QWidget* container, int index, int captionIndex, const QString& text,
                                         const QRect& picturePlace, const QRect& captionPlace) {
    const GridCommandButton button =
        BuildCaptionButton(form, CaptionButtonFamily::CategoryAccountBorrowing, container, index,
                           captionIndex, text, picturePlace, captionPlace);
    // Only this variant adds the caption to Label24; BuildCaptionButton puts it into no array.
    Label24.add(button.caption);
    return button;
}
