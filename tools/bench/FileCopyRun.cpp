/*
 * Times the backup and the restore of the folder's database file in wall-clock time, each taken in
 * turns with a plain read, write and fsync copy of the same file into a temporary folder, then
 * times the restore's integrity check alone. The backup's target file is the source that every
 * restore reads, so the backup measure must run first. The restore measure covers its copy and its
 * putting in place together, while the check is timed on a separate restore whose copy is made
 * beforehand.
 */
#include "FileCopyRun.h"

#include "BenchOutput.h"
#include "BenchTimer.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseRestore.h"
#include "data/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Runs = 5;

// What any program would do to copy a file safely: read and write it in the buffer size of cp, then fsync.
void plainCopy(const QString& from, const QString& to) {
    const int source = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    const int target =
        ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // 128 KiB, read and written in turn through one buffer.
    std::vector<char> buffer(128 * 1024);
    // Ends at end of file (read gives 0), on a read error (negative) or on a short write.
    for (ssize_t read; (read = ::read(source, buffer.data(), buffer.size())) > 0;)
        if (::write(target, buffer.data(), size_t(read)) != read) break;
    ::fsync(target);
    ::close(target);
    ::close(source);
}

} // namespace

void RunFileCopyBench(const QString& folder, QTextStream& out) {
    const QString database = ProgramFolder::fileIn(folder, DatabaseFileName);
    QTemporaryDir elsewhere;
    const QString plainTarget = elsewhere.filePath(QStringLiteral("plain.dat"));
    const QString backup = elsewhere.filePath(QStringLiteral("backup.dat"));
    const auto plain = [&] { plainCopy(database, plainTarget); };
    // Bytes over 1048576 gives MB, shown with one decimal: 52428800 bytes prints 50.0.
    out << "数据库文件 " << QString::number(QFile(database).size() / 1048576.0, 'f', 1)
        << " MB；以下三项是墙上时间。\n";

    const Timing backingUp =
        LeastByTurns([&] { BackUpDatabaseFile(folder, backup, {}); }, plain, Runs, BenchClock::Wall);
    PrintTiming(out, QStringLiteral("数据备份（复制、同步、改名）"),
                QStringLiteral("直接复制同一文件并 fsync"), backingUp, 2.0);

    // The check runs between the copy and the putting in place; it is timed on its own.
    const Timing restoring = LeastByTurns(
        [&] {
            DatabaseRestore restore(folder, backup);
            restore.copy({});
            restore.putInPlace();
        },
        plain, Runs, BenchClock::Wall);
    PrintTiming(out, QStringLiteral("数据还原（复制、同步、改名）"),
                QStringLiteral("直接复制同一文件并 fsync"), restoring, 2.0);

    // Its copy is made once, outside the timing, so each of the Runs passes below repeats only the
    // check on that same copy.
    DatabaseRestore checked(folder, backup);
    checked.copy({});
    const double check = Least([&] { checked.check(); }, Runs, BenchClock::Wall);
    out << "还原前的完整性检查（表、字段与 integrity_check）：" << QString::number(check, 'f', 1) << " ms\n";
    out.flush();
}
