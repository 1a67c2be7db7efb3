#pragma once

#include "services/CaptionButtonStates.h"
#include "services/CommandFamily.h"
#include "services/CommandRegistry.h"

#include <QRect>

// The page method a command button runs: one that always runs to its end, or one that says whether
// it did (a refused save, a delete nobody confirmed), which decides the family's last step.
template <class Owner> class CommandMethod {
public:
    CommandMethod(void (Owner::*method)())
        : run_([method](Owner& owner) {
              (owner.*method)();
              return true;
          }) {}
    CommandMethod(bool (Owner::*method)()) : run_([method](Owner& owner) { return (owner.*method)(); }) {}

    CommandRegistry::Handler Bind(Owner& owner) const {
        return [run = run_, &owner] { return run(owner); };
    }

private:
    std::function<bool(Owner&)> run_;
};

// One caption button of a page as its table declares it: the picture of its family with the caption
// laid on it (Label24 for Image5 and Image6, Label17 for Image7), places in twips within the container
// the rows are built in, the button states its command sets, and the method that runs it.
template <class Owner> struct CommandButtonRow {
    CommandFamily family;
    int picture;
    int caption;
    const char* text; // UTF-8
    QRect picturePlace;
    QRect captionPlace;
    CaptionButtonStates states;
    CommandMethod<Owner> run;
};
