// The result table's model over a point list.
#pragma once

#include "calib/point_list.h"

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// The curves of a table of several: each curve's name and the row after its
// last, the curves' rows one after another. Empty for a table of one curve.
struct TCurveRows {
    std::vector<QString> Names;
    std::vector<std::int32_t> Ends;
};

// The header of the curve column in the text and CSV files, whatever the
// language (the grid shows it translated), and the role that tells a column
// of names from one of numbers (true for names), as those writers ask.
inline const char* const kCurveHeader = "curva";
inline constexpr int kNameColumnRole = Qt::UserRole + 1;

// The result table: one row per point, columns "X" and "Y" as the horizontal
// header (the grid's fixed header row), and before them the column "curva"
// when curves has names. Cells are formatted on demand in the general
// number format, so a reset costs nothing per row and 100,000 rows open at
// once.
class TPointTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // points and curves are referenced, never changed; curves may change
    // inside Reload.
    TPointTableModel(const TPointList& points, std::string decimalSeparator, QObject* parent,
                     const TCurveRows* curves = nullptr);

    // Changes the list through change() inside a model reset, as views and
    // proxies expect: nothing may read the rows while they change.
    template <class Change> void Reload(Change&& change) {
        beginResetModel();
        change();
        endResetModel();
    }

    // The text of a cell, exactly as the grid shows it.
    QString CellText(int row, int column) const;

    // What the cells show, for the writers that make the text of every row
    // at once: the points, the separator of their decimals, and the curves
    // (null for a table of one curve).
    const TPointList& Points() const { return points_; }
    const std::string& DecimalSeparator() const { return decimalSeparator_; }
    const TCurveRows* CurveRows() const { return HasCurveColumn() ? curves_ : nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool HasCurveColumn() const { return curves_ && !curves_->Names.empty(); }
    // The name of the curve of row.
    const QString& CurveOf(int row) const;

    const TPointList& points_;
    const TCurveRows* curves_;
    std::string decimalSeparator_;
};
