// The rows of the result table's model as bytes, without a QString per cell.
#include "table/point_rows_bytes.h"

#include "table/point_table_model.h"

#include <QAbstractItemModel>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Writes the rows of a point model as one block of bytes. PointModelOf tells whether a table is
// such a model, PointRowsText encodes the separators and curve names once instead of once per row,
// and PointRowsBytes joins the written rows after the header. The text and the points must come
// from the same model, because the curve cells are matched to rows by number.
std::string StdBytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

const TPointTableModel* PointModelOf(const QAbstractItemModel& table) {
    return qobject_cast<const TPointTableModel*>(&table);
}

TPointRowsText PointRowsText(const TPointTableModel& model, const TPointRowsPieces& pieces,
                             const std::function<QByteArray(const QString&)>& encode) {
    TPointRowsText text;
    // The separator as a cell shows it: the model's bytes read as UTF-8.
    text.DecimalSeparator =
        StdBytes(encode(pieces.Decimals.isEmpty() ? QString::fromStdString(model.DecimalSeparator())
                                                  : pieces.Decimals));
    text.Between = StdBytes(encode(pieces.Between));
    text.RowStart = StdBytes(encode(pieces.RowStart));
    text.RowEnd = StdBytes(encode(pieces.RowEnd));
    if (const TCurveRows* curves = model.CurveRows()) {
        for (const QString& name : curves->Names)
            text.CurveCells.push_back(StdBytes(encode(pieces.CurveCell(name))));
        // Parallel to CurveCells: cell i belongs to the rows before Ends[i].
        text.CurveEnds = curves->Ends;
    }
    return text;
}

QByteArray PointRowsBytes(const TPointTableModel& model, const QByteArray& header,
                          const TPointRowsText& text) {
    // One slot per part, made before the writing starts: each part is moved to its own index, so
    // the order in which parts finish doesn't matter.
    std::vector<TRowBytes> parts(PointRowParts(model.Points().Count()));
    WritePointRows(model.Points(), text,
                   [&](std::size_t part, TRowBytes&& bytes) { parts[part] = std::move(bytes); });
    qsizetype size = header.size();
    for (const TRowBytes& part : parts)
        size += static_cast<qsizetype>(part.Size);
    // Every byte is set once, by the copies below.
    QByteArray all(size, Qt::Uninitialized);
    char* out = std::copy(header.begin(), header.end(), all.data());
    for (const TRowBytes& part : parts)
        out = std::copy(part.Data.get(), part.Data.get() + part.Size, out);
    return all;
}
