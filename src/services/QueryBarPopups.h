#pragma once

#include <vector>

class ImageControl;
class SharedForm;

// The pop-ups of a report's query bar: the shared list under one box and the date picker under the date
// boxes, each opened and closed by the toggle of its arrow. They show one at a time, and neither takes
// the focus from the other, so the one opening hides the other itself (the picker's showing hides the
// list) and closes the toggles and arrows of every box it does not open for: each of those arrows opens
// its pop-up again on its next click.
struct QueryBarPopups {
    struct Arrow {
        // Among the picker flags; none (−1) for an arrow that opens anew on every click.
        int flag;
        ImageControl* arrow;
    };
    Arrow list;
    std::vector<Arrow> dates;

    // Before the list opens.
    void CloseForList(SharedForm& form) const;
    // Before the date picker opens under the date box of that flag, or under a box of none (−1).
    void CloseForDatePicker(SharedForm& form, int openingFlag) const;
};
