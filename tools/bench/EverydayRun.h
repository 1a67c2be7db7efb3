#pragma once

#include <QString>
#include <QTextStream>

// The usual run over a filled file: the record set and the list grid's fill, each against plain
// SQLite stepping over the same rows; the bookkeeping page's opening against the same plain read; the
// desktop's totals and account chart against the same sums run by plain SQLite.
void RunEverydayBench(const QString& database, QTextStream& out);
