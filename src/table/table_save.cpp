// Asking where to save a table: the save dialog's flow.
#include "table/table_save.h"

#include "ui/dialogs.h"

#include <QFileInfo>

QString AskSavePath(TDialogs& dialogs, QWidget* parent, const QStringList& fileTypes,
                    const QString& firstPattern, TLastSave& last) {
    QString fileType = last.FileType;
    QString path = dialogs.SaveFileOfType(
        parent, last.FileName.isEmpty() ? firstPattern : last.FileName, fileTypes, fileType);
    if (path.isEmpty())
        return path;
    // The save dialog adds the type's extension to a bare typed name; a
    // dialog that does not (a native one, say) must not leave the file
    // without it.
    const QFileInfo chosen(path);
    if (chosen.suffix().isEmpty() && !chosen.exists())
        path += u'.' + FileTypeSuffix(fileType);
    last.FileName = path;
    last.FileType = fileType;
    return path;
}
