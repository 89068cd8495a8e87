// "Tabela em x comuns": asked through the seam, built, shown with its refusals, copied and saved
// as CSV byte for byte; a refused range opens no window; the dialog's own form typed into.
#include "gui_test_support.h"
#include "scripted_dialogs.h"
#include "table/common_x_window.h"
#include "table/table_save.h"
#include "ui/common_x_dialog.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using Kind = TScriptedDialogs::Kind;

namespace {

// A curve through the given values on an upright linear chart, ten pixels a unit.
TCurveSamples CurveOf(std::string name, std::initializer_list<std::pair<double, double>> values) {
    // Each sample goes in twice, as a value and as the pixel it would sit on. Pixel y grows
    // downwards, so it is subtracted: (2, 2.25) lands on pixel (120, 377.5).
    TCurveSamples curve{std::move(name), {}, {}};
    for (const auto& [x, y] : values) {
        curve.Values.AddXY(x, y);
        curve.Pixels.AddXY(100 + 10 * x, 400 - 10 * y);
    }
    return curve;
}

// Each curve brings its own case. The first covers x from 0 to 4; the second is listed with x
// falling and covers only 1.5 to 3.5, so a table starting at 1 has a blank cell there; the third
// has two y values for the same x.
std::vector<TCurveSamples> ThreeCurves() {
    return {
        CurveOf("Curva 1", {{0, 1.5}, {2, 2.25}, {4, 10.5}}),
        CurveOf("Curva 2", {{3.5, 200.75}, {1.5, 100.25}}),
        // Out along y = 1 and back along y = 5: a hysteresis.
        CurveOf("Curva 3",
                {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {3.5, 5}, {2.5, 5}, {1.5, 5}, {0.5, 5}}),
    };
}

// The numbers stay as typed text, decimal comma included; the fields not set here keep their
// defaults.
TCommonXRequest Range(std::string from, std::string to, std::string step) {
    TCommonXRequest request;
    request.From = std::move(from);
    request.To = std::move(to);
    request.Step = std::move(step);
    return request;
}

// Runs ShowCommonXTable; once its window is open `act` runs on it, then the
// window is closed if `act` left it open, so a failing test never hangs.
// Returns whether a window opened.
bool ShowAnd(TScriptedDialogs& dialogs, QWidget& main,
             const std::function<void(TCommonXWindow&)>& act) {
    bool opened = false;
    QTimer watcher;
    // The timer has to be running before ShowCommonXTable is called, because its timeouts arrive
    // through the event loop of the modal window while that call has not yet returned.
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // The cast gives null for any other modal widget, so the watcher keeps polling until the
        // table window itself is active and visible.
        auto* window = qobject_cast<TCommonXWindow*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        // Stopped before `act` runs: if `act` lets events through, another timeout would run it a
        // second time on the same window.
        watcher.stop();
        opened = true;
        act(*window);
        if (window->isVisible())
            window->reject();
    });
    watcher.start();
    ShowCommonXTable(dialogs, &main, ThreeCurves(), TScaleKind::Linear, TScaleKind::Linear, ",");
    return opened;
}

// The marker text keeps a file that could not be opened from comparing equal to an empty one.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll();
}

} // namespace

// The first three tests feed scripted answers to ShowCommonXTable; the last one drives the real
// dialog through TQtDialogs. Every test builds its own dialogs object, so no answers carry over
// between them.
class CommonXWindowTest : public QObject {
    Q_OBJECT
private slots:
    void ShowsCopiesAndSavesTheTable();
    void ARefusedRangeShowsItsMessageAndOpensNoWindow();
    void CancelledOpensNothing();
    void TheDialogGivesItsFieldsAsTyped();
};

// The callback only gathers the grid, refusals and clipboard and clicks the save button; the
// checks wait until the window is closed, since a failing QVERIFY inside the callback would leave
// the callback and not the test.
void CommonXWindowTest::ShowsCopiesAndSavesTheTable() {
    QTemporaryDir dir;
    TScriptedDialogs dialogs;
    QWidget main;
    main.show();
    // From 1 to 3 in steps of 0,5 makes five rows, both ends included: 1, 1,5, 2, 2,5 and 3.
    dialogs.CommonXAnswers.push_back(Range("1", "3", "0,5"));
    const QString commaPath = dir.filePath("comum.csv");
    const QString semicolonPath = dir.filePath("comum_virgula"); // a bare name
    // One path and one file type for each of the two clicks on the save button, in that order.
    dialogs.SaveAnswers = {commaPath, semicolonPath};
    dialogs.SaveTypeAnswers = {kCsvFileType, kCsvDecimalCommaFileType};

    QList<QStringList> grid;
    QString refusals;
    QString clipboard;
    const bool opened = ShowAnd(dialogs, main, [&](TCommonXWindow& window) {
        // Row 0 of the grid is the header with the curve names.
        for (int r = 0; r < window.GridRowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < window.GridColumnCount(); ++c)
                row << window.GridCell(r, c);
            grid << row;
        }
        refusals = window.RefusalsText();
        QTest::mouseClick(Find<QPushButton>(window, "btnCopia"), Qt::LeftButton);
        clipboard = QGuiApplication::clipboard()->text();
        QTest::mouseClick(Find<QPushButton>(window, "btnSalva"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(window, "btnSalva"), Qt::LeftButton);
    });
    QVERIFY(opened);
    QCOMPARE(dialogs.Texts(Kind::CommonX), QStringList{"Curva 1\nCurva 2\nCurva 3"});

    // Cells are interpolated linearly between samples: at x = 1 the first curve gives 1.5 + 0.75 /
    // 2 = 1.875, shown as 1,88. Exact halves go to the even digit, so 175.625 shows as 175,62. The
    // refused third curve keeps its column, with blank cells.
    const QList<QStringList> expected = {
        {"x", "Curva 1", "Curva 2", "Curva 3"}, {"1", "1,88", "", ""},
        {"1,5", "2,06", "100,25", ""},          {"2", "2,25", "125,38", ""},
        {"2,5", "4,31", "150,5", ""},           {"3", "6,38", "175,62", ""},
    };
    QCOMPARE(grid, expected);
    // Only the start and end of the message are compared, which leaves the reported x free.
    QVERIFY2(refusals.startsWith("Curva 3: não é função de x (volta em x perto de x = "),
             qPrintable(refusals));
    QVERIFY2(refusals.endsWith("); use os pontos da tabela"), qPrintable(refusals));
    // A single line means that just one curve was refused.
    QVERIFY(!refusals.contains(u'\n'));

    // Rows are parted by a carriage return with none after the last, and blank cells keep their
    // tabs so the columns stay aligned.
    QCOMPARE(clipboard, QString("x\tCurva 1\tCurva 2\tCurva 3"
                                "\r1\t1,88\t\t"
                                "\r1,5\t2,06\t100,25\t"
                                "\r2\t2,25\t125,38\t"
                                "\r2,5\t4,31\t150,5\t"
                                "\r3\t6,38\t175,62\t"));
    QCOMPARE(FileBytes(commaPath), QByteArray("x,Curva 1,Curva 2,Curva 3\n"
                                              "1,1.88,,\n"
                                              "1.5,2.06,100.25,\n"
                                              "2,2.25,125.38,\n"
                                              "2.5,4.31,150.5,\n"
                                              "3,6.38,175.62,\n"));
    // With a decimal comma the fields are parted by semicolons, and the name given without an
    // extension gets ".csv".
    QCOMPARE(FileBytes(semicolonPath + ".csv"), QByteArray("x;Curva 1;Curva 2;Curva 3\n"
                                                           "1;1,88;;\n"
                                                           "1,5;2,06;100,25;\n"
                                                           "2;2,25;125,38;\n"
                                                           "2,5;4,31;150,5;\n"
                                                           "3;6,38;175,62;\n"));
    // The second save offered the first one's file, with its type.
    const QStringList offered = dialogs.Texts(Kind::Save);
    QCOMPARE(offered, (QStringList{"*.csv", commaPath}));
    QCOMPARE(dialogs.OfferedFileTypes, (QStringList{kCsvFileType, kCsvDecimalCommaFileType}));
    QVERIFY(dialogs.Errors().isEmpty());
    QVERIFY(dialogs.Unexpected.isEmpty());
}

void CommonXWindowTest::ARefusedRangeShowsItsMessageAndOpensNoWindow() {
    TScriptedDialogs dialogs;
    QWidget main;
    main.show();
    dialogs.CommonXAnswers.push_back(Range("3", "1", "0,5"));
    QVERIFY(!ShowAnd(dialogs, main, [](TCommonXWindow&) {}));
    QCOMPARE(dialogs.Errors(), QStringList{"Até: deve ser maior ou igual a Do."});
    dialogs.CommonXAnswers.push_back(Range("1", "3", "0"));
    QVERIFY(!ShowAnd(dialogs, main, [](TCommonXWindow&) {}));
    // The log still holds the first refusal, so the second is at index 1; value() gives an empty
    // string instead of asserting if it is absent.
    QCOMPARE(dialogs.Errors().value(1), QString("Passo: deve ser maior que zero."));
    QVERIFY(dialogs.Unexpected.isEmpty());
}

void CommonXWindowTest::CancelledOpensNothing() {
    TScriptedDialogs dialogs;
    QWidget main;
    main.show();
    // An empty optional stands for the user cancelling the question.
    dialogs.CommonXAnswers.push_back(std::nullopt);
    QVERIFY(!ShowAnd(dialogs, main, [](TCommonXWindow&) {}));
    QVERIFY(dialogs.Errors().isEmpty());
    QVERIFY(dialogs.Unexpected.isEmpty());
}

void CommonXWindowTest::TheDialogGivesItsFieldsAsTyped() {
    TQtDialogs dialogs;
    QWidget main;
    main.show();
    const auto answer = [&](const std::function<void(QDialog&)>& act) {
        // Queued before AskCommonX blocks, so it runs inside the dialog's own event loop. The
        // reject at the end lets AskCommonX return even when a failed check leaves `act` early.
        QTimer::singleShot(0, &main, [act] {
            QDialog* box = nullptr;
            if (!QTest::qWaitFor([&box] {
                    box = qobject_cast<TCommonXDialog*>(QApplication::activeModalWidget());
                    return box != nullptr;
                }))
                return;
            act(*box);
            if (box->isVisible())
                box->reject();
        });
        return dialogs.AskCommonX(&main, {"Curva 1", "Curva 2"}, TScaleKind::Logarithmic);
    };
    const auto ok = [](QDialog& box) {
        auto* buttons = box.findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };

    // A range by count, typed.
    const auto range = answer([&](QDialog& box) {
        QTest::keyClicks(Find<QLineEdit>(box, "edDo"), "0,5");
        QTest::keyClicks(Find<QLineEdit>(box, "edAte"), "50");
        // Clicked near the corner, on the button's indicator, because the middle of a wide radio
        // button may lie outside the area that reacts.
        QTest::mouseClick(Find<QRadioButton>(box, "rbQuantidade"), Qt::LeftButton, {},
                          QPoint(6, 6));
        QTest::keyClicks(Find<QLineEdit>(box, "edQuantidade"), "7");
        // The step is labelled as a factor because the dialog was asked with a logarithmic scale.
        QCOMPARE(Find<QRadioButton>(box, "rbPasso")->text(), QString("Passo (fator):"));
        QVERIFY(!Find<QLineEdit>(box, "edPasso")->isEnabled());
        ok(box);
    });
    QVERIFY(range.has_value());
    // Step is left at its default, as nothing was typed there.
    TCommonXRequest expected;
    expected.From = "0,5";
    expected.To = "50";
    expected.ByCount = true;
    expected.Count = "7";
    QVERIFY(*range == expected);

    // The next asking opens with the last answer; a curve's x values chosen.
    const auto curveX = answer([&](QDialog& box) {
        QCOMPARE(Find<QLineEdit>(box, "edDo")->text(), QString("0,5"));
        QTest::mouseClick(Find<QRadioButton>(box, "rbCurva"), Qt::LeftButton, {}, QPoint(6, 6));
        auto* curves = Find<QComboBox>(box, "cbCurva");
        QVERIFY(curves->isEnabled());
        // One Down key moves from the first entry to the second, which is why the zero-based Curve
        // is expected to be 1.
        curves->setFocus();
        QTest::keyClick(curves, Qt::Key_Down);
        ok(box);
    });
    QVERIFY(curveX.has_value());
    QCOMPARE(curveX->Source, TCommonXRequest::TSource::CurveX);
    QCOMPARE(curveX->Curve, 1);

    // Escape rejects a QDialog, and the rejected dialog must come back as an empty optional, not
    // as the remembered answer.
    const auto cancelled = answer([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    QVERIFY(!cancelled.has_value());
}

QTEST_MAIN(CommonXWindowTest)
#include "common_x_window_test.moc"
