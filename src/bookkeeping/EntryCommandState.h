#pragma once

// The state of one entry panel between its commands, and which of its controls are open in it.
struct EntryCommandState {
    // 增加 began a new entry that no save has stored yet.
    bool AddPending = false;
    // −1 while 编辑 has the shown record open for change; 0 when the next save is an add.
    int EditMode = 0;
    // The amount of the record being changed, as stored when 编辑 was first pressed.
    double AmountBeforeEdit = 0;
    // The grid row last selected by a click.
    int SelectedRow = 0;

    enum class Mode { Browse, Adding, Editing };
    Mode mode() const;

    struct Enabled {
        bool add, edit, remove, save, boxes, pickers;
        bool operator==(const Enabled&) const = default;
    };
    // 编辑 stays open while editing, so that pressing it again keeps the edit going.
    Enabled enabled() const;
};
