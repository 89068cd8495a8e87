// A read-only view of a random-access device that notes when a decoder asks
// for bytes beyond the end of the data.
#pragma once

#include <QIODevice>

// Decoders of a cut-off file often carry on quietly: a BMP reader stops at the
// last row it finds, a GIF reader shows the part it got. Watching the reads is
// how a picture that was not read whole is told from a whole one.
class TReadEndWatch : public QIODevice {
public:
    // source must be open for reading and outlive the watch.
    explicit TReadEndWatch(QIODevice& source);

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

    // Forgets what was seen so far (the reads of the header, say).
    void ResetCounts();
    // Reads (or seeks) that found no byte left where the decoder wanted some.
    int ReadsPastEnd() const { return readsPastEnd_; }
    // Reads that asked for more bytes than remained, so got fewer.
    int ReadsAcrossEnd() const { return readsAcrossEnd_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QIODevice& source_;
    int readsPastEnd_ = 0;
    int readsAcrossEnd_ = 0;
};
