/*
 * Opens and closes the pop-ups beside the entry boxes, and most openings hide the others among the
 * date picker, the category chooser and the shared list List1. Whether a panel's pop-up is open is
 * kept in PickerOpenFlags at the side's firstPickerFlag plus 0 for the date, 1 for the category, 2
 * for the payer and 3 for the account. The major-category drop-down keeps its own CategoryListOpen
 * instead. Names are read from the program folder's database, and a DatabaseError is shown with
 * ShowFault rather than passed on.
 */
#include "bookkeeping/EntryPickers.h"

#include "bookkeeping/CategoryChooser.h"
#include "bookkeeping/EntrySide.h"
#include "bookkeeping/EntryTab.h"
#include "data/AccountQueries.h"
#include "data/CategoryQueries.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/MemberQueries.h"
#include "platform/FaultReport.h"
#include "platform/MessageService.h"
#include "platform/Twips.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"

#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>

const QStringList EntryPickers::CalculatorPrograms{
    QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
    QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};

EntryPickers::EntryPickers(SharedForm& form, CategoryChooser& chooser) : form_(form), chooser_(chooser) {}

void EntryPickers::hideChooser() {
    form_.CategoryChooserPanel->hide();
}

void EntryPickers::ToggleEntryDatePicker(const EntryTab& tab) {
    const EntrySide& side = tab.side();
    SharedForm& form = form_;
    const int flag = side.firstPickerFlag;
    // A set flag means this panel's picker is up, so this click closes it and clears the flag.
    if (form.PickerOpenFlags.Get(flag) != 0) {
        form.PickerOpenFlags.Set(flag, 0);
        // Hidden, not unloaded: the next opening shows the month it was left on.
        form.Picker.Hide();
        return;
    }
    form.PickerOpenFlags.Set(flag, 1);
    // The target is set before ShowUnder, because the box to show under is looked up through that
    // target.
    form.DatePickerTarget.Set(static_cast<qint16>(side.dateTarget));
    form.Picker.Load();
    form.List1->HidePopupList();
    hideChooser();
    form.Picker.ShowUnder(form.DatePickerTarget.Box(side.dateTarget));
}

void EntryPickers::OpenIncomeDatePicker() {
    SharedForm& form = form_;
    const int target = IncomeSide().dateTarget;
    // Unlike the arrow's opening, this neither loads the picker nor hides List1 or the chooser.
    form.DatePickerTarget.Set(static_cast<qint16>(target));
    form.Picker.ShowUnder(form.DatePickerTarget.Box(target));
}

void EntryPickers::TogglePayerList(const EntryTab& tab) {
    const EntrySide& side = tab.side();
    toggleList(
        tab, PayerBox, side.firstPickerFlag + 2, static_cast<qint16>(side.payerListMode),
        [this] { return MemberNames(Database::ofProgramFolder()); }, false);
}

void EntryPickers::ToggleAccountList(const EntryTab& tab) {
    const EntrySide& side = tab.side();
    toggleList(
        tab, AccountBox, side.firstPickerFlag + 3, static_cast<qint16>(side.accountListMode),
        [this] { return AccountNames(Database::ofProgramFolder()); }, side.listsEmptyAccounts);
}

QStringList EntryPickers::names(const std::function<QStringList()>& read, bool withEmptyNames) {
    QStringList entries;
    // read() runs once, before the loop; if it throws, entries stays empty and the list opens with
    // no names.
    try {
        for (const QString& name : read())
            if (withEmptyNames || !name.isEmpty()) entries << name;
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    return entries;
}

void EntryPickers::toggleList(const EntryTab& tab, int box, int flag, qint16 mode,
                              const std::function<QStringList()>& read, bool listEmptyNames) {
    SharedForm& form = form_;
    QLineEdit* under = tab.boxes[box];
    // Only the opening work is handed over: the date picker and the chooser are hidden, then List1
    // is filled under the box in the side's list mode.
    form.List1->ToggleFromButton(flag, [&] {
        form.Picker.Hide();
        hideChooser();
        form.List1->OpenUnder(mode, names(read, listEmptyNames), under);
    });
}

void EntryPickers::ToggleCategoryChooser(const EntryTab& tab) {
    const EntrySide& side = tab.side();
    SharedForm& form = form_;
    CategoryChooser& chooser = chooser_;
    PictureBox* panel = chooser.panel();
    // With no chooser panel the arrow does nothing and its flag stays as it was.
    if (panel == nullptr) return;
    const int flag = side.firstPickerFlag + 1;
    if (form.PickerOpenFlags.Get(flag) != 0) {
        form.PickerOpenFlags.Set(flag, 0);
        panel->hide();
        return;
    }
    // It starts at the left edge of the entry panel, just under the item box.
    QWidget* window = panel->parentWidget();
    const QWidget* box = tab.boxes[ItemBox];
    // x is the entry panel's left edge and y the item box's bottom, both mapped into the chooser's
    // parent, plus a 10-twip gap.
    panel->move(tab.panel->mapTo(window, QPoint(0, 0)).x(),
                box->mapTo(window, QPoint(0, box->height())).y() + PixelsFromTwips(10));
    panel->show();
    panel->raise();
    form.PickerOpenFlags.Set(flag, 1);
    form.Picker.Hide();
    form.List1->HidePopupList();
    if (side.chooserEmptiesListFirst) form.List1->clear();

    bool refilled = false;
    try {
        const QStringList stored = MajorCategoryNames(Database::ofProgramFolder(), side.majorCategoryTable);
        // With no stored majors, Text37 keeps its text and only the subcategories are refilled
        // below; the same happens after a fault.
        if (!stored.isEmpty()) {
            const QString first = stored.front();
            QStringList majors;
            // Majors without a name stay out of the list, but Text37 is compared with the first
            // name exactly as it was stored.
            for (const QString& name : stored)
                if (!name.isEmpty()) majors << name;
            form.List1->Fill(majors);
            if (chooser.Text37->text() != first) {
                // Its change refills the subcategories.
                chooser.Text37->setText(first);
                refilled = true;
            }
        }
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
    // A list narrowed while the panel was away is never what it opens on: every subcategory of the major
    // category is listed again.
    if (!refilled) chooser.RefillSubcategoryGrid();
    if (side.chooserTakesFocus) panel->setFocus(Qt::OtherFocusReason);
}

void EntryPickers::ToggleMajorCategoryList() {
    SharedForm& form = form_;
    CategoryChooser& chooser = chooser_;
    if (chooser.Text37 == nullptr) return;
    // The second click closes the list; the picker flags are not touched either way.
    if (CategoryListOpen != 0) {
        CategoryListOpen = 0;
        form.List1->HidePopupList();
        return;
    }
    CategoryListOpen = 1;
    // Cleared first, so that with no active tab the list opens empty rather than on an earlier
    // list's names.
    form.List1->clear();
    // The list follows the active entry tab; with neither open it stays empty.
    const EntryTab* active = chooser.ActiveTab();
    const SchemaTable* table = active == nullptr ? nullptr : &active->side().majorCategoryTable;
    const QStringList majors =
        table == nullptr
            ? QStringList()
            : names([&] { return MajorCategoryNames(Database::ofProgramFolder(), *table); }, true);
    form.List1->OpenUnder(2, majors, chooser.Text37);
}

void EntryPickers::LaunchCalculator() {
    SharedForm& form = form_;
    hideChooser();
    form.Picker.Hide();
    // A program that is found but fails to start moves the search on to the next; the message
    // appears only when none started.
    for (const QString& program : CalculatorPrograms) {
        const QString path = CalculatorSearchPath.isEmpty()
                                 ? QStandardPaths::findExecutable(program)
                                 : QStandardPaths::findExecutable(program, CalculatorSearchPath);
        // Started on its own, never through a shell; nothing is read back from it.
        if (!path.isEmpty() && QProcess::startDetached(path, {})) return;
    }
    MessageService::Show(QStringLiteral("没有找到计算器程序。"));
}
