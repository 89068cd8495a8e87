// The result table as CSV bytes.
#include "table/table_csv.h"
#include "table/point_rows_bytes.h"
#include "table/point_table_model.h"
#include "table/table_text.h"

#include <QAbstractItemModel>
#include <vector>

namespace {

struct TCsvMarks {
    QChar between;  // between the values of a row
    QChar decimals; // the decimal separator
};

TCsvMarks MarksOf(TCsvStyle style) {
    switch (style) {
    case TCsvStyle::Semicolon:
        return {u';', u','};
    case TCsvStyle::Comma:
        break;
    }
    return {u',', u'.'};
}

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A cell shows a number in the general format, [-]digits[SEP digits][E[-]digits],
// or NAN, INF, -INF. SEP is the table's own decimal separator, whatever its
// locale made it (a point, a comma, or a sign of more than one character):
// it is everything between the first digits and the next digit or E. The
// digits stay exactly as shown; only SEP becomes the CSV's separator.
QString WithDecimals(const QString& cell, QChar decimals) {
    qsizetype whole = cell.startsWith(u'-') ? 1 : 0;
    const qsizetype firstDigit = whole;
    while (whole < cell.size() && IsAsciiDigit(cell[whole]))
        ++whole;
    if (whole == firstDigit)
        return cell; // no number: NAN, INF and the like stay as they are
    qsizetype fraction = whole;
    while (fraction < cell.size() && !IsAsciiDigit(cell[fraction]) && cell[fraction] != u'E')
        ++fraction;
    if (fraction == whole)
        return cell; // a whole number
    return cell.left(whole) + decimals + cell.mid(fraction);
}

// RFC 4180: a field holding the separator of values, a quote or a line end
// goes between quotes, with its quotes doubled. A number never needs that
// once its decimal separator is the CSV's; the rule keeps any other text
// whole.
void AppendField(QString& text, const QString& field, QChar between) {
    const bool quoted = field.contains(between) || field.contains(u'"') || field.contains(u'\n') ||
                        field.contains(u'\r');
    if (!quoted) {
        text += field;
        return;
    }
    text += u'"';
    text += QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\""));
    text += u'"';
}

QString Quoted(const QString& field, QChar between) {
    QString text;
    AppendField(text, field, between);
    return text;
}

// The header names the columns for data tools, whatever the grid shows: the
// curve's name, then x and y. names gets which columns hold names.
QString HeaderLine(const QAbstractItemModel& table, QChar between, std::vector<bool>& names) {
    const int columns = table.columnCount();
    names.assign(static_cast<std::size_t>(columns), false);
    QString text;
    char number = 'x';
    for (int c = 0; c < columns; ++c) {
        names[static_cast<std::size_t>(c)] =
            table.headerData(c, Qt::Horizontal, kNameColumnRole).toBool();
        if (c > 0)
            text += between;
        if (names[static_cast<std::size_t>(c)])
            text += QLatin1StringView(kCurveHeader);
        else
            text += QLatin1Char(number++);
    }
    text += u'\n';
    return text;
}

// A table's own decimal separator that WithDecimals finds whole in every
// number: then a number written with the CSV's separator is the cell's text
// after WithDecimals.
bool SeparatorFoundWhole(const std::string& separator) {
    if (separator.empty())
        return false;
    for (const char c : separator)
        if ((c >= '0' && c <= '9') || c == 'E')
            return false;
    return true;
}

// A model of points: its numbers written with the CSV's separator straight
// from the points, on every processor.
QByteArray PointsCsvBytes(const QAbstractItemModel& table, const TPointTableModel& points,
                          const TCsvMarks& marks) {
    std::vector<bool> names;
    const QString header = HeaderLine(table, marks.between, names);
    TPointRowsPieces pieces{QString(marks.between), QString(), QStringLiteral("\n"),
                            QString(marks.decimals)};
    pieces.CurveCell = [&marks](const QString& name) { return Quoted(name, marks.between); };
    const TPointRowsText text =
        PointRowsText(points, pieces, [](const QString& piece) { return piece.toUtf8(); });
    return PointRowsBytes(points, header.toUtf8(), text);
}

} // namespace

QByteArray CsvBytes(const QAbstractItemModel& table, TCsvStyle style) {
    const TCsvMarks marks = MarksOf(style);
    const TPointTableModel* points = PointModelOf(table);
    if (points && SeparatorFoundWhole(points->DecimalSeparator()))
        return PointsCsvBytes(table, *points, marks);
    const int rows = table.rowCount();
    std::vector<bool> names;
    QString text = HeaderLine(table, marks.between, names);
    text.reserve(kTypicalRowLength * (qsizetype(rows) + 1));
    const int columns = table.columnCount();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += marks.between;
            const QString cell = CellText(table, r, c);
            AppendField(text,
                        names[static_cast<std::size_t>(c)] ? cell
                                                           : WithDecimals(cell, marks.decimals),
                        marks.between);
        }
        text += u'\n';
    }
    // UTF-8 without a byte-order mark, which data tools would take into the
    // first column's name.
    return text.toUtf8();
}
