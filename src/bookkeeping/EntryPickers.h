#pragma once

#include <QStringList>

class BookkeepingPage;
class SharedForm;
struct EntrySide;

// The arrow pictures beside the boxes of the two entry panels: the date picker under the date box, the
// members or the accounts in the pop-up list under the payer or account box, and the desktop calculator.
// Each list or date arrow opens its pop-up on one click and only closes it on the next.
class EntryPickers {
public:
    EntryPickers(BookkeepingPage& page, SharedForm& form);

    void ToggleEntryDatePicker(const EntrySide& side);
    // A click in the income date box: the picker shows under it again, open or not, and no flag changes.
    void OpenIncomeDatePicker();
    void TogglePayerList(const EntrySide& side);
    void ToggleAccountList(const EntrySide& side);
    void LaunchCalculator();

    // The calculators tried, in this order; the first one found is started.
    static const QStringList CalculatorPrograms;
    // Where the calculators are looked for; empty for the system's search path.
    QStringList CalculatorSearchPath;

private:
    void hideChooser();
    void toggleList(const EntrySide& side, int box, int flag, qint16 mode, const QString& query,
                    bool listEmptyNames);

    BookkeepingPage& page_;
    SharedForm& form_;
};
