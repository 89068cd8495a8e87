// The result table's model: cells formatted when shown.
#include "table/point_table_model.h"

#include "calib/number_text.h"

#include <algorithm>
#include <utility>

namespace {
// Indexed by the section less the curve column: with names present, section 1 gives "X" and
// section 2 "Y".
const char* const kHeaders[2] = {"X", "Y"};
} // namespace

// Only the separator is stored by value; the point list, and the curves when given, must outlive
// the model.
TPointTableModel::TPointTableModel(const TPointList& points, std::string decimalSeparator,
                                   QObject* parent, const TCurveRows* curves)
    : QAbstractTableModel(parent), points_(points), curves_(curves),
      decimalSeparator_(std::move(decimalSeparator)) {}

// Ends holds exclusive row ends in rising order, so the first end greater than row marks its
// curve. With Ends {3, 3, 5}, row 2 gives index 0 and row 3 gives index 2, passing over the empty
// curve. Needs a curve column and a row below the last end, or the index runs past Names.
const QString& TPointTableModel::CurveOf(int row) const {
    const auto end = std::upper_bound(curves_->Ends.begin(), curves_->Ends.end(), row);
    return curves_->Names[static_cast<std::size_t>(end - curves_->Ends.begin())];
}

// Checks neither index; data() does so before calling, and other callers must pass a cell that
// exists.
QString TPointTableModel::CellText(int row, int column) const {
    if (HasCurveColumn()) {
        if (column == 0)
            return CurveOf(row);
        // From here 0 is X and 1 is Y, with or without the curve column.
        --column;
    }
    const TPointClass& point = points_[row];
    const double value = column == 0 ? point.X : point.Y;
    return QString::fromStdString(FormatGeneral(value, decimalSeparator_));
}

int TPointTableModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent, which is a cell, has none.
    return parent.isValid() ? 0 : points_.Count();
}

int TPointTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : HasCurveColumn() ? 3 : 2;
}

QVariant TPointTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= points_.Count() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return CellText(index.row(), index.column());
    // A string grid writes its cells from the left.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

QVariant TPointTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and sections out of range get the base class's answer.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const bool names = HasCurveColumn() && section == 0;
    if (role == kNameColumnRole)
        return names;
    // The grid names the curve column in the user's language; the files keep
    // kCurveHeader.
    if (role == Qt::DisplayRole)
        return names ? tr("curva")
                     : QString::fromLatin1(kHeaders[section - (HasCurveColumn() ? 1 : 0)]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags TPointTableModel::flags(const QModelIndex& index) const {
    // Selectable for the eye, never editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
