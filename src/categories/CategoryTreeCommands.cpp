#include "categories/CategoryTree.h"

#include "platform/CaptionLabel.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "services/AddGridInputRow.h"
#include "services/CategoryAccountBorrowingButtonStates.h"
#include "services/DeleteRecordAtGridRow.h"
#include "services/InCellEditor.h"
#include "services/RewriteTableFromGrid.h"
#include "services/SharedForm.h"

#include <QLineEdit>

// The six commands of the tree, over the grid record routines. Each grid keeps the records it shows
// with its rows, so a delete or a save acts on exactly those records whatever the user did meanwhile.

void CategoryTree::setButtonStates(int command) {
    SetCaptionButtonStates(form_.Image6, Label24_,
                           CategoryAccountBorrowingButtonStates(side_.firstCommand + command));
}

void CategoryTree::AddCategoryRow() {
    setButtonStates(AddCommand);
    // The row 增加 appends is a new name still to be typed: it lists no subcategories.
    commandMoving_ = true;
    AddGridInputRow(*majorGrid, *majorEditing, 1);
    commandMoving_ = false;
}

void CategoryTree::majorRowDeleted(int row, bool removed) {
    if (row == listedRow_)
        listedRow_ = 0;
    else if (removed && row < listedRow_)
        --listedRow_;
}

void CategoryTree::DeleteCategory() {
    const int row = majorGrid->Row();
    const bool lastRow = majorGrid->Rows() <= 2;
    // Only the category goes: its subcategories stay in their table, and the list keeps showing them.
    commandMoving_ = true;
    const GridDeleteOutcome outcome =
        DeleteRecordAtGridRow(*majorGrid, form_.Adodc3, {.editor = majorEditing});
    commandMoving_ = false;
    if (outcome == GridDeleteOutcome::Deleted || outcome == GridDeleteOutcome::UnsavedRow)
        majorRowDeleted(row, !lastRow);
}

void CategoryTree::SaveCategories() {
    GridSave save;
    save.table = side_.majorTable;
    save.columns = {{1, QStringLiteral("类目")}};
    commandMoving_ = true;
    const GridSaveOutcome outcome = RewriteTableFromGrid(*majorGrid, majorEditing, form_.Adodc3, save);
    commandMoving_ = false;
    // A refused save leaves the buttons as they were, 保存 among them, for the save once mended.
    if (outcome.kind == GridSaveOutcome::Kind::Saved) setButtonStates(SaveCommand);
    if (listedRow_ >= majorGrid->Rows()) listedRow_ = 0;
}

void CategoryTree::AddSubcategoryRow() {
    setButtonStates(3 + AddCommand);
    subcategoryEditor->hide();
    AddGridInputRow(*subcategoryGrid, *subcategoryEditing, 1);
}

void CategoryTree::DeleteSubcategory() {
    DeleteRecordAtGridRow(*subcategoryGrid, form_.Adodc3, {.editor = subcategoryEditing});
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
    GridSave save;
    save.table = side_.subcategoryTable;
    save.columns = {{1, QStringLiteral("项目小类")}, {2, QStringLiteral("快速代码")}};
    // A list read while its row had no name yet holds no stored records: the group is the one of the
    // name the row has now.
    save.group = {{QStringLiteral("项目大类"), listedName_.isEmpty() ? category : listedName_}};
    save.groupWrittenAs = {{QStringLiteral("项目大类"), category}};
    save.dropTrailingBlankRow = false;
    const GridSaveOutcome outcome =
        RewriteTableFromGrid(*subcategoryGrid, subcategoryEditing, form_.Adodc3, save);
    if (outcome.kind != GridSaveOutcome::Kind::Saved) return;
    listedName_ = category;
    setButtonStates(3 + SaveCommand);
}
