// Rebuilding a work's picture from the bytes its file keeps, refused in the work file's name.
#include "workfile/stored_picture.h"

#include "picture/picture_file.h"
#include "picture/source_loader.h"
#include "ui/shared_bytes_qt.h"

#include <QCoreApplication>
#include <stdexcept>

TLoadedPicture StoredPicture(const TSavedWork& saved, const QString& workName,
                             const TPdfWaitBox& waitBox) {
    const TPictureSource& source = saved.Work.Source;
    const QSize area(saved.Work.AreaWidth, saved.Work.AreaHeight);
    const QString name = PictureName(source, saved.Work.PicturePath);
    try {
        return LoadSource(ByteArrayOf(saved.Work.SourceBytes), source, name, area, waitBox);
    } catch (const std::runtime_error& e) {
        // The user chose the work file: it is named first, then the picture's
        // own reason, which names the picture.
        throw TWorkFileError(QCoreApplication::translate(
                                 "TWorkFile", "A figura guardada no trabalho \"%1\" não pôde ser "
                                              "aberta. %2")
                                 .arg(workName, QString::fromUtf8(e.what()))
                                 .toStdString());
    }
}

QString StoredPictureDamage(const QString& workName, const QString& damage) {
    return QCoreApplication::translate(
               "TWorkFile",
               "A figura guardada no trabalho \"%1\" está danificada ou incompleta: %2")
        .arg(workName, damage);
}
