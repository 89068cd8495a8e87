// Asking where to save a table: the CSV file types and the save dialog's flow.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class TDialogs;

// The CSV file types as the save dialogs name them: for data tools, and for
// spreadsheets of a comma locale. Like kTextFileType, the names they are
// known by: the save dialog shows them translated.
inline const QString kCsvFileType = QString::fromUtf8(QT_TRANSLATE_NOOP("TDialogs", "CSV (*.csv)"));
inline const QString kCsvDecimalCommaFileType =
    QString::fromUtf8(QT_TRANSLATE_NOOP("TDialogs", "CSV com vírgula decimal (*.csv)"));

// The last file a table window saved: offered again at the next save.
struct TLastSave {
    QString FileName;
    QString FileType; // as the save dialog names it; empty before the first save
};

// Asks through the save dialog for a file of one of fileTypes. Before the
// first save the dialog offers firstPattern (say "*.txt") as a name to type
// over, later the last name with its type. A bare name the dialog left
// without an extension gets the chosen type's; a name that exists was picked
// as it is. Empty when cancelled; otherwise last holds the path and type.
QString AskSavePath(TDialogs& dialogs, QWidget* parent, const QStringList& fileTypes,
                    const QString& firstPattern, TLastSave& last);
