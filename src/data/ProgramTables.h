#pragma once

#include <QString>
#include <QStringList>

struct SchemaTable;

// The tables of this program's two database files, "qsb.dll" and "systempoint.dll". A file that holds
// none of them is another program's, however well it opens.
const QStringList& ProgramTables();
bool IsProgramTable(const QString& name);
// The program's table of that name, Latin case ignored; none for a table the program does not make.
const SchemaTable* FindProgramTable(const QString& name);
// The same for a table that must be one of the program's; throws DatabaseError naming any other.
const SchemaTable& ProgramTable(const QString& name);
