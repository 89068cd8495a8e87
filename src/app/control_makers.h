// Makers of the side panel's controls, and reading what they hold.
#pragma once

#include "colorscan/constants.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QPushButton;
class QWidget;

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
