#pragma once

#include "data/CopyWithProgress.h"
#include "platform/TitledWindow.h"

#include <QString>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TypedInput;

// The window "Form2": the database copied byte for byte to a file the user names, and a backup copied
// back in its place. It has no owner, so the main window stays usable behind it.
class BackupRestoreWindow : public TitledWindow {
    Q_OBJECT
public:
    enum class Panel { Backup, Restore };

    // The window for the database file of that program folder.
    explicit BackupRestoreWindow(const QString& programFolder);

    // Shows the window on one panel, the other hidden; a window already shown keeps its place.
    void ShowPanel(Panel panel);

    void BackupDatabase();
    void RestoreDatabase();

    // What the user typed and no save stored, on every page: the records it belongs to are replaced by a
    // restore, which asks about it once the file is chosen (TypedInputMove).
    using TypedInputs = std::function<std::vector<TypedInput*>()>;
    void SetTypedInputs(TypedInputs inputs) { typedInputs_ = std::move(inputs); }

    QGroupBox* BackupPanel; // Frame9(0)
    QGroupBox* Frame3;
    QLabel* Label2;
    QPushButton* Command2; // 备份
    QProgressBar* Pro1;
    QGroupBox* RestorePanel; // Frame1
    QGroupBox* Frame2;
    QLabel* Label1;
    QPushButton* Command1; // 还原
    QProgressBar* Pro2;

signals:
    // Another file now lies in the database's place: what the pages show is to be read again.
    void restored();

private:
    // The question, the file choice, the copy with its bar and the closing message or the fault, as both
    // buttons run them.
    // `goesOn` runs once the file is chosen, before anything is copied: false ends the command there.
    void CopyWithProgress(const QString& question, QProgressBar* bar,
                          const std::function<QString(const QString& remembered)>& chooseFile,
                          const std::function<bool()>& goesOn,
                          const std::function<void(const QString& chosen, const ::CopyProgress&)>& copy,
                          const QString& closingMessage);

    QString programFolder_;
    // The name chosen last in either dialog, offered again by the next one while the window is loaded.
    QString rememberedFile_;
    TypedInputs typedInputs_;
};
