// Times the program's reads against plain SQLite reading the same rows, in one run over a filled file.
//   bench-data [--rows N]      the usual run, 100,000 entries a side unless told, with the backup and restore
//   bench-data --large         the pages and reports over 1,000,000 entries a side
// Prints each timing and its ratio with the ratio it should stay within.

#include "EverydayRun.h"
#include "ExportRun.h"
#include "FileCopyRun.h"
#include "FillDatabase.h"
#include "LargeRun.h"
#include "PrepareProgramFolder.h"
#include "StartRun.h"
#include "data/ProgramFolder.h"
#include "data/ReadMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv) {
    // As the program does at its start, so that the pages are timed as they run there.
    KeepReadMemoryForReuse();
    // The grids are widgets, though none is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const bool large = args.contains(QLatin1String("--large"));
    int rows = large ? 1000000 : 100000;
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--rows")) rows = args[++i].toInt();

    // Before anything else: each start runs in a process this one starts, and a process started from a
    // large one pays for leaving the large one's memory, which the program's start never pays.
    if (!large) RunStartBench(out);

    QTemporaryDir folder;
    PrepareProgramFolder(folder.path(), QStringLiteral("管理员"), QStringLiteral("bench"));
    const QString database = folder.filePath(DatabaseFileName);
    ProgramFolder::setPath(folder.path());
    out << "填充 " << rows << " 条收入和支出记录" << (large ? "" : "及借入借出记录") << "……\n";
    out.flush();
    QElapsedTimer filling;
    filling.start();
    // The usual run fills as many loans a side as entries; the large one keeps to the pages it times.
    FillDatabase(database, {rows, 1, QDate(2026, 12, 14), QStringLiteral("bench"), large ? 2 : rows});
    out << "填充用时 " << filling.elapsed() / 1000.0 << " s；以下是本线程的 CPU 时间，取几次中最短的一次。\n";
    out.flush();

    if (large)
        RunLargeBench(database, out);
    else {
        RunEverydayBench(database, out);
        RunExportBench(out);
        RunFileCopyBench(folder.path(), out);
    }
    return 0;
}
