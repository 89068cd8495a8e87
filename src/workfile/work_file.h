// The work file (.mirelda): the whole work on a picture, with the picture's own bytes, as JSON.
#pragma once

#include "work/work.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

// A work file that cannot be taken: the message says why, in the user's words.
class TWorkFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a work file holds: the work, whose picture is rebuilt from its
// SourceBytes, Source (kind, page, region) and area size.
struct TSavedWork {
    TWork Work;
};

// How big a work file may be. The picture is the bulk of it: its bytes may
// be as many as a picture file may have, and the points come next.
struct TWorkFileLimits {
    qint64 MaxPictureBytes = qint64(1) << 30; // kMaxPictureFileBytes
    std::int32_t MaxPoints = 10'000'000;
};

// The largest work file read under limits, in bytes: the picture in base64,
// every point written at its longest, and room for the rest. A bigger file is
// refused before any of it is parsed.
qint64 MaxWorkFileBytes(const TWorkFileLimits& limits = {});

// The bytes of the work file of work, its picture's bytes included. Doubles
// are written so that they read back bit for bit.
QByteArray WorkFileBytes(const TWork& work);

// Reads a work file; throws TWorkFileError, whose message names the file
// as name and the field concerned, when it is damaged, of another format or
// a newer one, or holds what the program never saves: a value out of its
// limits, a key written twice, a value that is not a finite number, a point
// outside the picture area, a calibration that disagrees with what its
// references and click condition give (CalibrationFault).
// Checks nothing of the picture itself: StoredPicture does, when it is
// rebuilt.
TSavedWork ReadWorkFile(const QByteArray& bytes, const QString& name,
                        const TWorkFileLimits& limits = {});

// Reads the work file at path: only a regular file of at most
// MaxWorkFileBytes is read, and one whose picture is too big is refused
// before it is read whole. Throws TWorkFileError; the message names the file
// as ShownFileName gives it.
TSavedWork ReadWorkFileAt(const QString& path);

// Whether bytes look like a work file (its opening), before any full read:
// a JSON object whose first key is "format" with the value "mirelda".
bool LooksLikeWorkFile(const QByteArray& bytes);
