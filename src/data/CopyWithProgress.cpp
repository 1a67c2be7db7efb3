/*
 * Streams a source's bytes to a writer in chunks of at most one mebibyte. Each chunk is read at
 * its offset, handed to the writer, and then the running total is reported. The TemporaryCopy
 * overload only wraps copy.write as that writer.
 */
#include "data/CopyWithProgress.h"

#include "data/DatabaseError.h"
#include "data/TemporaryCopy.h"

#include <QDir>
#include <algorithm>
#include <vector>

namespace {
// Large enough that the copy runs at the disk's pace, small enough that the bar moves in visible steps.
constexpr qint64 ChunkSize = qint64(1) << 20;
} // namespace

void CopyWithProgress(const CopySource& source, TemporaryCopy& copy, const CopyProgress& progress) {
    CopyWithProgress(
        source, [&copy](const char* data, qint64 size) { copy.write(data, size); }, progress);
}

void CopyWithProgress(const CopySource& source,
                      const std::function<void(const char* data, qint64 size)>& write,
                      const CopyProgress& progress) {
    // The buffer is never empty, even for a zero-length source, so buffer.data() always points
    // somewhere; a 300-byte source gets a 300-byte buffer and a 5 MiB one a 1 MiB buffer.
    std::vector<char> buffer(size_t(std::min(ChunkSize, std::max<qint64>(source.length, 1))));
    if (progress) progress(0, source.length);
    for (qint64 copied = 0; copied < source.length;) {
        const qint64 size = std::min<qint64>(qint64(buffer.size()), source.length - copied);
        if (!source.read(buffer.data(), size, copied))
            throw DatabaseError(
                QStringLiteral("读取文件“%1”时出错。").arg(QDir::toNativeSeparators(source.path)));
        write(buffer.data(), size);
        copied += size;
        if (progress) progress(copied, source.length);
    }
}
