#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>

// A stored value that a QString can't carry byte for byte, or that no box or cell writes back: a blob, a
// text whose bytes are not valid UTF-8, or one holding a NUL character, as only another program writes
// them. It is kept as its bytes, so that a record is compared with, and copied as, exactly what it holds;
// shown, it reads as its bytes decoded.
struct StoredBytes {
    QByteArray bytes;
    bool blob = false;

    bool operator==(const StoredBytes&) const = default;
    QString shownText() const { return QString::fromUtf8(bytes); }
};

inline bool IsStoredBytes(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<StoredBytes>();
}

// Whether a stored text is read as StoredBytes.
inline bool IsTextKeptAsBytes(QByteArrayView bytes) {
    return !bytes.isValidUtf8() || bytes.contains('\0');
}
