// Bytes read with Qt handed to the core's TSharedBytes, and back, without a copy.
#pragma once

#include "work/shared_bytes.h"

#include <QByteArray>
#include <memory>

// The bytes, kept alive by the TSharedBytes. Bytes that only wrap a buffer
// kept elsewhere (QByteArray::fromRawData) are copied once: their buffer
// could go before the TSharedBytes does.
inline TSharedBytes SharedBytesOf(const QByteArray& bytes) {
    QByteArray held = bytes;
    if (!held.isEmpty() && held.data_ptr().d_ptr() == nullptr)
        held = QByteArray(bytes.constData(), bytes.size());
    auto owner = std::make_shared<const QByteArray>(std::move(held));
    return TSharedBytes(owner, owner->constData(), static_cast<std::size_t>(owner->size()));
}

// The same bytes as a QByteArray that reads them in place: valid only while
// bytes (or a copy of it) lives, and never to be written to.
inline QByteArray ByteArrayOf(const TSharedBytes& bytes) {
    return QByteArray::fromRawData(bytes.Data(), static_cast<qsizetype>(bytes.Size()));
}
