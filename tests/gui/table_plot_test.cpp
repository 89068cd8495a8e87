// The plot of the result table window: where its points land, the log axis,
// the colours and the legend, following the table, and "Salvar gráfico".
#include "gui_test_support.h"
#include "scripted_dialogs.h"
#include "table/plot_save.h"
#include "table/point_plot.h"
#include "table/tabela.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// The plot's layout as its documentation gives it, written out again here so
// that a change there shows: margins around the axes' box, the data a few
// pixels inside it, legend rows of three entries under the X labels.
constexpr int kLeft = 62;
constexpr int kRight = 12;
constexpr int kTop = 10;
constexpr int kBottom = 34;
constexpr int kInset = 6;
constexpr int kLegendRow = 16;
constexpr int kLegendColumns = 3;

using Kind = TScaleKind;

struct TXY {
    double x;
    double y;
};

struct TCurveCase {
    const char* name;
    TColor colour;
    std::vector<TXY> points; // in the table's order, not x order
};

struct TPlotCase {
    const char* name;
    Kind x;
    Kind y;
    std::vector<TCurveCase> curves;
};

constexpr TColor kGreen = 0x00008000; // the markers' default
constexpr TColor kRed = 0x000000FF;
constexpr TColor kBlue = 0x00FF0000;
constexpr TColor kOrange = 0x000080FF;

const TPlotCase kCases[] = {
    {"linear x, log y: one curve",
     Kind::Linear,
     Kind::Logarithmic,
     {{"", kGreen, {{0, 1}, {3, 1000}, {1, 10}, {4, 10000}, {2, 100}}}}},
    {"log x, linear y: one curve",
     Kind::Logarithmic,
     Kind::Linear,
     {{"", kGreen, {{0.01, -2}, {100, 5}, {1, 0}, {10, 1}, {0.1, 3}}}}},
    {"three curves, linear",
     Kind::Linear,
     Kind::Linear,
     {{"Azul", kBlue, {{10, 0}, {0, 20}, {20, 5}}},
      {"Vermelha", kRed, {{5, 40}, {15, 30}, {0, 50}}},
      {"Laranja", kOrange, {{2, 60}, {18, 80}}}}},
    {"two curves, log y",
     Kind::Linear,
     Kind::Logarithmic,
     {{"a", kRed, {{-5, 0.5}, {5, 50}, {0, 5}}}, {"b", kBlue, {{-4, 2}, {4, 200}}}}},
};

double Coordinate(Kind kind, double v) {
    return kind == Kind::Logarithmic ? std::log10(v) : v;
}

// Where the data maps in a plot of that size with that many curves.
struct TExpectedBox {
    TExpectedBox(QSize size, int curves) {
        const int rows = curves > 1 ? (curves + kLegendColumns - 1) / kLegendColumns : 0;
        right = size.width() - 1 - kRight;
        bottom = size.height() - 1 - kBottom - rows * kLegendRow;
        xLo = kLeft + kInset;
        xHi = right - kInset;
        yLo = bottom - kInset;
        yHi = kTop + kInset;
    }
    int right;
    int bottom;
    double xLo, xHi, yLo, yHi;
};

// The expected pixel of every point of a case, curve by curve: the data's
// extremes of all curves at the box's inset edges, linearly in the
// coordinates (logarithms on a log axis).
std::vector<std::vector<QPointF>> ExpectedPixels(const TPlotCase& c, QSize size) {
    double uLo = HUGE_VAL, uHi = -HUGE_VAL, vLo = HUGE_VAL, vHi = -HUGE_VAL;
    for (const TCurveCase& curve : c.curves)
        for (const TXY& p : curve.points) {
            uLo = std::min(uLo, Coordinate(c.x, p.x));
            uHi = std::max(uHi, Coordinate(c.x, p.x));
            vLo = std::min(vLo, Coordinate(c.y, p.y));
            vHi = std::max(vHi, Coordinate(c.y, p.y));
        }
    const TExpectedBox box(size, static_cast<int>(c.curves.size()));
    std::vector<std::vector<QPointF>> pixels;
    for (const TCurveCase& curve : c.curves) {
        pixels.emplace_back();
        for (const TXY& p : curve.points)
            pixels.back().push_back(
                {box.xLo + (Coordinate(c.x, p.x) - uLo) / (uHi - uLo) * (box.xHi - box.xLo),
                 box.yLo + (Coordinate(c.y, p.y) - vLo) / (vHi - vLo) * (box.yHi - box.yLo)});
    }
    return pixels;
}

QRgb Rgb(TColor c) {
    return TColorToRgb(c);
}

bool Is(const QImage& image, int x, int y, QRgb colour) {
    return image.rect().contains(x, y) && image.pixel(x, y) == colour;
}

// The centres of the markers (filled squares of kPlotMarkerSize) of that
// colour within 2 pixels of around.
QList<QPoint> MarkersNear(const QImage& image, QRgb colour, QPointF around) {
    const int half = kPlotMarkerSize / 2;
    const int cx = static_cast<int>(std::lround(around.x()));
    const int cy = static_cast<int>(std::lround(around.y()));
    QList<QPoint> found;
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x) {
            bool full = true;
            for (int dy = -half; dy <= half && full; ++dy)
                for (int dx = -half; dx <= half && full; ++dx)
                    full = Is(image, x + dx, y + dy, colour);
            if (full)
                found << QPoint(x, y);
        }
    return found;
}

// A marker of that colour is centred within one pixel of expected, and none
// further off.
void VerifyMarker(const QImage& image, QRgb colour, QPointF expected) {
    const QList<QPoint> found = MarkersNear(image, colour, expected);
    QVERIFY2(!found.isEmpty(), qPrintable(QStringLiteral("no marker of %1 near (%2, %3)")
                                              .arg(colour, 0, 16)
                                              .arg(expected.x())
                                              .arg(expected.y())));
    for (const QPoint& p : found)
        QVERIFY2(std::fabs(p.x() - expected.x()) <= 1 && std::fabs(p.y() - expected.y()) <= 1,
                 qPrintable(QStringLiteral("marker at (%1, %2), expected (%3, %4)")
                                .arg(p.x())
                                .arg(p.y())
                                .arg(expected.x())
                                .arg(expected.y())));
}

// Some pixel of the colour within one pixel of p.
bool ColourAround(const QImage& image, QRgb colour, QPointF p) {
    const int x = static_cast<int>(std::lround(p.x()));
    const int y = static_cast<int>(std::lround(p.y()));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Is(image, x + dx, y + dy, colour))
                return true;
    return false;
}

int CountColour(const QImage& image, QRgb colour, QRect where) {
    int n = 0;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            n += Is(image, x, y, colour) ? 1 : 0;
    return n;
}

// The table window over a stand-in main window, holding the case's lists.
struct TPlotUnderTest {
    explicit TPlotUnderTest(const TPlotCase& c) {
        main.setGeometry(100, 100, 400, 300);
        main.show();
        table = std::make_unique<Tf_tabela>(dialogs, ".", &main);
        for (const TCurveCase& curve : c.curves) {
            lists.push_back(std::make_unique<TPointList>());
            for (const TXY& p : curve.points)
                lists.back()->AddXY(p.x, p.y);
        }
        if (c.curves.size() == 1 && QByteArray(c.curves[0].name).isEmpty() && c.x == Kind::Linear &&
            c.y == Kind::Linear)
            table->Load(*lists[0]);
        else
            table->Load(Curves(c), c.x, c.y);
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table.get()));
    }

    std::vector<TTableCurve> Curves(const TPlotCase& c) const {
        std::vector<TTableCurve> curves;
        for (std::size_t i = 0; i < c.curves.size(); ++i)
            curves.push_back(
                {QString::fromUtf8(c.curves[i].name), lists[i].get(), nullptr, c.curves[i].colour});
        return curves;
    }

    TPointPlot& Plot() { return *Find<TPointPlot>(*table, "imgGrafico"); }
    QImage Image() { return Plot().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TScriptedDialogs dialogs;
    QWidget main;
    std::vector<std::unique_ptr<TPointList>> lists;
    std::unique_ptr<Tf_tabela> table;
};

const TPlotCase& CaseNamed(const QString& name) {
    for (const TPlotCase& c : kCases)
        if (name == QLatin1String(c.name))
            return c;
    qFatal("no case %s", qPrintable(name));
}

} // namespace

class TablePlotTest : public QObject {
    Q_OBJECT
private slots:
    void placeInWindow();
    void plottedPoints_data();
    void plottedPoints();
    void logAxisSpacing();
    void followsTable();
    void awkwardTables_data();
    void awkwardTables();
    void savePicture_data();
    void savePicture();
    void nameTellsThePicturesKind_data();
    void nameTellsThePicturesKind();
    void saveIntoClosedFolder();
};

// The plot and "Salvar gráfico" sit right of the table's controls, which keep
// their places; the window is wider by the plot's column.
void TablePlotTest::placeInWindow() {
    TPlotUnderTest one(kCases[0]);
    QCOMPARE(one.table->size(), QSize(673, 444));
    QCOMPARE(Find<QWidget>(*one.table, "grid_tabela")->geometry(), QRect(1, 88, 223, 345));
    QCOMPARE(one.Plot().geometry(), QRect(228, 40, 440, 393));
    auto* save = Find<QPushButton>(*one.table, "btnSalvaGrafico");
    QCOMPARE(save->geometry(), QRect(228, 9, 120, 26));
    QCOMPARE(save->text(), QStringLiteral("Salvar &gráfico"));

    // Several curves: the table is a column wider, and the plot moves with it.
    TPlotUnderTest three(kCases[2]);
    QCOMPARE(three.table->size(), QSize(773, 444));
    QCOMPARE(Find<QWidget>(*three.table, "grid_tabela")->geometry(), QRect(1, 88, 323, 345));
    QCOMPARE(three.Plot().geometry(), QRect(328, 40, 440, 393));
}

// Every point's marker within one pixel of where the documented mapping puts
// it, in its curve's colour; the points of a curve joined in x order whatever
// the table's order; the legend's colour swatches only with several curves.
void TablePlotTest::plottedPoints_data() {
    QTest::addColumn<QString>("name");
    for (const TPlotCase& c : kCases)
        QTest::newRow(c.name) << QString::fromLatin1(c.name);
}

void TablePlotTest::plottedPoints() {
    QFETCH(QString, name);
    const TPlotCase& c = CaseNamed(name);
    TPlotUnderTest t(c);
    // Drawn in the order the grid shows: by click here, not by x.
    QTest::mouseClick(Find<QRadioButton>(*t.table, "ordemItems2"), Qt::LeftButton, {},
                      QPoint(6, 10));
    const QImage image = t.Image();
    const std::vector<std::vector<QPointF>> expected = ExpectedPixels(c, image.size());
    for (std::size_t k = 0; k < c.curves.size(); ++k) {
        const QRgb colour = Rgb(c.curves[k].colour);
        for (const QPointF& p : expected[k])
            VerifyMarker(image, colour, p);
        // Neighbours in x are joined: the middle of their segment is drawn.
        std::vector<std::pair<double, QPointF>> byX;
        for (std::size_t i = 0; i < expected[k].size(); ++i)
            byX.push_back({c.curves[k].points[i].x, expected[k][i]});
        std::sort(byX.begin(), byX.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 1; i < byX.size(); ++i)
            QVERIFY2(
                ColourAround(image, colour, (byX[i - 1].second + byX[i].second) / 2),
                qPrintable(
                    QStringLiteral("no line between points %1 and %2 by x").arg(i - 1).arg(i)));
    }

    // The legend: a swatch per curve under the X labels, none for one curve.
    const TExpectedBox box(image.size(), static_cast<int>(c.curves.size()));
    const QRect belowBox(0, box.bottom + 1, image.width(), image.height() - box.bottom - 1);
    if (c.curves.size() == 1) {
        QCOMPARE(CountColour(image, Rgb(c.curves[0].colour), belowBox), 0);
        return;
    }
    const int columnWidth = (box.right - kLeft) / kLegendColumns;
    for (std::size_t k = 0; k < c.curves.size(); ++k) {
        const int x = kLeft + static_cast<int>(k % kLegendColumns) * columnWidth;
        const QRect entry(x, box.bottom + 1, columnWidth, image.height() - box.bottom - 1);
        QVERIFY2(CountColour(image, Rgb(c.curves[k].colour), entry) >= 10 * 10, c.curves[k].name);
    }
}

// On a log axis decades lie evenly spaced: the markers of 1, 10, ..., 10^4
// are one spacing apart, and the ticks of the decades and of 2..9 times
// them sit left of the box at their logarithms.
void TablePlotTest::logAxisSpacing() {
    const TPlotCase& c = kCases[0];
    TPlotUnderTest t(c);
    const QImage image = t.Image();
    const TExpectedBox box(image.size(), 1);
    std::vector<int> rows;
    for (int decade = 0; decade <= 4; ++decade) {
        const QPointF expected(box.xLo + decade / 4.0 * (box.xHi - box.xLo),
                               box.yLo + decade / 4.0 * (box.yHi - box.yLo));
        const QList<QPoint> found = MarkersNear(image, Rgb(kGreen), expected);
        QCOMPARE(found.size(), 1);
        rows.push_back(found[0].y());
    }
    const double spacing = (box.yLo - box.yHi) / 4;
    for (std::size_t i = 1; i < rows.size(); ++i)
        QVERIFY2(std::fabs(rows[i - 1] - rows[i] - spacing) <= 1,
                 qPrintable(QStringLiteral("decade %1 is %2 pixels above the one before, not %3")
                                .arg(i)
                                .arg(rows[i - 1] - rows[i])
                                .arg(spacing)));

    const QRgb black = 0xFF000000;
    for (int decade = 0; decade < 4; ++decade)
        for (int m = 1; m <= 9; ++m) {
            const double y = box.yLo + (decade + std::log10(m)) / 4.0 * (box.yHi - box.yLo);
            const int row = static_cast<int>(std::lround(y));
            // Major ticks are 5 pixels long, minor ones 3; both reach the box.
            bool tick = false;
            for (int dy = -1; dy <= 1; ++dy)
                tick = tick || (Is(image, kLeft - 2, row + dy, black) &&
                                Is(image, kLeft - 1, row + dy, black));
            QVERIFY2(tick, qPrintable(QStringLiteral("no tick at %1 x 10^%2").arg(m).arg(decade)));
            bool longTick = false;
            for (int dy = -1; dy <= 1; ++dy)
                longTick = longTick || Is(image, kLeft - 5, row + dy, black);
            QCOMPARE(longTick, m == 1);
        }
}

// The plot follows the table: every order draws the same picture, points of
// equal x included; a reload draws the new points.
void TablePlotTest::followsTable() {
    TPlotCase c{"equal x",
                Kind::Linear,
                Kind::Logarithmic,
                {{"", kGreen, {{0, 1}, {1, 50}, {1, 2}, {2, 30}, {2, 1.5}, {3, 8}}}}};
    TPlotUnderTest t(c);
    const QImage byX = t.Image();
    for (const int ordem : {1, 2, 0}) {
        QTest::mouseClick(
            Find<QRadioButton>(*t.table, ("ordemItems" + QByteArray::number(ordem)).constData()),
            Qt::LeftButton, {}, QPoint(6, 10));
        QCOMPARE(t.table->Ordem(), ordem);
        QCOMPARE(t.Image(), byX);
    }

    c.curves[0].points = {{0, 1}, {1, 100}, {2, 10}};
    TPointList other;
    for (const TXY& p : c.curves[0].points)
        other.AddXY(p.x, p.y);
    t.table->Load({{QString(), &other, nullptr, kRed}}, c.x, c.y);
    c.curves[0].colour = kRed;
    const QImage reloaded = t.Image();
    const std::vector<std::vector<QPointF>> expected = ExpectedPixels(c, reloaded.size());
    for (const QPointF& p : expected[0])
        VerifyMarker(reloaded, Rgb(kRed), p);
    QCOMPARE(CountColour(reloaded, Rgb(kGreen), reloaded.rect()), 0);
}

// Tables that cannot be drawn as they are still draw: nothing, one point,
// equal values (the point in the middle of that axis), values a log axis
// cannot hold (left out, and said so), values that are not finite.
void TablePlotTest::awkwardTables_data() {
    QTest::addColumn<int>("xLog");
    QTest::addColumn<int>("yLog");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QList<QPointF>>("drawnAt"); // fractions of the inset box, from low to high
    QTest::addColumn<QString>("note");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("empty") << 0 << 0 << QList<QPointF>{} << QList<QPointF>{}
                           << QStringLiteral("Nenhum ponto a desenhar.");
    QTest::newRow("one point") << 0 << 1 << QList<QPointF>{{3, 7}} << QList<QPointF>{{0.5, 0.5}}
                               << QString();
    QTest::newRow("equal y") << 0 << 0 << QList<QPointF>{{0, 2}, {1, 2}, {2, 2}}
                             << QList<QPointF>{{0, 0.5}, {0.5, 0.5}, {1, 0.5}} << QString();
    QTest::newRow("equal x on a log axis") << 1 << 0 << QList<QPointF>{{5, 0}, {5, 1}}
                                           << QList<QPointF>{{0.5, 0}, {0.5, 1}} << QString();
    QTest::newRow("y not positive on a log axis")
        << 0 << 1 << QList<QPointF>{{0, 1}, {1, 0}, {2, -3}, {3, 100}}
        << QList<QPointF>{{0, 0}, {1, 1}}
        << QStringLiteral("Fora do gráfico, com Y ≤ 0 num eixo Y logarítmico: 2");
    QTest::newRow("x not positive on a log axis")
        << 1 << 0 << QList<QPointF>{{-1, 1}, {1, 0}, {10, 1}} << QList<QPointF>{{0, 0}, {1, 1}}
        << QStringLiteral("Fora do gráfico, com X ≤ 0 num eixo X logarítmico: 1");
    QTest::newRow("not finite") << 0 << 0 << QList<QPointF>{{0, 0}, {nan, 1}, {1, HUGE_VAL}, {2, 2}}
                                << QList<QPointF>{{0, 0}, {1, 1}}
                                << QStringLiteral("Fora do gráfico, sem valor finito: 2");
}

void TablePlotTest::awkwardTables() {
    QFETCH(int, xLog);
    QFETCH(int, yLog);
    QFETCH(QList<QPointF>, points);
    QFETCH(QList<QPointF>, drawnAt);
    QFETCH(QString, note);
    TPlotCase c{"awkward",
                xLog ? Kind::Logarithmic : Kind::Linear,
                yLog ? Kind::Logarithmic : Kind::Linear,
                {{"", kGreen, {}}}};
    for (const QPointF& p : points)
        c.curves[0].points.push_back({p.x(), p.y()});
    TPlotUnderTest t(c);
    const QImage image = t.Image();
    const TExpectedBox box(image.size(), 1);
    for (const QPointF& at : drawnAt)
        VerifyMarker(
            image, Rgb(kGreen),
            {box.xLo + at.x() * (box.xHi - box.xLo), box.yLo + at.y() * (box.yHi - box.yLo)});
    if (drawnAt.isEmpty())
        QCOMPARE(CountColour(image, Rgb(kGreen), image.rect()), 0);
    QCOMPARE(t.Plot().Notes(), note.isEmpty() ? QStringList() : QStringList{note});
    // A note is written in the box, in dark red.
    int reddish = 0;
    for (int y = kTop; y < kTop + 20; ++y)
        for (int x = kLeft; x < box.right; ++x) {
            const QColor p = image.pixelColor(x, y);
            reddish += p.red() > 100 && p.green() < 80 && p.blue() < 80 ? 1 : 0;
        }
    QCOMPARE(reddish > 0, !note.isEmpty());
}

// "Salvar gráfico" writes what the screen shows: a PNG of the plot's size,
// the same pixels; an SVG that is well-formed XML holding the curve's line in
// its colour. The file types are offered and the last one is kept.
void TablePlotTest::savePicture_data() {
    QTest::addColumn<bool>("svg");
    QTest::newRow("PNG") << false;
    QTest::newRow("SVG") << true;
}

void TablePlotTest::savePicture() {
    QFETCH(bool, svg);
    QTemporaryDir dir;
    const TPlotCase& c = kCases[0];
    TPlotUnderTest t(c);
    const QString path = dir.filePath(svg ? QStringLiteral("grafico") : QStringLiteral("g.png"));
    t.dialogs.SaveAnswers.push_back(path);
    t.dialogs.SaveTypeAnswers.push_back(svg ? SvgFileType() : PngFileType());
    QTest::mouseClick(Find<QPushButton>(*t.table, "btnSalvaGrafico"), Qt::LeftButton);
    QVERIFY2(t.dialogs.Errors().isEmpty(), qPrintable(t.dialogs.Errors().join(u'\n')));
    QVERIFY(t.dialogs.Unexpected.isEmpty());
    QCOMPARE(t.dialogs.OfferedFileTypes, (QStringList{QStringLiteral("Imagem PNG (*.png)"),
                                                      QStringLiteral("Imagem SVG (*.svg)")}));

    if (!svg) {
        QImage saved(path);
        QVERIFY(!saved.isNull());
        saved = saved.convertToFormat(QImage::Format_RGB32);
        const QImage shown = t.Image();
        QCOMPARE(saved.size(), t.Plot().size());
        VerifyMarker(saved, Rgb(kGreen), ExpectedPixels(c, saved.size())[0][0]);
        QCOMPARE(saved, shown);
        return;
    }
    // A bare name gets the type's extension.
    const QString file = path + QStringLiteral(".svg");
    QFile svgFile(file);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svgFile);
    bool root = false;
    int curveLines = 0;
    // A line's stroke is its own or the nearest group's around it.
    QStringList strokes{QString()};
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            strokes.removeLast();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString own = xml.attributes().value(QStringLiteral("stroke")).toString();
        strokes << (own.isEmpty() ? strokes.last() : own);
        if (xml.name() == u"svg")
            root = true;
        const bool line = xml.name() == u"polyline" || xml.name() == u"path";
        if (line && strokes.last().compare(u"#008000", Qt::CaseInsensitive) == 0)
            ++curveLines;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(root);
    QVERIFY(curveLines >= 1);
}

// A name typed with its extension is written as it says, whichever type
// the dialog had chosen; a bare name takes the type's.
void TablePlotTest::nameTellsThePicturesKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("svgType");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow(".svg under PNG") << "g.svg" << false << "g.svg" << QByteArray("<?xml");
    QTest::newRow(".png under SVG") << "g.png" << true << "g.png" << QByteArray("\x89PNG");
    QTest::newRow(".SVG under PNG") << "g.SVG" << false << "g.SVG" << QByteArray("<?xml");
    QTest::newRow("bare under PNG") << "g" << false << "g.png" << QByteArray("\x89PNG");
}

void TablePlotTest::nameTellsThePicturesKind() {
    QFETCH(QString, name);
    QFETCH(bool, svgType);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    TPlotUnderTest t(kCases[0]);
    t.dialogs.SaveAnswers.push_back(dir.filePath(name));
    t.dialogs.SaveTypeAnswers.push_back(svgType ? SvgFileType() : PngFileType());
    QTest::mouseClick(Find<QPushButton>(*t.table, "btnSalvaGrafico"), Qt::LeftButton);
    QVERIFY2(t.dialogs.Errors().isEmpty(), qPrintable(t.dialogs.Errors().join(u'\n')));
    QFile file(dir.filePath(written));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QVERIFY(file.readAll().startsWith(start));
}

// A folder that takes no new file (read-only; immutable for root, whom
// permissions do not stop): the error names the file, and no file is left.
void TablePlotTest::saveIntoClosedFolder() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("fechada"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/grafico.png");
    // Opened again on the way out, whatever the test did, so that it can go.
    struct TReopen {
        QString folder;
        bool immutable;
        ~TReopen() {
            if (immutable)
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    } reopen{folder, geteuid() == 0};
    if (reopen.immutable) {
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) != 0)
            QSKIP("no immutable flag here: root makes files in any folder");
    } else {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }

    TPlotUnderTest t(kCases[0]);
    t.dialogs.SaveAnswers.push_back(path);
    QTest::mouseClick(Find<QPushButton>(*t.table, "btnSalvaGrafico"), Qt::LeftButton);
    const QStringList errors = t.dialogs.Errors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(QDir::toNativeSeparators(path)), qPrintable(errors[0]));
    QVERIFY2(errors[0].startsWith(QStringLiteral("Não foi possível gravar")),
             qPrintable(errors[0]));
    QVERIFY(
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(t.table->isVisible());
}

MIRELDA_GUI_TEST_MAIN(TablePlotTest)
#include "table_plot_test.moc"
