// Adds realistic random records to a prepared database, for benchmarks and for trying the program
// with years of data.
//   fill-database --folder DIR [--entries N] [--loans N] [--seed S]
// The members it adds share one password, read from SUIYING_FILL_PASSWORD; without it a random one is
// made and printed once. Passing it in the environment keeps it out of the process list.

#include "FillDatabase.h"
#include "PrepareProgramFolder.h"
#include "data/DatabaseError.h"
#include "data/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QString folder;
    FillOptions options;
    const QStringList args = app.arguments();
    bool ok = true;
    for (int i = 1; i < args.size() && ok; ++i) {
        if (args[i] == QLatin1String("--folder") && i + 1 < args.size())
            folder = args[++i];
        else if (args[i] == QLatin1String("--entries") && i + 1 < args.size())
            options.entries = args[++i].toInt(&ok);
        else if (args[i] == QLatin1String("--loans") && i + 1 < args.size())
            options.loans = args[++i].toInt(&ok);
        else if (args[i] == QLatin1String("--seed") && i + 1 < args.size())
            options.seed = args[++i].toUInt(&ok);
        else
            ok = false;
    }
    if (!ok || folder.isEmpty() || options.entries < 0 || options.loans < 0) {
        err << "用法：fill-database --folder 程序文件夹 [--entries 条数] [--loans 笔数] [--seed 种子]\n";
        return 2;
    }
    options.memberPassword = qEnvironmentVariable("SUIYING_FILL_PASSWORD");
    const bool generated = options.memberPassword.isEmpty();
    FillResult result;
    try {
        if (generated) options.memberPassword = RandomPassword();
        result = FillDatabase(QDir(folder).filePath(DatabaseFileName), options);
    } catch (const DatabaseError& error) {
        err << error.message() << "\n";
        return 1;
    }
    QTextStream out(stdout);
    out << "已添加收入、支出记录各 " << options.entries << " 条，借入、借出各 " << options.loans << " 笔。\n";
    if (!result.addedMembers.isEmpty()) {
        out << "新成员：" << result.addedMembers.join(QStringLiteral("、")) << "\n";
        if (generated) out << "新成员的密码（只显示这一次，请记下）：" << options.memberPassword << "\n";
    }
    return 0;
}
