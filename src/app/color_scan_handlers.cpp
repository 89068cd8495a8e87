// The controls of the colour scan: the presets, the two limit colours and
// "Busca em retângulo".

#include "ui/dialogs.h"
#include "app/mirelda_unit.h"

#include <QComboBox>

void Tf_mirelda::btnAddPtsColorClick() {
    // The next rectangle dragged on the picture is scanned (on its release).
    DefState(ckcPtsClr);
}

void Tf_mirelda::btnColorAClick() {
    // Cancelling leaves the range and the bar as they were.
    if (const std::optional<TColor> chosen = dialogs_.ChooseColor(this, ColorRange->ColorA()))
        ColorRange->SetColorA(*chosen);
}

void Tf_mirelda::btnColorBClick() {
    if (const std::optional<TColor> chosen = dialogs_.ChooseColor(this, ColorRange->ColorB()))
        ColorRange->SetColorB(*chosen);
}

void Tf_mirelda::cbColorRangeChange() {
    // "Custom" (index 0) keeps the colours last chosen, by a preset or by the
    // colour dialogs.
    const int index = cbColorRange->currentIndex();
    if (index <= 0 || index >= static_cast<int>(ColorPresets.size()))
        return;
    const TColorPreset& preset = ColorPresets[static_cast<std::size_t>(index)];
    ColorRange->SetColorA(preset.ColorA);
    ColorRange->SetColorB(preset.ColorB);
}
