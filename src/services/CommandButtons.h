#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "platform/ImageControl.h"
#include "services/CommandButtonRow.h"

#include <QRect>
#include <QString>
#include <map>
#include <span>
#include <vector>

class SharedForm;
class QWidget;

// A caption button with its owner bound: what the builder needs of a row.
struct BoundCommandButton {
    CommandFamily family;
    int picture;
    int caption;
    QString text;
    QRect picturePlace;
    QRect captionPlace;
    CaptionButtonStates states;
    CommandRegistry::Handler run;
};

// The caption buttons one table of rows built: each picture with its caption, their faces and the
// hand cursor working, the handler registered with its family, and picture and caption clicks running
// the command through the shared form's registry. A page keeps the set to reach its controls and to
// set the buttons as a command's step says.
class CommandButtons {
public:
    CommandButtons() = default;
    // With `captions`, every caption is put into that array as well (a page's Label24, which its
    // commands and tests look captions up in).
    CommandButtons(SharedForm& form, QWidget* container, const std::vector<BoundCommandButton>& buttons,
                   ControlArray<CaptionLabel>* captions = nullptr);

    // Null for a picture index the rows did not name.
    ImageControl* Picture(int picture) const { return pictures_[picture]; }
    CaptionLabel* Caption(int picture) const;

    // The buttons as running the command of that picture sets them; a picture without states, or with
    // none declared, changes nothing.
    void SetStates(int picture) const;
    // The buttons as a save's first steps set them, which hold whatever follows: as SetStates with the
    // first disables too, but the save's own button keeps its state, so that a refused save can be
    // mended and saved again. A save that completes then sets them all with SetStates.
    void SetStatesKeepingOwn(int picture) const;

private:
    struct Built {
        CaptionLabel* caption;
        CaptionButtonStates states;
    };
    ControlArray<ImageControl> pictures_;
    ControlArray<CaptionLabel> captions_;
    std::map<int, Built> built_;
};

// The row with the page that runs it.
template <class Owner> BoundCommandButton BindCommandRow(const CommandButtonRow<Owner>& row, Owner& owner) {
    return {row.family,       row.picture,      row.caption, QString::fromUtf8(row.text),
            row.picturePlace, row.captionPlace, row.states,  row.run.Bind(owner)};
}

// The rows of a page's table with the page that runs them.
template <class Owner>
std::vector<BoundCommandButton> BindCommandRows(Owner& owner, std::span<const CommandButtonRow<Owner>> rows) {
    std::vector<BoundCommandButton> buttons;
    buttons.reserve(rows.size());
    for (const CommandButtonRow<Owner>& row : rows)
        buttons.push_back(BindCommandRow(row, owner));
    return buttons;
}

template <class Owner>
CommandButtons BuildCommandButtons(SharedForm& form, QWidget* container, Owner& owner,
                                   std::span<const CommandButtonRow<Owner>> rows,
                                   ControlArray<CaptionLabel>* captions = nullptr) {
    return CommandButtons(form, container, BindCommandRows(owner, rows), captions);
}
