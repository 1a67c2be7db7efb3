#include "members/MemberListTab.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/MembersWhoSignIn.h"
#include "data/ProgramSchema.h"
#include "members/MemberColumns.h"
#include "platform/FaultReport.h"
#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "services/AddGridInputRow.h"
#include "services/DeleteRecordAtGridRow.h"
#include "services/GridEditing.h"
#include "services/RewriteTableFromGrid.h"
#include "services/RowChooser.h"

#include <QLineEdit>

// The three commands of the member list. The members are the only people who can open the records, so
// no command may leave the table without one who has both a name and a password, and a save writes
// the whole list in one transaction after every row has been checked.

namespace {

const QString KeepOneMember = QStringLiteral("至少要保留一个有密码的成员。");
// The password's place among the save's columns.
constexpr size_t SavedPassword = 1;

void refuse(const QString& text) {
    MessageService::Show(text, QString(), MessageIcon::Warning);
}

} // namespace

void MemberListTab::AddMemberRow() {
    Editing->Close();
    Text31->setEchoMode(QLineEdit::Normal);
    List.Buttons.SetStates(MemberAddCommand);
    AddGridInputRow(*Rows, *Editing, MemberNameColumn);
    Passwords.FitRows(MSF4->Rows());
}

bool MemberListTab::DeleteMember() {
    Editing->Close();
    const int row = Rows->Row();
    const qint64 record = Rows->Record();
    if (record != GridCells::NoRecord) {
        try {
            if (MembersWhoSignIn(Database::ofProgramFolder(), record) == 0) {
                refuse(KeepOneMember);
                return false;
            }
        } catch (const DatabaseError& error) {
            ShowFault(error);
            return false;
        }
    }
    const int rowsBefore = MSF4->Rows();
    const GridDeleteOutcome outcome =
        DeleteRecordAtGridRow(*Rows, Database::ofProgramFolder(), {.editor = Editing});
    if (outcome != GridDeleteOutcome::Deleted && outcome != GridDeleteOutcome::UnsavedRow) return false;
    if (MSF4->Rows() < rowsBefore)
        Passwords.RemoveRow(row);
    else
        Passwords.EmptyRow(row);
    // The chart no longer pairs the member's income and expenses.
    if (outcome == GridDeleteOutcome::Deleted) memberTotalsChartOfTable();
    return true;
}

bool MemberListTab::SaveMembers() {
    Editing->Close();
    List.Buttons.SetStatesKeepingOwn(MemberSaveCommand);
    // Only the rows the user typed into are asked for a name and a password: a member another program
    // stored without them stays as it is, and never stands in the way of the others.
    const RowChanges changes =
        Editing->Changes(SnapshotOfGrid(*MSF4), membersSave(), Database::ofProgramFolder());
    bool anyComplete = false;
    for (int row = 1; row < MSF4->Rows(); ++row) {
        const bool named = !MSF4->TextMatrix(row, MemberNameColumn).isEmpty();
        const bool hasPassword = Passwords.HasPassword(row);
        if (size_t(row) < changes.touched.size() && !changes.touched[size_t(row)]) {
            anyComplete = anyComplete || (named && hasPassword);
            continue;
        }
        if (!named && !hasPassword && MSF4->TextMatrix(row, MemberNoteColumn).isEmpty()) continue;
        if (!named) {
            refuse(QStringLiteral("第%1行没有登陆用户名，没有保存。").arg(row));
            return false;
        }
        if (!hasPassword) {
            refuse(QStringLiteral("第%1行没有登陆密码，没有保存。").arg(row));
            return false;
        }
        anyComplete = true;
    }
    if (!anyComplete) {
        refuse(KeepOneMember);
        return false;
    }

    const GridSaveOutcome outcome =
        RewriteTableFromGrid(*MSF4, Editing, Database::ofProgramFolder(), membersSave());
    Passwords.FitRows(MSF4->Rows());
    if (outcome.kind != GridSaveOutcome::Kind::Saved) return false;
    for (const SavedGridRow& row : outcome.rows)
        Passwords.Saved(row.row, row.values[SavedPassword].toString());
    List.Buttons.SetStates(MemberSaveCommand);
    // A member added, renamed or left out by the save is charted as stored.
    MemberTotalsChart();
    return true;
}

GridSave MemberListTab::membersSave() const {
    const SchemaTable& table = MemberTable();
    GridSave save;
    save.table = table.name;
    // The password cell shows only a mask: a row stores the password it holds, hashed as the rows are
    // checked, before the table is touched, since a hash costs time and memory and a failure must leave
    // the members as they are.
    save.columns = {{MemberNameColumn, table.field(MemberNameField)},
                    {MemberPasswordColumn, table.field(MemberPasswordField),
                     [this](int row) { return QVariant(Passwords.StoredForm(row)); },
                     [this](int row) { return Passwords.Typed(row); }},
                    {MemberNoteColumn, table.field(MemberNoteField)}};
    save.rows = GridSave::Rows::All;
    save.required = {{.columns = {MemberNameColumn}}};
    return save;
}
