#pragma once

#include "data/ProgramFolder.h"
#include "data/TransactionScope.h"

#include <QString>
#include <QtGlobal>
#include <map>

class Connection;

// The database files of one program folder, "qsb.dll" and "systempoint.dll", over the connections
// their controls share. It begins the transactions of user actions, tells pages whether a table has
// changed since they read it, copies a file for safekeeping, and closes the files when asked.
class Database {
public:
    // One per folder, made at first use.
    static Database& of(const QString& folder);
    // The program folder's.
    static Database& ofProgramFolder();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& folder() const { return folder_; }
    QString filePath(const QString& fileName = DatabaseFileName) const;

    // The one open connection to the file, opened at first use, for reads through a Statement.
    Connection& connection(const QString& fileName = DatabaseFileName) const;

    // All writes of one user action to the file.
    TransactionScope begin(const QString& fileName = DatabaseFileName) const;

    // A number that moves whenever a committed write has changed the table, by this program or by
    // another one; a rolled-back one moves nothing. A page keeps the number it read with and is stale
    // once the number differs. The table is one of the program's; its file is opened if it is not.
    quint64 changeCount(const QString& table);

    // Copies the committed content of the file into a TemporaryCopy of the destination, which takes the
    // destination's place in one step, so the destination is always either what it was or the whole
    // copy; what copies to it that a crash stopped left beside it goes first. Refused while an action
    // on the file is unfinished, onto what TargetRefusal refuses (the program's own files, the file itself
    // included, a loop of links, a folder, a pipe, a device), and onto a file the user may not write.
    void copyFileTo(const QString& destination, const QString& fileName = DatabaseFileName);

    // Closes every connection to the folder's files; their next use opens them afresh.
    void closeConnections();

private:
    explicit Database(const QString& folder);
    // What has changed the file's tables since the last look.
    void noteChanges(const QString& fileName);

    QString folder_;
    std::map<QString, quint64> changeCounts_;
    // The connection each file's changes were last taken from: one opened since may face a file
    // changed or replaced while it was closed.
    std::map<QString, quint64> lastConnection_;
};
