#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class TemporaryCopy;

// How far a copy has got: the bytes written so far of the whole length.
using CopyProgress = std::function<void(qint64 copied, qint64 length)>;

// What a copy reads: its length, and a reader that fills `size` bytes from `offset`, false when it can't.
struct CopySource {
    QString path;
    qint64 length = 0;
    std::function<bool(char* buffer, qint64 size, qint64 offset)> read;
};

// Copies the source's bytes, first to last, into the copy, in chunks; progress hears after every chunk.
// A read or write that fails throws DatabaseError naming its file.
void CopyWithProgress(const CopySource& source, TemporaryCopy& copy, const CopyProgress& progress);
// The same through a writer of each chunk, which throws DatabaseError when it can't write.
void CopyWithProgress(const CopySource& source,
                      const std::function<void(const char* data, qint64 size)>& write,
                      const CopyProgress& progress);
