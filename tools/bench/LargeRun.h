#pragma once

#include <QString>
#include <QTextStream>

// The run over a million entries a side: the pages and reports that read every entry, or a year of
// them, and a delete with the list it refills, each against plain SQLite reading every income entry of
// the same file in the same run.
void RunLargeBench(const QString& database, QTextStream& out);
