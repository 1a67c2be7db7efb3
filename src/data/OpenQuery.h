#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QVariantList>

// A read of a query module on a record set of its own. A caller whose query control was never pointed
// at a file gets the refusal the control gives, rather than a read of whatever an empty path would
// open. Throws DatabaseError.
Recordset OpenQuery(const QString& databasePath, const QString& sql, const QVariantList& parameters = {});

// The same refusal for a query that reads otherwise.
void RequireDatabaseFile(const QString& databasePath);
