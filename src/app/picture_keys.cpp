// The picture area's keyboard: arrow keys move the pointer by one layer pixel, Space presses.
#include "app/layer.h"
#include "app/overlay_drawing.h"
#include "app/picture_area.h"
#include "colorscan/rect_helpers.h"
#include "work/work_document.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <algorithm>

namespace {

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Controls that read the arrow keys themselves (typing, choosing, moving
// among exclusive choices, switching pages). A control's inner parts count
// as the control: an editable combo box gives the focus to its line edit.
bool UsesArrows(const QWidget* w) {
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
            qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
            qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabBar*>(w) ||
            qobject_cast<const QRadioButton*>(w))
            return true;
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        if (button && button->autoExclusive())
            return true;
    }
    return false;
}

// Space presses a focused button or check box, types a blank in a text field,
// opens a combo box: every control that reads arrows, and every button.
bool UsesSpace(const QWidget* w) {
    if (UsesArrows(w))
        return true;
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QAbstractButton*>(w))
            return true;
    return false;
}

// Ctrl, Alt and Meta with these keys belong to shortcuts; SHIFT (the slow
// pointer, the loupe) and the keypad do not change what the key means here.
bool PlainKey(Qt::KeyboardModifiers modifiers) {
    return !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Reports the platform never delivers are forgotten at the first real move;
// this bounds them should no real move come either. A held key is handled
// move by move, so far fewer wait in use.
constexpr std::size_t kMaxKeyMoveEchoes = 4096;

} // namespace

bool TPictureArea::PointerOverPicture() const {
    return i_paint->isVisible() && i_paint->rect().contains(i_paint->mapFromGlobal(QCursor::pos()));
}

bool TPictureArea::TakesKey(const QKeyEvent& key) const {
    const int k = key.key();
    if (k == Qt::Key_Escape)
        // The crop mode has its own Esc (cropEscape_), which also takes off a
        // crop frame the keyboard started.
        return keyDragging_ && doc_.Dragging() && !cropMode_;
    if (!IsArrow(k) && k != Qt::Key_Space)
        return false;
    if (!PlainKey(key.modifiers()) || !doc_.PictureOpen() || !PointerOverPicture())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return k == Qt::Key_Space ? !UsesSpace(focus) : !UsesArrows(focus);
}

void TPictureArea::KeyPressed(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    switch (key.key()) {
    case Qt::Key_Left:
        KeyMove(-1, 0, modifiers);
        break;
    case Qt::Key_Right:
        KeyMove(1, 0, modifiers);
        break;
    case Qt::Key_Up:
        KeyMove(0, -1, modifiers);
        break;
    case Qt::Key_Down:
        KeyMove(0, 1, modifiers);
        break;
    case Qt::Key_Space:
        KeySpace(modifiers);
        break;
    case Qt::Key_Escape:
        DropKeyDrag();
        break;
    default:
        break;
    }
}

void TPictureArea::KeyMove(int dX, int dY, Qt::KeyboardModifiers modifiers) {
    const QPoint from = i_paint->mapFromGlobal(QCursor::pos());
    // The pointer stays on the picture, where the keys keep working.
    const QPoint to(std::clamp(from.x() + dX, 0, i_paint->width() - 1),
                    std::clamp(from.y() + dY, 0, i_paint->height() - 1));
    if (to == from)
        return;
    QCursor::setPos(i_paint->mapToGlobal(to));
    // Handled here rather than left to the move the platform may report:
    // some report none, and the report comes later, after the next key. The
    // report, if any, is then skipped (KeyMoveEcho). SHIFT is not passed on:
    // the slow pointer would halve a one-pixel step to nothing every other
    // time, and a key already moves by the finest step there is.
    i_paintMouseMove(modifiers & ~Qt::ShiftModifier, to.x(), to.y());
    // The loupe then follows the key as it follows the pointer, SHIFT included.
    ShowLoupeAt(TPoint{to.x(), to.y()}, modifiers.testFlag(Qt::ShiftModifier));
    if (keyMoveEchoes_.size() == kMaxKeyMoveEchoes)
        keyMoveEchoes_.pop_front();
    keyMoveEchoes_.push_back(to);
}

bool TPictureArea::KeyMoveEcho(int X, int Y) {
    // Reports come in the order of the moves; one the platform never sent is
    // passed over.
    const auto echo = std::find(keyMoveEchoes_.begin(), keyMoveEchoes_.end(), QPoint(X, Y));
    if (echo != keyMoveEchoes_.end()) {
        keyMoveEchoes_.erase(keyMoveEchoes_.begin(), echo + 1);
        return true;
    }
    // A move elsewhere is the mouse's own: the pointer has left the places
    // the keyboard put it, and what reports of them remain say nothing new.
    keyMoveEchoes_.clear();
    return false;
}

void TPictureArea::KeySpace(Qt::KeyboardModifiers modifiers) {
    const QPoint p = i_paint->mapFromGlobal(QCursor::pos());
    const bool dragging = cropMode_ ? cropDragging_ : doc_.Dragging();
    if (keyDragging_ && dragging) {
        keyDragging_ = false;
        i_paintMouseUp(Qt::LeftButton, modifiers, p.x(), p.y());
        return;
    }
    keyDragging_ = false;
    i_paintMouseDown(Qt::LeftButton, modifiers, p.x(), p.y());
    // A press that started a rectangle waits for the second Space; any other
    // is a whole click.
    if (cropMode_ ? cropDragging_ : doc_.Dragging())
        keyDragging_ = true;
    else
        i_paintMouseUp(Qt::LeftButton, modifiers, p.x(), p.y());
}

void TPictureArea::DropKeyDrag() {
    // The document has no step that drops a rectangle (Release always erases
    // or scans), so the drag is ended as Release would end it, without its
    // work: the frame drawn by inversion is drawn again to take it off, and
    // the document's drag is dropped so that moves stop stretching.
    keyDragging_ = false;
    if (!doc_.Dragging())
        return;
    DrawFocusFrame(*i_back, NormRect(doc_.SelRect()));
    i_back->Changed();
    doc_.DropDrag();
}
