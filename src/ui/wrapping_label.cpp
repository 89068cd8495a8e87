// Box texts laid out with QTextLayout, wrapping at words or anywhere in a run too long for a line.
#include "ui/wrapping_label.h"

#include <QDialog>
#include <QLayout>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

TWrappingLabel::TWrappingLabel(const QString& text, int width, QWidget* parent)
    : QLabel(text, parent), width_(width) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int TWrappingLabel::LayOut(QTextLayout& layout, int width) const {
    QTextOption option(alignment());
    // Between words where it can, anywhere in a run that no line can hold.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text());
    layout.setFont(font());
    layout.setTextOption(option);
    const int lineSpacing = fontMetrics().lineSpacing();
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        line.setPosition(QPointF(0, y));
        y += lineSpacing;
    }
    layout.endLayout();
    return int(std::ceil(y));
}

int TWrappingLabel::OneLineWidth() const {
    int widest = 0;
    for (const QString& line : text().split(u'\n'))
        widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    return widest + 1;
}

QSize TWrappingLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    const int width = std::min(OneLineWidth(), width_ - margins.left() - margins.right());
    QTextLayout layout;
    return QSize(width + margins.left() + margins.right(),
                 LayOut(layout, width) + margins.top() + margins.bottom());
}

QSize TWrappingLabel::minimumSizeHint() const {
    return sizeHint();
}

int TWrappingLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    QTextLayout layout;
    return LayOut(layout, width - margins.left() - margins.right()) + margins.top() +
           margins.bottom();
}

void TWrappingLabel::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    QTextLayout layout;
    const int height = LayOut(layout, area.width());
    // Vertically where the alignment puts it, as a QLabel would.
    int top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += std::max(0, (area.height() - height) / 2);
    else if (alignment() & Qt::AlignBottom)
        top += std::max(0, area.height() - height);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
}

TWrappingLabel* ReplaceWithWrappingLabel(QDialog& box, QLabel& label, int width) {
    auto* wrapping = new TWrappingLabel(label.text(), width, &box);
    wrapping->setObjectName(label.objectName());
    wrapping->setAlignment(label.alignment());
    wrapping->setContentsMargins(label.contentsMargins());
    wrapping->setTextInteractionFlags(Qt::NoTextInteraction);
    if (box.layout())
        delete box.layout()->replaceWidget(&label, wrapping);
    label.setObjectName(label.objectName() + QStringLiteral("_replaced"));
    // Moved to the end of the box's children, so that a search for the box's
    // text label finds the one shown.
    label.setParent(nullptr);
    label.setParent(&box);
    label.hide();
    return wrapping;
}
