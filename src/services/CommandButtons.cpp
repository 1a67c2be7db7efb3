/*
 * Builds a page's caption buttons from its table rows. For each row it creates a picture and a
 * caption in the container, places them in twips and wires their faces through the form's
 * ButtonFaces. It adds both to local arrays and registers the row's method with the form's command
 * registry, which clicks then run. A record per picture index, holding the caption and the states,
 * lets the page look up a caption later or apply the states its command sets, with or without its
 * own button spared from the disables.
 */
#include "services/CommandButtons.h"

#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/CaptionButtonFaceFiles.h"
#include "services/SharedForm.h"

namespace {

// The prefix of the picture's object name; an unlisted family gives an empty prefix.
const char* pictureArrayName(CommandFamily family) {
    switch (family) {
    case CommandFamily::Image1:
        return "Image1";
    case CommandFamily::Image5:
        return "Image5";
    case CommandFamily::Image6:
        return "Image6";
    case CommandFamily::Image7:
        return "Image7";
    }
    return "";
}

// Image7 buttons carry Label17 captions; every other family carries Label24.
CaptionFamily captionFamilyOf(CommandFamily family) {
    return family == CommandFamily::Image7 ? CaptionFamily::Label17 : CaptionFamily::Label24;
}

// The picture and the caption of a button, each with its faces working; the clicks are wired by the
// caller. Places in twips within the container.
ImageControl* buildCommandPicture(SharedForm& form, CommandFamily family, QWidget* container, int index,
                                  const QRect& place) {
    auto* picture = new ImageControl(index, container);
    // The object name reads like "Image6(14)" for index 14 of Image6.
    picture->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(pictureArrayName(family))).arg(index));
    PlaceInTwips(picture, place.x(), place.y(), place.width(), place.height());
    picture->setStretch(true);
    picture->setFace(CaptionButtonFaceFiles::Normal);
    // Image1 pictures get no face handlers, only the click wiring the caller adds.
    switch (family) {
    case CommandFamily::Image5:
        form.ButtonFaces.AddImage5(picture);
        break;
    case CommandFamily::Image6:
        form.ButtonFaces.AddImage6(picture);
        break;
    case CommandFamily::Image7:
        form.ButtonFaces.AddImage7(picture);
        break;
    case CommandFamily::Image1:
        break;
    }
    return picture;
}

CaptionLabel* buildCommandCaption(SharedForm& form, CommandFamily family, QWidget* container, int index,
                                  const QString& text, const QRect& place) {
    const bool label17 = captionFamilyOf(family) == CaptionFamily::Label17;
    auto* caption = new CaptionLabel(index, container);
    // Named like the picture, e.g. "Label17(3)".
    caption->setObjectName(QStringLiteral("%1(%2)").arg(label17 ? "Label17" : "Label24").arg(index));
    caption->setText(text);
    caption->setFont(ProgramFont(QStringLiteral("宋体"), 10.5));
    caption->setWordWrap(false);
    caption->setAlignment(Qt::AlignCenter);
    PlaceInTwips(caption, place.x(), place.y(), place.width(), place.height());
    // This gives the caption the hand cursor and makes a press or release act on the picture of
    // the same index.
    if (label17)
        form.ButtonFaces.ConnectLabel17(caption);
    else
        form.ButtonFaces.ConnectLabel24(caption);
    return caption;
}

} // namespace

CommandButtons::CommandButtons(SharedForm& form, QWidget* container,
                               const std::vector<BoundCommandButton>& buttons,
                               ControlArray<CaptionLabel>* captions) {
    CommandRegistry& commands = form.Commands;
    for (const BoundCommandButton& button : buttons) {
        ImageControl* picture =
            buildCommandPicture(form, button.family, container, button.picture, button.picturePlace);
        CaptionLabel* caption = buildCommandCaption(form, button.family, container, button.caption,
                                                    button.text, button.captionPlace);
        pictures_.add(picture);
        captions_.add(caption);
        // The optional outside array gets the caption as well, so the page can address it there
        // too.
        if (captions != nullptr) captions->add(caption);
        // Keyed by picture index: a second row with the same picture index replaces the first
        // row's record.
        built_[button.picture] = {caption, button.states};
        commands.Register(button.family, button.picture, button.run);
        const CommandFamily family = button.family;
        // The registry is captured by reference, so the form's registry must outlive these
        // controls.
        QObject::connect(picture, &ImageControl::clicked, picture,
                         [&commands, family](int index) { commands.Run(family, index); });
        // A caption click runs by the caption's family and the caption's own index, not the
        // picture's.
        QObject::connect(caption, &CaptionLabel::clicked, caption, [&commands, family](int index) {
            commands.RunCaption(captionFamilyOf(family), index);
        });
    }
}

// Null for a picture index no row built.
CaptionLabel* CommandButtons::Caption(int picture) const {
    const auto found = built_.find(picture);
    return found == built_.end() ? nullptr : found->second.caption;
}

// A picture index no row built changes nothing.
void CommandButtons::SetStates(int picture) const {
    const auto found = built_.find(picture);
    if (found != built_.end()) SetCaptionButtonStates(pictures_, captions_, found->second.states);
}

void CommandButtons::SetStatesKeepingOwn(int picture) const {
    const auto found = built_.find(picture);
    if (found == built_.end()) return;
    // Works on a copy, so the stored states stay as declared. The first-step disables are added,
    // then every entry for this picture is dropped. For example, with enables {7,21} and disables
    // {8,22}, calling this for picture 8 enables picture 7 and caption 21 and disables nothing.
    CaptionButtonStates first = found->second.states;
    first.disables.insert(first.disables.end(), first.firstDisables.begin(), first.firstDisables.end());
    std::erase_if(first.disables,
                  [picture](const CaptionButton& button) { return button.picture == picture; });
    SetCaptionButtonStates(pictures_, captions_, first);
}
