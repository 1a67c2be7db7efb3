#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QVariantList>

class Database;

// A read of a query module on a record set of its own, over the folder's "qsb.dll". Throws DatabaseError.
Recordset OpenQuery(const Database& database, const QString& sql, const QVariantList& parameters = {});
