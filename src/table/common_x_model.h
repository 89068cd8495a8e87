// The model of the table at common x: x and one column per curve.
#pragma once

#include "curves/common_x.h"

#include <QAbstractTableModel>
#include <string>

// Columns "x" and the curves' names as the horizontal header; one row per x.
// Cells are formatted on demand in the general number format; an empty cell
// shows nothing.
class TCommonXModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TCommonXModel(const TCommonXTable& table, std::string decimalSeparator, QObject* parent);

    // The text of a cell, exactly as the grid shows it.
    QString CellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const TCommonXTable& table_;
    std::string decimalSeparator_;
};
