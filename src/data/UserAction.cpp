#include "data/UserAction.h"

namespace {
// No action is 0: what waited or told before the first press belongs to the first action.
quint64 current = 1;
} // namespace

void BeginUserAction() {
    ++current;
}

quint64 CurrentUserAction() {
    return current;
}
