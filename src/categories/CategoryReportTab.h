#pragma once

#include "categories/CategoryReportQueries.h"
#include "services/CommandButtonRow.h"

#include <QObject>
#include <functional>
#include <optional>
#include <span>

class CaptionLabel;
class GridControl;
class ImageControl;
class PictureBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class RowChooser;
class SharedForm;

// The tab "分类报表" of the page "收支分类": the income or the expense entries broken down in three linked
// lists, the totals per major category, the totals per subcategory of one major category and the entries
// of one subcategory. Opening the tab and clicking in the lists show every date; only 刷新 keeps to the
// range of the date boxes. The tab only reads the database.
//
// The page switches to the tab, recolours the captions and swaps the tab pictures; this fills it, and
// registers 刷新 with its family.
class CategoryReportTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab's controls into its view, Picture1(32), and registers them with the shared form.
    CategoryReportTab(SharedForm& form, PictureBox* view);

    // The fill of the tab on opening: the date boxes back on this month up to today, "收入" chosen, and
    // the three lists over every date.
    void ShowCategoryReportTab();
    // 刷新: the three lists again, over the range of the date boxes and the entries chosen now. A box
    // that names no day is refused with a message, and the lists stay as they were.
    void RefreshCategoryReport();
    // Its button, which sets no states.
    static std::span<const CommandButtonRow<CategoryReportTab>> CommandRows();
    // The choice of a row of MS12, by a click or a key move: the subcategories of its major category,
    // and the entries of the first of them, over every date.
    void SelectReportCategory();
    // The choice of a row of MS14: the entries of its subcategory, over every date.
    void SelectReportSubcategory();

    // The table the report reads with the choice made now.
    QString ReportTable() const;

    QGroupBox* DateRangeBar = nullptr;      // Frame1(10)
    QLineEdit* FromDateBox = nullptr;       // Text18(2)
    ImageControl* FromDateButton = nullptr; // Image8(6)
    QLineEdit* ToDateBox = nullptr;         // Text18(3)
    QGroupBox* ToDateFrame = nullptr;       // Frame1(12)
    ImageControl* ToDateButton = nullptr;   // Image8(7)
    QRadioButton* Option3 = nullptr;        // "收入"
    QRadioButton* Option4 = nullptr;        // "支出"
    ImageControl* RefreshButton = nullptr;  // Image6(12)
    CaptionLabel* RefreshCaption = nullptr; // Label24(26)
    QGroupBox* GridFrame = nullptr;         // Frame1(13)
    GridControl* MS12 = nullptr;
    GridControl* MS14 = nullptr;
    GridControl* MS16 = nullptr;

private:
    // Each list, once filled, chooses its row 1 and fills the one below it from that row: over `period`,
    // or every date without one. The lists were set up empty before.
    void fillCategories(const std::optional<ReportPeriod>& period);
    void fillItems(const QString& category, const std::optional<ReportPeriod>& period);
    void fillEntries(const QString& item, const std::optional<ReportPeriod>& period);
    // False when the read failed, the user told.
    bool fill(GridControl& grid, const std::function<Recordset()>& read);
    // Empties the list and the lists below it down to their headers and one blank row.
    void setUpFrom(const GridControl* first);

    SharedForm& form_;
    RowChooser* categoryRows_ = nullptr;
    RowChooser* itemRows_ = nullptr;
};
