// Times the record set against plain SQLite stepping over the same rows, in one run.
//   bench-data [--rows N]
// Prints each timing and the ratio; the record set should stay within twice plain SQLite.

#include "FillDatabase.h"
#include "PrepareProgramFolder.h"
#include "data/Connection.h"
#include "data/DataControl.h"
#include "data/OpenDataConnection.h"
#include "data/ProgramFolder.h"
#include "data/Statement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

// The best of a few runs, so that one disturbed run does not decide.
double bestMilliseconds(const std::function<void()>& work, int runs = 5) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

volatile double sink = 0;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int rows = 100000;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--rows")) rows = args[++i].toInt();

    QTemporaryDir folder;
    PrepareProgramFolder(folder.path(), QStringLiteral("管理员"), QStringLiteral("bench"));
    const QString database = folder.filePath(DatabaseFileName);
    ProgramFolder::setPath(folder.path());
    out << "填充 " << rows << " 条收入和支出记录……\n";
    out.flush();
    FillDatabase(database, {rows, 1, QDate(2026, 12, 14)});

    const double records = bestMilliseconds([&] {
        DataControl control;
        OpenDataConnection(control);
        control.setRecordSource(QStringLiteral("收入表"));
        control.Refresh();
        Recordset& set = control.Recordset();
        double total = 0;
        for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
            for (int f = 0; f < set.FieldCount(); ++f) {
                const QVariant value = set.Value(f);
                total += value.typeId() == QMetaType::QString ? value.toString().size() : value.toDouble();
            }
        sink = total;
    });

    sqlite3* db = Connection::of(database).handle();
    const double plain = bestMilliseconds([&] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "select _rowid_, * from \"收入表\" order by _rowid_", -1, &stmt, nullptr);
        double total = 0;
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 1; c < columns; ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_TEXT: {
                    // A plain reader still has to turn the bytes into text it can show.
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                    total += QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)).size();
                    break;
                }
                case SQLITE_NULL:
                    break;
                default:
                    total += sqlite3_column_double(stmt, c);
                }
            }
        sqlite3_finalize(stmt);
        sink = total;
    });

    out << "记录集 Refresh 与遍历：" << records << " ms\n";
    out << "直接 SQLite 逐行读取：" << plain << " ms\n";
    out << "比值：" << records / plain << "（目标 ≤ 2.0）\n";
    return 0;
}
