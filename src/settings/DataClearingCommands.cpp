#include "data/Database.h"
#include "settings/DataProcessingTab.h"

#include "data/DatabaseError.h"
#include "data/EmptyTables.h"
#include "data/ProgramFolder.h"
#include "data/ProgramSchema.h"
#include "platform/FaultReport.h"
#include "platform/MessageService.h"
#include "services/SharedForm.h"
#include "services/ShowCommandNotice.h"

#include <QCheckBox>

// 清空数据 and 初始化 empty whole tables for good, so each asks first with 否 as the answer Enter
// gives, and each empties all its tables in one transaction: a failure part of the way leaves every
// table as it was, and the closing notice comes only once the tables are emptied.

namespace {

const QString QuestionTitle = QStringLiteral("提示");

// The table of each check box of 清除数据, by the box's index.
const SchemaTable& (*const ClearedTables[])() = {DiaryTable, ScheduleTable, BudgetTable, ExpensePlanTable,
                                                 IncomePlanTable};

} // namespace

bool DataProcessingTab::ClearSelectedData() {
    QStringList tables;
    for (size_t i = 0; i < Check3.size(); ++i)
        if (Check3[i]->isChecked()) tables << ClearedTables[i]().name;
    // Nothing ticked, or nothing in the tables ticked: there is nothing to delete, so nothing is asked
    // and no deletion is reported.
    try {
        if (!AnyRowIn(Database::ofProgramFolder(), tables)) return false;
    } catch (const DatabaseError& error) {
        ShowFault(error);
        return false;
    }
    if (!MessageService::AskYesNo(QStringLiteral("是否确定删除选定记录"), QuestionTitle, DefaultAnswer::No,
                                  MessageIcon::None))
        return false;
    if (!emptyTables(tables, QStringLiteral("删除没有完成，所有记录保持原样："))) return false;
    ShowCommandNotice(QStringLiteral("删除完毕。"));
    return true;
}

bool DataProcessingTab::InitialiseAllData() {
    if (!MessageService::AskYesNo(QStringLiteral("是否确定初始化系统？"), QuestionTitle, DefaultAnswer::No,
                                  MessageIcon::None))
        return false;
    if (!emptyTables(InitialisedTables(), QStringLiteral("初始化没有完成，所有记录保持原样："))) return false;
    ShowCommandNotice(QStringLiteral("初始化完毕。"));
    return true;
}

bool DataProcessingTab::emptyTables(const QStringList& tables, const QString& failure) {
    try {
        EmptyTables(Database::ofProgramFolder(), tables);
    } catch (const DatabaseError& error) {
        ShowFault(error, failure);
        return false;
    }
    return true;
}
