// Pages of PDF documents as pictures: checks, page count, rendering a page or a region of it.
#pragma once

#include "picture/picture_loader.h"
#include "work/picture_source.h"

#include <QIODevice>
#include <QSize>
#include <QString>

// Whether the device's content is a PDF document (it starts with "%PDF-").
bool IsPdf(QIODevice& device);
bool IsPdfFile(const QString& path);

// The number of pages of a PDF file; throws std::runtime_error with a
// Portuguese message naming the file for an encrypted, broken, empty or
// absurd document.
int PdfPageCount(const QString& path);

// Renders page (from 1) of a PDF file straight at size, only the part region
// of the page, so that nothing is stretched twice. Picture and Original are
// both the rendering; Damage is empty. Throws as PdfPageCount does.
TLoadedPicture LoadPdfPage(const QString& path, int page, QSize size,
                           const TRegion& region = TRegion{});
