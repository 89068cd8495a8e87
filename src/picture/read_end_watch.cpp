// The read watch over a picture file or buffer.
#include "picture/read_end_watch.h"

TReadEndWatch::TReadEndWatch(QIODevice& source) : source_(source) {
    // Unbuffered, so that every read of the decoder arrives here as it was
    // asked, not rounded up to a read-ahead chunk.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    source_.seek(0);
}

qint64 TReadEndWatch::size() const {
    return source_.size();
}

bool TReadEndWatch::seek(qint64 pos) {
    if (pos > size()) {
        // A header pointing past the end of the file: what it points at is
        // missing.
        ++readsPastEnd_;
        return false;
    }
    return QIODevice::seek(pos) && source_.seek(pos);
}

void TReadEndWatch::ResetCounts() {
    readsPastEnd_ = 0;
    readsAcrossEnd_ = 0;
}

qint64 TReadEndWatch::readData(char* data, qint64 maxSize) {
    const qint64 at = source_.pos();
    if (maxSize > 0 && at >= size())
        ++readsPastEnd_;
    else if (maxSize > 0 && at + maxSize > size())
        ++readsAcrossEnd_;
    return source_.read(data, maxSize);
}

qint64 TReadEndWatch::writeData(const char*, qint64) {
    return -1;
}
