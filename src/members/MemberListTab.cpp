/*
 * Builds the member tab: a chart frame with a canvas, a legend picture and two legend captions,
 * and an editable grid panel whose grid, row chooser, edit box and editing state are copied into
 * the fields. A fill reloads the rows inside Editing->Refill, putting names and notes in the grid
 * and each password into Passwords, so the password column holds only the mask. A click lays the
 * edit box over a cell, and a password typed there goes through ApplyMemberEdit into Passwords
 * rather than into the grid. The chart is drawn through drawChart, either from the names of the
 * rows that have records or from a fresh read of the table. After every fill, Passwords is fitted
 * to the grid's row count, so the two count rows alike.
 */
#include "members/MemberListTab.h"

#include "charts/MemberTotalsChart.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/MemberQueries.h"
#include "data/MemberTotalsSeries.h"
#include "data/ProgramSchema.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "members/MemberColumns.h"
#include "platform/ChartCanvas.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/BuildFrame1.h"
#include "services/GridRoutines.h"
#include "services/RecordFingerprint.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"
#include "services/TabbedPage.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Three headers for columns 1 to 3, the values of MemberColumn, each 300 wide after a selector
// column of 200.
const GridLayout MemberGridLayout{
    .headers = {QStringLiteral("登陆用户名"), QStringLiteral("登陆密码"), QStringLiteral("备注")},
    .selectorWidth = 200,
    .widths = ColumnWidths::Equal(300)};

} // namespace

// ApplyMemberEdit, reached through the panel's cellText, reads Editing, which is set only once
// EditableGridPanel has returned.
MemberListTab::MemberListTab(SharedForm& form, TabbedPage& page, int tab, PictureBox* view,
                             std::vector<BoundCommandButton> commands, ControlArray<CaptionLabel>& captions)
    : QObject(view) {
    ChartFrame = BuildFrame1(view, 45, QString(), {30, -30, 3915, 6615});
    Chart = new ChartCanvas(ChartFrame);
    Chart->setObjectName(QStringLiteral("Picture1(12)"));
    Chart->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(Chart, 150, 300, 3615, 5835);
    Legend = new ImageControl(0, ChartFrame);
    Legend->setObjectName(QStringLiteral("Image11(0)"));
    PlaceInTwips(Legend, 960, 6180, 2160, 330);
    Legend->setStretch(true);
    const char* texts[2] = {"收入", "支出"};
    // Each caption is placed 240 wider and 60 taller than listed here, so the first one ends up
    // 705 by 225 at 1260, 6240; the captions take indexes 23 and 24.
    const QRect places[2] = {{1260, 6240, 465, 165}, {2160, 6240, 555, 195}};
    for (int i = 0; i < 2; ++i) {
        auto* caption = new CaptionLabel(23 + i, ChartFrame);
        caption->setObjectName(QStringLiteral("Label15(%1)").arg(23 + i));
        caption->setText(QString::fromUtf8(texts[i]));
        caption->setFont(ProgramFont(QStringLiteral("宋体"), 9));
        caption->setWordWrap(false);
        PlaceInTwips(caption, places[i].x(), places[i].y(), places[i].width() + 240, places[i].height() + 60);
        LegendCaptions[size_t(i)] = caption;
    }

    List = EditableGridPanel(
        form, page, view,
        {.frame = 46,
         .caption = QString(),
         .framePlace = {4050, -30, 8955, 6645},
         .frameReset = LeaveReset{.buttons = LeaveReset::Buttons::Image7},
         .grid = QStringLiteral("MSF4"),
         .gridPlace = {0, 690, 8955, 5745},
         .editor = 31,
         .tab = tab,
         .cellText = [this](int column, const QString& text) { return ApplyMemberEdit(column, text); },
         .commands = std::move(commands),
         .captions = &captions,
         .save = MemberSaveCommand,
         .typedCaption = QStringLiteral("家庭成员"),
         .stores = [this] { return membersSave(); }});
    MSF4 = List.Grid;
    Rows = List.Rows;
    Text31 = List.Editor;
    Editing = List.Editing;
    // Connected only after the fields are set, since EditMemberCell reads Rows, MSF4, Text31 and
    // Editing.
    connect(MSF4, &GridControl::clicked, this, &MemberListTab::EditMemberCell);
}

// The chart is drawn from the rows the fill has just left, so every named row with a record is
// charted.
void MemberListTab::ShowMemberListTab() {
    Legend->setFace(QStringLiteral("income.dll"));
    MemberListFill();
    MemberTotalsChart();
}

void MemberListTab::CloseSave() {
    List.EnableSave(false);
}

void MemberListTab::MemberListFill() {
    // What was typed for a row, its password included, is gone with the rows.
    Editing->Refill([this] {
        SetupGrid(*MSF4, MemberGridLayout);
        // Passwords is emptied before the read, so a read that throws leaves no password of the
        // old rows behind.
        Passwords.Load({});
        const SchemaTable& members = MemberTable();
        try {
            Recordset records = MemberListRecords(Database::ofProgramFolder());
            const QStringList readFields = FingerprintFields(records, 3);
            // The rows are checked against their records by the fingerprint alone: the password column
            // shows no stored value to compare.
            MSF4->setRecordSource({members.name, MemberNameColumn, 0, readFields});
            const int count = records.RecordCount();
            std::vector<QString> stored;
            // One row for the header and one for each record: 4 records give 5 rows. With no
            // records, the grid keeps the rows SetupGrid gave it.
            if (count > 0) MSF4->setRows(count + 1);
            int row = 1;
            for (records.MoveFirst(); !records.IsEOF(); records.MoveNext(), ++row) {
                MSF4->setRowHeight(row, 300);
                MSF4->setTextMatrix(row, MemberNameColumn, records.Text(0));
                MSF4->setTextMatrix(row, MemberNoteColumn, records.Text(2));
                // The record's password is collected in read order, so Load places stored[i] at
                // row i + 1, the row the record was written to.
                stored.push_back(records.Text(1));
                MSF4->setRowRecord(row, records.RecordId(), RecordFingerprint(records, readFields));
            }
            Passwords.Load(stored);
            // Done after Load, so a row with a stored password shows Mask and a row without one
            // shows nothing.
            for (int r = 1; r < MSF4->Rows(); ++r)
                MSF4->setTextMatrix(r, MemberPasswordColumn, Passwords.CellText(r));
        } catch (const DatabaseError& error) {
            ShowFault(error);
        }
        TrimTrailingEmptyRow(*MSF4);
        // Run after the trim, so that Passwords ends up with exactly one entry per grid row, the
        // header included.
        Passwords.FitRows(MSF4->Rows());
    });
}

void MemberListTab::MemberTotalsChart() {
    // Just filled or saved, the rows show the members as stored.
    QStringList names;
    for (int row = 1; row < MSF4->Rows(); ++row)
        if (MSF4->RowRecord(row) != GridCells::NoRecord) names << MSF4->TextMatrix(row, MemberNameColumn);
    drawChart(names);
}

// Used after a delete, when the rows may still hold names that were typed but not saved, so the
// names are read from the table instead.
void MemberListTab::memberTotalsChartOfTable() {
    QStringList names;
    try {
        for (Recordset members = MemberListRecords(Database::ofProgramFolder()); !members.IsEOF();
             members.MoveNext())
            names << members.Text(0);
    } catch (const DatabaseError& error) {
        ShowFault(error);
        return;
    }
    drawChart(names);
}

void MemberListTab::drawChart(const QStringList& names) {
    // The series is read inside the lambda given to the chart routine, and a DatabaseError from
    // that read or from the drawing is reported here and goes no further.
    try {
        ::MemberTotalsChart(*Chart, [&] { return MemberTotalsSeries(Database::ofProgramFolder(), names); });
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void MemberListTab::EditMemberCell() {
    const int row = Rows->Row();
    const int col = MSF4->Col();
    // Row 0 is the header and column 0 is the selector: a click there lays no box.
    if (row < 1 || col < 1) return;
    const bool password = col == MemberPasswordColumn;
    // Over a password the box hides what is typed; any other column shows plain text.
    Text31->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    Editing->LayBox();
    // The box over a password starts empty: the mask it was loaded with is no password, and emptying
    // it is no change of the row's password.
    if (password) {
        const QSignalBlocker quiet(Text31);
        Text31->clear();
    }
}

QString MemberListTab::ApplyMemberEdit(int column, const QString& text) {
    // Names and notes go into the cell as typed. For a password, typing "abc" leaves the cell
    // showing Mask, and clearing the box leaves Mask only when the row still has a stored
    // password.
    if (column != MemberPasswordColumn) return text;
    Passwords.Type(Editing->row(), text);
    return Passwords.CellText(Editing->row());
}
