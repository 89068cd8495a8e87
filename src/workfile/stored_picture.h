// The picture a work file keeps, made again as the work first showed it.
#pragma once

#include "picture/pdf_reader.h"
#include "picture/picture_loader.h"
#include "workfile/work_file.h"

#include <QString>

// The pictures of saved made again from its stored bytes, as they were first
// made: a PDF page (or its region) rendered at the area's size; a picture
// file decoded and stretched to it, its region cut from the original. A
// picture that cannot be shown is refused with a TWorkFileError naming the
// work file as workName, followed by the usual reason; a damaged one comes
// back with its Damage, for the caller to ask about or refuse. A page that
// takes long to render shows waitBox, if any.
TLoadedPicture StoredPicture(const TSavedWork& saved, const QString& workName,
                             const TPdfWaitBox& waitBox = TPdfWaitBox{});

// What is said of a damaged stored picture: the work file and the damage.
QString StoredPictureDamage(const QString& workName, const QString& damage);
