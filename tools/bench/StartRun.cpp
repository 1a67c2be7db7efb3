/*
 * Builds a temporary program folder with a filled database and the artwork. It then starts
 * bench-plain-start and bench-program-start, found beside this executable, in turns, Runs times
 * each, every start in a fresh process. Each start's step lines are read back, and for each
 * program the start with the least total is kept. Both step lists and the comparison are printed,
 * but if either program never finished, only a failure line is printed.
 */
#include "StartRun.h"

#include "BenchOutput.h"
#include "FillDatabase.h"
#include "PrepareProgramFolder.h"
#include "StartPhases.h"
#include "data/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int Runs = 5;
// Passed to FillDatabase and repeated in the printed heading.
constexpr int Entries = 10000;

// The program folder as the set-up lays it out: the pictures beside the database files.
void copyArtwork(const QString& folder) {
    const QDir staging(QStringLiteral(SUIYING_ARTWORK_DIR));
    for (const QString& name : staging.entryList(QDir::Files)) {
        // These three are left as the set-up and the fill made them.
        if (name == ProgramFileName || name == DatabaseFileName || name == CurrentUserFileName) continue;
        QFile::copy(staging.filePath(name), ProgramFolder::fileIn(folder, name));
    }
}

// One start in a process of its own; no steps when it failed.
StartPhases startOnce(const QString& program, const QString& folder, const QString& configFolder) {
    QProcess start;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The settings and the remembered sign-in's key stay in a folder of the bench's own.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    start.setProcessEnvironment(environment);
    // What the window system's plugin says of the windows is no part of the bench's report.
    start.setStandardErrorFile(QProcess::nullDevice());
    start.start(program, {folder});
    // A start that runs past 60 seconds, crashes or exits non-zero counts as failed and yields no
    // steps.
    if (!start.waitForFinished(60000) || start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0)
        return {};
    return StartPhases::read(start.readAllStandardOutput());
}

void keepLeast(StartPhases& least, const StartPhases& start) {
    // An empty start never replaces the kept one, and the first non-empty start is always taken.
    // After that, a lower total wins: 310.2 ms replaces 325.0.
    if (!start.phases().empty() && (least.phases().empty() || start.total() < least.total())) least = start;
}

void printPhases(QTextStream& out, const StartPhases& start) {
    for (const StartPhase& phase : start.phases())
        out << "  " << QString::number(phase.milliseconds, 'f', 1).rightJustified(7) << " ms  " << phase.name
            << "\n";
}

} // namespace

void RunStartBench(QTextStream& out) {
    QTemporaryDir folder;
    // One settings folder shared by all the starts of both programs.
    QTemporaryDir configFolder;
    PrepareProgramFolder(folder.path(), QStringLiteral("管理员"), QStringLiteral("bench"));
    FillDatabase(ProgramFolder::fileIn(folder.path(), DatabaseFileName),
                 {Entries, 1, QDate(2026, 12, 14), QStringLiteral("bench"), 2});
    copyArtwork(folder.path());

    const QDir benchFolder(QCoreApplication::applicationDirPath());
    StartPhases program;
    StartPhases plain;
    // The two programs alternate within each round, so both see the same conditions across the
    // runs.
    for (int i = 0; i < Runs; ++i) {
        keepLeast(plain, startOnce(benchFolder.filePath(QStringLiteral("bench-plain-start")), folder.path(),
                                   configFolder.path()));
        keepLeast(program, startOnce(benchFolder.filePath(QStringLiteral("bench-program-start")),
                                     folder.path(), configFolder.path()));
    }
    if (program.phases().empty() || plain.phases().empty()) {
        out << "启动到登录窗口：有一次启动没有完成，无法计时。\n";
        out.flush();
        return;
    }
    out << "启动到登录窗口就绪（" << Entries
        << " 条收入和支出记录；各在新进程中，从进程开始计，含载入程序库），取最短一次的各步骤：\n";
    printPhases(out, program);
    out << "对照程序各步骤：\n";
    printPhases(out, plain);
    PrintTiming(out, QStringLiteral("启动到登录窗口就绪"),
                QStringLiteral("普通 Qt 程序显示一个带中文标签和图片的窗口"),
                {program.total(), plain.total()}, 4.0);
}
