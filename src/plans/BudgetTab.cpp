#include "plans/BudgetTab.h"

#include "data/BudgetDifference.h"
#include "data/BudgetQueries.h"
#include "data/CategoryQueries.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/EditedNumberText.h"
#include "data/MonthKey.h"
#include "data/NocaseKey.h"
#include "data/ProgramSchema.h"
#include "data/ValueText.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/BuildFrame1.h"
#include "services/GridEditing.h"
#include "services/GridRoutines.h"
#include "services/RowChooser.h"
#include "services/TypedInputMove.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <set>

namespace {

constexpr int AmountColumn = 2;
constexpr int RowHeight = 300;

const QString CategoryHeader = QStringLiteral("项目大类");
const QString SubcategoryHeader = QStringLiteral("项目小类");
const QString TotalHeader = QStringLiteral("预算总额");
const QString AmountHeader = QStringLiteral("预算金额");

GridLayout twoColumns(const QString& second, int margin, bool rowHeights = true) {
    return {.headers = {CategoryHeader, second},
            .selectorWidth = 200,
            .widths = ColumnWidths::Equal(margin),
            .rowHeights = rowHeights};
}

// Column 1 of rows 1, 2, ... takes the names, a row of 300 twips for each; none leaves row 1 blank.
void fillNames(GridControl& grid, const QStringList& names) {
    for (int i = 0; i < names.size(); ++i) {
        const int row = i + 1;
        if (row >= grid.Rows()) grid.setRows(row + 1);
        grid.setRowHeight(row, RowHeight);
        grid.setTextMatrix(row, 1, names[i]);
    }
}

// The sum found for the name; an empty sum for none.
AmountSum sumOf(const BudgetSums& sums, const QString& name) {
    if (name.isEmpty()) return {};
    const auto found = sums.find(NocaseKey(name));
    return found == sums.end() ? AmountSum() : found->second;
}

// The sum found for the name, as plain number text; the empty text for none.
QString sumText(const BudgetSums& sums, const QString& name) {
    const AmountSum sum = sumOf(sums, name);
    return sum.isEmpty() ? QString() : sum.plainText();
}

QStringList subcategoryNames(const QString& category) {
    QStringList names;
    for (Recordset rs = SubcategoryRecords(Database::ofProgramFolder(), ExpenseCategoryTable(), category);
         !rs.IsEOF(); rs.MoveNext())
        names << ValueText(rs.Value(0));
    return names;
}

QRadioButton* buildOption(QGroupBox* frame, const char* name, const char* text, const QRect& place) {
    auto* option = new QRadioButton(QString::fromUtf8(text), frame);
    option->setObjectName(QString::fromLatin1(name));
    option->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(option, place.x(), place.y(), place.width(), place.height());
    return option;
}

} // namespace

BudgetTab::BudgetTab(SharedForm& form, TabbedPage& page, int tab, PictureBox* view,
                     std::vector<BoundCommandButton> commands, ControlArray<CaptionLabel>& captions)
    : QObject(view) {
    // The categories' frame has no buttons of its own to put back.
    CategoryFrame = BuildFrame1(view, 37, CategoryHeader, {90, 90, 3945, 6525});
    MSF1 = new GridControl(CategoryFrame);
    MSF1->setObjectName(QStringLiteral("MSF1"));
    MSF1->Move(60, 780, 3825, 5715);
    // A category is chosen by a key move as by a click, so that the subcategories listed are always
    // those of the category marked.
    CategoryRows = new RowChooser(*MSF1, [this] { SelectBudgetCategory(); });

    panel_ = EditableGridPanel(form, page, view,
                               {.frame = 38,
                                .caption = SubcategoryHeader,
                                .framePlace = {4110, 90, 8955, 6525},
                                .frameReset = LeaveReset{.buttons = LeaveReset::Buttons::Image7},
                                .grid = QStringLiteral("MSF2"),
                                .gridPlace = {30, 780, 8895, 5715},
                                .editor = 2,
                                .tab = tab,
                                // An amount cell takes only a text on its way to a number.
                                .cellText =
                                    [](int column, const QString& text) {
                                        return column != AmountColumn || IsEditedNumberText(text) ? text
                                                                                                  : QString();
                                    },
                                .commands = commands,
                                .captions = &captions,
                                .save = commands.empty() ? -1 : commands.front().picture,
                                .typedCaption = QStringLiteral("本月预算"),
                                .stores = [this] { return budgetSave(); }});
    SubcategoryFrame = panel_.Frame;
    MSF2 = panel_.Grid;
    Text2 = panel_.Editor;
    AmountEditing = panel_.Editing;
    // Another category chosen lists its subcategories in place of the amounts typed for this one.
    CategoryRows->AddDependent(*AmountEditing);

    Option6 = buildOption(SubcategoryFrame, "Option6", "查询本月预算", {240, 330, 1605, 315});
    Option2 = buildOption(SubcategoryFrame, "Option2", "制定本月预算", {2130, 300, 1455, 375});
    // A click on a mode may be called off when asked about the amounts typed: the keyboard stays where
    // the user was typing rather than move to the button.
    for (QRadioButton* option : {Option6, Option2})
        option->setFocusPolicy(Qt::TabFocus);

    connect(Option6, &QRadioButton::clicked, this, &BudgetTab::EnterBudgetQueryMode);
    connect(Option2, &QRadioButton::clicked, this, &BudgetTab::EnterBudgetEditMode);
    connect(MSF2, &GridControl::clicked, this, &BudgetTab::EditBudgetAmountCell);
    // After the editor has written the text into its cell.
    connect(Text2, &QLineEdit::textChanged, this, &BudgetTab::ApplyBudgetAmountEdit);
}

void BudgetTab::showSave(bool shown) const {
    for (QWidget* part : {static_cast<QWidget*>(panel_.Picture(0)), static_cast<QWidget*>(panel_.Caption(0))})
        if (part != nullptr) part->setVisible(shown);
}

QString BudgetTab::currentCategory() const {
    const int row = CategoryRows->Row();
    return row >= 1 ? MSF1->TextMatrix(row, 1) : QString();
}

void BudgetTab::refillCategories(const std::function<void()>& fill) {
    const QString chosen = currentCategory();
    fill();
    CategoryRows->Choose(chosen.isEmpty() ? 0 : categoryRow(chosen));
}

int BudgetTab::categoryRow(const QString& category) const {
    for (int row = 1; row < MSF1->Rows(); ++row)
        if (MSF1->TextMatrix(row, 1) == category) return row;
    return 0;
}

void BudgetTab::ShowBudgetTab() {
    Option6->setChecked(true);
    showSave(false);
    BudgetTotalsFill(300);
    BudgetComparisonFill(currentCategory());
}

void BudgetTab::EnterBudgetQueryMode() {
    const TypedInputMove move({AmountEditing});
    if (!move) {
        Option2->setChecked(true);
        return;
    }
    showSave(false);
    refillCategories([this] { BudgetTotalsFill(400); });
    BudgetComparisonFill(currentCategory());
}

void BudgetTab::EnterBudgetEditMode() {
    // A click on the mode shown already lists the amounts anew too: what was typed is asked about first.
    const TypedInputMove move({AmountEditing});
    if (!move) return;
    showSave(true);
    refillCategories([this] { BudgetCategoriesFill(); });
    BudgetAmountsFill(currentCategory());
}

void BudgetTab::BudgetTotalsFill(int margin) {
    SetupGrid(*MSF1, twoColumns(TotalHeader, margin));
    try {
        const std::vector<NamedBudgetSum> totals = MonthBudgetTotals(Database::ofProgramFolder(), MonthKey());
        QStringList names;
        for (const NamedBudgetSum& total : totals)
            names << total.name;
        fillNames(*MSF1, names);
        for (size_t i = 0; i < totals.size(); ++i)
            if (!totals[i].sum.isEmpty()) MSF1->setTextMatrix(int(i) + 1, 2, totals[i].sum.plainText());
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void BudgetTab::BudgetComparisonFill(const QString& category) {
    AmountEditing->Refill([&] { comparisonFill(category); });
}

void BudgetTab::comparisonFill(const QString& category) {
    amountsCategory_.reset();
    SetupGrid(*MSF2, {.headers = {SubcategoryHeader, QStringLiteral("支出总额"), AmountHeader,
                                  QStringLiteral("预算差额")},
                      .selectorWidth = 200,
                      .widths = ColumnWidths::Equal(300)});
    try {
        if (!category.isEmpty()) fillNames(*MSF2, subcategoryNames(category));
        TrimTrailingEmptyRow(*MSF2);
        const QString month = MonthKey();
        const BudgetSums spending = MonthSpendingByItem(Database::ofProgramFolder(), month);
        // A subcategory's budget is every major category's budget of that name.
        const BudgetSums budget = MonthBudgetBySubcategory(Database::ofProgramFolder(), month);
        for (int row = 1; row < MSF2->Rows(); ++row) {
            const QString name = MSF2->TextMatrix(row, 1);
            MSF2->setTextMatrix(row, 2, sumText(spending, name));
            MSF2->setTextMatrix(row, 3, sumText(budget, name));
            // From the sums, never from their texts: a budget that can't be counted is no budget of 0.
            MSF2->setTextMatrix(row, 4, BudgetDifference(sumOf(spending, name), sumOf(budget, name)));
        }
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void BudgetTab::BudgetCategoriesFill() {
    SetupGrid(*MSF1, twoColumns(TotalHeader, 350));
    try {
        fillNames(*MSF1, MajorCategoryNames(Database::ofProgramFolder(), ExpenseMajorCategoryTable()));
        if (!MSF1->TextMatrix(1, 1).isEmpty()) {
            const BudgetSums totals = MonthBudgetByMajorCategory(Database::ofProgramFolder(), MonthKey());
            for (int row = 1; row < MSF1->Rows(); ++row)
                MSF1->setTextMatrix(row, 2, sumText(totals, MSF1->TextMatrix(row, 1)));
        }
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void BudgetTab::BudgetAmountsFill(const QString& category) {
    AmountEditing->Refill([&] { amountsFill(category); });
}

void BudgetTab::amountsFill(const QString& category) {
    amountsCategory_.reset();
    SetupGrid(*MSF2, {.headers = {SubcategoryHeader, AmountHeader},
                      .selectorWidth = 200,
                      .widths = ColumnWidths::Equal(400),
                      .rowHeights = false});
    if (MSF1->TextMatrix(1, 1).isEmpty()) return;
    try {
        if (!category.isEmpty()) fillNames(*MSF2, subcategoryNames(category));
        TrimTrailingEmptyRow(*MSF2);
        const BudgetSums amounts = MonthBudgetOfCategory(Database::ofProgramFolder(), MonthKey(), category);
        // A name listed twice has one sum, and the save adds up the amounts of its rows: shown on each
        // row, a save of untouched figures would double it. Its first row alone shows it.
        std::set<QString> shown;
        for (int row = 1; row < MSF2->Rows(); ++row) {
            const QString name = MSF2->TextMatrix(row, 1);
            if (name.isEmpty() || !shown.insert(NocaseKey(name)).second) continue;
            MSF2->setTextMatrix(row, AmountColumn, sumText(amounts, name));
        }
    } catch (const DatabaseError& error) {
        ShowFault(error);
        return;
    }
    // A category without a name has no budget of its own to store.
    if (!category.isEmpty()) amountsCategory_ = category;
}

void BudgetTab::SelectBudgetCategory() {
    const QString category = currentCategory();
    if (Option2->isChecked()) {
        BudgetAmountsFill(category);
    } else if (Option6->isChecked()) {
        BudgetComparisonFill(category);
    }
}

void BudgetTab::EditBudgetAmountCell() {
    if (!Option2->isChecked()) return;
    if (MSF2->Col() != AmountColumn || MSF2->Row() < 1) {
        AmountEditing->Close();
        return;
    }
    AmountEditing->LayBox();
}

void BudgetTab::ApplyBudgetAmountEdit() {
    if (!IsEditedNumberText(Text2->text()) && !Text2->text().isEmpty()) Text2->clear();
}
