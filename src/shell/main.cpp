#include "data/ProgramFolder.h"
#include "data/ReadMemory.h"
#include "platform/DialogTranslations.h"
#include "platform/ProgramFonts.h"
#include "platform/ProgramLocale.h"
#include "platform/UserActionWatch.h"
#include "shell/LoginWindow.h"
#include "shell/MainWindow.h"
#include "shell/SingleInstance.h"
#include "shell/SplashWindow.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <csignal>

namespace {

// The program ends when its last window is unloaded, hidden ones included: a main window unloaded
// while hidden raises no "last window closed", and a backup window left open keeps the program going.
void QuitWhenNoWindowIsLeft() {
    QTimer::singleShot(0, qApp, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) return;
        QApplication::quit();
    });
}

} // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit the system sets would otherwise end the program in the middle of
    // it, without a word; ignored, the write fails and is told like a full disk, and nothing is lost.
    std::signal(SIGXFSZ, SIG_IGN);
    KeepReadMemoryForReuse();
    UseChineseLocale();
    QApplication app(argc, argv);
    WatchUserActions();
    // The previous-instance test comes before anything else, so a second start touches no file.
    SingleInstance instance(ProgramFolder::path());
    switch (RefuseSecondInstance(instance)) {
    case SingleInstance::Outcome::Held:
        break;
    case SingleInstance::Outcome::HeldByAnother:
        return 0;
    case SingleInstance::Outcome::Unavailable:
        return 1;
    }

    InstallFontSubstitutions();
    InstallDialogTranslations();
    app.setWindowIcon(QIcon(ProgramFolder::file(QStringLiteral("图标文件.ico"))));

    auto* splash = new SplashWindow([]() -> QWidget* {
        auto* mainWindow = new MainWindow;
        QObject::connect(mainWindow, &QObject::destroyed, qApp, &QuitWhenNoWindowIsLeft);
        auto* login = new LoginWindow(*mainWindow);
        login->LoadLoginWindow();
        return login;
    });
    splash->show();
    return app.exec();
}
