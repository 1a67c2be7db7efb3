#pragma once

#include "data/DiaryQueries.h"
#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "services/CommandButtons.h"
#include "services/TypedInput.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <source_location>

class DiaryFormatBar;
class GridControl;
class GridEditing;
class MonthCalendar;
class PictureBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextEdit;
class RowChooser;
class SharedForm;
class TabbedPage;

// Whether the diary tab composes one new entry or lists the stored ones by date and title.
enum class DiaryMode { Write, Browse };

// The tab "记事本": the month calendar, the mode pair, the diary grid with its title editor, the body
// with its format bar and the buttons 新日志, 删除, 保存.
//
// In write mode row 1 of the grid is the entry being written (its date and title); in browse mode each
// row carries the entry it lists, so a click or a key move shows that entry's body and 删除 deletes that
// entry, however many entries share its title. After a stored save row 1 carries the entry just stored.
// In browse mode a row is marked only while the body shows its entry: none after the set-up or a delete.
// A delete takes the entry's row out of the grid (blanks it when it is the only one) and empties the
// body, so that the tab shows nothing of an entry the table no longer holds.
//
// The title and the body take typing only while an entry is being written, from 新日志 until its save: what
// they show otherwise (the row before 新日志, an entry stored, an entry listed) is nothing 保存 could store,
// so nothing can be typed over it, and in write mode the tab says that 新日志 comes first. An entry being
// written (新日志, then a title or a body typed) is asked about before anything drops it: a page or tab
// switch, the switch to browse mode, another 新日志, closing the program.
class DiaryTab : public QObject, public TypedInput {
    Q_OBJECT
public:
    // The buttons' indexes in the Image7 family and its captions.
    static constexpr int NewEntryCommand = 17;
    static constexpr int DeleteEntryCommand = 18;
    static constexpr int SaveEntryCommand = 19;

    // Builds the tab into its view, every registration made; the buttons run the commands here.
    DiaryTab(SharedForm& form, TabbedPage& page, int tab, PictureBox* view);

    // What the tools page's opening does for the tab before its page switch: the size buttons released
    // and the font list filled.
    void PrepareForToolsPage();
    // What it does after it: write mode, today's month, the entry dated today, the format defaults.
    void OpenOnToday();

    // The tab's own switch: 保存 closed, the grid emptied under the title header, the format defaults;
    // the mode, the body and the other buttons stay.
    void ShowDiaryTab();
    // The click of Option7(index).
    void SwitchDiaryMode(int index);
    // The choice of a row, by a click or a key move: in browse mode its entry's body.
    void SelectDiaryRow();
    // The click of a cell: in write mode, the title box over the entry row's title.
    void EditDiaryTitle();

    DiaryMode Mode() const;

    // The commands of the buttons 17, 18, 19.
    bool StartNewDiaryEntry();
    bool DeleteDiaryEntry();
    bool SaveDiaryEntry();

    // The entry 新日志 began holds typed input where its title or body differs from what the entry row
    // showed when it was begun; the date, which the calendar sets, is none. Before 新日志, and after a
    // save, nothing takes typing.
    bool HoldsTypedInput() const override;
    bool SaveTypedInput() override;
    QString TypedInputCaption() const override { return QStringLiteral("记事本"); }
    void CloseTyping() override;

    QGroupBox* Frame = nullptr; // the caption "日记" around the tab
    MonthCalendar* Calendar = nullptr;
    std::array<QRadioButton*, 2> Option7{};
    GridControl* MSF10 = nullptr;
    // Text35(0), laid over column 2 of MSF10; every change of its text goes into the cell it covers.
    QLineEdit* TitleBox = nullptr;
    GridEditing* TitleEditing = nullptr;
    PictureBox* BodyBox = nullptr; // Picture1(14)
    QTextEdit* Text3 = nullptr;
    // Shown in write mode while no entry is being written: what to press before the title and the body
    // take typing.
    QLabel* NewEntryFirst = nullptr;
    DiaryFormatBar* FormatBar = nullptr;
    CommandButtons Buttons;
    ControlArray<CaptionLabel> Label17;

private:
    SharedForm& form_;
    TabbedPage& page_;
    int tab_;

    void setUpGrid(const QString& secondHeader, int reserve);
    void enterWriteMode();
    void enterBrowseMode();
    // Browse mode's list of every stored entry, as the grid's refill.
    void listEntries();
    // The entry row and the body show what the file holds, or the entry just begun; no entry is being
    // written until 新日志 begins one.
    void showsEntryAsFile();
    // The entry row and the body laid out anew by `fill`, then shown as the file holds them: where the entry
    // being written held typed input that no move let go, the refill is reported as a fault.
    void refillEntry(const std::function<void()>& fill,
                     std::source_location caller = std::source_location::current());
    void writePickedDay(int index);
    // Whether an entry is being written, and with it whether the title and the body take typing.
    void setWritingEntry(bool writing);
    void enableButton(int command, bool enabled) const;
    // Gives the grid row the entry it shows, with what was read of it.
    void carryEntry(int row, const DiaryEntry& entry);
    // Whether the entry stored under the row's record still holds what the row read of it.
    bool rowShows(int row, const DiaryEntry& stored) const;

    // The user's clicks and key moves in the grid, and the entry row of write mode.
    RowChooser* rows_ = nullptr;
    // The title and body of the entry row as it was begun or last stored, and whether 新日志 began an
    // entry that no save has stored since.
    QString shownTitle_;
    QString shownBody_;
    bool writingEntry_ = false;
};
