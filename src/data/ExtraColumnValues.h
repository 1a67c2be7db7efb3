#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <unordered_map>

class Connection;

// What records hold in the columns that a file added to one of the program's tables after the
// program's fields (a restore takes such a file in). The program never reads them as its own; a write
// that stores a record anew in place of an old one carries them over, exactly as they were stored,
// so that only the program's fields change. A key of the file's own that is the rowid under another
// name is the record's identity, not a value it holds: the new record keeps its own.
class ExtraColumnValues {
public:
    // Reads them from the table's records that the condition selects (every record without one); a
    // table without such columns costs no read. Throws DatabaseError.
    ExtraColumnValues(Connection& connection, const QString& table, const QString& condition = QString(),
                      const QVariantList& values = {});

    // Writes what the record `from` held in them into the record `to`; nothing when the table has no
    // such column or `from` was not read. Throws DatabaseError.
    void CopyTo(qint64 from, qint64 to) const;

private:
    Connection& connection_;
    QString table_;
    QStringList columns_;
    std::unordered_map<qint64, QVariantList> values_;
};
