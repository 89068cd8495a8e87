// A box's text that wraps between words, and inside a run too long for a line, without changing the
// text.
#pragma once

#include <QLabel>
#include <QTextLayout>

class QDialog;

// A plain-text label that breaks its lines between words and, where a run
// (a path, a long typed number) is wider than a line, inside the run. The
// text stays exactly what was given: what is copied out of the box, or read
// by a screen reader, is the file's real name.
class TWrappingLabel : public QLabel {
    Q_OBJECT
public:
    // width: the most the label asks for; a longer text wraps within it.
    TWrappingLabel(const QString& text, int width, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines of width; returns the height they take.
    int LayOut(QTextLayout& layout, int width) const;
    // The width of the text on one line.
    int OneLineWidth() const;

    int width_;
};

// Puts a TWrappingLabel of width in the place of label, a text label of
// box's layout, with its text and object name. The box's own label stays
// behind it, hidden, since the box may still refer to it.
TWrappingLabel* ReplaceWithWrappingLabel(QDialog& box, QLabel& label, int width);
