// Pages of PDF documents as pictures: recognising a PDF, its page count, rendering a page or a
// region of it. The document itself is read only by Mirelda's PDF reader process (pdf_reader.h).
#pragma once

#include "picture/pdf_protocol.h"
#include "picture/pdf_reader.h"
#include "picture/picture_loader.h"
#include "work/picture_source.h"

#include <QByteArray>
#include <QIODevice>
#include <QSize>
#include <QString>

// Whether the device's content is a PDF document (it starts with "%PDF-").
bool IsPdf(QIODevice& device);
// The same for a file's content.
bool IsPdfBytes(const QByteArray& bytes);
// The same for a file; false when the file cannot be read as a picture file
// (a folder, a pipe, a missing file), so that the picture path says why.
bool IsPdfFile(const QString& path);

// The number of pages of a PDF held in memory (name is what messages call
// it); throws std::runtime_error with a message naming the file for
// an encrypted, broken, empty or absurd document, and for one the reader
// could not read within its limits; TCancelledByUser when the user calls the
// reading off in the wait box.
int PdfPageCountOfBytes(const QByteArray& bytes, const QString& name,
                        const TPdfWaitBox& waitBox = TPdfWaitBox{});

// Renders page (from 1) of a PDF held in memory straight at size, only the
// part region of the page, so that nothing is stretched twice. Picture and
// Original are both the rendering; Damage is empty. Throws as
// PdfPageCountOfBytes does, and for a page of less than a point or more than
// kMaxPdfPagePoints on a side.
TLoadedPicture LoadPdfPageFromBytes(const QByteArray& bytes, const QString& name, int page,
                                    QSize size, const TRegion& region = TRegion{},
                                    const TPdfWaitBox& waitBox = TPdfWaitBox{});

// The same for a PDF file, read whole first as a picture file is.
int PdfPageCount(const QString& path);
TLoadedPicture LoadPdfPage(const QString& path, int page, QSize size,
                           const TRegion& region = TRegion{});
