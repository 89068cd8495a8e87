// The rows of the result table's model as bytes, without a QString per cell.
#pragma once

#include "calib/point_rows_text.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QAbstractItemModel;
class TPointTableModel;

// The model of points behind table, when its rows can be written straight
// from the points: the text of every cell is then FormatGeneral of a point's
// value. Null for any other model, whose cells are read one by one.
const TPointTableModel* PointModelOf(const QAbstractItemModel& table);

// How model's rows are written: the pieces as QStrings, each turned into the
// file's bytes by encode. decimals replaces the table's own decimal separator
// when not empty; curveCell makes the cell of a curve's name.
struct TPointRowsPieces {
    QString Between;
    QString RowStart;
    QString RowEnd;
    QString Decimals;
    std::function<QString(const QString&)> CurveCell = [](const QString& name) { return name; };
};
TPointRowsText PointRowsText(const TPointTableModel& model, const TPointRowsPieces& pieces,
                             const std::function<QByteArray(const QString&)>& encode);

// The header bytes and then every row of model, as one array of bytes.
QByteArray PointRowsBytes(const TPointTableModel& model, const QByteArray& header,
                          const TPointRowsText& text);
