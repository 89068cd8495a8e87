// The work file in the window: saved, opened in a fresh window, and the same work there;
// damaged files, failed saves and the question before closing.
#include "gui_test_support.h"
#include "hostile_work_files.h"

#include "table/table_text.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

using TAnswer = TDialogs::TAnswer;

// Both are list positions handed to ChooseWithKeys, for different lists: kNao for combobox_cx0 and
// combobox_cy0, kLog for combobox_esc_x. That they are equal is chance; reordering one list
// changes just its own constant.
constexpr int kNao = 1;
constexpr int kLog = 1;

// A chart with lines and colours enough that a wrong picture, region or
// stretch shows in its pixels.
QImage Chart(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    // The axes meet at (100, 400), the point where the calibrations below put their first click.
    // Moving it means moving those clicks too.
    p.drawLine(100, 400, size.width() - 20, 400);
    p.drawLine(100, 400, 100, 20);
    // Each box takes its colour from its own x, so a picture shifted by one box does not match
    // itself: at x = 20 the colour is (140, 60, 200), at x = 57 it is (143, 171, 200), since 399 %
    // 256 = 143.
    for (int x = 20; x < size.width(); x += 37)
        p.fillRect(x, 450, 9, 13, QColor((x * 7) % 256, (x * 3) % 256, 200));
    p.setPen(QPen(QColor(0, 0, 200), 2));
    // The blue curve the colour scans look for. It lies wholly inside the region they drag and
    // touches neither axis.
    p.drawLine(120, 380, 480, 150);
    return image;
}

// The two pages share no shape, a green square on the first, axes and a red mark on the second, so
// opening the wrong page shows in the pixels.
QByteArray TwoPagePdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // ExactMatch keeps Qt from taking a standard page of nearly this size instead of 400 by 300
    // points.
    writer.setPageSize(
        QPageSize(QSizeF(400, 300), QPageSize::Point, "chart", QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    // At 72 dots an inch one painter unit is one point, so the coordinates below run over the 400
    // by 300 page. At the writer's much finer default the shapes would shrink into a corner.
    writer.setResolution(72);
    QPainter p(&writer);
    p.fillRect(QRectF(100, 100, 80, 80), QColor(0, 160, 0));
    writer.newPage();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(50, 250), QPointF(350, 250));
    p.drawLine(QPointF(50, 250), QPointF(50, 30));
    p.fillRect(QRectF(167, 187, 6, 6), QColor(255, 0, 0));
    // The end of the PDF is written when painting ends, so the bytes must not be returned before
    // this.
    p.end();
    return bytes;
}

// Sets the tick directly, without a click, so it needs neither focus nor a particular page. It is
// called before a picture is opened or pasted.
void MessagesOff(TWindowUnderTest& t) {
    Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
}

// Steps to the entry by arrow keys, as a user would: from entry 0 to entry 4 takes four presses of
// Down. The target must lie within eight steps; the guard stops the loop when a box does not move,
// for instance because it is disabled.
void ChooseWithKeys(TWindowUnderTest& t, const char* name, int index) {
    auto* box = Find<QComboBox>(t.w(), name);
    box->setFocus();
    for (int guard = 0; guard < 8 && box->currentIndex() != index; ++guard)
        QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    // A miss marks the test as failed but returns from this helper alone; the case that called it
    // runs on.
    QCOMPARE(box->currentIndex(), index);
}

// The chart is drawn at the pixel size of this window's own i_grafico bitmap, not at a fixed size,
// so it fills the picture area and the fixed click positions fall on its axes and curve.
void OpenChart(TWindowUnderTest& t) {
    MessagesOff(t);
    t.OpenPicture(SaveFixture(Chart(Layer(t.w(), "i_grafico")->Bitmap().size()),
                              QStringLiteral("work_chart.png")));
}

// Clicks at each point; the values and answers asked on the way are queued first.
void Clicks(TWindowUnderTest& t, std::initializer_list<QPoint> points,
            std::initializer_list<QString> values = {}, std::initializer_list<bool> answers = {}) {
    // New answers go behind those still waiting, so the order of the calls is the order in which
    // the dialogs use them. They must be there before the clicks, because a click can ask its
    // question at once.
    t.dialogs.InputAnswers.insert(t.dialogs.InputAnswers.end(), values);
    t.dialogs.YesNoAnswers.insert(t.dialogs.YesNoAnswers.end(), answers);
    for (QPoint p : points)
        t.Click(p);
}

// The default linear calibration, then two points.
void CalibrateAndPick(TWindowUnderTest& t, const QString& x = "10", const QString& y = "50") {
    // The second click asks the yes/no question, and true goes on without a click for the end of
    // the Y axis. The third click then takes x as its value and the fourth takes y.
    Clicks(t, {{100, 400}, {500, 400}, {300, 400}, {100, 200}}, {x, y}, {true});
    Clicks(t, {{260, 310}, {150, 350}});
}

// Needs a calibrated work, so its callers run CalibrateAndPick first. It leaves the window waiting
// for the drag that marks out the region to scan.
void ScanColour(TWindowUnderTest& t) {
    ShowPageQuietly(t.w(), 2);
    QTest::mouseClick(Find<QPushButton>(t.w(), "btnAddPtsColor"), Qt::LeftButton);
    QCOMPARE(t.doc().ClickCond(), ckcPtsClr);
}

// Make brings a new window to one stage of the work, with a picture open and no error shown. Name
// is the row's name in the test, and "comma locale" is also compared there to choose the locale,
// so that name cannot be changed here alone.
struct TWorkCase {
    const char* Name;
    std::function<void(TWindowUnderTest&)> Make;
};

// Built once and kept, so an index given out by the data function still means the same case when
// the test runs.
const std::vector<TWorkCase>& WorkCases() {
    static const std::vector<TWorkCase> cases{
        {"file, linear, points, own appearance",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             ChooseWithKeys(t, "colorbox_eixos", 4);
             CalibrateAndPick(t);
             // The point page is usable once picking.
             ChooseWithKeys(t, "colorbox_pontos", 6);
             ChooseWithKeys(t, "combobox_tam_pontos", 3);
             // Selecting the old text first makes the typed 7 replace it rather than join it.
             auto* spacing = Find<QLineEdit>(t.w(), "edPtsClrDY");
             spacing->selectAll();
             QTest::keyClicks(spacing, "7");
         }},
        {"file, log X",
         [](TWindowUnderTest& t) {
             ChooseWithKeys(t, "combobox_esc_x", kLog);
             OpenChart(t);
             // The logarithmic axis takes two X references, here 10 at x = 300 and 1000 at x =
             // 450: two decades over 150 pixels, or 75 pixels a decade. The fifth click is the Y
             // reference, with 50.
             Clicks(t, {{100, 400}, {500, 400}, {300, 400}, {450, 400}, {100, 200}},
                    {"10", "1000", "50"}, {true});
             Clicks(t, {{260, 310}, {350, 300}});
         }},
        {"file, oblique axes",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             // The answer false makes the third click, (90, 50), the end of a leaning Y axis. The
             // X axis rises 20 pixels over 400, so its reference at x = 300 lies halfway up, at y
             // = 390.
             Clicks(t, {{100, 400}, {500, 380}, {90, 50}, {300, 390}, {95, 200}}, {"10", "50"},
                    {false});
             Clicks(t, {{260, 310}});
         }},
        {"file, erase and colour scan",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             CalibrateAndPick(t);
             QTest::mouseClick(Find<QRadioButton>(t.w(), "rb_apagar"), Qt::LeftButton);
             // The box holds the first picked point, (260, 310), and leaves out the second, (150,
             // 350), so the saved work has one point erased and one kept.
             t.Drag({250, 300}, {270, 320});
             ScanColour(t);
             // The region holds the whole curve, from (120, 380) to (480, 150), and stays clear of
             // the black axes at x = 100 and y = 400.
             t.Drag({110, 140}, {490, 390});
         }},
        {"file, line centres, then markers of a size",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             CalibrateAndPick(t);
             ScanColour(t);
             QTest::mouseClick(Find<QCheckBox>(t.w(), "chkCentroLinha"), Qt::LeftButton);
             t.Drag({110, 140}, {490, 390});
             QTest::mouseClick(Find<QCheckBox>(t.w(), "chkMarcadores"), Qt::LeftButton);
             auto* size = Find<QSpinBox>(t.w(), "spinMarcadorMin");
             // The size is changed after the scan, with no new drag, so what is saved is a work
             // whose controls were altered once its points were there.
             size->setFocus();
             size->selectAll();
             QTest::keyClicks(size, "30");
         }},
        {"PDF page 2",
         [](TWindowUnderTest& t) {
             MessagesOff(t);
             QFile file(FixturePath("work_chart.pdf"));
             QVERIFY(file.open(QIODevice::WriteOnly));
             file.write(TwoPagePdf());
             // Closed before the window opens it, so that the whole PDF has left the buffer and is
             // on disk.
             file.close();
             // The page is asked for while the file opens, so the answer has to be waiting by
             // then.
             t.dialogs.PageAnswers.push_back(2);
             t.OpenPicture(file.fileName());
             CalibrateAndPick(t);
         }},
        {"pasted",
         [](TWindowUnderTest& t) {
             MessagesOff(t);
             // The clipboard takes ownership of this object in setMimeData; it must not be deleted
             // here.
             auto* data = new QMimeData;
             data->setImageData(Chart(QSize(900, 700)));
             QGuiApplication::clipboard()->setMimeData(data);
             Find<QAction>(t.w(), "action_colar")->trigger();
             CalibrateAndPick(t);
         }},
        {"cropped",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             Find<QAction>(t.w(), "action_recortar")->trigger();
             // The crop comes before the calibration and keeps the axes' meeting point and the
             // curve inside. The clicks that follow use the same window positions as in the other
             // cases, now on the cropped picture.
             t.Drag({60, 30}, {600, 480});
             CalibrateAndPick(t);
         }},
        {"comma locale",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             // These values are numbers only where the comma is the decimal sign. The test sets
             // such a locale before it makes the window.
             CalibrateAndPick(t, "2,5", "0,125");
         }},
        // Every click condition, the work stopped in it.
        {"ckcEixoX1", [](TWindowUnderTest& t) { OpenChart(t); }},
        {"ckcEixoX2",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             Clicks(t, {{100, 400}});
         }},
        {"ckcEixoY2",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             Clicks(t, {{100, 400}, {500, 400}}, {}, {false});
         }},
        {"ckcEscalaX",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             Clicks(t, {{100, 400}, {500, 400}}, {}, {true});
         }},
        {"ckcEscalaX2",
         [](TWindowUnderTest& t) {
             // Chosen before the first click, so a second X reference is wanted right after the
             // first: "10" is given and the work stops waiting for the other.
             ChooseWithKeys(t, "combobox_cy0", kNao);
             OpenChart(t);
             Clicks(t, {{100, 400}, {500, 400}, {300, 400}}, {"10"}, {true});
         }},
        {"ckcEscalaX22",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             Clicks(t, {{100, 400}, {500, 400}, {300, 400}}, {"10"}, {true});
             // The choice changes when one X reference is already given and the Y reference is
             // awaited. The Y click still takes its "50", and the second X reference, now owed, is
             // what the work then waits for.
             ChooseWithKeys(t, "combobox_cy0", kNao);
             Clicks(t, {{100, 200}}, {"50"});
         }},
        {"ckcEscalaY after one X reference",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             Clicks(t, {{100, 400}, {500, 400}, {300, 400}}, {"10"}, {true});
         }},
        {"ckcEscalaY after two X references",
         [](TWindowUnderTest& t) {
             ChooseWithKeys(t, "combobox_cy0", kNao);
             OpenChart(t);
             Clicks(t, {{100, 400}, {500, 400}, {300, 400}, {400, 400}}, {"10", "15"}, {true});
         }},
        {"ckcEscalaY2",
         [](TWindowUnderTest& t) {
             // combobox_cx0 does for the Y axis what combobox_cy0 does for X: with kNao one
             // reference is not enough, so the work stops between the two Y references.
             ChooseWithKeys(t, "combobox_cx0", kNao);
             OpenChart(t);
             Clicks(t, {{100, 400}, {500, 400}, {300, 400}, {100, 200}}, {"10", "50"}, {true});
         }},
        {"ckcApagar",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             CalibrateAndPick(t);
             QTest::mouseClick(Find<QRadioButton>(t.w(), "rb_apagar"), Qt::LeftButton);
         }},
        {"ckcPtsClr",
         [](TWindowUnderTest& t) {
             OpenChart(t);
             CalibrateAndPick(t);
             ScanColour(t);
         }},
    };
    return cases;
}

// The table "&Gerar Tabela" shows, as its text file's bytes; empty when the
// button cannot be used.
QByteArray TableBytes(TWindowUnderTest& t) {
    // A disabled button ignores the click, and the timer below would then fire after this function
    // had returned, writing to a variable that is gone.
    if (!Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled())
        return QByteArray();
    QByteArray bytes;
    // The click further down does not return until the table window closes, so the reading is
    // queued ahead of it. The timer fires in that window's event loop, takes the bytes and closes
    // it with Escape.
    QTimer::singleShot(0, [&] {
        auto* table = Find<QWidget>(t.w(), "f_tabela");
        bytes = FileBytes(*Find<QTableView>(*table, "grid_tabela")->model());
        QTest::keyClick(table, Qt::Key_Escape);
    });
    QTest::mouseClick(Find<QPushButton>(t.w(), "b_gerar_tabela"), Qt::LeftButton);
    return bytes;
}

// The path is queued first because the action asks for it at once. It may come without the suffix:
// the program adds ".mirelda", and droppedWorkFileKnownByContent counts on that.
void SaveAs(TWindowUnderTest& t, const QString& path) {
    t.dialogs.SaveWorkAnswers.push_back(path);
    Find<QAction>(t.w(), "action_salvar_como")->trigger();
}

// A file that cannot be read gives empty bytes, the same as an empty file. Tests that compare two
// contents therefore check first that one is not empty; otherwise two failed reads would pass as
// equal.
QByteArray FileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a user sees of the work, and what the work makes.
struct TSeen {
    QImage Picture, Overlay;
    QString Panels[3];
    TClickCondition Condition;
    int Page;
    bool PointPagesEnabled;
    // Empty when the table button is disabled, as it can be in the middle of a calibration, so two
    // works without a table also compare equal here.
    QByteArray Table;
    QStringList Controls; // what every control of the side panel shows

    // Taking this picture of the window acts on it: the pointer moves to (230, 270), and the table
    // is opened and closed if it can be. The move comes first so that the overlay and the read-out
    // are taken with the pointer at the same place in both windows.
    explicit TSeen(TWindowUnderTest& t) {
        // The read-out at one place says the calibration reads the same.
        t.Move({230, 270});
        Picture = Layer(t.w(), "i_grafico")->Bitmap();
        Overlay = Layer(t.w(), "i_paint")->Bitmap();
        for (int i = 0; i < 3; ++i)
            Panels[i] = PanelText(t.w(), i);
        Condition = t.doc().ClickCond();
        Page = Find<QTabWidget>(t.w(), "PageControl1")->currentIndex();
        PointPagesEnabled = Find<QWidget>(t.w(), "tabsheetManualPts")->isEnabled();
        Table = TableBytes(t);
        auto* panel = Find<QWidget>(t.w(), "Panel1");
        for (const QComboBox* box : panel->findChildren<QComboBox*>())
            Controls << QStringLiteral("%1 %2 %3")
                            .arg(box->objectName(), box->currentText())
                            .arg(box->isEnabled());
        // The search goes down through every level, so it also finds the line edit Qt keeps inside
        // a spin box, and the number shown there is compared too.
        for (const QLineEdit* edit : panel->findChildren<QLineEdit*>())
            Controls << edit->objectName() + u' ' + edit->text();
        // This base class takes in push buttons, radio buttons and check boxes alike. The enabled
        // state is recorded with the tick, so a control wrongly greyed after reopening is noticed.
        for (const QAbstractButton* button : panel->findChildren<QAbstractButton*>())
            Controls << QStringLiteral("%1 %2 %3")
                            .arg(button->objectName())
                            .arg(button->isChecked())
                            .arg(button->isEnabled());
        // In no order: showing a page raises its controls among their siblings.
        Controls.sort();
    }
};

} // namespace

// Each test makes its own windows and queues the dialogs' answers before the step that asks. Where
// a work is reopened, a second window does it, so what it shows comes from the file and not from
// state left in the first.
class TWorkFileWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt runs this after each test and each data row, failed ones included, so the Brazilian
    // locale of the "comma locale" row does not reach the rows after it.
    void cleanup() { QLocale::setDefault(userLocale_); }

    void workReopensTheSame_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(WorkCases().size()); ++i)
            QTest::newRow(WorkCases()[i].Name) << i;
    }

    // Saved, then opened in a fresh window: the same picture, overlay, panels,
    // condition, page and table, and saved again the very same file.
    void workReopensTheSame() {
        QFETCH(int, index);
        const TWorkCase& c = WorkCases()[index];
        // Set before either window exists, so the one that types the numbers and the one that
        // reopens them both run under the decimal comma.
        if (QByteArray(c.Name) == "comma locale")
            QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const QString path = FixturePath(QStringLiteral("case%1.mirelda").arg(index));
        QByteArray saved;
        TWindowUnderTest first;
        c.Make(first);
        QCOMPARE(first.dialogs.Errors(), QStringList());
        // A failed check inside Make returns from Make alone, so the test confirms for itself that
        // there is a work to save.
        QVERIFY(first.doc().PictureOpen());
        SaveAs(first, path);
        saved = FileContent(path);
        QVERIFY(!saved.isEmpty());
        QCOMPARE(PanelText(first.w(), 2), QDir::toNativeSeparators(path));
        // Taken after the save, as in the second window, because TSeen moves the pointer and opens
        // the table; both files are written before that can matter.
        const TSeen before(first);

        TWindowUnderTest fresh;
        fresh.OpenPicture(path);
        QCOMPARE(fresh.dialogs.Errors(), QStringList());
        QCOMPARE(fresh.dialogs.Informations(), QStringList()); // no "Siga as instruções"
        // Saved again at once: the very same file.
        const QString again = FixturePath(QStringLiteral("case%1-again.mirelda").arg(index));
        SaveAs(fresh, again);
        // Equal bytes mean the format may hold nothing that differs from one save to the next,
        // such as the time or the file's own name: the two files here have different names.
        QVERIFY(FileContent(again) == saved);
        const TSeen after(fresh);
        QVERIFY(after.Picture == before.Picture);
        QVERIFY(after.Overlay == before.Overlay);
        // Erasing shows no read-out: panel 0 keeps whatever it showed before.
        if (before.Condition != ckcApagar)
            QCOMPARE(after.Panels[0], before.Panels[0]);
        QCOMPARE(after.Panels[1], before.Panels[1]);
        // Compared with the new path, not the old one, because saving under another name made that
        // file the work's own.
        QCOMPARE(after.Panels[2], QDir::toNativeSeparators(again));
        QCOMPARE(after.Condition, before.Condition);
        QCOMPARE(after.Page, before.Page);
        QCOMPARE(after.PointPagesEnabled, before.PointPagesEnabled);
        QCOMPARE(after.Table, before.Table);
        QCOMPARE(after.Controls, before.Controls);
        QCOMPARE(fresh.doc().PtsPixel().Count(), first.doc().PtsPixel().Count());
        QCOMPARE(first.dialogs.Unexpected, QStringList());
        QCOMPARE(fresh.dialogs.Unexpected, QStringList());
    }

    // Recognised by what it holds: a work file named .png, dropped on the
    // window, opens as a work.
    void droppedWorkFileKnownByContent() {
        TWindowUnderTest first;
        OpenChart(first);
        CalibrateAndPick(first);
        const QString path = FixturePath("named-as-picture");
        SaveAs(first, path);
        // QFile::rename does not overwrite, so a .png of this name left in the folder from before
        // would make this fail.
        QVERIFY(QFile::rename(path + ".mirelda", path + ".png"));

        TWindowUnderTest fresh;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path + ".png")});
        QWidget* target = Layer(fresh.w(), "i_paint");
        // A drop is preceded by its drag-enter event, as in a real drag, and both carry the same
        // data. sendEvent delivers them at once, so the acceptance can be read straight
        // afterwards.
        QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        // Waits rather than compares at once, since the work may be opened after the drop event
        // has been handled. The two points are those of CalibrateAndPick.
        QTRY_COMPARE(fresh.doc().PtsPixel().Count(), 2);
        QCOMPARE(fresh.doc().ClickCond(), ckcPontos);
        QCOMPARE(PanelText(fresh.w(), 2), QDir::toNativeSeparators(path + ".png"));
        QCOMPARE(fresh.dialogs.Errors(), QStringList());
    }

    void refusedFileChangesNothing_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut in half") << "cut";
        QTest::newRow("another area size") << "area";
    }

    // A damaged work file, or one made on a picture area of another size,
    // is refused in the error box and changes nothing.
    void refusedFileChangesNothing() {
        QFETCH(QString, damage);
        TWindowUnderTest t;
        OpenChart(t);
        CalibrateAndPick(t);
        const QString path = FixturePath("refused.mirelda");
        SaveAs(t, path);
        QByteArray bytes = FileContent(path);
        if (damage == "cut") {
            bytes = bytes.left(bytes.size() / 2);
        } else {
            // The text is built from the width in use, for example "width":800 for a view 800
            // wide. The check before the replacement makes a change in the file's format fail
            // here, instead of leaving the file whole and the refusal untried.
            const QByteArray width =
                "\"width\":" + QByteArray::number(t.doc().Picture().View.Width);
            QVERIFY(bytes.contains(width));
            bytes.replace(width, "\"width\":77");
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        // A third point, picked after the save, makes the work on screen differ from the file,
        // which holds two. Had any points been loaded from the refused file, the count of 3 at the
        // end would not hold.
        Clicks(t, {{300, 300}});
        const TSeen before(t);
        t.OpenPicture(path);
        QCOMPARE(t.dialogs.Errors().size(), 1);
        const TSeen after(t);
        QVERIFY(after.Picture == before.Picture);
        QVERIFY(after.Overlay == before.Overlay);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(after.Panels[i], before.Panels[i]);
        QCOMPARE(after.Table, before.Table);
        QCOMPARE(t.doc().PtsPixel().Count(), 3);
    }

    // An index is passed instead of the entry itself, since an int needs no registration with Qt's
    // meta-type system.
    void hostileWorkFileChangesNothing_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(HostileWorks().size()); ++i)
            QTest::newRow(HostileWorks()[i].Name) << i;
    }

    // A work file the program could never have saved, opened over a work
    // with points: one box names the file and what is wrong in it (a damaged
    // stored picture is a question, answered "Não"), and nothing of the work
    // changes.
    void hostileWorkFileChangesNothing() {
        QFETCH(int, index);
        const THostileWork& hostile = HostileWorks()[index];
        TWindowUnderTest t;
        OpenChart(t);
        CalibrateAndPick(t);
        const QString good = FixturePath("good.mirelda");
        SaveAs(t, good);
        const QString path = FixturePath("hostile.mirelda");
        // The hostile file is made from the bytes of a work just saved by this same window, and
        // goes to a path of its own, so the good file stays as it was.
        hostile.Write(FileContent(good), path);
        Clicks(t, {{300, 300}});
        const TSeen before(t);
        t.dialogs.ClearLog();
        // Used where the file leads to the question about its stored picture; for the files
        // refused outright it stays in the queue unused.
        t.dialogs.YesNoAnswers.push_back(false);
        t.OpenPicture(path);
        // Each row writes to this same name. Removing the file before the checks means that a
        // failed check leaves nothing behind for the next row.
        QFile::remove(path);
        // Errors and questions are counted together, so a size of 1 also rules out an error box
        // followed by a question.
        const QStringList shown =
            t.dialogs.Errors() + t.dialogs.Texts(TScriptedDialogs::Kind::YesNo);
        QCOMPARE(shown.size(), 1);
        for (const QString& part : QStringList{"\"hostile.mirelda\""} + hostile.Says)
            QVERIFY2(shown[0].contains(part), qPrintable(shown[0]));
        const TSeen after(t);
        QVERIFY(after.Picture == before.Picture);
        QVERIFY(after.Overlay == before.Overlay);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(after.Panels[i], before.Panels[i]);
        QCOMPARE(after.Condition, before.Condition);
        QCOMPARE(after.Table, before.Table);
        QCOMPARE(after.Controls, before.Controls);
        QCOMPARE(t.doc().PtsPixel().Count(), 3);
        QCOMPARE(t.dialogs.Unexpected, QStringList());
    }

    // The question about a damaged stored picture is one text: what is wrong,
    // then whether to open the work anyway.
    void damagedStoredPictureAsksInOneText() {
        const auto& hostile = HostileWorks();
        const auto cut = std::find_if(hostile.begin(), hostile.end(), [](const THostileWork& h) {
            return QByteArray(h.Name) == "stored JPEG cut short";
        });
        // The entry is found by its name, so renaming it in the list ends the test here, before
        // the end iterator could be used.
        QVERIFY(cut != hostile.end());
        TWindowUnderTest t;
        OpenChart(t);
        CalibrateAndPick(t);
        const QString good = FixturePath("good.mirelda");
        SaveAs(t, good);
        const QString path = FixturePath("cut.mirelda");
        cut->Write(FileContent(good), path);
        t.dialogs.ClearLog();
        t.dialogs.YesNoAnswers.push_back(false);
        t.OpenPicture(path);
        QFile::remove(path);
        const QStringList asked = t.dialogs.Texts(TScriptedDialogs::Kind::YesNo);
        QCOMPARE(asked.size(), 1);
        const QString prefix = QStringLiteral(
            "A figura guardada no trabalho \"cut.mirelda\" está danificada ou incompleta: ");
        const QString suffix = QStringLiteral(". Abrir o trabalho assim mesmo?");
        // The length must exceed both parts together, so the text has to give some reason between
        // them; a message with an empty reason fails.
        QVERIFY2(asked[0].startsWith(prefix) && asked[0].endsWith(suffix) &&
                     asked[0].size() > prefix.size() + suffix.size(),
                 qPrintable(asked[0]));
    }

    // A second button pressed while the first holds the pointer beyond the
    // picture area picks no point there, so that the work saved reopens.
    void noPointPickedBeyondTheArea() {
        TWindowUnderTest t;
        OpenChart(t);
        CalibrateAndPick(t);
        QWidget* paint = Layer(t.w(), "i_paint");
        QTest::mousePress(paint, Qt::LeftButton, Qt::NoModifier, QPoint(200, 300));
        QTest::mousePress(paint, Qt::RightButton, Qt::NoModifier, QPoint(-6, 300));
        QTest::mouseRelease(paint, Qt::RightButton, Qt::NoModifier, QPoint(-6, 300));
        QTest::mouseRelease(paint, Qt::LeftButton, Qt::NoModifier, QPoint(-6, 300));
        // Two points from CalibrateAndPick and one from the left button, pressed inside at (200,
        // 300), make 3. The right button, pressed at x = -6, adds none.
        QCOMPARE(t.doc().PtsPixel().Count(), 3);
        const QString path = FixturePath("beyond.mirelda");
        SaveAs(t, path);
        TWindowUnderTest fresh;
        fresh.OpenPicture(path);
        QCOMPARE(fresh.dialogs.Errors(), QStringList());
        QCOMPARE(fresh.doc().PtsPixel().Count(), 3);
    }

    // A save that fails keeps the file saved before whole. The name leaves
    // no room for the save's temporary file beside it, which fails even for
    // a user whom no folder permission stops.
    void failedSaveKeepsTheEarlierFile() {
        TWindowUnderTest t;
        OpenChart(t);
        CalibrateAndPick(t);
        // 242 letters and the 8 characters of ".mirelda" make a name of 250. Where a name may have
        // 255, as on common file systems, 5 are left for anything added to it.
        const QString path = FixturePath(QString(250 - 8, u'w') + ".mirelda");
        SaveAs(t, path);
        const QByteArray earlier = FileContent(path);
        QVERIFY(!earlier.isEmpty());
        // The extra point makes the work differ from the saved one, so if the failing save had
        // replaced the file, its bytes would no longer match.
        Clicks(t, {{300, 300}});
        Find<QAction>(t.w(), "action_salvar")->trigger();
        QCOMPARE(t.dialogs.Errors().size(), 1);
        QVERIFY(t.dialogs.Errors().first().contains("Não foi possível salvar o trabalho"));
        // The system's reason, in Portuguese.
        QVERIFY2(t.dialogs.Errors().first().contains(": o nome do arquivo é longo demais"),
                 qPrintable(t.dialogs.Errors().first()));
        QVERIFY(FileContent(path) == earlier);
    }

    // "Salvar trabalho" and "Salvar trabalho como..." need a picture; the
    // suffix is added to a name typed without it.
    void saveActions() {
        TWindowUnderTest t;
        QVERIFY(!Find<QAction>(t.w(), "action_salvar")->isEnabled());
        QVERIFY(!Find<QAction>(t.w(), "action_salvar_como")->isEnabled());
        OpenChart(t);
        QVERIFY(Find<QAction>(t.w(), "action_salvar")->isEnabled());
        t.dialogs.SaveWorkAnswers.push_back(FixturePath("bare"));
        Find<QAction>(t.w(), "action_salvar")->trigger(); // no work file yet: asks where
        QVERIFY(QFile::exists(FixturePath("bare.mirelda")));
        // Moves the work on by one step, from the first click awaited to ckcEixoX2. The second
        // save thus has something new to write, and reading the condition back shows that it did.
        Clicks(t, {{100, 400}});
        Find<QAction>(t.w(), "action_salvar")->trigger(); // now straight to it
        // One question for two saves: the second went to the known file without asking.
        QCOMPARE(t.dialogs.Texts(TScriptedDialogs::Kind::SaveWork).size(), 1);
        QCOMPARE(ReadWorkFileCondition(FixturePath("bare.mirelda")), int(ckcEixoX2));
    }

    void closingAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("savePath"); // empty: the save dialog is cancelled
        QTest::addColumn<bool>("closes");
        QTest::newRow("Sim, saved") << int(TAnswer::Yes) << "closing.mirelda" << true;
        QTest::newRow("Sim, save cancelled") << int(TAnswer::Yes) << "" << false;
        QTest::newRow("Não") << int(TAnswer::No) << "" << true;
        QTest::newRow("Cancelar") << int(TAnswer::Cancel) << "" << false;
    }

    void closingAsks() {
        QFETCH(int, answer);
        QFETCH(QString, savePath);
        QFETCH(bool, closes);
        TWindowUnderTest t;
        OpenChart(t);
        QVERIFY(t.w().close()); // a picture alone is nothing to lose
        // Closing only hides the window here, so it is shown again and the same work goes on.
        t.w().show();
        CalibrateAndPick(t);
        t.dialogs.YesNoCancelAnswers.push_back(TAnswer(answer));
        // Only "Sim" leads on to the save dialog, so only then is a path queued; the null string
        // stands for that dialog being cancelled, after which the window must stay open.
        if (TAnswer(answer) == TAnswer::Yes)
            t.dialogs.SaveWorkAnswers.push_back(savePath.isEmpty() ? QString()
                                                                   : FixturePath(savePath));
        QCOMPARE(t.w().close(), closes);
        // Exactly one question is expected over both attempts, which also proves that the first
        // close, with just a picture open, asked nothing.
        QCOMPARE(t.dialogs.Texts(TScriptedDialogs::Kind::YesNoCancel),
                 QStringList{"Salvar o trabalho antes de fechar?"});
        if (!savePath.isEmpty()) {
            QVERIFY(QFile::exists(FixturePath(savePath)));
            // No answer is queued for this second close, so a question asked again would have
            // nothing to answer it.
            t.w().show();
            QVERIFY(t.w().close()); // saved: nothing more to ask
        }
        QCOMPARE(t.dialogs.Unexpected, QStringList());
    }

private:
    // Takes the default locale when the test object is made, before any row has changed it;
    // cleanup puts this one back.
    const QLocale userLocale_;

    // Reads the condition by opening the file in a window of its own, so the check goes through
    // the program's reader and does not depend on how the file is laid out.
    static int ReadWorkFileCondition(const QString& path) {
        TWindowUnderTest t;
        t.OpenPicture(path);
        return t.doc().ClickCond();
    }
};

MIRELDA_GUI_TEST_MAIN(TWorkFileWindowTest)
#include "work_file_window_test.moc"
