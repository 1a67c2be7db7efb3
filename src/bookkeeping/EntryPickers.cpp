#include "bookkeeping/EntryPickers.h"

#include "bookkeeping/BookkeepingPage.h"
#include "bookkeeping/EntrySide.h"
#include "data/DatabaseError.h"
#include "data/Recordset.h"
#include "data/ValueText.h"
#include "platform/MessageService.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"

#include <QProcess>
#include <QStandardPaths>

const QStringList EntryPickers::CalculatorPrograms{
    QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
    QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};

EntryPickers::EntryPickers(BookkeepingPage& page, SharedForm& form) : page_(page), form_(form) {}

void EntryPickers::hideChooser() {
    if (PictureBox* chooser = form_.Picture1[17]) chooser->hide();
}

void EntryPickers::ToggleEntryDatePicker(const EntrySide& side) {
    SharedForm& form = form_;
    const int flag = side.firstPickerFlag;
    if (form.PickerOpenFlags.Get(flag) != 0) {
        form.PickerOpenFlags.Set(flag, 0);
        // Hidden, not unloaded: the next opening shows the month it was left on.
        form.Picker.Hide();
        return;
    }
    form.PickerOpenFlags.Set(flag, 1);
    form.DatePickerTarget.Set(static_cast<qint16>(side.dateTarget));
    form.Picker.Load();
    if (form.List1 != nullptr) form.List1->HidePopupList();
    hideChooser();
    form.Picker.ShowUnder(form.DatePickerTarget.Box(side.dateTarget));
}

void EntryPickers::OpenIncomeDatePicker() {
    SharedForm& form = form_;
    const int target = IncomeSide().dateTarget;
    form.DatePickerTarget.Set(static_cast<qint16>(target));
    form.Picker.ShowUnder(form.DatePickerTarget.Box(target));
}

void EntryPickers::TogglePayerList(const EntrySide& side) {
    toggleList(side, PayerBox, side.firstPickerFlag + 2, static_cast<qint16>(side.payerListMode),
               QStringLiteral("select 用户名 from 成员表 "), false);
}

void EntryPickers::ToggleAccountList(const EntrySide& side) {
    toggleList(side, AccountBox, side.firstPickerFlag + 3, static_cast<qint16>(side.accountListMode),
               QStringLiteral("select 账户名称 from 账户表 "), side.listsEmptyAccounts);
}

void EntryPickers::toggleList(const EntrySide& side, int box, int flag, qint16 mode, const QString& query,
                              bool listEmptyNames) {
    SharedForm& form = form_;
    if (form.List1 == nullptr) return;
    QLineEdit* under = (&side == &ExpenseSide() ? page_.ExpenseBoxes : page_.IncomeBoxes)[box];
    form.List1->ToggleFromButton(flag, [&] {
        form.Picker.Hide();
        hideChooser();
        QStringList entries;
        try {
            form.Adodc3.setRecordSource(query);
            form.Adodc3.Refresh();
            for (Recordset& rs = form.Adodc3.Recordset(); !rs.IsEOF(); rs.MoveNext()) {
                const QString name = ValueText(rs.Value(0));
                if (listEmptyNames || !name.isEmpty()) entries << name;
            }
        } catch (const DatabaseError& error) {
            MessageService::Show(error.message(), QString(), MessageIcon::Warning);
        }
        form.List1->OpenUnder(mode, entries, under);
    });
}

void EntryPickers::LaunchCalculator() {
    SharedForm& form = form_;
    hideChooser();
    form.Picker.Hide();
    for (const QString& program : CalculatorPrograms) {
        const QString path = CalculatorSearchPath.isEmpty()
                                 ? QStandardPaths::findExecutable(program)
                                 : QStandardPaths::findExecutable(program, CalculatorSearchPath);
        // Started on its own, never through a shell; nothing is read back from it.
        if (!path.isEmpty() && QProcess::startDetached(path, {})) return;
    }
    MessageService::Show(QStringLiteral("没有找到计算器程序。"));
}
