#pragma once

#include <QString>
#include <QWidget>

// The window "Form2": the database copied byte for byte to a file the user names, and a backup copied
// back in its place. It has no owner, so the main window stays usable behind it.
class BackupRestoreWindow : public QWidget {
    Q_OBJECT
public:
    enum class Panel { Backup, Restore };

    // The window for the database file of that program folder.
    explicit BackupRestoreWindow(const QString& programFolder);

    // Shows the window on one panel, the other hidden; a window already shown keeps its place.
    void ShowPanel(Panel panel);

    void BackupDatabase();
    void RestoreDatabase();

signals:
    // Another file now lies in the database's place: what the pages show is to be read again.
    void restored();

private:
    QString programFolder_;
};
