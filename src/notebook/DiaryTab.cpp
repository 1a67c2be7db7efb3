#include "notebook/DiaryTab.h"

#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/ProgramSchema.h"
#include "notebook/DiaryFormatBar.h"
#include "notebook/MonthCalendar.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "platform/PictureBox.h"
#include "platform/PlainLabel.h"
#include "platform/ProgramFonts.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "services/CommandButtonRow.h"
#include "services/GridEditing.h"
#include "services/GridRoutines.h"
#include "services/PopupChoiceList.h"
#include "services/RecordFingerprint.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"
#include "services/TabbedPage.h"
#include "services/TypedInputMove.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <span>

namespace {

constexpr int DateColumn = 1;
constexpr int TitleColumn = 2;

const QString EntryGone = QStringLiteral("这篇日记已被删除或修改。");

// 新日志 opens 保存 and closes 删除 until the entry is stored; a stored save does the reverse.
const CommandButtonRow<DiaryTab> DiaryCommands[] = {
    {.family = CommandFamily::Image7,
     .picture = DiaryTab::NewEntryCommand,
     .caption = DiaryTab::NewEntryCommand,
     .text = "新日志",
     .picturePlace = {9450, 270, 870, 375},
     .captionPlace = {9600, 360, 645, 195},
     .states = {.enables = {{DiaryTab::SaveEntryCommand, DiaryTab::SaveEntryCommand}},
                .disables = {{DiaryTab::DeleteEntryCommand, DiaryTab::DeleteEntryCommand}}},
     .run = &DiaryTab::StartNewDiaryEntry},
    {.family = CommandFamily::Image7,
     .picture = DiaryTab::DeleteEntryCommand,
     .caption = DiaryTab::DeleteEntryCommand,
     .text = "删除",
     .picturePlace = {10530, 270, 870, 375},
     .captionPlace = {10770, 360, 465, 195},
     .states = {},
     .run = &DiaryTab::DeleteDiaryEntry},
    {.family = CommandFamily::Image7,
     .picture = DiaryTab::SaveEntryCommand,
     .caption = DiaryTab::SaveEntryCommand,
     .text = "保存",
     .picturePlace = {11610, 270, 870, 375},
     .captionPlace = {11850, 360, 465, 195},
     .states = {.enables = {{DiaryTab::DeleteEntryCommand, DiaryTab::DeleteEntryCommand}},
                .disables = {{DiaryTab::SaveEntryCommand, DiaryTab::SaveEntryCommand}}},
     .run = &DiaryTab::SaveDiaryEntry},
};

// What a row shows of an entry, as its record's fingerprint over the date and the title as stored.
quint64 shownValues(const DiaryEntry& entry) {
    FingerprintOfValues fingerprint;
    fingerprint.addValue(entry.storedDate, entry.date);
    fingerprint.addValue(entry.storedTitle, entry.title);
    return fingerprint.result();
}

QRadioButton* buildOption(QWidget* frame, int index, const char* text, int left) {
    auto* option = new QRadioButton(QString::fromUtf8(text), frame);
    option->setObjectName(QStringLiteral("Option7(%1)").arg(index));
    option->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    // A little taller than designed, so that the stand-in font's captions stand whole.
    PlaceInTwips(option, left, 315, 1215, 270);
    // A click on a mode may be called off when asked about the entry being written: the keyboard stays
    // where the user was writing rather than move to the button.
    option->setFocusPolicy(Qt::TabFocus);
    return option;
}

} // namespace

DiaryTab::DiaryTab(SharedForm& form, TabbedPage& page, int tab, PictureBox* view)
    : QObject(view), form_(form), page_(page), tab_(tab) {
    // The frame's caption and border only: the mouse moves over it are the tab view's, which puts the
    // buttons' faces back.
    Frame = new QGroupBox(QStringLiteral("日记"), view);
    Frame->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    Frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceInTwips(Frame, 0, 0, 12795, 6555);

    Calendar = new MonthCalendar(view);
    connect(Calendar, &MonthCalendar::daySelected, this, &DiaryTab::writePickedDay);

    Option7[0] = buildOption(view, 0, "写日志", 3960);
    Option7[1] = buildOption(view, 1, "查找日志", 5640);
    for (int index = 0; index < 2; ++index)
        connect(Option7[size_t(index)], &QRadioButton::toggled, this, [this, index](bool selected) {
            // Only a change of mode sets the tab up: a click on the mode already selected must not
            // throw away what is being written. Leaving write mode drops the entry being written: it
            // is asked about first, and called off, write mode stays.
            if (!selected) return;
            const TypedInputMove move(index == 1 ? std::vector<TypedInput*>{this}
                                                 : std::vector<TypedInput*>{});
            if (!move) {
                const QSignalBlocker quiet(Option7[0]);
                Option7[0]->setChecked(true);
                return;
            }
            SwitchDiaryMode(index);
        });

    MSF10 = new GridControl(view);
    MSF10->setObjectName(QStringLiteral("MSF10"));
    MSF10->Move(240, 2970, 3495, 2895);
    // A key move in the list chooses its entry as a click does, so that the body shown and the row marked
    // are always of one entry, the one 删除 takes.
    rows_ = new RowChooser(*MSF10, [this] { SelectDiaryRow(); });
    connect(MSF10, &GridControl::clicked, this, &DiaryTab::EditDiaryTitle);

    TitleBox = NewTextBox(view);
    TitleBox->setObjectName(QStringLiteral("Text35(0)"));
    TitleBox->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    TitleEditing = new GridEditing(form, *MSF10, *TitleBox, {}, this);
    page.RegisterTypedInput(tab, *this, this);

    BodyBox = new PictureBox(14, view);
    BodyBox->setObjectName(QStringLiteral("Picture1(14)"));
    PlaceInTwips(BodyBox, 3840, 690, 8655, 5175);
    form.Picture1.add(BodyBox);
    Text3 = new QTextEdit(BodyBox);
    Text3->setObjectName(QStringLiteral("Text3"));
    // One font, size, style, alignment and colour for the whole body, none of them stored: the body is
    // plain text, and text pasted in keeps none of its own.
    Text3->setAcceptRichText(false);
    Text3->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(Text3, 120, 810, 8415, 4245);
    form.LeaveResets.AddContainer(Text3,
                                  {.buttons = LeaveReset::Buttons::Image7, .pressedNeedsHoveredIndex = true});

    FormatBar = new DiaryFormatBar(form, view, Text3);

    NewEntryFirst = new PlainLabel(QStringLiteral("点“新日志”后才能写日记。"), view);
    NewEntryFirst->setObjectName(QStringLiteral("NewEntryFirst"));
    NewEntryFirst->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    NewEntryFirst->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceInTwips(NewEntryFirst, 6870, 345, 2550, 225);

    Buttons = CommandButtons(
        form, view, BindCommandRows(*this, std::span<const CommandButtonRow<DiaryTab>>(DiaryCommands)),
        &Label17);
    Option7[0]->setChecked(true);
    setWritingEntry(false);
}

void DiaryTab::PrepareForToolsPage() {
    FormatBar->ShowReleasedSizeButtons();
    FormatBar->FillFontList();
}

void DiaryTab::OpenOnToday() {
    {
        const QSignalBlocker quiet(Option7[0]);
        Option7[0]->setChecked(true);
    }
    // Also when write mode was selected already: an opening always starts a new entry.
    SwitchDiaryMode(0);
    form_.List1->hide();
    Calendar->FillMonthCalendar(Clock::today());
    MSF10->setTextMatrix(1, DateColumn, Calendar->TodayDate());
    FormatBar->SetDefaults();
}

DiaryMode DiaryTab::Mode() const {
    return Option7[0]->isChecked() ? DiaryMode::Write : DiaryMode::Browse;
}

void DiaryTab::enableButton(int command, bool enabled) const {
    for (QWidget* control :
         {static_cast<QWidget*>(Buttons.Picture(command)), static_cast<QWidget*>(Buttons.Caption(command))})
        if (control != nullptr) control->setEnabled(enabled);
}

void DiaryTab::setUpGrid(const QString& secondHeader, int reserve) {
    SetupGrid(*MSF10, {.headers = {QStringLiteral("日记日期"), secondHeader},
                       .selectorWidth = 200,
                       .widths = ColumnWidths::Equal(reserve)});
    // Row 1 is the entry being written, which the body shows; a browse set-up lists the entries and
    // chooses none.
    rows_->Choose(1);
}

void DiaryTab::ShowDiaryTab() {
    refillEntry([this] {
        FormatBar->ShowReleasedSizeButtons();
        enableButton(SaveEntryCommand, false);
        // In browse mode the rows the box could stand over are gone, and no entry is chosen; in write mode
        // row 1 is still the entry.
        if (Mode() == DiaryMode::Browse)
            TitleEditing->Refill([this] {
                setUpGrid(QStringLiteral("日记标题"), 350);
                rows_->Clear();
            });
        else
            setUpGrid(QStringLiteral("日记标题"), 350);
        FormatBar->SetDefaults();
    });
}

void DiaryTab::SwitchDiaryMode(int index) {
    for (const TabEntry& other : page_.tabs())
        if (other.k != tab_) page_.tabView(other.k)->hide();
    if (index == 0 && Option7[0]->isChecked()) enterWriteMode();
    if (index == 1 && Option7[1]->isChecked()) enterBrowseMode();
}

void DiaryTab::enterWriteMode() {
    refillEntry([this] {
        TitleEditing->Close();
        enableButton(DeleteEntryCommand, false);
        enableButton(NewEntryCommand, true);
        enableButton(SaveEntryCommand, false);
        Text3->clear();
        setUpGrid(QStringLiteral("日记内容"), 350);
    });
}

void DiaryTab::enterBrowseMode() {
    refillEntry([this] { TitleEditing->Refill([this] { listEntries(); }); });
}

void DiaryTab::listEntries() {
    enableButton(NewEntryCommand, false);
    enableButton(DeleteEntryCommand, true);
    enableButton(SaveEntryCommand, false);
    setUpGrid(QStringLiteral("日记内容"), 350);
    try {
        const DiaryList listed = ListDiaryEntries(Database::ofProgramFolder());
        const std::vector<DiaryEntry>& entries = listed.entries;
        const SchemaTable& diary = DiaryTable();
        MSF10->setRecordSource(
            {diary.name, DateColumn, 2, {diary.field(DiaryDateField), diary.field(DiaryTitleField)}});
        // Every row at once: a long diary would otherwise grow the grid a row at a time.
        if (entries.size() > 1) MSF10->setRows(int(entries.size()) + 1);
        // A text the list keeps is shown from where it is kept, and its part of a row's fingerprint is
        // taken once for every row that shows it. 0 is a hash not taken yet.
        std::vector<quint64> keptHashes(listed.texts->size(), 0);
        const auto show = [&](int row, int column, qsizetype place, const QString& text) {
            if (place >= 0 && !text.isEmpty())
                MSF10->setTextMatrixFrom(row, column, listed.texts, place);
            else
                MSF10->setTextMatrix(row, column, text);
        };
        for (size_t i = 0; i < entries.size(); ++i) {
            const int row = int(i) + 1;
            const std::array<qsizetype, 2>& places = listed.places[i];
            show(row, DateColumn, places[0], entries[i].date);
            show(row, TitleColumn, places[1], entries[i].title);
            if (places[0] < 0 || places[1] < 0) {
                carryEntry(row, entries[i]);
                continue;
            }
            // As shownValues takes them: a kept text is a text that decodes as it is stored.
            FingerprintOfValues fingerprint;
            for (const qsizetype place : places) {
                quint64& hash = keptHashes[size_t(place)];
                if (hash == 0) hash = FingerprintOfValues::hashOf((*listed.texts)[size_t(place)]);
                fingerprint.addHashOf(hash);
            }
            MSF10->setRowRecord(row, entries[i].id, fingerprint.result());
        }
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    TrimTrailingEmptyRow(*MSF10);
    // The body keeps what it held until the user chooses an entry: no row is marked, and 删除 waits.
    rows_->Clear();
}

void DiaryTab::carryEntry(int row, const DiaryEntry& entry) {
    MSF10->setRowRecord(row, entry.id, shownValues(entry));
}

bool DiaryTab::rowShows(int row, const DiaryEntry& stored) const {
    return MSF10->RowRecord(row) == stored.id && MSF10->RowFingerprint(row) == shownValues(stored);
}

void DiaryTab::SelectDiaryRow() {
    if (Mode() != DiaryMode::Browse) return;
    TitleEditing->Close();
    const qint64 id = rows_->Record();
    if (id == GridCells::NoRecord) return;
    try {
        const std::optional<DiaryEntryWithBody> stored = ReadDiaryEntry(Database::ofProgramFolder(), id);
        if (!stored || !rowShows(rows_->Row(), stored->entry)) {
            // The body keeps the entry it showed, which is not this row's: no row stays marked.
            rows_->Clear();
            MessageService::Show(EntryGone, QString(), MessageIcon::Warning);
            return;
        }
        Text3->setPlainText(stored->body.isEmpty() ? QStringLiteral("对不起，没有今天的日记。")
                                                   : stored->body);
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void DiaryTab::EditDiaryTitle() {
    if (Mode() != DiaryMode::Write) return;
    // Before 新日志, or once the entry is stored, the title is nothing 保存 could store.
    if (MSF10->Col() != TitleColumn || !writingEntry_) {
        TitleEditing->Close();
        return;
    }
    TitleEditing->LayBox();
}

void DiaryTab::writePickedDay(int index) {
    if (Mode() != DiaryMode::Write) return;
    // A neighbouring month's day is that month's date; a blank cell names no day and writes nothing.
    const QString day = Calendar->layout().PickedDate(index);
    if (!day.isEmpty()) MSF10->setTextMatrix(1, DateColumn, day);
}
