#include "settings/BackupRestoreWindow.h"

BackupRestoreWindow::BackupRestoreWindow(const QString& programFolder)
    : QWidget(nullptr), programFolder_(programFolder) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void BackupRestoreWindow::ShowPanel(Panel) {
    show();
    raise();
}

void BackupRestoreWindow::BackupDatabase() {}

void BackupRestoreWindow::RestoreDatabase() {}
