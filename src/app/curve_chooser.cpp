// The list of the work's curves at the foot of a point page.
#include "app/curve_chooser.h"

#include "app/control_makers.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// As wide as the pages' boxes above it.
constexpr int kChooserWidth = 121;

} // namespace

TCurveChooser::TCurveChooser(QWidget* parent) : QWidget(parent) {
    setObjectName("curve_chooser");
    setFixedWidth(kChooserWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    combobox_curva = new QComboBox(this);
    combobox_curva->setObjectName("combobox_curva");
    // A long name is cut in the box, not allowed to widen the panel; the
    // hint shows it whole.
    combobox_curva->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combobox_curva->setMinimumContentsLength(6);
    auto* caption = new QLabel(tr("Curva:"), this);
    caption->setObjectName("label_curva");
    caption->setBuddy(combobox_curva);
    column->addWidget(caption);
    column->addWidget(combobox_curva);
    // A choice made by the user; lists shown from the program send nothing.
    connect(combobox_curva, &QComboBox::activated, this, &TCurveChooser::Chosen);
}

void TCurveChooser::Show(const std::vector<TCurve>& curves, std::int32_t active) {
    // Item by item in place: the list may be shown anew while it sends its
    // own choice.
    const QSignalBlocker quiet(combobox_curva);
    const int count = static_cast<int>(curves.size());
    while (combobox_curva->count() > count)
        combobox_curva->removeItem(combobox_curva->count() - 1);
    for (int i = 0; i < count; ++i) {
        const TCurve& curve = curves[static_cast<std::size_t>(i)];
        const QString name = QString::fromStdString(curve.Name);
        if (i == combobox_curva->count())
            combobox_curva->addItem(name);
        combobox_curva->setItemText(i, name);
        combobox_curva->setItemIcon(i, ColorSwatch(curve.Colour));
    }
    combobox_curva->setCurrentIndex(active);
    combobox_curva->setToolTip(tr("%1\nA curva em que os cliques, o apagar e a busca por cor agem "
                                  "(Ctrl+1 a Ctrl+9)")
                                   .arg(combobox_curva->currentText()));
}
