// The result table as CSV: one type for data tools, one for spreadsheets of a comma locale.
#pragma once

#include <QByteArray>
#include <QString>

class QAbstractItemModel;

enum class TCsvStyle {
    Comma,     // RFC 4180: "x,y" header, point as decimal separator, comma between values
    Semicolon, // semicolon between values, comma as decimal separator
};

// The rows of the table as the grid shows them (the same digits), a header
// row first (x,y; curva,x,y in a table of several curves), LF after every
// row. The names of curves are quoted as RFC 4180 asks. A model of points
// (TPointTableModel) has its numbers written with the CSV's decimal separator
// straight from its points, on every processor: the same bytes.
QByteArray CsvBytes(const QAbstractItemModel& table, TCsvStyle style);
