#pragma once

#include <QString>
#include <QVariant>

class DataControl;

// The major category an entry of that 项目 is filed under: the one last chosen in the category chooser
// when it holds that subcategory, otherwise the first major category that does, otherwise none. An
// entry is never filed under a category it does not belong to, or every category report counts it
// there.
QVariant MajorCategoryOf(DataControl& query, const QString& subcategoryTable, const QString& picked,
                         const QString& item);
