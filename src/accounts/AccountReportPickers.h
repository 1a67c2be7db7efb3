#pragma once

#include "services/QueryBarPopups.h"

class AccountReportTab;
class SharedForm;

// The arrow pictures of the account report's query bar: the accounts in the pop-up list under the account
// box, and the date picker under the from-date and the to-date box. The account and from-date arrows
// open their pop-up on one click and only close it on the next; the to-date arrow opens the picker anew
// on every click.
class AccountReportPickers {
public:
    // Only keeps the two; the tab's controls are looked at when an arrow is clicked.
    AccountReportPickers(SharedForm& form, AccountReportTab& tab);

    // Image1(21): "全部账户" and every account, those without a name as empty lines, or nothing at all
    // while 账户表 is empty.
    void ToggleAccountReportAccountList();
    // Image1(22).
    void ToggleAccountReportFromDate();
    // Image1(23).
    void OpenAccountReportToDate();

    // What a choice in the list fills, and the codes of the two date boxes.
    static constexpr int AccountListMode = 13;
    static constexpr int FromDateTarget = 15;
    static constexpr int ToDateTarget = 16;
    // The toggles of the account and the from-date arrows among the picker flags.
    static constexpr int AccountListFlag = 10;
    static constexpr int FromDateFlag = 17;

private:
    // The list and the picker show one at a time; the one opening closes the other's arrows.
    QueryBarPopups popups() const;

    SharedForm& form_;
    AccountReportTab& tab_;
};
