// TCurveChooser: "Curva:" and the list of the work's curves, at the foot of a point page.
#pragma once

#include "work/curve.h"

#include <QWidget>
#include <cstdint>
#include <vector>

class QComboBox;

// The curve clicks, erasing and scans act on, chosen from the work's curves
// listed by name beside a square of their colour. Shows what it is given;
// the user's choice goes out as Chosen.
class TCurveChooser : public QWidget {
    Q_OBJECT
public:
    explicit TCurveChooser(QWidget* parent = nullptr);

    // Lists curves with active chosen, sending nothing.
    void Show(const std::vector<TCurve>& curves, std::int32_t active);

signals:
    // The user chose the curve at index.
    void Chosen(int index);

private:
    QComboBox* combobox_curva = nullptr;
};
