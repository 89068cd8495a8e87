// TPictureRegion: a region of the picture taken at full resolution ("Recortar"), and back.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QRect;
class TPictureOpening;
class TWindowServices;
class TWorkDocument;
struct TRegion;

// "Recortar": the next rectangle dragged on the picture becomes the picture,
// taken from the original at its full resolution (a PDF page rendered anew).
// "Figura inteira": the whole picture again. Both ask before they discard
// points, and keep the work of the same work file.
class TPictureRegion : public QObject {
    Q_OBJECT
public:
    TPictureRegion(TWorkDocument& doc, TWindowServices& window, TPictureOpening& opening);

    // The crop mode of the picture area ended with a rectangle of the layers:
    // its part of the picture becomes the picture.
    void UseRegionOf(const QRect& rect);
    // The crop mode ended without a rectangle.
    void CropModeEnded();

private:
    void action_recortarClick();
    void action_figura_inteiraClick();
    // The part region of the source (in fractions of the whole) becomes the
    // picture, after the steps of opening a picture; question is asked first
    // when points would be discarded.
    void ShowRegion(const TRegion& region, const QString& question);
    // Greys out in the menu what can do nothing now; the shortcuts stay.
    void ShowState();

    TWorkDocument& doc_;
    TWindowServices& window_;
    TPictureOpening& opening_;
    QAction* action_recortar = nullptr;
    QAction* action_figura_inteira = nullptr;
};
