#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "services/CommandButtons.h"
#include "services/EditableGridPanel.h"

#include <QObject>
#include <array>
#include <vector>

class ChartCanvas;
class GridControl;
class GridEditing;
class PictureBox;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class Recordset;
class RowChooser;
class SharedForm;
class TabbedPage;
struct LoanSide;

// One loans tab of the page "借入借出", money borrowed or money lent: the loans in one grid, the
// repayments of the chosen loan in the grid under it (none while no loan is chosen), the unpaid-only box
// and the two charts of the amounts per person. The repayments grid knows the loan it was filled for,
// and the repayment commands act on that loan alone, whatever the grid's rows have become since.
class LoanTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab's controls into its view and registers them: the grids as the targets of the side's
    // date codes and list modes, the boxes with the page's tab, the buttons (the six commands, loans then
    // repayments) with their family.
    LoanTab(const LoanSide& side, SharedForm& form, TabbedPage& page, PictureBox* view,
            std::vector<BoundCommandButton> commands, ControlArray<CaptionLabel>& captions);

    // The fill of the tab as it opens: both grids laid out afresh, every loan listed whatever the box shows,
    // no loan chosen and so no repayments under it, and a grid holding nothing disabled.
    void FillLoans();
    // The charts of the amounts per member and per outside party, as the table holds them now.
    void DrawCharts();
    // Both 保存 off, as opening the page leaves them. An edit of a cell opens its grid's 保存 again, as
    // 增加 does; a refill of a grid closes its own.
    void DisableSaves();
    // The click of the unpaid-only box: the loans grid filled again with every loan, or with those still
    // owing while the box is ticked; the loan chosen stays chosen where it is still listed. What either
    // grid holds typed is asked about first; called off, the box goes back as it was.
    void FilterUnpaid();
    // The click of a loan's cell: what edits it. The choice of the loan, before, lists its repayments.
    void EditLoanCell();
    // The click of the repayments grid: what edits the clicked cell; a stored repayment is not edited.
    void EditRepaymentCell();

    void AddLoanRow();
    bool DeleteLoan();
    bool SaveLoans();
    void AddRepaymentRow();
    bool DeleteRepayment();
    bool SaveRepayments();

    QGroupBox* ChartFrame = nullptr;
    // The chart of the amounts per member and the one per outside party, in the side's order.
    std::array<ChartCanvas*, 2> Charts{};
    QGroupBox* GridFrame = nullptr;
    QCheckBox* UnpaidOnly = nullptr;
    GridControl* Loans = nullptr;
    RowChooser* LoanRows = nullptr;
    QLineEdit* LoanEditor = nullptr;
    GridEditing* LoanEditing = nullptr;
    GridControl* Repayments = nullptr;
    RowChooser* RepaymentRows = nullptr;
    QLineEdit* RepaymentEditor = nullptr;
    GridEditing* RepaymentEditing = nullptr;

private:
    // The loans grid filled from the table, the repayments under the loan chosen now.
    void fillLoansGrid(const QStringList& headers, bool unpaidOnly);
    // The repayments grid laid out afresh and filled with the repayments of the loan chosen: empty for
    // none, or a row that shows no stored loan. Nothing stays open over it and none is chosen; a grid that
    // lists stored repayments takes clicks, so that each can be chosen and deleted.
    void loadRepayments();
    // The loans grid's row that shows the loan the repayments grid was filled for; 0 when none does.
    int repaymentsLoanRow() const;
    // What the members' or the accounts' list offers.
    QStringList listNames(bool members) const;
    // How 保存 of either grid stores its rows.
    GridSave loansLayout() const;
    GridSave repaymentsLayout() const;
    // The loan's row shows what its record holds after a repayment changed it: what it repaid and what it
    // still owes; the cells the user typed into keep what was typed.
    void showRepaidLoan(int row, const Recordset& loan);

    const LoanSide& side_;
    EditableGridPanel loanPanel_;
    EditableGridPanel repaymentPanel_;
    // The loan whose repayments the repayments grid lists, by its record; none for a new row.
    qint64 repaymentsLoan_;
};
