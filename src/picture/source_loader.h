// Loading a work's picture from its source: the bytes of a picture file or a PDF, its page and
// region.
#pragma once

#include "picture/pdf_reader.h"
#include "picture/picture_loader.h"
#include "work/picture_source.h"
#include "work/pixels.h"
#include "work/shared_bytes.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The picture of source for a picture area of size area, made from bytes,
// the content of its file: a page of a PDF (or its region) rendered at the
// area's size, showing waitBox when it takes long; a picture file (or a
// pasted picture's encoding) decoded, its region cut from the original and
// stretched to the area. decoded, when given, is the original decoded from
// the same bytes before: a region of a picture file is then cut from it
// without decoding again (a PDF page is always rendered anew, as sharp as the
// region allows). Throws std::runtime_error naming the picture as name.
TLoadedPicture LoadSource(const QByteArray& bytes, const TPictureSource& source,
                          const QString& name, QSize area,
                          const TPdfWaitBox& waitBox = TPdfWaitBox{},
                          const QImage& decoded = QImage());

// The original of loaded, the picture of source decoded from bytes, as the
// work keeps it (see TOriginal): its pixels where they show more than
// loaded.Picture or are the same pixels, otherwise decoded again from bytes
// when a step needs them (a pasted picture's bytes are waited for then).
TOriginal KeptOriginal(const TLoadedPicture& loaded, const TPictureSource& source,
                       const TSharedBytes& bytes);
