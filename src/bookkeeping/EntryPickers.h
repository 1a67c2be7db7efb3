#pragma once

#include <QStringList>
#include <functional>

class CategoryChooser;
class EntryTab;
class SharedForm;

// The arrow pictures beside the boxes of the two entry panels: the date picker under the date box, the
// category chooser under the item box, the members or the accounts in the pop-up list under the payer or
// account box, and the desktop calculator; and the drop-down arrow of the chooser's major category. Each
// arrow but the calculator's opens its pop-up on one click and only closes it on the next. An arrow beside
// a box acts on the entry tab it is handed; the drop-down follows the tab the chooser serves.
class EntryPickers {
public:
    EntryPickers(SharedForm& form, CategoryChooser& chooser);

    void ToggleEntryDatePicker(const EntryTab& tab);
    // A click in the income date box: the picker shows under it again, open or not, and no flag changes.
    void OpenIncomeDatePicker();
    void ToggleCategoryChooser(const EntryTab& tab);
    void ToggleMajorCategoryList();
    void TogglePayerList(const EntryTab& tab);
    void ToggleAccountList(const EntryTab& tab);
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
    void toggleList(const EntryTab& tab, int box, int flag, qint16 mode,
                    const std::function<QStringList()>& read, bool listEmptyNames);

    SharedForm& form_;
    CategoryChooser& chooser_;
};
