// The result table's model over a point list.
#pragma once

#include "calib/point_list.h"

#include <QAbstractTableModel>
#include <string>

// The result table: one row per point, columns "X" and "Y" as the horizontal
// header (the grid's fixed header row). Cells are formatted on demand in the
// general number format, so a reset costs nothing per row and 100,000 rows
// open at once.
class TPointTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TPointTableModel(const TPointList& points, std::string decimalSeparator, QObject* parent);

    // Changes the list through change() inside a model reset, as views and
    // proxies expect: nothing may read the rows while they change.
    template <class Change> void Reload(Change&& change) {
        beginResetModel();
        change();
        endResetModel();
    }

    // The text of a cell, exactly as the grid shows it.
    QString CellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const TPointList& points_;
    std::string decimalSeparator_;
};
