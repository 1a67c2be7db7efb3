#include "data/Database.h"
#include "members/MemberListTab.h"

#include "data/DataControl.h"
#include "data/DatabaseError.h"
#include "data/MembersWhoSignIn.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "members/MemberColumns.h"
#include "platform/FaultReport.h"
#include "platform/GridCells.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "services/AddGridInputRow.h"
#include "services/DeleteRecordAtGridRow.h"
#include "services/RewriteTableFromGrid.h"

#include <QLineEdit>

// The three commands of the member list. The members are the only people who can open the records, so
// no command may leave the table without one who has both a name and a password, and a save writes
// the whole list in one transaction after every row has been checked.

namespace {

const QString KeepOneMember = QStringLiteral("至少要保留一个有密码的成员。");

void refuse(const QString& text) {
    MessageService::Show(text, QString(), MessageIcon::Warning);
}

struct MemberToStore {
    int row;
    QString name;
    QString stored;
};

} // namespace

void MemberListTab::AddMemberRow() {
    Text31->hide();
    Text31->setEchoMode(QLineEdit::Normal);
    List.Buttons.SetStates(MemberAddCommand);
    AddGridInputRow(*MSF4, *Editing, MemberNameColumn);
    Passwords.FitRows(MSF4->Rows());
}

bool MemberListTab::DeleteMember() {
    Text31->hide();
    const int row = MSF4->Row();
    const qint64 record = MSF4->RowRecord(row);
    if (row >= 1 && record != GridCells::NoRecord) {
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
        DeleteRecordAtGridRow(*MSF4, Database::ofProgramFolder(), {.editor = Editing});
    if (outcome != GridDeleteOutcome::Deleted && outcome != GridDeleteOutcome::UnsavedRow) return false;
    if (MSF4->Rows() < rowsBefore)
        Passwords.RemoveRow(row);
    else
        Passwords.EmptyRow(row);
    return true;
}

bool MemberListTab::SaveMembers() {
    Text31->hide();
    List.Buttons.SetStatesKeepingOwn(MemberSaveCommand);
    std::vector<int> complete;
    for (int row = 1; row < MSF4->Rows(); ++row) {
        const bool named = !MSF4->TextMatrix(row, MemberNameColumn).isEmpty();
        const bool hasPassword = Passwords.HasPassword(row);
        if (!named && !hasPassword && MSF4->TextMatrix(row, MemberNoteColumn).isEmpty()) continue;
        if (!named) {
            refuse(QStringLiteral("第%1行没有登陆用户名，没有保存。").arg(row));
            return false;
        }
        if (!hasPassword) {
            refuse(QStringLiteral("第%1行没有登陆密码，没有保存。").arg(row));
            return false;
        }
        complete.push_back(row);
    }
    if (complete.empty()) {
        refuse(KeepOneMember);
        return false;
    }

    std::vector<MemberToStore> members;
    try {
        // Hashed before the table is touched: a hash costs time and memory, and a failure must leave the
        // members as they are.
        for (int row : complete)
            members.push_back({row, MSF4->TextMatrix(row, MemberNameColumn), Passwords.StoredForm(row)});
    } catch (const DatabaseError& error) {
        ShowFault(error);
        return false;
    }

    const SchemaTable& table = MemberTable();
    GridSave save;
    save.table = table.name;
    save.columns = {{MemberNameColumn, table.field(MemberNameField)},
                    {MemberNoteColumn, table.field(MemberNoteField)}};
    save.rows = GridSave::Rows::All;
    save.requiredColumns = {MemberNameColumn};
    // The rows are written in grid order, the complete ones only, so each record takes the password
    // of the row it is written from.
    size_t next = 0;
    save.completeRecord = [&](Recordset& record) {
        if (next >= members.size() ||
            ValueText(record.Value(table.field(MemberNameField))) != members[next].name)
            throw DatabaseError(QStringLiteral("成员的密码与行不对应。"));
        record.Fields(table.field(MemberPasswordField)).setValue(members[next++].stored);
    };
    const GridSaveOutcome outcome = RewriteTableFromGrid(*MSF4, Editing, Database::ofProgramFolder(), save);
    Passwords.FitRows(MSF4->Rows());
    if (outcome.kind != GridSaveOutcome::Kind::Saved) return false;
    for (const MemberToStore& member : members)
        Passwords.Saved(member.row, member.stored);
    List.Buttons.SetStates(MemberSaveCommand);
    return true;
}
