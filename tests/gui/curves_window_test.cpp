// Several curves from the window: three crossing curves digitized by clicks, by a colour scan
// and by a scan with line centres; the curve list on the point pages and Ctrl+1..9; "Nova
// curva", "Renomear curva", "Excluir curva"; the table, its clipboard text and CSV files; undo
// across curves; the work file of three curves.
#include "calibrated_chart.h"
#include "gui_test_support.h"

#include "app/bar_widget.h"
#include "calib/number_text.h"
#include "literal_algorithms.h"
#include "table/point_plot.h"
#include "table/tabela.h"
#include "work/curve_naming.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <optional>

namespace {

// Three curves in colours no preset mixes up, drawn without smoothing so that
// every pixel is white, black (the frame) or exactly one curve's colour.
const QColor kBlue(30, 60, 200);
const QColor kRed(200, 30, 30);
const QColor kGreen(30, 150, 60);

const char* const kPages[] = {"tabsheetManualPts", "tabsheetAutomaticPts"};

TColor ColourOf(const QColor& colour) {
    return RgbToTColor(colour.rgb());
}

// A rising blue line, a falling red one and a green wave across both, 2 to 3
// pixels wide, placed by fractions of the picture's size.
QImage ThreeCurves(QSize size) {
    QImage chart = BlankChart(size.width(), size.height());
    QPainter p(&chart);
    p.setRenderHint(QPainter::Antialiasing, false);
    const auto at = [&](double fx, double fy) {
        return QPointF(fx * size.width(), fy * size.height());
    };
    p.setPen(QPen(kBlue, 3));
    p.drawPolyline(QPolygonF{at(0.25, 0.75), at(0.45, 0.5), at(0.7, 0.2)});
    p.setPen(QPen(kRed, 3));
    p.drawPolyline(QPolygonF{at(0.25, 0.2), at(0.5, 0.45), at(0.7, 0.75)});
    QPolygonF wave;
    for (double fx = 0.22; fx <= 0.73; fx += 0.005)
        wave << at(fx, 0.48 + 0.12 * std::sin((fx - 0.22) * 18));
    p.setPen(QPen(kGreen, 2));
    p.drawPolyline(wave);
    return chart;
}

// The scan rectangle: every curve, none of the frame.
QRect CurvesRect(QSize area) {
    return QRect(QPoint(qRound(area.width() * 0.15), qRound(area.height() * 0.1)),
                 QPoint(qRound(area.width() * 0.8), qRound(area.height() * 0.85)));
}

bool LayerHas(TWindowUnderTest& t, QPoint p, const QColor& colour) {
    const TLayer& layer = *Layer(t.w(), "i_grafico");
    return layer.Bitmap().rect().contains(p) && LayerPixel(layer, p.x(), p.y()) == ColourOf(colour);
}

// Whether a pixel of colour lies within radius of p.
bool NearColour(TWindowUnderTest& t, QPoint p, const QColor& colour, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (LayerHas(t, p + QPoint(dx, dy), colour))
                return true;
    return false;
}

// Points in the middle of the blue line's run in a few columns away from the
// crossings, as the picture area shows it.
QList<QPoint> BlueClicks(TWindowUnderTest& t) {
    const QSize area = AreaSize(t);
    QList<QPoint> clicks;
    for (double fx : {0.3, 0.38, 0.58, 0.66}) {
        const int x = qRound(fx * area.width());
        QList<int> rows;
        for (int y = 0; y < area.height(); ++y)
            if (LayerHas(t, {x, y}, kBlue))
                rows << y;
        if (!rows.isEmpty())
            clicks << QPoint(x, rows[rows.size() / 2]);
    }
    return clicks;
}

QComboBox* CurveList(TWindowUnderTest& t, const char* page) {
    return Find<QComboBox>(*Find<QWidget>(t.w(), page), "combobox_curva");
}

// Both lists show the document's curves by name, in their colours, the
// active one chosen.
bool ListsShowCurves(TWindowUnderTest& t) {
    for (const char* page : kPages) {
        const QComboBox* list = CurveList(t, page);
        if (list->count() != static_cast<int>(t.doc().Curves().size()) ||
            list->currentIndex() != t.doc().ActiveCurve())
            return false;
        for (int i = 0; i < list->count(); ++i) {
            const TCurve& curve = t.doc().Curves()[static_cast<std::size_t>(i)];
            const QImage swatch = list->itemIcon(i).pixmap(12, 12).toImage();
            if (list->itemText(i) != QString::fromStdString(curve.Name) ||
                RgbToTColor(swatch.pixel(6, 6)) != curve.Colour)
                return false;
        }
    }
    return true;
}

// The point pages show the active curve's own settings.
bool PagesShowActiveCurve(TWindowUnderTest& t) {
    const TWorkDocument& doc = t.doc();
    const auto* bar = Find<TBarWidget>(t.w(), "imgColorRange");
    return Find<QComboBox>(t.w(), "colorbox_pontos")->currentData().value<TColor>() ==
               doc.ClrPts() &&
           RgbToTColor(bar->Bitmap().pixel(0, 12)) == doc.ColorRange().ColorA() &&
           RgbToTColor(bar->Bitmap().pixel(bar->Width() - 1, 12)) == doc.ColorRange().ColorB() &&
           Find<QLineEdit>(t.w(), "edPtsClrDX")->text().toStdString() == doc.SpacingX() &&
           Find<QLineEdit>(t.w(), "edPtsClrDY")->text().toStdString() == doc.SpacingY() &&
           Find<QCheckBox>(t.w(), "chkCentroLinha")->isChecked() == doc.ScanOptions().LineCentres &&
           Find<QCheckBox>(t.w(), "chkMarcadores")->isChecked() == doc.ScanOptions().Markers;
}

void Trigger(TWindowUnderTest& t, const char* action) {
    Find<QAction>(t.w(), action)->trigger();
}

// "Nova curva" with its key, the name typed (kKeepOffered: OK on the name
// offered; empty: Cancel).
void NewCurve(TWindowUnderTest& t, const QString& typed) {
    t.dialogs.InputAnswers.push_back(typed);
    QTest::keyClick(&t.w(), Qt::Key_N, Qt::ControlModifier);
}

void ChooseByKey(TWindowUnderTest& t, int number) {
    QTest::keyClick(&t.w(), static_cast<Qt::Key>(Qt::Key_0 + number), Qt::ControlModifier);
}

// Both limits of the colour range set to colour with "A" and "B", then a
// rectangle over the curves scanned.
void ScanColour(TWindowUnderTest& t, const QColor& colour) {
    ChoosePage(t, 2);
    for (const char* button : {"btnColorA", "btnColorB"}) {
        t.dialogs.ColorAnswers.push_back(ColourOf(colour));
        ReleaseOn(Find<QPushButton>(t.w(), button));
    }
    ReleaseOn(Find<QPushButton>(t.w(), "btnAddPtsColor"));
    const QRect r = CurvesRect(AreaSize(t));
    t.Drag(r.topLeft(), r.bottomRight());
}

// The work of the tests: the chart of the given size opened and calibrated;
// the first curve renamed "Azul" and picked by clicks on the blue line; a
// curve "Vermelho" found by a colour scan of red; a curve under the name
// suggested ("Curva 3") found by a scan of green with line centres.
void DigitizeThreeCurves(TWindowUnderTest& t, QSize pictureSize) {
    CalibrateChart(t, ThreeCurves(pictureSize));
    QCOMPARE(t.doc().ClickCond(), ckcPontos);
    t.dialogs.InputAnswers.push_back("Azul");
    Trigger(t, "action_renomear_curva");
    for (QPoint p : BlueClicks(t))
        t.Click(p);

    NewCurve(t, "Vermelho");
    QCOMPARE(t.doc().ActiveCurve(), 1);
    const QRect r = CurvesRect(AreaSize(t));
    TPointList expected;
    literal::FindPtsByColor(TColorRange(ColourOf(kRed), ColourOf(kRed), nullptr),
                            Layer(t.w(), "i_grafico")->View(),
                            TRect{r.left(), r.top(), r.right(), r.bottom()}, expected, 2, 2);
    ScanColour(t, kRed);
    QCOMPARE(PointsOf(t.doc().PtsPixel()), PointsOf(expected));

    // Cancel adds nothing; OK on the name offered takes it.
    NewCurve(t, QString());
    QCOMPARE(t.doc().Curves().size(), std::size_t{2});
    QVERIFY(t.dialogs.Texts(TScriptedDialogs::Kind::Input)
                .last()
                .endsWith(QStringLiteral("[Curva 3]")));
    NewCurve(t, TScriptedDialogs::kKeepOffered);
    QCOMPARE(t.doc().ActiveCurve(), 2);
    ChoosePage(t, 2);
    ReleaseOn(Find<QCheckBox>(t.w(), "chkCentroLinha"));
    ScanColour(t, kGreen);
    QCOMPARE(t.doc().ClickCond(), ckcPontos);
}

// What the table shows of the document's values, curve after curve in the
// order the points were picked: the clipboard text in the table's decimal
// separator, and both CSV files.
struct TExpectedTable {
    QString Clipboard;
    QByteArray Csv;
    QByteArray CsvDecimalComma;
};

TExpectedTable ExpectedTable(const TWorkDocument& doc) {
    QStringList clipboard{"curva\tX\tY"};
    QByteArray csv = "curva,x,y\n";
    QByteArray csvComma = "curva;x;y\n";
    for (std::size_t i = 0; i < doc.Curves().size(); ++i) {
        const std::string& name = doc.Curves()[i].Name;
        for (const TPointClass& p : doc.CurveValues()[i]) {
            const auto row = [&](const std::string& between, const std::string& decimals) {
                return name + between + FormatGeneral(p.X, decimals) + between +
                       FormatGeneral(p.Y, decimals);
            };
            clipboard << QString::fromStdString(row("\t", doc.DecimalSeparator()));
            csv += row(",", ".") + '\n';
            csvComma += row(";", ",") + '\n';
        }
    }
    return {clipboard.join('\r'), csv, csvComma};
}

} // namespace

class CurvesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void threeCurves_data();
    void threeCurves();
    void tableOfThreeCurves();
    void workFileOfThreeCurves();
    void undoSwitchesCurve();
    void deleteAsksFirst();
    void deleteQuestionKeepsTheName();
    void refusedNames_data();
    void refusedNames();
    void onlyCurveStays();
    void curvesStayWhileDragging();
    void listTakesFreeRoomOnly();
    void noPictureNoCurveSteps();
};

// Each curve holds only the points of its own line, whichever way they were
// picked, on a picture of the area's size and on one stretched to it; the
// lists and Ctrl+1..9 choose the active curve, and the pages show its
// settings.
void CurvesWindowTest::threeCurves_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("area size") << 1.0;
    QTest::newRow("stretched") << 1.37;
}

void CurvesWindowTest::threeCurves() {
    QFETCH(double, scale);
    TWindowUnderTest t;
    const QSize area = AreaSize(t);
    DigitizeThreeCurves(t,
                        QSize(qRound(area.width() * scale), qRound(area.height() * 0.83 * scale)));

    const std::vector<TCurve>& curves = t.doc().Curves();
    QCOMPARE(curves.size(), std::size_t{3});
    QCOMPARE(curves[0].Name, std::string("Azul"));
    QCOMPARE(curves[1].Name, std::string("Vermelho"));
    QCOMPARE(curves[2].Name, std::string("Curva 3"));
    QCOMPARE(PointsOf(curves[0].Points), BlueClicks(t));
    QCOMPARE(curves[0].Points.Count(), 4);
    QVERIFY(curves[1].Points.Count() > 40);
    QVERIFY(curves[2].Points.Count() > 40);
    for (QPoint p : PointsOf(curves[0].Points))
        QVERIFY(LayerHas(t, p, kBlue));
    for (QPoint p : PointsOf(curves[1].Points))
        QVERIFY(LayerHas(t, p, kRed));
    // Centred between the pixels of the green line.
    for (const TPointClass& p : curves[2].Points)
        QVERIFY2(NearColour(t, QPoint(p.TPoint().X, p.TPoint().Y), kGreen, 1),
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.X).arg(p.Y)));
    QVERIFY(curves[2].ScanOptions.LineCentres);
    QVERIFY(!curves[0].ScanOptions.LineCentres && !curves[1].ScanOptions.LineCentres);
    QCOMPARE(curves[1].ColorRange.ColorA(), ColourOf(kRed));
    QCOMPARE(curves[2].ColorRange.ColorA(), ColourOf(kGreen));
    // Three colours of their own, the palette's after the first curve's.
    QCOMPARE(curves[1].Colour, kCurvePalette[0]);
    QCOMPARE(curves[2].Colour, kCurvePalette[1]);
    QVERIFY(ListsShowCurves(t));
    QVERIFY(PagesShowActiveCurve(t));

    const std::vector<TCurve> digitized = curves;
    // The keys: Ctrl+2, Ctrl+1, Ctrl+3; Ctrl+9 with no ninth curve changes nothing.
    for (int number : {2, 1, 3, 9}) {
        ChooseByKey(t, number);
        QCOMPARE(t.doc().ActiveCurve(), number == 9 ? 2 : number - 1);
        QVERIFY(ListsShowCurves(t));
        QVERIFY(PagesShowActiveCurve(t));
    }
    // The lists, with the keys a user chooses in them: up from the colour
    // page's, down from the manual page's.
    ChoosePage(t, 2);
    QComboBox* list = CurveList(t, "tabsheetAutomaticPts");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(t.doc().ActiveCurve(), 1);
    QVERIFY(ListsShowCurves(t));
    QVERIFY(PagesShowActiveCurve(t));
    QVERIFY(!Find<QCheckBox>(t.w(), "chkCentroLinha")->isChecked());
    ChoosePage(t, 1);
    list = CurveList(t, "tabsheetManualPts");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(t.doc().ActiveCurve(), 2);
    QVERIFY(ListsShowCurves(t));
    QVERIFY(PagesShowActiveCurve(t));
    QVERIFY(Find<QCheckBox>(t.w(), "chkCentroLinha")->isChecked());
    // The palette's colour, which has no name in the list of colours, is shown too.
    QCOMPARE(Find<QComboBox>(t.w(), "colorbox_pontos")->currentText(), QString("Cor da curva"));

    // A click goes to the active curve only.
    ChooseByKey(t, 1);
    const QPoint extra = BlueClicks(t).first() + QPoint(0, 1);
    t.Click(extra);
    QCOMPARE(t.doc().Curves()[0].Points.Count(), 5);
    QCOMPARE(t.doc().Curves()[1].Points, digitized[1].Points);
    QCOMPARE(t.doc().Curves()[2].Points, digitized[2].Points);
    QVERIFY(t.dialogs.Errors().isEmpty());
    QVERIFY(t.dialogs.Unexpected.isEmpty());
}

// The table of three curves shows the curve column; its clipboard text and
// both CSV files hold the document's values, curve after curve.
void CurvesWindowTest::tableOfThreeCurves() {
    TWindowUnderTest t;
    DigitizeThreeCurves(t, AreaSize(t));
    ChooseByKey(t, 2);
    const QString csvPath = FixturePath("tres_curvas.csv");
    const QString csvCommaPath = FixturePath("tres_curvas_virgula.csv");
    t.dialogs.SaveAnswers = {csvPath, csvCommaPath};
    t.dialogs.SaveTypeAnswers = {"CSV (*.csv)",
                                 QString::fromUtf8("CSV com vírgula decimal (*.csv)")};

    QString header;
    QString copied;
    int rows = 0;
    std::vector<std::pair<std::string, TColor>> plotted;
    QTimer::singleShot(0, [&] {
        Tf_tabela* table = Find<Tf_tabela>(t.w(), "f_tabela");
        auto* byClick = Find<QRadioButton>(*table, "ordemItems2");
        QTest::mouseClick(byClick, Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, byClick->height() / 2));
        header = table->GridCell(0, 0);
        rows = table->GridRowCount();
        for (const TPlotSeries& series : Find<TPointPlot>(*table, "imgGrafico")->Series())
            plotted.push_back({series.Name.toStdString(), series.Colour});
        QTest::mouseClick(Find<QPushButton>(*table, "btnCopia"), Qt::LeftButton);
        copied = QGuiApplication::clipboard()->text();
        QTest::mouseClick(Find<QPushButton>(*table, "btnSalvaTxt"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(*table, "btnSalvaTxt"), Qt::LeftButton);
        QTest::keyClick(table, Qt::Key_Escape);
    });
    QTest::mouseClick(Find<QPushButton>(t.w(), "b_gerar_tabela"), Qt::LeftButton);

    const TExpectedTable expected = ExpectedTable(t.doc());
    int points = 0;
    for (const TCurve& curve : t.doc().Curves())
        points += curve.Points.Count();
    QCOMPARE(rows, points + 1);
    QCOMPARE(header, QString("curva"));
    // The plot beside the table draws each curve in its markers' colour.
    std::vector<std::pair<std::string, TColor>> curveColours;
    for (const TCurve& curve : t.doc().Curves())
        curveColours.push_back({curve.Name, curve.Colour});
    QVERIFY(plotted == curveColours);
    QCOMPARE(copied, expected.Clipboard);
    QCOMPARE(ReadAll(csvPath), expected.Csv);
    QCOMPARE(ReadAll(csvCommaPath), expected.CsvDecimalComma);
    QVERIFY(t.dialogs.Errors().isEmpty());
    QVERIFY(t.dialogs.Unexpected.isEmpty());
}

// A work of three curves saved and opened again in a new window is the same
// work, shown with its active curve, and saved again gives the same bytes.
void CurvesWindowTest::workFileOfThreeCurves() {
    TWindowUnderTest t;
    DigitizeThreeCurves(t, AreaSize(t));
    ChooseByKey(t, 2);
    const QString path = FixturePath("tres_curvas.mirelda");
    t.dialogs.SaveWorkAnswers.push_back(path);
    Trigger(t, "action_salvar_como");
    const QByteArray saved = ReadAll(path);

    TWindowUnderTest opened;
    opened.OpenPicture(path);
    QVERIFY(opened.dialogs.Errors().isEmpty());
    QVERIFY(SameSavedParts(opened.doc().Work(), t.doc().Work()));
    QCOMPARE(opened.doc().Curves(), t.doc().Curves());
    QCOMPARE(opened.doc().ActiveCurve(), 1);
    QVERIFY(ListsShowCurves(opened));
    QVERIFY(PagesShowActiveCurve(opened));

    const QString again = FixturePath("tres_curvas_de_novo.mirelda");
    opened.dialogs.SaveWorkAnswers.push_back(again);
    Trigger(opened, "action_salvar_como");
    QCOMPARE(ReadAll(again), saved);
    QVERIFY(t.dialogs.Errors().isEmpty());
    QVERIFY(opened.dialogs.Errors().isEmpty());
}

// Undo and redo act on the curve of their step and make it the active one:
// the lists and the pages follow.
void CurvesWindowTest::undoSwitchesCurve() {
    TWindowUnderTest t;
    DigitizeThreeCurves(t, AreaSize(t));
    const std::vector<TCurve> digitized = t.doc().Curves();
    ChooseByKey(t, 1);

    QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier); // the green scan
    QCOMPARE(t.doc().ActiveCurve(), 2);
    QCOMPARE(t.doc().PtsPixel().Count(), 0);
    QVERIFY(ListsShowCurves(t));
    QVERIFY(PagesShowActiveCurve(t));
    QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier); // the red scan
    QCOMPARE(t.doc().ActiveCurve(), 1);
    QCOMPARE(t.doc().PtsPixel().Count(), 0);
    QVERIFY(ListsShowCurves(t));
    QTest::keyClick(&t.w(), Qt::Key_Z, Qt::ControlModifier); // the last blue click
    QCOMPARE(t.doc().ActiveCurve(), 0);
    QCOMPARE(t.doc().PtsPixel().Count(), digitized[0].Points.Count() - 1);
    QVERIFY(ListsShowCurves(t));

    ChooseByKey(t, 3);
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(&t.w(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(t.doc().ActiveCurve(), 2);
    QCOMPARE(t.doc().Curves(), digitized);
    QVERIFY(ListsShowCurves(t));
    QVERIFY(PagesShowActiveCurve(t));
    QVERIFY(t.dialogs.Errors().isEmpty());
}

// The question names the curve as it is called, a "%2" in its name too, and
// counts its points apart from it.
void CurvesWindowTest::deleteQuestionKeepsTheName() {
    TWindowUnderTest t;
    DigitizeThreeCurves(t, AreaSize(t));
    t.doc().RenameCurve(1, "Fase %2 a 50%");
    ChooseByKey(t, 2);
    t.dialogs.ClearLog();
    t.dialogs.YesNoAnswers.push_back(false);
    Trigger(t, "action_excluir_curva");
    QCOMPARE(t.dialogs.Texts(TScriptedDialogs::Kind::YesNo),
             QStringList{QStringLiteral("Excluir a curva \"Fase %2 a 50%\" e seus ") +
                         QString::number(t.doc().Curves()[1].Points.Count()) +
                         QStringLiteral(" pontos?")});
}

// "Excluir curva" asks first for a curve with points: "Não" keeps it, "Sim"
// deletes it and the curve before becomes the active one; a curve with no
// points goes with no question.
void CurvesWindowTest::deleteAsksFirst() {
    TWindowUnderTest t;
    DigitizeThreeCurves(t, AreaSize(t));
    ChooseByKey(t, 2);
    const std::vector<TCurve> digitized = t.doc().Curves();
    const QString question = QStringLiteral("Excluir a curva \"Vermelho\" e seus %1 pontos?")
                                 .arg(digitized[1].Points.Count());

    t.dialogs.ClearLog();
    t.dialogs.YesNoAnswers.push_back(false);
    Trigger(t, "action_excluir_curva");
    QCOMPARE(t.dialogs.Texts(TScriptedDialogs::Kind::YesNo), QStringList{question});
    QCOMPARE(t.doc().Curves(), digitized);
    QCOMPARE(t.doc().ActiveCurve(), 1);

    t.dialogs.YesNoAnswers.push_back(true);
    Trigger(t, "action_excluir_curva");
    QCOMPARE(t.doc().Curves().size(), std::size_t{2});
    QCOMPARE(t.doc().Curves()[0], digitized[0]);
    QCOMPARE(t.doc().Curves()[1], digitized[2]);
    QCOMPARE(t.doc().ActiveCurve(), 0);
    QVERIFY(ListsShowCurves(t));
    QVERIFY(PagesShowActiveCurve(t));

    t.dialogs.ClearLog();
    NewCurve(t, "Vazia");
    Trigger(t, "action_excluir_curva");
    QCOMPARE(t.doc().Curves().size(), std::size_t{2});
    QVERIFY(t.dialogs.Texts(TScriptedDialogs::Kind::YesNo).isEmpty());
    QVERIFY(ListsShowCurves(t));
    QVERIFY(t.dialogs.Errors().isEmpty());
    QVERIFY(t.dialogs.Unexpected.isEmpty());
}

// A name the document refuses shows its reason in the error box and changes
// nothing, neither the work nor what the window shows.
void CurvesWindowTest::refusedNames_data() {
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString empty = QString::fromUtf8("O nome da curva não pode ficar vazio.");
    const QString taken = QString::fromUtf8("Já existe uma curva chamada \"Vermelho\".");
    const QString tooLong = QString::fromUtf8("O nome da curva passa de 100 caracteres.");
    const QString longName = QString(101, QChar(u'é'));
    for (const char* action : {"action_nova_curva", "action_renomear_curva"}) {
        const QByteArray a(action);
        QTest::newRow(a + " blanks") << a << QString("   ") << empty;
        QTest::newRow(a + " taken") << a << QString("Vermelho") << taken;
        QTest::newRow(a + " too long") << a << longName << tooLong;
    }
}

void CurvesWindowTest::refusedNames() {
    QFETCH(QByteArray, action);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    TWindowUnderTest t;
    CalibrateWithTwoPoints(t);
    NewCurve(t, "Vermelho");
    ChooseByKey(t, 1);
    const TWindowSeen before(t.w());
    const TWork work = t.doc().Work();

    t.dialogs.InputAnswers.push_back(typed);
    Trigger(t, action.constData());
    QCOMPARE(t.dialogs.Errors(), QStringList{message});
    QVERIFY(TWindowSeen(t.w()) == before);
    QVERIFY(t.doc().Work() == work);
    QVERIFY(ListsShowCurves(t));
    QVERIFY(t.dialogs.Unexpected.isEmpty());
}

// The only curve cannot be deleted: the document's reason, no question
// before it, and the work as it was.
void CurvesWindowTest::onlyCurveStays() {
    TWindowUnderTest t;
    CalibrateWithTwoPoints(t);
    const TWindowSeen before(t.w());
    t.dialogs.ClearLog();
    Trigger(t, "action_excluir_curva");
    QCOMPARE(t.dialogs.Errors(),
             QStringList{QString::fromUtf8("A única curva do trabalho não pode ser excluída.")});
    QVERIFY(t.dialogs.Texts(TScriptedDialogs::Kind::YesNo).isEmpty());
    QVERIFY(TWindowSeen(t.w()) == before);
    QVERIFY(ListsShowCurves(t));
}

// While a rectangle is dragged the curves stay as they are: its release
// belongs to the curve it began on.
void CurvesWindowTest::curvesStayWhileDragging() {
    TWindowUnderTest t;
    CalibrateWithTwoPoints(t);
    NewCurve(t, "Vermelho");
    ChooseByKey(t, 1);
    ReleaseOn(Find<QRadioButton>(t.w(), "rb_apagar"));
    QCOMPARE(t.doc().ClickCond(), ckcApagar);

    TLayer* paint = Layer(t.w(), "i_paint");
    QTest::mousePress(paint, Qt::LeftButton, Qt::NoModifier, {250, 240});
    QTest::mouseMove(paint, {310, 320});
    ChooseByKey(t, 2);
    NewCurve(t, "Verde");
    Trigger(t, "action_excluir_curva");
    QCOMPARE(t.doc().ActiveCurve(), 0);
    QVERIFY(ListsShowCurves(t));
    QTest::mouseRelease(paint, Qt::LeftButton, Qt::NoModifier, {310, 320});

    QCOMPARE(t.doc().Curves().size(), std::size_t{2});
    QCOMPARE(t.doc().ActiveCurve(), 0);
    QCOMPARE(t.doc().Curves()[0].Points.Count(), 0);
    QCOMPARE(t.dialogs.InputAnswers.size(), std::size_t{1}); // never asked
    QVERIFY(ListsShowCurves(t));
    QVERIFY(t.dialogs.Errors().isEmpty());
}

// The lists sit at the foot of both point pages, in room no control used:
// every other control of the side panel, and the picture area, stand where
// and as large as they stand without them.
void CurvesWindowTest::listTakesFreeRoomOnly() {
    TWindowUnderTest t;
    CalibrateWithTwoPoints(t);
    auto* panel = Find<QWidget>(t.w(), "Panel1");
    const QList<QWidget*> lists = panel->findChildren<QWidget*>("curve_chooser");
    QCOMPARE(lists.size(), 2);
    const auto isList = [&](const QWidget* w) {
        for (const QWidget* list : lists)
            if (w == list || list->isAncestorOf(w))
                return true;
        return false;
    };
    // Where each control of a page stands, in the window, with the page in front.
    const auto places = [&](int page) {
        ChoosePage(t, page);
        QApplication::processEvents();
        QList<QRect> rects;
        for (QWidget* w : panel->findChildren<QWidget*>())
            if (w->window() == &t.w() && !isList(w))
                rects << QRect(w->mapTo(&t.w(), QPoint(0, 0)), w->size());
        return rects;
    };

    for (int page : {1, 2}) {
        const QList<QRect> with = places(page);
        QWidget* shown = nullptr;
        for (QWidget* list : lists)
            if (list->isVisible())
                shown = list;
        QVERIFY(shown);
        QVERIFY(shown->isEnabled());
        // Inside its page, below the page's own boxes.
        QWidget* pageWidget = shown->parentWidget();
        QVERIFY(pageWidget->rect().contains(QRect(shown->pos(), shown->size())));
        for (QWidget* box : pageWidget->findChildren<QGroupBox*>())
            QVERIFY(box->geometry().bottom() < shown->geometry().top());

        for (QWidget* list : lists)
            list->hide();
        const QList<QRect> without = places(page);
        for (QWidget* list : lists)
            list->show();
        QCOMPARE(with, without);
    }
    QCOMPARE(Layer(t.w(), "i_grafico")->Bitmap().size(), AreaSize(t));
}

// With no picture the curve actions are grey in the menu, and their keys do
// nothing.
void CurvesWindowTest::noPictureNoCurveSteps() {
    TWindowUnderTest t;
    auto* menu = Find<QMenu>(t.w(), "menu_mais");
    emit menu->aboutToShow();
    for (const char* action :
         {"action_nova_curva", "action_renomear_curva", "action_excluir_curva"})
        QVERIFY(!Find<QAction>(t.w(), action)->isEnabled());
    emit menu->aboutToHide();
    NewCurve(t, "Vermelho");
    QCOMPARE(t.doc().Curves().size(), std::size_t{1});
    t.dialogs.InputAnswers.clear();
    ChooseByKey(t, 1);
    QVERIFY(ListsShowCurves(t));

    CalibrateWithTwoPoints(t);
    emit menu->aboutToShow();
    for (const char* action :
         {"action_nova_curva", "action_renomear_curva", "action_excluir_curva"})
        QVERIFY(Find<QAction>(t.w(), action)->isEnabled());
    emit menu->aboutToHide();
    QVERIFY(t.dialogs.Errors().isEmpty());
    QVERIFY(t.dialogs.Unexpected.isEmpty());
}

MIRELDA_GUI_TEST_MAIN(CurvesWindowTest)
#include "curves_window_test.moc"
