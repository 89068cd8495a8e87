// Makers of the side panel's controls, and reading what they hold.
#pragma once

#include "colorscan/constants.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QIcon;
class QPushButton;
class QWidget;

// A small square of colour, framed, as the colour lists show beside a name.
QIcon ColorSwatch(TColor colour);
// A colour drop-down of the named colours, with selected chosen.
QComboBox* NewColorBox(const QString& name, TColor selected, QWidget* parent);
QComboBox* NewList(const QString& name, const QStringList& items, QWidget* parent);
// An editable list showing text.
QComboBox* NewEditableList(const QString& name, const QStringList& items, const QString& text,
                           QWidget* parent);
QPushButton* NewButton(const QString& name, const QString& caption, QWidget* parent);

// A width or size typed in an editable box: the integer, held in 8 bits.
// Throws when the text is not an integer.
std::uint8_t PenSizeOf(const QComboBox* box);
TColor ColorOf(const QComboBox* box);

// Shows colour or size in its box without running the box's handlers: the
// value comes from the document, which already holds it.
void ShowColorQuietly(QComboBox* box, TColor colour);
// The same for a curve's colour: the palette of new curves has colours with
// no name in the box, and such a colour is shown as one more item, "Cor da
// curva", at the end of the list, gone again once a named colour is shown.
void ShowCurveColourQuietly(QComboBox* box, TColor colour);
void ShowSizeQuietly(QComboBox* box, int size);
