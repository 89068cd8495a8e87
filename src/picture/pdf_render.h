// Reading PDF documents with QtPdf: the checks, the page count and rendering a page or a region
// of it. Only the PDF reader process (mirelda-pdf) runs this; Mirelda asks it through pdf_loader.
#pragma once

#include "picture/pdf_protocol.h"
#include "work/picture_source.h"

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

// The number of pages of the PDF held in a random-access device (name is what
// messages call it); throws TTextError with a message naming the file for an
// encrypted, broken, empty or absurd document (its Portuguese source and
// values, which the reader sends for Mirelda to say in the user's language).
int CountPdfPages(QIODevice& device, const QString& name);

// Renders page (from 1) straight at size, only the part region of the page,
// on white paper, in Format_RGB32. Throws as CountPdfPages does, and for a
// page of less than a point or more than kMaxPdfPagePoints on a side.
QImage RenderPdfPage(QIODevice& device, const QString& name, int page, QSize size,
                     const TRegion& region);
