// bench-plain-start FOLDER
// What the program's start is measured against: a plain Qt Widgets program, linked to Qt alone, that makes
// its QApplication and shows one window with a line of Chinese text and a picture from the program folder.
// It times itself as the program's start is timed, from the process's beginning to the window painted, and
// writes the CPU time of each step to stdout.

#include "FirstPaint.h"
#include "StartPhases.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QTextStream>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    StartPhases phases = StartPhases::fromProcessStart();
    if (argc != 2) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    phases.lap(QStringLiteral("QApplication"));

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("用户验证：请输入用户名和密码"), &window));
    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("start.gif"))));
    layout->addWidget(picture);
    phases.lap(QStringLiteral("窗口、中文标签和图片"));

    AfterFirstPaint(window, [&phases] {
        phases.lap(QStringLiteral("显示并绘出窗口"));
        QApplication::quit();
    });
    window.show();
    app.exec();

    QTextStream out(stdout);
    phases.write(out);
    return 0;
}
