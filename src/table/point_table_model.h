#pragma once

#include "calib/point_list.h"

#include <QAbstractTableModel>
#include <string>

// The result table: header row "X", "Y", then one row per point; each cell is
// formatted on demand in the general number format.
class TPointTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TPointTableModel(const TPointList& points, std::string decimalSeparator, QObject* parent);

    // Call after the list changed.
    void Reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const TPointList& points_;
    std::string decimalSeparator_;
};
