#pragma once

#include <QString>
#include <QStringList>

// The tables of this program's two database files, "qsb.dll" and "systempoint.dll". A file that holds
// none of them is another program's, however well it opens.
const QStringList& ProgramTables();
bool IsProgramTable(const QString& name);
