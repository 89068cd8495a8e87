// TPictureOpening: a decoded picture replacing the work, and a picture or PDF file opened for it.
#pragma once

#include <QObject>
#include <QString>

class TWindowServices;
class TWorkDocument;
struct TLoadedPicture;
struct TPictureSource;
class TSharedBytes;

// The steps every opening of a picture shares once it is decoded (a file, a
// page of a PDF, a paste, a region of the picture), and the opening of a
// picture file, asking for the page of a PDF of several.
class TPictureOpening : public QObject {
    Q_OBJECT
public:
    TPictureOpening(TWorkDocument& doc, TWindowServices& window);

    // Opens the picture or PDF file at path. A refused file throws and
    // changes nothing of the work.
    void OpenPictureFile(const QString& path);

    // The decoded picture replaces the work. shownSource goes to status
    // panel 2, name to the messages. A damaged picture asks first; false when
    // the user kept the work. sourceBytes are what the picture was decoded
    // from (or, for pasted pixels, their encoding still being made), kept for
    // saving. sameWork: a region of the same picture (sourceBytes are then
    // those the work already holds), still the work of the same work file;
    // otherwise the work starts anew, saved in no work file.
    bool ReplaceWork(const TLoadedPicture& loaded, const QString& shownSource,
                     const TPictureSource& source, const QString& name,
                     const TSharedBytes& sourceBytes, bool sameWork);

signals:
    // The picture's source changed, before the picture is shown.
    void SourceReplaced(bool sameWork);
    // The picture is shown and the calibration begins.
    void PictureOpened();

private:
    // The question asked before a damaged picture replaces the work.
    QString DamagedPictureQuestion(const QString& name, const QString& damage) const;

    TWorkDocument& doc_;
    TWindowServices& window_;
};
