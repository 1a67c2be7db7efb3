#include "PeakMemory.h"

#include <QFile>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

qint64 PeakMemory() {
    // The kernel's high-water mark follows a reset; getrusage's never forgets the start.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("VmHWM:")) continue;
            bool ok = false;
            const qint64 kilobytes = line.mid(6).trimmed().split(' ').value(0).toLongLong(&ok);
            if (ok) return kilobytes * 1024;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

bool ResetPeakMemory() {
    // "5" resets the high-water mark alone and leaves the pages' other marks.
    const int clear = open("/proc/self/clear_refs", O_WRONLY);
    if (clear < 0) return false;
    const bool done = write(clear, "5", 1) == 1;
    close(clear);
    return done;
}
