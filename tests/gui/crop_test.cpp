// "Recortar" and "Figura inteira": a region of the original at full resolution, and back.
#include "gui_test_support.h"

#include "picture/pdf_loader.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace {

const QString kChooseRegion = QStringLiteral("Selecione a região da figura a usar");

QSize AreaSize(TWindowUnderTest& t) {
    return Layer(t.w(), "i_grafico")->Bitmap().size();
}

// Every pixel its own colour, so that any pixel taken from elsewhere, or
// a stretch of a stretch, shows.
QImage FinePicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x & 0xFF, y & 0xFF, (x >> 8) | ((y >> 8) << 4));
    }
    return image;
}

// A fresh window with a picture 4 times the area's size either way opened.
struct TFineWindow {
    TWindowUnderTest t;
    QImage original;

    TFineWindow() {
        original = FinePicture(AreaSize(t) * 4);
        t.OpenPicture(SaveFixture(original, QStringLiteral("fine.png")));
    }
    QImage Shown() { return Layer(t.w(), "i_grafico")->Bitmap(); }
    void Trigger(const char* action) { Find<QAction>(t.w(), action)->trigger(); }
    void Crop(QPoint a, QPoint b) {
        Trigger("action_recortar");
        t.Drag(a, b);
    }
};

// What the area shows of the original's pixels r: stretched once, by nearest
// pixel.
QImage Expected(const QImage& original, QRect r, QSize area) {
    return original.copy(r).scaled(area, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The original's pixels of a region: edges at the nearest pixel border.
QRect PixelsOf(const TRegion& region, QSize size) {
    const int left = int(std::nearbyint(region.Left * size.width()));
    const int top = int(std::nearbyint(region.Top * size.height()));
    return QRect(left, top, int(std::nearbyint(region.Right * size.width())) - left,
                 int(std::nearbyint(region.Bottom * size.height())) - top);
}

bool Near(const TRegion& a, const TRegion& b) {
    constexpr double kTolerance = 1e-12;
    return std::abs(a.Left - b.Left) < kTolerance && std::abs(a.Top - b.Top) < kTolerance &&
           std::abs(a.Right - b.Right) < kTolerance && std::abs(a.Bottom - b.Bottom) < kTolerance;
}

// The calibration clicks of the default chart, then one point picked.
void CalibrateAndPick(TWindowUnderTest& t) {
    Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
    t.dialogs.YesNoAnswers.push_back(true);
    t.dialogs.InputAnswers.push_back(QStringLiteral("10"));
    t.dialogs.InputAnswers.push_back(QStringLiteral("50"));
    for (QPoint p : {QPoint(100, 400), QPoint(500, 400), QPoint(300, 400), QPoint(100, 200)})
        t.Click(p);
    t.Click({260, 310});
}

void ActivateForShortcuts(TWindowUnderTest& t) {
    t.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.w()));
}

} // namespace

class TCropTest : public QObject {
    Q_OBJECT
private slots:
    void cropTakesTheOriginalsPixels();
    void cropOfAPdfPageIsRenderedAnew();
    void pointsAreDiscardedOnlyOnYes_data();
    void pointsAreDiscardedOnlyOnYes();
    void cancelledCropChangesNothing_data();
    void cancelledCropChangesNothing();
    void shortcutsReachTheActions();
    void nothingToCropBeforeAPicture();
    void discardQuestionsReadWhole_data();
    void discardQuestionsReadWhole();
};

// The area shows the original's own pixels of the region, stretched once,
// for a crop, a crop inside it, and the whole picture again; the document
// keeps the whole original and the region in fractions.
void TCropTest::cropTakesTheOriginalsPixels() {
    TFineWindow f;
    TWindowUnderTest& t = f.t;
    const QSize area = AreaSize(t);
    const QSize full = area * 4;
    const QImage stretchedBefore = f.Shown();

    const QPoint a(area.width() / 5, area.height() / 6);
    const QPoint b(area.width() * 3 / 5, area.height() * 2 / 3);
    f.Trigger("action_recortar");
    QCOMPARE(PanelText(t.w(), 1), kChooseRegion);
    t.Drag(a, b);
    const QRect first(a * 4, b * 4 - QPoint(1, 1));
    QCOMPARE(f.Shown(), Expected(f.original, first, area));
    // The test has the power to tell: the stretched picture stretched again
    // differs.
    QVERIFY(f.Shown() != stretchedBefore.copy(QRect(a, b - QPoint(1, 1)))
                             .scaled(area, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const TRegion r1{double(a.x()) / area.width(), double(a.y()) / area.height(),
                     double(b.x()) / area.width(), double(b.y()) / area.height()};
    QVERIFY(Near(t.doc().Source().Region, r1));
    QCOMPARE(t.doc().Source().Kind, TPictureSource::TKind::File);
    QCOMPARE(QSize(t.doc().Original().View.Width, t.doc().Original().View.Height), full);
    QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
    QVERIFY(PanelText(t.w(), 1) != kChooseRegion);

    // A crop inside the crop is a part of the part, taken from the original.
    const QPoint c(area.width() / 4, area.height() / 4);
    const QPoint d(area.width() * 3 / 4, area.height() / 2);
    f.Crop(d, c); // dragged from the other corner
    const double w1 = r1.Right - r1.Left;
    const double h1 = r1.Bottom - r1.Top;
    const TRegion r2{r1.Left + w1 * c.x() / area.width(), r1.Top + h1 * c.y() / area.height(),
                     r1.Left + w1 * d.x() / area.width(), r1.Top + h1 * d.y() / area.height()};
    QVERIFY(Near(t.doc().Source().Region, r2));
    QCOMPARE(f.Shown(), Expected(f.original, PixelsOf(r2, full), area));

    f.Trigger("action_figura_inteira");
    QVERIFY(t.doc().Source().Region.IsWhole());
    QCOMPARE(f.Shown(), stretchedBefore);
    QVERIFY2(t.dialogs.Unexpected.isEmpty(), qPrintable(t.dialogs.Unexpected.join('\n')));
    QVERIFY(t.dialogs.Errors().isEmpty());
}

// A region of a PDF page is rendered from the page at the area's size.
void TCropTest::cropOfAPdfPageIsRenderedAnew() {
    const QString path = FixturePath(QStringLiteral("crop.pdf"));
    {
        QPdfWriter pdf(path);
        pdf.setResolution(72);
        QPainter p(&pdf);
        for (int i = 0; i < 40; ++i)
            p.drawLine(0, i * 20, 500, 800 - i * 20);
    }
    TWindowUnderTest t;
    t.OpenPicture(path);
    QVERIFY2(t.dialogs.Errors().isEmpty(), qPrintable(t.dialogs.Errors().join('\n')));
    const QSize area = AreaSize(t);
    const QPoint a(area.width() / 4, area.height() / 4);
    const QPoint b(area.width() / 2, area.height() / 2);
    Find<QAction>(t.w(), "action_recortar")->trigger();
    t.Drag(a, b);
    QVERIFY2(t.dialogs.Errors().isEmpty(), qPrintable(t.dialogs.Errors().join('\n')));
    const TRegion region = t.doc().Source().Region;
    QVERIFY(Near(region, {double(a.x()) / area.width(), double(a.y()) / area.height(),
                          double(b.x()) / area.width(), double(b.y()) / area.height()}));
    QCOMPARE(t.doc().Source().Kind, TPictureSource::TKind::PdfPage);
    QCOMPARE(Layer(t.w(), "i_grafico")->Bitmap(), LoadPdfPage(path, 1, area, region).Picture);
}

// With points picked, a crop or the whole picture asks first; "Não" keeps
// the picture, the region, the points and the condition.
void TCropTest::pointsAreDiscardedOnlyOnYes_data() {
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Recortar, Sim") << false << true;
    QTest::newRow("Recortar, Não") << false << false;
    QTest::newRow("Figura inteira, Sim") << true << true;
    QTest::newRow("Figura inteira, Não") << true << false;
}

void TCropTest::pointsAreDiscardedOnlyOnYes() {
    QFETCH(bool, whole);
    QFETCH(bool, yes);
    TFineWindow f;
    TWindowUnderTest& t = f.t;
    if (whole)
        f.Crop({40, 30}, {400, 300});
    CalibrateAndPick(t);
    QCOMPARE(t.doc().PtsPixel().Count(), 1);
    const TRegion before = t.doc().Source().Region;
    const QImage shown = f.Shown();

    t.dialogs.ClearLog();
    t.dialogs.YesNoAnswers.push_back(yes);
    if (whole)
        f.Trigger("action_figura_inteira");
    else
        f.Crop({50, 60}, {300, 250});
    const QStringList asked = t.dialogs.Texts(TScriptedDialogs::Kind::YesNo);
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].contains(QStringLiteral("pontos marcados serão descartados")));
    QCOMPARE(t.doc().PtsPixel().Count(), yes ? 0 : 1);
    QCOMPARE(t.doc().ClickCond(), yes ? ckcEixoX1 : ckcPontos);
    QCOMPARE(Near(t.doc().Source().Region, before), !yes);
    QCOMPARE(f.Shown() == shown, !yes);
    QVERIFY(t.dialogs.Unexpected.isEmpty());
}

// Esc, a click, or a rectangle under 2 pixels either way ends the crop mode
// with nothing changed: picture, region, condition, frame gone, instruction
// back; Esc ends only the crop even with a half-drawn axis, which it would
// otherwise drop; the next press is a step of the document again.
void TCropTest::cancelledCropChangesNothing_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("halfAxis");
    QTest::newRow("Esc before the drag") << "esc" << false;
    QTest::newRow("Esc while dragging") << "drag esc" << false;
    QTest::newRow("Esc with a half-drawn axis") << "drag esc" << true;
    QTest::newRow("click") << "click" << false;
    QTest::newRow("1 pixel wide") << "narrow" << false;
    QTest::newRow("1 pixel high") << "low" << false;
    QTest::newRow("beyond the area, 1 pixel inside") << "outside" << false;
}

void TCropTest::cancelledCropChangesNothing() {
    QFETCH(QString, gesture);
    QFETCH(bool, halfAxis);
    TFineWindow f;
    TWindowUnderTest& t = f.t;
    ActivateForShortcuts(t);
    if (halfAxis)
        t.Click({100, 400});
    const TClickCondition cond = t.doc().ClickCond();
    const QString instruction = PanelText(t.w(), 1);
    const QImage shown = f.Shown();
    const QImage back = Layer(t.w(), "i_back")->Bitmap();
    TLayer* paint = Layer(t.w(), "i_paint");
    const int right = AreaSize(t).width();

    f.Trigger("action_recortar");
    if (gesture == "esc") {
        QTest::keyClick(&t.w(), Qt::Key_Escape);
    } else if (gesture == "drag esc") {
        QTest::mousePress(paint, Qt::LeftButton, Qt::NoModifier, {50, 50});
        QTest::mouseMove(paint, {200, 150});
        QVERIFY(Layer(t.w(), "i_back")->Bitmap() != back); // the frame is shown
        QTest::keyClick(&t.w(), Qt::Key_Escape);
        QTest::mouseRelease(paint, Qt::LeftButton, Qt::NoModifier, {200, 150});
    } else if (gesture == "click") {
        t.Click({120, 80});
    } else if (gesture == "narrow") {
        t.Drag({120, 80}, {121, 300});
    } else if (gesture == "low") {
        t.Drag({120, 80}, {400, 81});
    } else if (gesture == "outside") {
        t.Drag({right - 1, 80}, {right + 50, 300});
    }
    QCOMPARE(t.doc().ClickCond(), cond);
    QVERIFY(t.doc().Source().Region.IsWhole());
    QCOMPARE(f.Shown(), shown);
    QCOMPARE(Layer(t.w(), "i_back")->Bitmap(), back);
    QCOMPARE(PanelText(t.w(), 1), instruction);
    if (halfAxis) {
        QTest::keyClick(&t.w(), Qt::Key_Escape); // now it drops the axis
        QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
    } else {
        t.Click({100, 400});
        QCOMPARE(t.doc().ClickCond(), ckcEixoX2);
    }
    QVERIFY(t.dialogs.Unexpected.isEmpty());
}

// Ctrl+Shift+R and Ctrl+Shift+F work with the menu closed.
void TCropTest::shortcutsReachTheActions() {
    TFineWindow f;
    TWindowUnderTest& t = f.t;
    ActivateForShortcuts(t);
    QTest::keyClick(&t.w(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(PanelText(t.w(), 1), kChooseRegion);
    t.Drag({10, 10}, {100, 100});
    QVERIFY(!t.doc().Source().Region.IsWhole());
    QTest::keyClick(&t.w(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(t.doc().Source().Region.IsWhole());
}

// Before a picture is open the actions are grey in the menu, and their
// shortcuts only say what to do first; "Figura inteira" is grey while the
// whole picture is shown.
void TCropTest::nothingToCropBeforeAPicture() {
    TWindowUnderTest t;
    auto* menu = Find<QMenu>(t.w(), "menu_mais");
    auto* crop = Find<QAction>(t.w(), "action_recortar");
    auto* whole = Find<QAction>(t.w(), "action_figura_inteira");
    emit menu->aboutToShow();
    QVERIFY(!crop->isEnabled());
    QVERIFY(!whole->isEnabled());
    emit menu->aboutToHide();
    const QString instruction = PanelText(t.w(), 1);
    crop->trigger();
    whole->trigger();
    QCOMPARE(t.dialogs.Informations().size(), 2);
    QVERIFY(t.dialogs.Informations()[0].contains(QStringLiteral("Abra primeiro")));
    QCOMPARE(PanelText(t.w(), 1), instruction);

    t.OpenPicture(SaveFixture(BlankChart(80, 60), QStringLiteral("small.png")));
    emit menu->aboutToShow();
    QVERIFY(crop->isEnabled());
    QVERIFY(!whole->isEnabled());
}

// Each question is one text with what it discards, as the user has always
// read it: the Portuguese stays word for word.
void TCropTest::discardQuestionsReadWhole_data() {
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("question");
    QTest::newRow("Recortar") << false
                              << QStringLiteral(
                                     "Usar só a região selecionada da figura? A definição "
                                     "dos eixos recomeça e os pontos marcados serão "
                                     "descartados.");
    QTest::newRow("Figura inteira")
        << true
        << QStringLiteral("Voltar à figura inteira? A definição dos eixos recomeça e os pontos "
                          "marcados serão descartados.");
}

void TCropTest::discardQuestionsReadWhole() {
    QFETCH(bool, whole);
    QFETCH(QString, question);
    TFineWindow f;
    TWindowUnderTest& t = f.t;
    if (whole)
        f.Crop({40, 30}, {400, 300});
    CalibrateAndPick(t);
    t.dialogs.ClearLog();
    t.dialogs.YesNoAnswers.push_back(false);
    if (whole)
        f.Trigger("action_figura_inteira");
    else
        f.Crop({50, 60}, {300, 250});
    QCOMPARE(t.dialogs.Texts(TScriptedDialogs::Kind::YesNo), QStringList{question});
}

MIRELDA_GUI_TEST_MAIN(TCropTest)
#include "crop_test.moc"
