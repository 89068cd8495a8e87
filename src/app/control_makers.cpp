// Control makers of the side panel: colour drop-downs, lists, buttons.
#include "app/control_makers.h"

#include "calib/number_text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVariant>
#include <algorithm>
#include <iterator>

namespace {

// One entry of the palette. Name stays the untranslated key, since the table is constexpr and
// built before a language can be applied; ColourName looks up its translation when a box is
// filled.
struct TNamedColor {
    const char* Name;
    // Red sits in the lowest byte and blue in the third: 0x000080FF is red 255, green 128, blue 0.
    // TColorToRgb turns it into Qt's order.
    TColor Color;
};

// The colours of the two colour drop-downs: the sixteen standard ones, a few
// extended ones, by their Portuguese names; the boxes show them translated.
constexpr TNamedColor kNamedColors[] = {
    {QT_TRANSLATE_NOOP("TColorBox", "Preto"), 0x00000000},
    {QT_TRANSLATE_NOOP("TColorBox", "Marrom"), 0x00000080},
    {QT_TRANSLATE_NOOP("TColorBox", "Verde"), 0x00008000},
    {QT_TRANSLATE_NOOP("TColorBox", "Oliva"), 0x00008080},
    {QT_TRANSLATE_NOOP("TColorBox", "Azul-marinho"), 0x00800000},
    {QT_TRANSLATE_NOOP("TColorBox", "Roxo"), 0x00800080},
    {QT_TRANSLATE_NOOP("TColorBox", "Azul-petróleo"), 0x00808000},
    {QT_TRANSLATE_NOOP("TColorBox", "Cinza"), 0x00808080},
    {QT_TRANSLATE_NOOP("TColorBox", "Prata"), 0x00C0C0C0},
    {QT_TRANSLATE_NOOP("TColorBox", "Vermelho"), 0x000000FF},
    {QT_TRANSLATE_NOOP("TColorBox", "Lima"), 0x0000FF00},
    {QT_TRANSLATE_NOOP("TColorBox", "Amarelo"), 0x0000FFFF},
    {QT_TRANSLATE_NOOP("TColorBox", "Azul"), 0x00FF0000},
    {QT_TRANSLATE_NOOP("TColorBox", "Fúcsia"), 0x00FF00FF},
    {QT_TRANSLATE_NOOP("TColorBox", "Água"), 0x00FFFF00},
    {QT_TRANSLATE_NOOP("TColorBox", "Branco"), 0x00FFFFFF},
    {QT_TRANSLATE_NOOP("TColorBox", "Verde-dinheiro"), 0x00C0DCC0},
    {QT_TRANSLATE_NOOP("TColorBox", "Azul-céu"), 0x00F0CAA6},
    {QT_TRANSLATE_NOOP("TColorBox", "Creme"), 0x00F0FBFF},
    {QT_TRANSLATE_NOOP("TColorBox", "Cinza-médio"), 0x00A4A0A0},
    {QT_TRANSLATE_NOOP("TColorBox", "Laranja"), 0x000080FF},
};

// The item a curve's colour that has no name among them is shown as.
QString CurveColourItem() {
    return QCoreApplication::translate("TColorBox", "Cor da curva");
}

QString ColourName(const TNamedColor& c) {
    return QCoreApplication::translate("TColorBox", c.Name);
}

} // namespace

QIcon ColorSwatch(TColor colour) {
    QPixmap swatch(12, 12);
    swatch.fill(QColor::fromRgb(TColorToRgb(colour)));
    // The one-pixel outline covers pixels 0 to 11 each way, the swatch's outermost ring. The
    // temporary painter ends with this statement, so the pixmap is no longer being painted on when
    // the icon takes it.
    QPainter(&swatch).drawRect(0, 0, 11, 11);
    return QIcon(swatch);
}

QComboBox* NewColorBox(const QString& name, TColor selected, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const TNamedColor& c : kNamedColors)
        box->addItem(ColorSwatch(c.Color), ColourName(c), QVariant::fromValue(c.Color));
    // A colour outside the palette gives index -1, which leaves the box with nothing chosen.
    box->setCurrentIndex(box->findData(QVariant::fromValue(selected)));
    return box;
}

QComboBox* NewList(const QString& name, const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

QComboBox* NewEditableList(const QString& name, const QStringList& items, const QString& text,
                           QWidget* parent) {
    QComboBox* box = NewList(name, items, parent);
    box->setEditable(true);
    // Text the user types and confirms stays in the edit field and does not become a list item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCurrentIndex(box->findText(text));
    // Set after the index, because changing the index rewrites the edit field; this way a text
    // missing from the list still shows.
    box->setEditText(text);
    return box;
}

QPushButton* NewButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

std::uint8_t PenSizeOf(const QComboBox* box) {
    const std::int32_t value = StrToInt(box->currentText().toStdString());
    // Clamped before narrowing: 300 becomes 255 and -4 becomes 0, where a bare cast would turn 300
    // into 44.
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Reads the colour stored with the item, not its translated name. With nothing chosen the result
// is 0, the same value as black.
TColor ColorOf(const QComboBox* box) {
    return box->currentData().value<TColor>();
}

void ShowColorQuietly(QComboBox* box, TColor colour) {
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(box->findData(QVariant::fromValue(colour)));
}

// Relies on the box having been filled by NewColorBox, so that the palette comes first and index
// 21, the palette's size, can only be the extra item.
void ShowCurveColourQuietly(QComboBox* box, TColor colour) {
    const QSignalBlocker quiet(box);
    const int named = static_cast<int>(std::size(kNamedColors));
    // Dropped before the search, so an earlier curve's unnamed colour is neither found again nor
    // left to pile up.
    while (box->count() > named)
        box->removeItem(named);
    int index = box->findData(QVariant::fromValue(colour));
    if (index < 0) {
        box->addItem(ColorSwatch(colour), CurveColourItem(), QVariant::fromValue(colour));
        index = named;
    }
    box->setCurrentIndex(index);
}

void ShowSizeQuietly(QComboBox* box, int size) {
    const QSignalBlocker quiet(box);
    const QString text = QString::number(size);
    // A size not listed gives -1 and clears the field; the next line then writes the number in.
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}
