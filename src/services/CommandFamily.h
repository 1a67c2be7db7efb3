#pragma once

// The picture arrays whose members run commands, each with its own dispatch: the field pickers' arrows
// Image1, the bookkeeping buttons Image5, the category, account and borrowing buttons Image6, and the
// lending, planning, member, notebook and settings buttons Image7.
enum class CommandFamily { Image1, Image5, Image6, Image7 };

// The caption arrays laid on command pictures: a caption click runs the command of the picture its
// array's map names.
enum class CaptionFamily { Label24, Label17 };

// One command: a member of a family.
struct CommandAddress {
    CommandFamily family;
    int index;
};
