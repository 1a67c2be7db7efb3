#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>

// A stored value that a QString can't carry byte for byte: a blob, or a text whose bytes are not valid
// UTF-8, as only another program writes them. It is kept as its bytes, so that a record is compared
// with, and copied as, exactly what it holds; shown, it reads as its bytes decoded.
struct StoredBytes {
    QByteArray bytes;
    bool blob = false;

    bool operator==(const StoredBytes&) const = default;
    QString shownText() const { return QString::fromUtf8(bytes); }
};

inline bool IsStoredBytes(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<StoredBytes>();
}
