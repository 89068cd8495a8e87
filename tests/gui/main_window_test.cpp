// The main window at start-up, opening pictures and the appearance options.
#include "gui_test_support.h"

#include "app/about_box.h"
#include "app/layer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

namespace {

const QString kFirstPrompt = "Abra a imagem que contém o gráfico a ser discretizado";
const QString kOriginPrompt = "Identifique o ponto da origem (interseção X e Y)";
const QString kFollowMessage = "Siga as instruções descritas no inferior da tela.";

// A 100 x 50 picture with four coloured quadrants, to check the stretch.
QImage Quadrants() {
    QImage image(100, 50, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 50, 25, QColor(255, 0, 0));
    p.fillRect(50, 0, 50, 25, QColor(0, 255, 0));
    p.fillRect(0, 25, 50, 25, QColor(0, 0, 255));
    p.fillRect(50, 25, 50, 25, QColor(255, 255, 0));
    return image;
}

// A point in the work without a click's step: the work restored with it.
void AddPoint(TWorkDocument& doc, double x, double y) {
    TWork work = doc.Work();
    work.Curves[0].Points.AddXY(x, y);
    doc.Restore(work, doc.Picture(), doc.Original());
}

int CountNonEmpty(const TLayer& layer) {
    int count = 0;
    const QImage& bitmap = layer.Bitmap();
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            count += LayerPixel(layer, x, y) != kEmptyColor;
    return count;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The window is 95 % x 90 % of the screen, centred, fixed, titled "Mirelda 2.2".
    void startUpWindow() {
        TWindowUnderTest t;
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QCOMPARE(t.w().windowTitle(), QString("Mirelda 2.2"));
        QCOMPARE(t.w().width(), qRound(screen.width() * 0.95));
        QCOMPARE(t.w().minimumSize(), t.w().maximumSize());
        QCOMPARE(t.w().x(), (screen.width() - t.w().width()) / 2);
        QCOMPARE(t.doc().ClickCond(), ckcNone);
        QCOMPARE(PanelText(t.w(), 0), QString());
        QCOMPARE(PanelText(t.w(), 1), kFirstPrompt);
        QCOMPARE(PanelText(t.w(), 2), QString());
        QVERIFY(Find<QPushButton>(t.w(), "b_abrir")->isEnabled());
        QVERIFY(!Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled());
        QVERIFY(!Find<QPushButton>(t.w(), "b_redefinir_eixos")->isEnabled());
        QVERIFY(Find<QWidget>(t.w(), "tabsheetAxis")->isEnabled());
        QVERIFY(!Find<QWidget>(t.w(), "tabsheetManualPts")->isEnabled());
        QVERIFY(!Find<QWidget>(t.w(), "tabsheetAutomaticPts")->isEnabled());
        QCOMPARE(Find<QTabWidget>(t.w(), "PageControl1")->currentIndex(), 0);
        QVERIFY(Find<QCheckBox>(t.w(), "checkbox_mensagens")->isChecked());
        QVERIFY(Find<QRadioButton>(t.w(), "rb_inserir")->isChecked());
        QCOMPARE(Find<QComboBox>(t.w(), "combobox_esp_eixos")->currentText(), QString("2"));
        QCOMPARE(Find<QComboBox>(t.w(), "combobox_esc_x")->currentText(), QString("Linear"));
        QCOMPARE(Find<QComboBox>(t.w(), "combobox_cy0")->currentText(), QString("Sim"));
        QCOMPARE(Find<QComboBox>(t.w(), "cbColorRange")->currentText(), QString("Azul"));
        QCOMPARE(Find<QLineEdit>(t.w(), "edPtsClrDX")->text(), QString("2"));
        QCOMPARE(t.doc().ClrAxes(), TColor(0x000000FF));
        QCOMPARE(t.doc().ClrPts(), TColor(0x00008000));
        QCOMPARE(int(t.doc().WidthAxes()), 2);
        QCOMPARE(int(t.doc().SizePts()), 2);
        QVERIFY(t.dialogs.Log.empty());
    }

    // Before any picture: white area, a black one-pixel cross 1 pixel inside the edges.
    void placeholderCross() {
        TWindowUnderTest t;
        const TLayer& back = *Layer(t.w(), "i_back");
        const int W = back.Bitmap().width();
        const int H = back.Bitmap().height();
        QVERIFY(W > 100 && H > 100);
        QCOMPARE(Layer(t.w(), "i_grafico")->Bitmap().size(), back.Bitmap().size());
        QCOMPARE(Layer(t.w(), "i_paint")->Bitmap().size(), back.Bitmap().size());
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_grafico"), W / 2, 3), TColor(0x00FFFFFF));
        QCOMPARE(LayerPixel(back, 1, 1), TColor(0));
        QCOMPARE(LayerPixel(back, 0, 0), kEmptyColor);
        QCOMPARE(LayerPixel(back, 1, H - 2), TColor(0));
        // The picture area is wider than high, so each column between the
        // corners holds one pixel of each diagonal; the edges hold none.
        auto blackInColumn = [&](int x) {
            int count = 0;
            for (int y = 0; y < H; ++y)
                count += LayerPixel(back, x, y) == 0;
            return count;
        };
        QCOMPARE(blackInColumn(10), 2);
        QCOMPARE(blackInColumn(W - 3), 2);
        QCOMPARE(blackInColumn(0), 0);
        QCOMPARE(blackInColumn(W - 1), 0);
        QCOMPARE(CountNonEmpty(*Layer(t.w(), "i_paint")), 0);
    }

    // Clicks on the picture do nothing before a picture is opened.
    void clicksBeforePictureDoNothing() {
        TWindowUnderTest t;
        t.Click({50, 50});
        t.Click({60, 60}, Qt::RightButton);
        QCOMPARE(t.doc().ClickCond(), ckcNone);
        QCOMPARE(t.doc().PtsPixel().Count(), 0);
        QVERIFY(t.dialogs.Log.empty());
    }

    // Opening a picture stretches it over the whole area and starts the axes.
    void openPicture() {
        TWindowUnderTest t;
        Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
        const QString path = SaveFixture(Quadrants(), "quadrants.png");
        t.OpenPicture(path);

        const TLayer& picture = *Layer(t.w(), "i_grafico");
        const int W = picture.Bitmap().width();
        const int H = picture.Bitmap().height();
        QCOMPARE(LayerPixel(picture, 0, 0), TColor(0x000000FF));
        QCOMPARE(LayerPixel(picture, W - 1, 0), TColor(0x0000FF00));
        QCOMPARE(LayerPixel(picture, 0, H - 1), TColor(0x00FF0000));
        QCOMPARE(LayerPixel(picture, W - 1, H - 1), TColor(0x0000FFFF));
        QCOMPARE(CountNonEmpty(*Layer(t.w(), "i_back")), 0); // the cross is gone

        QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
        QCOMPARE(PanelText(t.w(), 1), kOriginPrompt);
        QCOMPARE(PanelText(t.w(), 2), path);
        QVERIFY(Find<QPushButton>(t.w(), "b_redefinir_eixos")->isEnabled());
        QVERIFY(!Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled());
        // The first picture's message ignores "Mensagens".
        QCOMPARE(t.dialogs.Informations(), QStringList{kFollowMessage});
    }

    // A second picture empties the points and does not repeat the first message.
    void secondPicture() {
        TWindowUnderTest t;
        t.OpenPicture(SaveFixture(Quadrants(), "first.png"));
        AddPoint(t.doc(), 3, 4);
        Find<QLabel>(t.w(), "StatusPanel0")->setText("old read-out");
        t.dialogs.ClearLog();
        const QString second = SaveFixture(BlankChart(40, 30), "second.bmp");
        t.OpenPicture(second);
        QCOMPARE(t.doc().PtsPixel().Count(), 0);
        QCOMPARE(PanelText(t.w(), 0), QString());
        QCOMPARE(PanelText(t.w(), 2), second);
        QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
        QVERIFY(t.dialogs.Informations().isEmpty());
    }

    // Cancelling the open dialog changes nothing, not even the middle layer.
    void cancelOpen() {
        TWindowUnderTest t;
        const QImage before = Layer(t.w(), "i_back")->Bitmap();
        t.OpenPicture(QString());
        QCOMPARE(Layer(t.w(), "i_back")->Bitmap(), before);
        QCOMPARE(t.doc().ClickCond(), ckcNone);
        QCOMPARE(PanelText(t.w(), 1), kFirstPrompt);
        QVERIFY(!Find<QPushButton>(t.w(), "b_redefinir_eixos")->isEnabled());
    }

    // A file that does not decode: the error box; only the middle layer was cleared.
    void corruptPicture() {
        TWindowUnderTest t;
        t.OpenPicture(SaveFixture(Quadrants(), "good.png"));
        AddPoint(t.doc(), 5, 5);
        const QImage picture = Layer(t.w(), "i_grafico")->Bitmap();
        const QString status = PanelText(t.w(), 2);

        QFile file(FixturePath("corrupt.png"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG\r\n\x1a\nthis is not really a picture");
        file.close();
        t.dialogs.ClearLog();
        t.OpenPicture(file.fileName());

        QCOMPARE(t.dialogs.Errors().size(), 1);
        QVERIFY(t.dialogs.Errors().first().endsWith('.'));
        QCOMPARE(Layer(t.w(), "i_grafico")->Bitmap(), picture);
        QCOMPARE(t.doc().PtsPixel().Count(), 1);
        QCOMPARE(PanelText(t.w(), 2), status);
        QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
    }

    // The axis colour can change before a picture; the cross on the middle layer stays.
    void axisColourBeforePicture() {
        TWindowUnderTest t;
        QComboBox* box = Find<QComboBox>(t.w(), "colorbox_eixos");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(t.doc().ClrAxes(), box->currentData().value<TColor>());
        QVERIFY(t.doc().ClrAxes() != TColor(0x000000FF));
        QCOMPARE(LayerPixel(*Layer(t.w(), "i_back"), 1, 1), TColor(0));
        QCOMPARE(CountNonEmpty(*Layer(t.w(), "i_paint")), 0);
    }

    void widthAndSizeTexts_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("error");
        QTest::newRow("axis width 4") << "combobox_esp_eixos"
                                      << "4" << 4 << "";
        QTest::newRow("marker size 4") << "combobox_tam_pontos"
                                       << "4" << 4 << "";
        QTest::newRow("letters") << "combobox_esp_eixos"
                                 << "ab" << 2 << "'a' is not a valid integer value.";
        QTest::newRow("marker letters") << "combobox_tam_pontos"
                                        << "x" << 2 << "'x' is not a valid integer value.";
    }

    // A typed width or size takes effect at once; a text that is not an
    // integer is refused with the conversion error and the old value stays.
    void widthAndSizeTexts() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, width);
        QFETCH(QString, error);
        TWindowUnderTest t;
        t.doc().DefState(ckcPontos); // the marker size lives on the points page
        auto* combo = t.w().findChild<QComboBox*>(box);
        QVERIFY(combo);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), typed);
        const bool axes = box == "combobox_esp_eixos";
        QCOMPARE(int(axes ? t.doc().WidthAxes() : t.doc().WidthPts()), width);
        if (!axes)
            QCOMPARE(int(t.doc().SizePts()), width);
        if (error.isEmpty())
            QVERIFY(t.dialogs.Errors().isEmpty());
        else
            QCOMPARE(t.dialogs.Errors().first(), error);
    }

    // Leaving the colour-scan page while a scan rectangle is awaited returns to picking.
    void leavingScanPageReturnsToPicking() {
        TWindowUnderTest t;
        t.OpenPicture(SaveFixture(Quadrants(), "page.png"));
        t.doc().DefState(ckcPtsClr);
        ShowPageQuietly(t.w(), 2);
        Find<QTabWidget>(t.w(), "PageControl1")
            ->setCurrentIndex(0); // as a click on the first tab does
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        QCOMPARE(Find<QTabWidget>(t.w(), "PageControl1")->currentIndex(), 1);
    }

    // The about box: version and date set when shown; OK hides it.
    void aboutBox() {
        TAboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.windowTitle(), QString("Sobre"));
        QCOMPARE(Find<QLabel>(about, "lblVersion")->text(), QString("Versão 2.2"));
        QCOMPARE(Find<QLabel>(about, "lblData")->text(), QString("Fevereiro / 2019"));
        QVERIFY(!about.isModal());
        auto* ok = about.findChild<QPushButton*>("OKButton");
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QTRY_VERIFY(!about.isVisible());
    }
};

MIRELDA_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
