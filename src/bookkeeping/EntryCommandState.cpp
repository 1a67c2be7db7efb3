/*
 * Turns the add flag and the edit flag into one of three modes, and turns each mode into which of
 * the panel's six controls are enabled.
 */
#include "bookkeeping/EntryCommandState.h"

EntryCommandState::Mode EntryCommandState::mode() const {
    // The add flag is checked first, so a pending add wins even if EditMode is −1.
    if (AddPending) return Mode::Adding;
    if (EditMode == -1) return Mode::Editing;
    return Mode::Browse;
}

EntryCommandState::Enabled EntryCommandState::enabled() const {
    switch (mode()) {
    case Mode::Adding:
        return {false, false, false, true, true, true};
    case Mode::Editing:
        return {false, true, false, true, true, true};
    case Mode::Browse:
        break;
    }
    return {true, true, true, false, false, false};
}
