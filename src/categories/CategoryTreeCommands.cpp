#include "categories/CategoryTree.h"

#include "data/Database.h"
#include "data/NameKey.h"
#include "data/RenameInRecords.h"
#include "data/ValueText.h"
#include "platform/CaptionLabel.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "services/AddGridInputRow.h"
#include "services/CheckGridRows.h"
#include "services/CommandButtons.h"
#include "services/DeleteRecordAtGridRow.h"
#include "services/InCellEditor.h"
#include "services/RewriteTableFromGrid.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"

#include <QLineEdit>
#include <algorithm>

// The six commands of the tree, over the grid record routines. Each grid keeps the records it shows
// with its rows, so a delete or a save acts on exactly those records whatever the user did meanwhile.
// A category renamed by a save takes the records filed under it along, in the same transaction, so that
// its entries, budgets and subcategories keep following it.

namespace {

const QString MajorNamedThing = QStringLiteral("类别");

// The names of the saved rows, as their records held them and as they are stored now.
std::vector<Rename> renamesOf(const std::vector<SavedGridRow>& rows) {
    ListRenames renames;
    for (const SavedGridRow& row : rows)
        renames.addRow(row.before.empty() ? QString() : ValueText(row.before.front()), !row.isNew,
                       ValueText(row.values.front()));
    return renames.carried();
}

} // namespace

void CategoryTree::setButtonStates(int command) {
    const CommandButtons& built = (command < 3 ? majorPanel_ : subcategoryPanel_).Buttons;
    built.SetStates(side_.firstCommand + command);
}

void CategoryTree::setSaveStartStates(int command) {
    const CommandButtons& built = (command < 3 ? majorPanel_ : subcategoryPanel_).Buttons;
    built.SetStatesKeepingOwn(side_.firstCommand + command);
}

void CategoryTree::AddCategoryRow() {
    setButtonStates(AddCommand);
    AddGridInputRow(*majorRows, *majorEditing, 1);
    // The row 增加 chose is a new name still to be typed: it lists no subcategories, and those typed
    // next are saved under the name it is given.
    followChosenCategory();
}

void CategoryTree::DeleteCategory() {
    // Only the category goes: its subcategories stay in their table. Nothing is chosen afterwards, so
    // none are listed.
    DeleteRecordAtGridRow(*majorRows, Database::ofProgramFolder(), {.editor = majorEditing});
    followChosenCategory();
}

void CategoryTree::SaveCategories() {
    setSaveStartStates(SaveCommand);
    GridSave save;
    save.table = side_.majorTable.name;
    save.columns = {{1, side_.majorTable.field(MajorCategoryNameField)}};
    // Entries, budgets and subcategories name their category by its name alone: a category without one,
    // or with one another of its side holds, would lose them or merge them with the other's for good.
    save.required = {{.columns = {1}}};
    save.nameColumn = 1;
    save.namedThing = MajorNamedThing;
    std::vector<Rename> carried;
    save.alsoInTransaction = [&](const std::vector<SavedGridRow>& rows) {
        carried = renamesOf(rows);
        CarryRenames(Database::ofProgramFolder(),
                     {side_.subcategoryTable.name, side_.subcategoryTable.field(CategoryMajorField)},
                     carried);
        for (const CategoryFiling& filing : side_.filings)
            CarryRenames(Database::ofProgramFolder(), {filing.table, filing.majorField}, carried);
    };
    const GridSaveOutcome outcome =
        RewriteTableFromGrid(*majorGrid, majorEditing, Database::ofProgramFolder(), save);
    // The subcategories listed went along with their category: their group is now under its new name.
    if (outcome.kind == GridSaveOutcome::Kind::Saved)
        for (const Rename& rename : carried)
            if (rename.from.compare(listedName_, Qt::CaseInsensitive) == 0) listedName_ = rename.to;
    if (outcome.kind == GridSaveOutcome::Kind::Saved) setButtonStates(SaveCommand);
    // A blank last row the save left out takes its choice with it, and its subcategories go unlisted.
    followChosenCategory();
    // The entries of a renamed category are summed under its new name.
    if (outcome.kind == GridSaveOutcome::Kind::Saved && !carried.empty()) DrawChart(chartLabelLift_);
}

void CategoryTree::AddSubcategoryRow() {
    setButtonStates(3 + AddCommand);
    subcategoryEditor->hide();
    AddGridInputRow(*subcategoryRows, *subcategoryEditing, 1);
}

void CategoryTree::DeleteSubcategory() {
    DeleteRecordAtGridRow(*subcategoryRows, Database::ofProgramFolder(), {.editor = subcategoryEditing});
}

void CategoryTree::SaveSubcategories() {
    subcategoryEditor->hide();
    // The rows are those of the category they were listed for, under the name its row holds now: a
    // category renamed and saved keeps its subcategories.
    const QString category = ListedCategory();
    if (category.isEmpty()) {
        MessageService::Show(QStringLiteral("请先在项目大类中点选一个类别，再保存它的项目小类。"));
        return;
    }
    setSaveStartStates(3 + SaveCommand);
    // Stored under a name another major category holds, the subcategories would join that category's
    // for good, as a rename of the category into it would.
    for (int row = 1; row < majorGrid->Rows(); ++row) {
        if (row == listedRow_ || NameKey(majorGrid->TextMatrix(row, 1)) != NameKey(category)) continue;
        const int later = std::max(row, listedRow_);
        MessageService::Show(NameHeldRefusal(later, majorGrid->TextMatrix(0, 1),
                                             majorGrid->TextMatrix(later, 1), std::min(row, listedRow_),
                                             MajorNamedThing),
                             QString(), MessageIcon::Warning);
        return;
    }
    const SchemaTable& table = side_.subcategoryTable;
    GridSave save;
    save.table = table.name;
    save.columns = {{1, table.field(CategoryMinorField)}, {2, table.field(CategoryQuickCodeField)}};
    // Records name a subcategory by the pair of its major category and its name: within its major it
    // needs a name no other of them holds.
    save.required = {{.columns = {1}}};
    save.nameColumn = 1;
    save.namedThing = QStringLiteral("小类");
    // A list read while its row had no name yet holds no stored records: the group is the one of the
    // name the row has now.
    save.group = {{table.field(CategoryMajorField), listedName_.isEmpty() ? category : listedName_}};
    save.groupWrittenAs = {{table.field(CategoryMajorField), category}};
    save.dropTrailingBlankRow = false;
    // The records filed under a renamed subcategory follow it, by the pair of their major category (the
    // one the list was read under, or the one it is now stored under) and the subcategory.
    const QVariantList majors{save.group.front().second, category};
    save.alsoInTransaction = [&](const std::vector<SavedGridRow>& rows) {
        const std::vector<Rename> carried = renamesOf(rows);
        for (const CategoryFiling& filing : side_.filings)
            CarryRenames(Database::ofProgramFolder(),
                         {filing.table, filing.subcategoryField, filing.majorField, majors}, carried);
    };
    const GridSaveOutcome outcome =
        RewriteTableFromGrid(*subcategoryGrid, subcategoryEditing, Database::ofProgramFolder(), save);
    if (outcome.kind != GridSaveOutcome::Kind::Saved) return;
    listedName_ = category;
    setButtonStates(3 + SaveCommand);
}
