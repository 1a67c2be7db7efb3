// bench-program-start FOLDER
// One start of the program on that program folder, in this fresh process, linked as the program is: its
// main's steps up to the sign-in window painted and ready for the user, each with the CPU time this thread
// spent in it from the process's beginning, written to stdout. The splash waits for its two ticks as it
// does in the program.

#include "FirstPaint.h"
#include "StartPhases.h"
#include "data/ProgramFolder.h"
#include "data/ReadMemory.h"
#include "platform/DialogTranslations.h"
#include "platform/ProgramFonts.h"
#include "platform/ProgramLocale.h"
#include "shell/LoginWindow.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowHandle.h"
#include "shell/SingleInstance.h"
#include "shell/SplashWindow.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <csignal>

namespace {

// The main window as the sign-in window sees it, timing its start-up apart from the sign-in's own steps.
class TimedMainWindow : public MainWindowHandle {
public:
    TimedMainWindow(MainWindow& window, StartPhases& phases) : window_(window), phases_(phases) {}

    void LoadHidden(FaultReport& faults, bool readDatabase) override {
        phases_.lap(QStringLiteral("数据库文件标记为打开"));
        window_.LoadHidden(faults, readDatabase);
        phases_.lap(QStringLiteral("主窗口启动：图片、时钟、桌面合计和图表"));
    }
    void ShowSignedIn() override { window_.ShowSignedIn(); }
    void Unload() override { window_.Unload(); }

private:
    MainWindow& window_;
    StartPhases& phases_;
};

} // namespace

int main(int argc, char** argv) {
    StartPhases phases = StartPhases::fromProcessStart();
    if (argc != 2) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::signal(SIGXFSZ, SIG_IGN);
    KeepReadMemoryForReuse();
    UseChineseLocale();
    QApplication app(argc, argv);
    phases.lap(QStringLiteral("QApplication"));

    ProgramFolder::setPath(QString::fromLocal8Bit(argv[1]));
    SingleInstance instance(ProgramFolder::path());
    if (RefuseSecondInstance(instance) != SingleInstance::Outcome::Held) return 1;
    phases.lap(QStringLiteral("单实例锁"));
    InstallFontSubstitutions();
    InstallDialogTranslations();
    phases.lap(QStringLiteral("字体替换和对话框译文"));
    app.setWindowIcon(QIcon(ProgramFolder::file(QStringLiteral("图标文件.ico"))));
    phases.lap(QStringLiteral("程序图标"));

    auto* splash = new SplashWindow([&phases]() -> QWidget* {
        phases.lap(QStringLiteral("等候启动画面的两次计时（动画）"));
        auto* mainWindow = new MainWindow;
        phases.lap(QStringLiteral("主窗口及九个页面的构建"));
        auto* login = new LoginWindow(*new TimedMainWindow(*mainWindow, phases));
        phases.lap(QStringLiteral("登录窗口的构建"));
        login->LoadLoginWindow();
        phases.lap(QStringLiteral("登录窗口：用户列表、按钮图片、记住的登录"));
        AfterFirstPaint(*login, [&phases] {
            phases.lap(QStringLiteral("关闭启动画面，显示并绘出登录窗口"));
            QApplication::quit();
        });
        return login;
    });
    phases.lap(QStringLiteral("启动画面的构建和动画图片"));
    AfterFirstPaint(*splash, [&phases] { phases.lap(QStringLiteral("显示并绘出启动画面")); });
    splash->show();
    app.exec();

    QTextStream out(stdout);
    phases.write(out);
    return 0;
}
