#pragma once

#include <QStringList>
#include <functional>

class BookkeepingPage;
class SharedForm;
struct EntrySide;

// The arrow pictures beside the boxes of the two entry panels: the date picker under the date box, the
// category chooser under the item box, the members or the accounts in the pop-up list under the payer or
// account box, and the desktop calculator; and the drop-down arrow of the chooser's major category. Each
// arrow but the calculator's opens its pop-up on one click and only closes it on the next.
class EntryPickers {
public:
    EntryPickers(BookkeepingPage& page, SharedForm& form);

    void ToggleEntryDatePicker(const EntrySide& side);
    // A click in the income date box: the picker shows under it again, open or not, and no flag changes.
    void OpenIncomeDatePicker();
    void ToggleCategoryChooser(const EntrySide& side);
    void ToggleMajorCategoryList();
    void TogglePayerList(const EntrySide& side);
    void ToggleAccountList(const EntrySide& side);
    void LaunchCalculator();

    // The calculators tried, in this order; the first one found is started.
    static const QStringList CalculatorPrograms;
    // Where the calculators are looked for; empty for the system's search path.
    QStringList CalculatorSearchPath;

    // The drop-down's own toggle, apart from the picker flags: only its second click and a choice in
    // its list clear it.
    int CategoryListOpen = 0;

private:
    void hideChooser();
    // The names a read gives, those without a name left out unless told; a fault is told and gives
    // none.
    QStringList names(const std::function<QStringList()>& read, bool withEmptyNames);
    void toggleList(const EntrySide& side, int box, int flag, qint16 mode,
                    const std::function<QStringList()>& read, bool listEmptyNames);

    BookkeepingPage& page_;
    SharedForm& form_;
};
