// TPictureKeys: the picture area's keyboard: arrow keys move the pointer by one layer pixel, Space
// presses.
#pragma once

#include <QPoint>
#include <deque>

class QKeyEvent;
class TPictureArea;
class TWorkDocument;

// The keys that stand in for the mouse over the picture: an arrow key moves
// the pointer by one layer pixel, Space presses and releases (or starts a
// rectangle, which the next Space ends), Esc drops a rectangle Space began.
// The window offers it every key first.
class TPictureKeys {
public:
    TPictureKeys(TWorkDocument& doc, TPictureArea& area);

    // Whether the picture takes this key of the window: the arrow keys and
    // Space while the pointer is over an open picture and the focused control
    // has no use for them, Esc while a keyboard drag is in progress.
    bool TakesKey(const QKeyEvent& key) const;
    // The step of a key TakesKey accepted; run under the error report.
    void KeyPressed(const QKeyEvent& key);

private:
    bool PointerOverPicture() const;
    void KeyMove(int dX, int dY, Qt::KeyboardModifiers modifiers);
    void KeySpace(Qt::KeyboardModifiers modifiers);
    void DropKeyDrag();
    // True for a move the mouse reports that only echoes a keyboard move
    // already handled.
    bool KeyMoveEcho(int X, int Y);

    TWorkDocument& doc_;
    TPictureArea& area_;
    // A rectangle (or crop frame) started by Space, to be ended by Space or Esc.
    bool keyDragging_ = false;
    // Where the keyboard put the pointer, oldest first, until the system reports it.
    std::deque<QPoint> keyMoveEchoes_;
};
