#pragma once

// The columns of the member list and the pictures of its buttons.
enum MemberColumn {
    MemberNameColumn = 1,
    MemberPasswordColumn = 2,
    MemberNoteColumn = 3,
};

enum MemberCommand {
    MemberAddCommand = 14,
    MemberDeleteCommand = 15,
    MemberSaveCommand = 16,
};
