// The picture area's keyboard: arrow keys move the pointer by one layer pixel, Space presses.
#include "app/picture_keys.h"

#include "app/picture_area.h"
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

TPictureKeys::TPictureKeys(TWorkDocument& doc, TPictureArea& area) : doc_(doc), area_(area) {
    area_.SkipMoves([this](int X, int Y) { return KeyMoveEcho(X, Y); });
}

bool TPictureKeys::PointerOverPicture() const {
    const QWidget& layer = area_.PointerLayer();
    return layer.isVisible() && layer.rect().contains(layer.mapFromGlobal(QCursor::pos()));
}

bool TPictureKeys::TakesKey(const QKeyEvent& key) const {
    const int k = key.key();
    if (k == Qt::Key_Escape)
        // The crop mode has its own Esc (the area's), which also takes off a
        // crop frame the keyboard started.
        return keyDragging_ && doc_.Dragging() && !area_.Cropping();
    if (!IsArrow(k) && k != Qt::Key_Space)
        return false;
    if (!PlainKey(key.modifiers()) || !doc_.PictureOpen() || !PointerOverPicture())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return k == Qt::Key_Space ? !UsesSpace(focus) : !UsesArrows(focus);
}

void TPictureKeys::KeyPressed(const QKeyEvent& key) {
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

void TPictureKeys::KeyMove(int dX, int dY, Qt::KeyboardModifiers modifiers) {
    const QWidget& layer = area_.PointerLayer();
    const QPoint from = layer.mapFromGlobal(QCursor::pos());
    // The pointer stays on the picture, where the keys keep working.
    const QPoint to(std::clamp(from.x() + dX, 0, layer.width() - 1),
                    std::clamp(from.y() + dY, 0, layer.height() - 1));
    if (to == from)
        return;
    QCursor::setPos(layer.mapToGlobal(to));
    // Handled here rather than left to the move the platform may report:
    // some report none, and the report comes later, after the next key. The
    // report, if any, is then skipped (KeyMoveEcho). SHIFT is not passed on:
    // the slow pointer would halve a one-pixel step to nothing every other
    // time, and a key already moves by the finest step there is.
    area_.i_paintMouseMove(modifiers & ~Qt::ShiftModifier, to.x(), to.y());
    // The loupe then follows the key as it follows the pointer, SHIFT included.
    area_.ShowLoupeAt(TPoint{to.x(), to.y()}, modifiers.testFlag(Qt::ShiftModifier));
    if (keyMoveEchoes_.size() == kMaxKeyMoveEchoes)
        keyMoveEchoes_.pop_front();
    keyMoveEchoes_.push_back(to);
}

bool TPictureKeys::KeyMoveEcho(int X, int Y) {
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

void TPictureKeys::KeySpace(Qt::KeyboardModifiers modifiers) {
    const QPoint p = area_.PointerLayer().mapFromGlobal(QCursor::pos());
    const bool dragging = area_.Cropping() ? area_.CropDragging() : doc_.Dragging();
    if (keyDragging_ && dragging) {
        keyDragging_ = false;
        area_.i_paintMouseUp(Qt::LeftButton, modifiers, p.x(), p.y());
        return;
    }
    keyDragging_ = false;
    area_.i_paintMouseDown(Qt::LeftButton, modifiers, p.x(), p.y());
    // A press that started a rectangle waits for the second Space; any other
    // is a whole click.
    if (area_.Cropping() ? area_.CropDragging() : doc_.Dragging())
        keyDragging_ = true;
    else
        area_.i_paintMouseUp(Qt::LeftButton, modifiers, p.x(), p.y());
}

void TPictureKeys::DropKeyDrag() {
    // The document has no step that drops a rectangle (Release always erases
    // or scans), so the drag is ended as Release would end it, without its work.
    keyDragging_ = false;
    area_.DropDrag();
}
