// The work file (.mirelda): the whole work on a picture, with the picture's own bytes, as JSON.
#pragma once

#include "work/work_document.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

// A work file that cannot be taken: the message says why, in the user's words.
class TWorkFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a work file holds. Work has everything but the pixels (Picture and
// Original are empty, no view); the picture is rebuilt from SourceBytes,
// Work.Source (kind, page, region) and the area size.
struct TSavedWork {
    TWorkDocument Work;
    QByteArray SourceBytes;   // the file or PDF as read; a pasted picture as PNG
    std::int32_t AreaWidth = 0;  // the picture area the work was done in
    std::int32_t AreaHeight = 0;
};

// The bytes of the work file of work, whose picture was read from sourceBytes.
QByteArray WorkFileBytes(const TWorkDocument& work, const QByteArray& sourceBytes);

// Reads a work file; throws TWorkFileError when it is damaged, of a newer
// format, or holds a value out of its limits. Checks nothing of the picture
// itself: that is left to the usual picture checks when it is rebuilt.
TSavedWork ReadWorkFile(const QByteArray& bytes);

// Whether bytes look like a work file (its opening), before any full read.
bool LooksLikeWorkFile(const QByteArray& bytes);
