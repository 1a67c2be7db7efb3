#pragma once

#include <functional>

class BookkeepingPage;
class SharedForm;

// The pages the families' common steps act on, each null until it is built.
struct CommandFamilyPages {
    std::function<BookkeepingPage*()> bookkeeping;
};

// What the command families share across pages, installed once into the form's registry before any click
// can run a command: the maps from a Label24 or Label17 caption to the picture it lies on; the last step of
// the bookkeeping buttons Image5, which lays out the income amounts of the bookkeeping page after a command
// that ran to its end; and, before every caption button's command, the pop-up list closed, as the command
// may rebuild the grid or the panel it was opened for.
void InstallCommandFamilies(SharedForm& form, CommandFamilyPages pages = {});
