// Lays the prepared database files into a program folder where they are missing.
//   prepare-database --folder DIR [--member NAME]
// The first member's password is read from SUIYING_FIRST_PASSWORD; without it a random one is made
// and printed once. Passing it in the environment keeps it out of the process list.

#include "PrepareProgramFolder.h"
#include "data/DatabaseError.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString folder;
    QString member = QStringLiteral("管理员");
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--folder") && i + 1 < args.size())
            folder = args[++i];
        else if (args[i] == QLatin1String("--member") && i + 1 < args.size())
            member = args[++i];
        else {
            err << "用法：prepare-database --folder 程序文件夹 [--member 首位成员]\n";
            return 2;
        }
    }
    if (folder.isEmpty()) {
        err << "用法：prepare-database --folder 程序文件夹 [--member 首位成员]\n";
        return 2;
    }
    QString password = qEnvironmentVariable("SUIYING_FIRST_PASSWORD");
    const bool generated = password.isEmpty();
    try {
        if (generated) password = RandomPassword();
        const PreparedFiles made = PrepareProgramFolder(folder, member, password);
        if (made.databaseMade) {
            out << "已创建 qsb.dll，首位成员：" << member << "\n";
            if (generated) out << "首位成员的密码（只显示这一次，请记下）：" << password << "\n";
        } else {
            out << "qsb.dll 已存在，没有改动。\n";
        }
        if (!made.currentUserMade) out << "systempoint.dll 已存在，没有改动。\n";
    } catch (const DatabaseError& error) {
        err << error.message() << "\n";
        return 1;
    }
    return 0;
}
