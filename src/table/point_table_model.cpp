// The result table's model: cells formatted when shown.
#include "table/point_table_model.h"

#include "calib/number_text.h"

#include <utility>

namespace {
constexpr int kColumns = 2;
const char* const kHeaders[kColumns] = {"X", "Y"};
} // namespace

TPointTableModel::TPointTableModel(const TPointList& points, std::string decimalSeparator,
                                   QObject* parent)
    : QAbstractTableModel(parent), points_(points), decimalSeparator_(std::move(decimalSeparator)) {
}

QString TPointTableModel::CellText(int row, int column) const {
    const TPointClass& point = points_[row];
    const double value = column == 0 ? point.X : point.Y;
    return QString::fromStdString(FormatGeneral(value, decimalSeparator_));
}

int TPointTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : points_.Count();
}

int TPointTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant TPointTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= points_.Count() || index.column() >= kColumns)
        return {};
    if (role == Qt::DisplayRole)
        return CellText(index.row(), index.column());
    // A string grid writes its cells from the left.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

QVariant TPointTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(kHeaders[section]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags TPointTableModel::flags(const QModelIndex& index) const {
    // Selectable for the eye, never editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
