// The result table's clipboard text, text file and CSV made straight from
// the points give the bytes of the first, cell-by-cell writers over the
// first form of the general number format: both decimal separators, one
// curve and several, values of every magnitude, tables of one part and of
// several. Work that takes longer than a moment shows a wait box.
#include "literal_general_format.h"
#include "literal_table_bytes.h"
#include "scripted_dialogs.h"
#include "table/point_table_model.h"
#include "table/table_csv.h"
#include "table/table_text.h"
#include "table/table_wait.h"

#include <QAbstractTableModel>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <future>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// The table as the first model showed it: each cell the literal general
// format of its value, or its curve's name.
class TLiteralModel : public QAbstractTableModel {
public:
    TLiteralModel(const TPointList& points, std::string separator, const TCurveRows& curves)
        : points_(points), separator_(std::move(separator)), curves_(curves) {}

    int rowCount(const QModelIndex& = {}) const override { return points_.Count(); }
    int columnCount(const QModelIndex& = {}) const override { return Names() ? 3 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        int column = index.column();
        if (Names() && column-- == 0) {
            std::size_t curve = 0;
            while (index.row() >= curves_.Ends[curve])
                ++curve;
            return curves_.Names[curve];
        }
        const TPointClass& p = points_[index.row()];
        return QString::fromStdString(literal::FormatGeneral(column == 0 ? p.X : p.Y, separator_));
    }
    QVariant headerData(int section, Qt::Orientation, int role) const override {
        const bool name = Names() && section == 0;
        if (role == kNameColumnRole)
            return name;
        if (role != Qt::DisplayRole)
            return {};
        return name                           ? QStringLiteral("curva")
               : section == (Names() ? 1 : 0) ? QStringLiteral("X")
                                              : QStringLiteral("Y");
    }

private:
    bool Names() const { return !curves_.Names.empty(); }
    const TPointList& points_;
    std::string separator_;
    const TCurveRows& curves_;
};

// Values of every class a table shows: zeros, words, tiny and huge, whole,
// long decimals, the fine decimals of line centres, and random ones.
TPointList Values(int rows) {
    const double inf = std::numeric_limits<double>::infinity();
    const double classes[] = {0.0,
                              -0.0,
                              std::numeric_limits<double>::quiet_NaN(),
                              inf,
                              -inf,
                              1e-300,
                              -4.9e-324,
                              1.5e-5,
                              -0.000123456789012345,
                              0.0001,
                              1.0 / 3.0,
                              -2.0 / 3.0,
                              12.5,
                              -30,
                              999999999999999.5,
                              1e15,
                              -1234567890123455.0,
                              6.02214076e23,
                              1.7976931348623157e308,
                              25.049999999999997,
                              0.1 + 0.2};
    TPointList points;
    std::mt19937_64 rng(static_cast<unsigned>(rows));
    std::uniform_real_distribution<double> axis(-50.0, 50.0);
    std::uniform_int_distribution<int> pixel(0, 1800);
    const int count = static_cast<int>(std::size(classes));
    for (int r = 0; r < rows; ++r) {
        if (r < count * count)
            points.AddXY(classes[r % count], classes[r / count]);
        else // a line centre: a pixel and a 64th, scaled and moved
            points.AddXY(axis(rng), (pixel(rng) + pixel(rng) % 64 / 64.0) * 0.0275 - 3.1);
    }
    return points;
}

// Three curves whose names need quotes in one CSV or the other, a tab, and
// letters beyond ASCII; the first ends within the first part.
TCurveRows ThreeCurves(int rows) {
    return {{QStringLiteral("Vermelha"), QStringLiteral("Verde, \"clara\""),
             QStringLiteral("Órbita;\tazul")},
            {7, rows / 2 + 3, rows}};
}

} // namespace

class TableBytesTest : public QObject {
    Q_OBJECT
private slots:
    void sameBytes_data();
    void sameBytes();
    void waitBox_data();
    void waitBox();
    void quickWorkShowsNoWaitBox();
};

void TableBytesTest::sameBytes_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("curves");
    QTest::addColumn<int>("rows");
    for (const char* separator : {".", ","})
        for (const bool curves : {false, true})
            // One part, and enough rows for a part per processor.
            for (const int rows : {500, 70000})
                QTest::addRow("'%s' %s %d rows", separator, curves ? "curves" : "one curve", rows)
                    << QString::fromLatin1(separator) << curves << rows;
}

void TableBytesTest::sameBytes() {
    QFETCH(QString, separator);
    QFETCH(bool, curves);
    QFETCH(int, rows);
    const TPointList points = Values(rows);
    const TCurveRows names = curves ? ThreeCurves(rows) : TCurveRows{};
    const TPointTableModel table(points, separator.toStdString(), nullptr, &names);
    const TLiteralModel literalTable(points, separator.toStdString(), names);
    QCOMPARE(ClipboardText(table), literal::ClipboardText(literalTable));
    QCOMPARE(FileBytes(table), literal::FileBytes(literalTable));
    for (const TCsvStyle style : {TCsvStyle::Comma, TCsvStyle::Semicolon})
        QCOMPARE(CsvBytes(table, style), literal::CsvBytes(literalTable, style));
}

// Work held until the event loop runs again, which only the wait box lets
// it do: the box is shown, and its answer decides whether the result counts.
void TableBytesTest::waitBox_data() {
    QTest::addColumn<bool>("waited");
    QTest::newRow("waited for") << true;
    QTest::newRow("called off") << false;
}

void TableBytesTest::waitBox() {
    QFETCH(bool, waited);
    TScriptedDialogs dialogs;
    dialogs.WaitBoxAnswers.push_back(waited);
    std::promise<void> release;
    QTimer::singleShot(0, [&] { release.set_value(); });
    bool ended = false;
    const std::optional<QString> result =
        WithWaitBox(dialogs, nullptr, QStringLiteral("Copiando a tabela..."), [&] {
            release.get_future().wait();
            ended = true;
            return QStringLiteral("feito");
        });
    QVERIFY(ended); // never left running over what the window shows
    QCOMPARE(result, waited ? std::optional<QString>(QStringLiteral("feito")) : std::nullopt);
    QCOMPARE(dialogs.Texts(TScriptedDialogs::Kind::WaitBox),
             QStringList{QStringLiteral("Copiando a tabela...")});
    QVERIFY(dialogs.Unexpected.isEmpty());
}

void TableBytesTest::quickWorkShowsNoWaitBox() {
    TScriptedDialogs dialogs;
    QCOMPARE(WithWaitBox(dialogs, nullptr, QString(), [] { return 7; }), std::optional<int>(7));
    QVERIFY(dialogs.Log.empty());
    // A failure reaches the caller, as the window's handler reports it.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             WithWaitBox(dialogs, nullptr, QString(),
                                         []() -> int { throw std::runtime_error("falhou"); }));
}

QTEST_MAIN(TableBytesTest)
#include "table_bytes_test.moc"
