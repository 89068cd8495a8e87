// The model of the table at common x: cells formatted when shown.
#include "table/common_x_model.h"

#include "curves/common_x_text.h"

#include <utility>

namespace {
// Presents a table at common x to a Qt view, reading it on each request and storing no cell text.
// Column 0 is x and column c is curve c - 1, a shift that the column count and the headers share.
// The view's requests come through data and headerData, which check the position before looking
// anything up. The table is held by reference and no change signals are sent, so it must outlive
// its use here and stay unchanged while shown.
QVariant LeftAligned() {
    // A string grid writes its cells from the left.
    return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
}
} // namespace

TCommonXModel::TCommonXModel(const TCommonXTable& table, std::string decimalSeparator,
                             QObject* parent)
    : QAbstractTableModel(parent), table_(table), decimalSeparator_(std::move(decimalSeparator)) {}

// Checks no range itself: data does so beforehand, and a direct caller must pass a valid cell.
QString TCommonXModel::CellText(int row, int column) const {
    return QString::fromStdString(CommonXCellText(table_, static_cast<std::size_t>(row),
                                                  static_cast<std::size_t>(column),
                                                  decimalSeparator_));
}

int TCommonXModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent gets 0; otherwise a view could take the table for
    // a tree.
    return parent.isValid() ? 0 : static_cast<int>(table_.RowCount());
}

int TCommonXModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.Columns.size()) + 1;
}

QVariant TCommonXModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return CellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return LeftAligned();
    return {};
}

QVariant TCommonXModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections out of range go to the base class, so Columns is never indexed
    // with -1 or past its end.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return section == 0 ? QString::fromUtf8(kCommonXHeader.data(), kCommonXHeader.size())
                            : QString::fromStdString(table_.Columns[section - 1].Name);
    if (role == Qt::TextAlignmentRole)
        return LeftAligned();
    return {};
}

Qt::ItemFlags TCommonXModel::flags(const QModelIndex& index) const {
    // Selectable for the eye, never editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
