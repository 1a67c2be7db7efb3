#pragma once

#include "platform/ControlArray.h"
#include "services/CommandButtonRow.h"
#include "services/EditableGridPanel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <span>
#include <vector>

class CaptionLabel;
class ChartCanvas;
class GridControl;
class ImageControl;
class GridEditing;
class PictureBox;
class QGroupBox;
class QLineEdit;
class Recordset;
class RowChooser;
class SharedForm;
class TabbedPage;

// The tab "账户管理" of the accounts page: every account of 账户表 with its opening amount, its five
// running totals and its balance, the totals row under them, and the two charts of the accounts beside.
// The names and opening amounts are typed into the cells; the running totals belong to the records and
// are never typed. Its buttons run the commands below.
class AccountListTab : public QObject {
    Q_OBJECT
public:
    // The captions of the buttons go into the page's Label24.
    AccountListTab(SharedForm& form, TabbedPage& page, PictureBox* view, ControlArray<CaptionLabel>& Label24);

    // The list read afresh from 账户表, with its balances, its totals row, the chart
    // lists and the charts; no account chosen.
    void LoadAccountList();
    // Reads the list again, as LoadAccountList, when a write has changed 账户表 since the fill (another
    // command's, or another program's), so that a delete or a save never acts on rows changed since, or
    // when the list shows typing the user let a switch drop; the account chosen stays chosen where the
    // list still shows it. Whether it did.
    bool ReloadIfTableChanged();

    // The balance column, the totals row and the charts as the accounts stand in 账户表 now, read
    // afresh; the rows keep what was typed into them.
    void ShowFiguresOfTable();

    // The click of the list.
    void EditAccountCell();

    void AddAccountRow();
    void DeleteAccount();
    bool SaveAccounts();
    // Their buttons, with the states the commands set.
    static std::span<const CommandButtonRow<AccountListTab>> CommandRows();

    // The lists the balance chart is drawn from, one entry per record of 账户表: the balance and name
    // of each row whose balance is above 0 or can't be counted, the others empty. Both are empty while
    // the table is.
    const std::vector<std::optional<double>>& chartBalances() const { return chartBalances_; }
    const QStringList& chartNames() const { return chartNames_; }

    QGroupBox* chartFrame = nullptr;           // Frame1(14)
    QGroupBox* listFrame = nullptr;            // Frame1(15)
    ChartCanvas* balanceChart = nullptr;       // Picture1(2)
    ChartCanvas* incomeExpenseChart = nullptr; // Picture1(5)
    ImageControl* legend = nullptr;            // Image11(2)
    GridControl* MS18 = nullptr;
    RowChooser* rows = nullptr;
    GridControl* totalsRow = nullptr; // Msff1(3)
    QLineEdit* Text24 = nullptr;
    GridEditing* editing = nullptr;
    // 增加, 删除 and 保存: Image6 13 to 15 with Label24 28 to 30.
    std::array<ImageControl*, 3> buttons{};
    std::array<CaptionLabel*, 3> captions{};

private:
    // How 保存 stores the list's rows.
    GridSave accountsLayout() const;
    // An account record as the list shows it: its identity, its name as column 1 shows it, and the
    // opening amount and the five totals as the record stores them.
    struct ListedAccount {
        qint64 record;
        QString name;
        QVariantList amounts;
    };

    static ListedAccount listedAccount(const Recordset& records);
    void buildCharts();
    void setupTotalsRow();
    void fillList();
    // The totals row, the chart lists and the balance column of each row showing one of the accounts,
    // from the accounts given, one per record of 账户表 in stored order.
    void writeFigures(const std::vector<ListedAccount>& accounts);
    // The balance chart into Picture1(2) from the chart lists, then the income and expense of each
    // account into Picture1(5).
    void drawCharts();
    void setButtonStates(int index);
    QString opening(const QString& typed);

    EditableGridPanel panel_;
    std::vector<std::optional<double>> chartBalances_;
    QStringList chartNames_;
    // The change count of 账户表 the list was filled at; none when the fill failed.
    std::optional<quint64> filledFrom_;
};
