#pragma once

#include <QtGlobal>

// What the user does with one press of a mouse button or a key is one action, however many statements
// it runs and however long a box it shows stands open: another program's lock is waited for once in it,
// and a fault is told once in it. The window layer marks where each begins.
void BeginUserAction();
// The action going on: the same number for the whole of it, another for each action begun.
quint64 CurrentUserAction();
