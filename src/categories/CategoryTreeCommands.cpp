#include "categories/CategoryTree.h"

#include "data/CategoryQueries.h"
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
#include "services/FollowedGridRows.h"
#include "services/GridEditing.h"
#include "services/RewriteTableFromGrid.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"
#include "services/TypedInputMove.h"

#include <QLineEdit>
#include <algorithm>
#include <optional>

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

// The name the renames give a category.
QString renamedTo(const std::vector<Rename>& renames, const QString& name) {
    for (const Rename& rename : renames)
        if (rename.from.compare(name, Qt::CaseInsensitive) == 0) return rename.to;
    return name;
}

// The save of the major categories, without what goes with it.
GridSave majorsSave(const CategoryTreeSide& side) {
    GridSave save;
    save.table = side.majorTable.name;
    save.columns = {{1, side.majorTable.field(MajorCategoryNameField)}};
    // Entries, budgets and subcategories name their category by its name alone: a category without one,
    // or with one another of its side holds, would lose them or merge them with the other's for good.
    save.required = {{.columns = {1}}};
    save.nameColumn = 1;
    save.namedThing = MajorNamedThing;
    return save;
}

// The save of the subcategories listed under the major category stored as `major`.
GridSave subcategoriesSave(const CategoryTreeSide& side, const QString& major) {
    const SchemaTable& table = side.subcategoryTable;
    GridSave save;
    save.table = table.name;
    save.columns = {{1, table.field(CategoryMinorField)}, {2, table.field(CategoryQuickCodeField)}};
    // Records name a subcategory by the pair of its major category and its name: within its major it
    // needs a name no other of them holds.
    save.required = {{.columns = {1}}};
    save.nameColumn = 1;
    save.namedThing = QStringLiteral("小类");
    save.group = {{table.field(CategoryMajorField), major}};
    save.dropTrailingBlankRow = false;
    return save;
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
    // The row 增加 chose is a new name still to be typed: it lists no subcategories, and those typed
    // next are saved once the category is.
    AddGridInputRow(*majorRows, *majorEditing, 1, [this] { followChosenCategory(); });
}

void CategoryTree::DeleteCategory() {
    // Only the category goes: its subcategories stay in their table. Nothing is chosen afterwards, so
    // none are listed: those typed under it are asked about once the delete is confirmed, and only then,
    // so that a 是 never saves for a delete the user goes on to decline; they stay typed where the delete
    // does not happen.
    if (!ConfirmGridDelete(*majorRows)) return;
    const TypedInputMove move(majorRows->Dependents());
    if (!move) return;
    DeleteRecordAtGridRow(*majorRows, Database::ofProgramFolder(),
                          {.editor = majorEditing, .confirmed = true});
    followChosenCategory();
}

std::vector<qint64> CategoryTree::subcategoriesFiledUnder(const QString& major) const {
    std::vector<qint64> records;
    // A grid listed for a row not stored yet lists none.
    if (listedForNewRow_ || major.isEmpty()) return records;
    for (Recordset listed = SubcategoryRecords(Database::ofProgramFolder(), side_.subcategoryTable, major);
         !listed.IsEOF(); listed.MoveNext())
        records.push_back(listed.RecordId());
    return records;
}

GridSave CategoryTree::majorsLayout() const {
    return majorsSave(side_);
}

bool CategoryTree::SaveCategories() {
    setSaveStartStates(SaveCommand);
    GridSave save = majorsSave(side_);
    // A blank new category the save leaves out takes the listing of its subcategories with it: those
    // typed under it are asked about first, and a save called off stores nothing.
    const int last = majorGrid->Rows() - 1;
    std::optional<TypedInputMove> move;
    if (listedForNewRow_ && majorRows->Row() == last && majorGrid->IsRowBlank(last)) {
        move.emplace(std::vector<TypedInput*>{subcategoryEditing});
        if (!*move) return false;
    }
    std::vector<Rename> carried;
    // The subcategories listed follow the rename carried into their records: it is no change of another
    // program's that their next save or delete should refuse over.
    FollowedGridRows listed(*subcategoryGrid);
    save.alsoInTransaction = [&](const std::vector<SavedGridRow>& rows) {
        carried = renamesOf(rows);
        listed.Follow(
            Database::ofProgramFolder(),
            [&] {
                CarryRenames(Database::ofProgramFolder(),
                             {side_.subcategoryTable.name, side_.subcategoryTable.field(CategoryMajorField)},
                             carried);
            },
            [&](bool written) {
                return subcategoriesFiledUnder(written ? renamedTo(carried, listedName_) : listedName_);
            });
        for (const CategoryFiling& filing : side_.filings)
            CarryRenames(Database::ofProgramFolder(), {filing.table, filing.majorField}, carried);
    };
    // The row the subcategories are listed for, which the rewrite stores as a record anew.
    const int listedRow = listedForNewRow_ ? majorRows->Row() : majorGrid->RowOfRecord(listedMajor_);
    const GridSaveOutcome outcome =
        RewriteTableFromGrid(*majorGrid, majorEditing, Database::ofProgramFolder(), save);
    if (outcome.kind == GridSaveOutcome::Kind::Refused) {
        // A refused save has still left out the blank last row, and with it the row the subcategories
        // may have been listed for: they follow the choice as after any save, asked about above.
        followChosenCategory();
        return false;
    }
    listed.Show();
    // The subcategories listed went along with their category, renamed or stored for the first time:
    // they are those of the record their row now stands for, under the name it is stored with.
    for (const SavedGridRow& row : outcome.rows)
        if (row.row == listedRow) {
            listedMajor_ = row.record;
            listedForNewRow_ = false;
            listedName_ = ValueText(row.values.front());
        }
    setButtonStates(SaveCommand);
    // A blank last row the save left out takes its choice with it, and its subcategories go unlisted.
    followChosenCategory();
    // The entries of a renamed category are summed under its new name.
    if (!carried.empty()) DrawChart(chartLabelLift_);
    return true;
}

void CategoryTree::AddSubcategoryRow() {
    setButtonStates(3 + AddCommand);
    AddGridInputRow(*subcategoryRows, *subcategoryEditing, 1);
}

void CategoryTree::DeleteSubcategory() {
    DeleteRecordAtGridRow(*subcategoryRows, Database::ofProgramFolder(), {.editor = subcategoryEditing});
}

GridSave CategoryTree::subcategoriesLayout() const {
    // Rows typed under a category not yet stored are compared as any: its 保存 refuses them and says why.
    return subcategoriesSave(side_, listedName_);
}

bool CategoryTree::SaveSubcategories() {
    subcategoryEditing->Close();
    // The rows belong to the category as it is stored: a name typed over its row and not saved yet files
    // nothing, and once saved, the rename has carried them along already.
    if (listedForNewRow_) {
        MessageService::Show(QStringLiteral("请先保存项目大类，再保存它的项目小类。"));
        return false;
    }
    if (listedName_.isEmpty()) {
        MessageService::Show(QStringLiteral("请先在项目大类中点选一个类别，再保存它的项目小类。"));
        return false;
    }
    setSaveStartStates(3 + SaveCommand);
    GridSave save = subcategoriesSave(side_, listedName_);
    // The records filed under a renamed subcategory follow it, by the pair of their major category and
    // the subcategory.
    const QVariantList majors{listedName_};
    save.alsoInTransaction = [&](const std::vector<SavedGridRow>& rows) {
        const std::vector<Rename> carried = renamesOf(rows);
        for (const CategoryFiling& filing : side_.filings)
            CarryRenames(Database::ofProgramFolder(),
                         {filing.table, filing.subcategoryField, filing.majorField, majors}, carried);
    };
    const GridSaveOutcome outcome =
        RewriteTableFromGrid(*subcategoryGrid, subcategoryEditing, Database::ofProgramFolder(), save);
    if (outcome.kind != GridSaveOutcome::Kind::Saved) return false;
    setButtonStates(3 + SaveCommand);
    return true;
}
