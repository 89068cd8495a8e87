// TPictureInputs: the ways a picture comes in besides "&Abrir Figura": drag-and-drop and paste.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

class QAction;
class QDropEvent;
class TWindowServices;

// What a paste or a drop brings: a file, a picture still encoded, or
// decoded pixels.
struct TPictureInput {
    enum class TKind { None, File, Encoded, Image };
    TKind Kind = TKind::None;
    QString Path;     // File
    QByteArray Bytes; // Encoded: a picture file's content
    QImage Image;     // Image: pixels decoded by Qt
};

// "Colar figura" with the paste keys, and drops on the window: a picture, a
// file URL or (pasted only) the path of a file opens as "&Abrir Figura" would
// open it. Drops are copies, never moves.
class TPictureInputs : public QObject {
    Q_OBJECT
public:
    explicit TPictureInputs(TWindowServices& window);

protected:
    // The window's drag and drop events.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void action_colarClick();
    void Drop(QDropEvent* event);
    // Opens it as the picture; shownSource goes to status panel 2 for a
    // picture held in memory, name to the messages about it.
    void OpenInput(const TPictureInput& input, const QString& shownSource, const QString& name);

    TWindowServices& window_;
    QAction* action_colar = nullptr;
};
