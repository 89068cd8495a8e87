/*
 * Builds three text forms of a table model: clipboard, text file and CSV. The clipboard and file
 * forms share one row builder, which joins cells with tabs and treats row -1 as the header. CSV
 * writes its own header, then converts number cells to the chosen style's decimal separator before
 * quoting. Nothing is kept between calls.
 */
#pragma once

// The result table's clipboard text, text file and CSV bytes as they were
// first written: every cell read from the model as a QString, one at a time.
// The shipped writers make a table of points' bytes straight from the
// points; tests demand the same bytes from both.

#include "table/point_table_model.h"
#include "table/table_csv.h"

#include <QAbstractItemModel>
#include <QString>
#include <QStringEncoder>
#include <vector>

namespace literal {

inline QString TableCell(const QAbstractItemModel& table, int row, int column) {
    // A negative row selects the column's header, so header and data rows can go through the same
    // code.
    if (row < 0)
        return table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return table.data(table.index(row, column), Qt::DisplayRole).toString();
}

inline void AppendTableRow(QString& text, const QAbstractItemModel& table, int row) {
    for (int c = 0; c < table.columnCount(); ++c) {
        if (c > 0)
            text += QLatin1Char('\t');
        text += TableCell(table, row, c);
    }
}

inline QString ClipboardText(const QAbstractItemModel& table) {
    QString text;
    AppendTableRow(text, table, -1);
    for (int r = 0; r < table.rowCount(); ++r) {
        // The separator goes before each row, so the text has no trailing line end; an empty table
        // gives the header alone.
        text += QLatin1Char('\r');
        AppendTableRow(text, table, r);
    }
    return text;
}

inline QByteArray FileBytes(const QAbstractItemModel& table) {
    const QLatin1StringView lineEnd("\r\n");
    QString text;
    AppendTableRow(text, table, -1);
    text += lineEnd;
    text += QLatin1StringView("------------");
    text += lineEnd;
    for (int r = 0; r < table.rowCount(); ++r) {
        AppendTableRow(text, table, r);
        text += lineEnd;
    }
    // Characters outside ASCII depend on the system's encoding here, while CsvBytes is always
    // UTF-8.
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(text);
}

// The cell's own decimal separator, everything between the first digits and
// the next digit or E, becomes the CSV's.
inline QString CsvNumber(const QString& cell, QChar decimals) {
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype whole = cell.startsWith(u'-') ? 1 : 0;
    const qsizetype firstDigit = whole;
    while (whole < cell.size() && digit(cell[whole]))
        ++whole;
    // Without a leading digit, after an optional minus, the cell is not a number and stays as it
    // is.
    if (whole == firstDigit)
        return cell;
    // With a comma wanted, "-1.5E3" gives whole 2 and fraction 3, hence "-1,5E3". "12" and "1E5"
    // have no separator, so both indexes agree and the cell is unchanged.
    qsizetype fraction = whole;
    while (fraction < cell.size() && !digit(cell[fraction]) && cell[fraction] != u'E')
        ++fraction;
    if (fraction == whole)
        return cell;
    return cell.left(whole) + decimals + cell.mid(fraction);
}

inline void AppendCsvField(QString& text, const QString& field, QChar between) {
    if (!field.contains(between) && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r')) {
        text += field;
        return;
    }
    text += u'"';
    // Replace edits in place, so it works on a copy; a"b comes out as "a""b".
    text += QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\""));
    text += u'"';
}

inline QByteArray CsvBytes(const QAbstractItemModel& table, TCsvStyle style) {
    const QChar between = style == TCsvStyle::Semicolon ? u';' : u',';
    const QChar decimals = style == TCsvStyle::Semicolon ? u',' : u'.';
    QString text;
    const int columns = table.columnCount();
    std::vector<bool> names(static_cast<std::size_t>(columns));
    char number = 'x';
    for (int c = 0; c < columns; ++c) {
        names[static_cast<std::size_t>(c)] =
            table.headerData(c, Qt::Horizontal, kNameColumnRole).toBool();
        if (c > 0)
            text += between;
        // Only number columns use up a letter: a name column followed by two numbers gets
        // kCurveHeader, x, y.
        text += names[static_cast<std::size_t>(c)] ? QString::fromLatin1(kCurveHeader)
                                                   : QString(QLatin1Char(number++));
    }
    text += u'\n';
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += between;
            const QString cell = TableCell(table, r, c);
            AppendCsvField(text,
                           names[static_cast<std::size_t>(c)] ? cell : CsvNumber(cell, decimals),
                           between);
        }
        text += u'\n';
    }
    return text.toUtf8();
}

} // namespace literal
