// Pages of PDF documents as pictures: checks, page count, rendering a page or a region of it.
#pragma once

#include "picture/picture_loader.h"
#include "work/picture_source.h"

#include <QByteArray>
#include <QIODevice>
#include <QSize>
#include <QString>

#include <functional>

// The most pages a PDF may have: a document of more is refused, since asking
// for one of them makes no sense and loading it takes long.
inline constexpr int kMaxPdfPages = 10000;

// The largest side of a page, in points: PDF's own limit (200 inches). A page
// smaller than a point on a side, or bigger than this, is refused.
inline constexpr double kMaxPdfPagePoints = 14400.0;

// Whether the device's content is a PDF document (it starts with "%PDF-").
bool IsPdf(QIODevice& device);
// The same for a file's content.
bool IsPdfBytes(const QByteArray& bytes);
// The same for a file; false when the file cannot be read as a picture file
// (a folder, a pipe, a missing file), so that the picture path says why.
bool IsPdfFile(const QString& path);

// The number of pages of a PDF file; throws std::runtime_error with a
// Portuguese message naming the file for an encrypted, broken, empty or
// absurd document.
int PdfPageCount(const QString& path);
// The same for a PDF held in a random-access device (name is what messages
// call it).
int PdfPageCount(QIODevice& device, const QString& name);

// Renders page (from 1) of a PDF file straight at size, only the part region
// of the page, so that nothing is stretched twice. Picture and Original are
// both the rendering; Damage is empty. Throws as PdfPageCount does, and for a
// page of less than a point or more than kMaxPdfPagePoints on a side.
TLoadedPicture LoadPdfPage(const QString& path, int page, QSize size,
                           const TRegion& region = TRegion{});
// The same for a PDF held in a random-access device.
TLoadedPicture LoadPdfPage(QIODevice& device, const QString& name, int page, QSize size,
                           const TRegion& region = TRegion{});

// The same for a PDF held in memory, read in place (bytes are not copied).
int PdfPageCountOfBytes(const QByteArray& bytes, const QString& name);
TLoadedPicture LoadPdfPageFromBytes(const QByteArray& bytes, const QString& name, int page,
                                    QSize size, const TRegion& region = TRegion{});

// Runs job on a thread of its own under a wait cursor and returns when it is
// done; meanwhile the windows keep painting, and the user's input waits until
// the job is over, so that nothing else starts in the middle. Rethrows what
// job throws. For work that may take longer than a frame (rendering a page).
void RunOffUiThread(const std::function<void()>& job);
