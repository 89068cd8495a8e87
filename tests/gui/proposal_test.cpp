// A calibration read off the picture: offered on opening when asked for, accepted, refused, dropped
// by a click.
#include "calibrated_chart.h"
#include "gui_test_support.h"

#include "app/proposal_search.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QPainter>
#include <QRegularExpression>

namespace {

// L-shaped axes: origin (100, 400); X ticks every 80 px labelled 0..5 (so 0.0125
// per pixel), Y ticks every 60 px labelled 0, 10, ..., 50 upwards.
constexpr int kOriginX = 100;
constexpr int kOriginY = 400;

QImage AxesChart(TWindowUnderTest& t) {
    QImage chart = ChartOfAreaSize(t);
    QPainter p(&chart);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(kOriginX, kOriginY, kOriginX + 420, kOriginY);
    p.drawLine(kOriginX, kOriginY, kOriginX, kOriginY - 330);
    QFont font("DejaVu Sans");
    font.setPixelSize(15);
    p.setFont(font);
    for (int i = 0; i <= 5; ++i) {
        const int x = kOriginX + 80 * i;
        p.drawLine(x, kOriginY, x, kOriginY + 7);
        p.drawText(QRect(x - 30, kOriginY + 10, 60, 20), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(i));
        const int y = kOriginY - 60 * i;
        p.drawLine(kOriginX - 7, y, kOriginX, y);
        p.drawText(QRect(kOriginX - 60, y - 10, 48, 20), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(10 * i));
    }
    return chart;
}

TProposalSearch& Search(TWindowUnderTest& t) {
    return *Find<TProposalSearch>(t.w(), "proposalSearch");
}

QAction* ProposeOnOpen(TWindowUnderTest& t) {
    return Find<QAction>(t.w(), "action_propor_ao_abrir");
}

// Waits for the search to end and for what it posts to be handled.
void WaitForSearch(TWindowUnderTest& t) {
    QTRY_VERIFY_WITH_TIMEOUT(!Search(t).Searching(), 60000);
    QTest::qWait(50);
}

int QuestionsAsked(const TWindowUnderTest& t) {
    return t.dialogs.Texts(TScriptedDialogs::Kind::YesNo).size();
}

void OpenWithProposal(TWindowUnderTest& t, const QImage& chart) {
    Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
    ProposeOnOpen(t)->setChecked(true);
    t.OpenPicture(SaveFixture(chart, QStringLiteral("axes_chart.png")));
}

} // namespace

class ProposalTest : public QObject {
    Q_OBJECT
private slots:
    // Off by default: opening a chart asks nothing beyond the usual.
    void offByDefault() {
        TWindowUnderTest t;
        QVERIFY(!ProposeOnOpen(t)->isChecked());
        // There is nothing to search before a picture is open.
        QVERIFY(!Find<QAction>(t.w(), "action_propor")->isEnabled());
        Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
        t.OpenPicture(SaveFixture(AxesChart(t), QStringLiteral("axes_chart.png")));
        QVERIFY(Find<QAction>(t.w(), "action_propor")->isEnabled());
        QVERIFY(!t.w().ProposalPending());
        WaitForSearch(t);
        QCOMPARE(QuestionsAsked(t), 0);
        QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
    }

    // Sim: the axes and values read become the calibration, and the values
    // at the ticks read back as printed.
    void acceptedProposalCalibrates() {
        TWindowUnderTest t;
        t.dialogs.YesNoAnswers.push_back(true);
        OpenWithProposal(t, AxesChart(t));
        QTRY_COMPARE_WITH_TIMEOUT(QuestionsAsked(t), 1, 60000);
        const QString question = t.dialogs.Texts(TScriptedDialogs::Kind::YesNo).front();
        QVERIFY2(question.contains("Usar esta calibração?"), qPrintable(question));
        QCOMPARE(t.doc().ClickCond(), ckcPontos);
        const TCalibChoices& c = t.doc().Choices();
        QCOMPARE(c.EscX, TScaleKind::Linear);
        QCOMPARE(c.EscY, TScaleKind::Linear);
        const TCalibration& calib = t.doc().Calib();
        QVERIFY(std::abs(calib.PixelToX({kOriginX + 240, kOriginY}, c) - 3.0) < 0.02);
        QVERIFY(std::abs(calib.PixelToY({kOriginX, kOriginY - 240}, c) - 40.0) < 0.2);
        // The dashed proposal is gone from the transient layer.
        const QImage& back = Layer(t.w(), "i_back")->Bitmap();
        QCOMPARE(back.pixel(kOriginX + 200, kOriginY),
                 Layer(t.w(), "i_back")->Bitmap().pixel(0, 0));
    }

    // The question is one text with both axes in it, each with its two
    // values and its scale, word for word as before.
    void questionNamesBothAxes() {
        TWindowUnderTest t;
        t.dialogs.YesNoAnswers.push_back(false);
        OpenWithProposal(t, AxesChart(t));
        QTRY_COMPARE_WITH_TIMEOUT(QuestionsAsked(t), 1, 60000);
        const QString question = t.dialogs.Texts(TScriptedDialogs::Kind::YesNo).front();
        const QRegularExpression whole(QStringLiteral(
            "^Os eixos e os valores de duas marcas de cada eixo foram lidos da figura: "
            "X = [0-9.,]+ e [0-9.,]+ \\(linear\\); Y = [0-9.,]+ e [0-9.,]+ \\(linear\\)\\. "
            "As linhas tracejadas e os círculos mostram onde\\. Usar esta calibração\\?$"));
        QVERIFY2(whole.match(question).hasMatch(), qPrintable(question));
    }

    // Não: the usual clicks, nothing stored.
    void refusedProposalLeavesTheClicks() {
        TWindowUnderTest t;
        t.dialogs.YesNoAnswers.push_back(false);
        OpenWithProposal(t, AxesChart(t));
        QTRY_COMPARE_WITH_TIMEOUT(QuestionsAsked(t), 1, 60000);
        QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
        QVERIFY(t.doc().Choices().Cy0Sim);
        QVERIFY(t.doc().Calib().AxisX.RefAtOrigin);
    }

    // A click on the picture before the proposal comes drops it.
    void clickFirstDropsTheProposal() {
        TWindowUnderTest t;
        OpenWithProposal(t, AxesChart(t));
        t.Click({kOriginX, kOriginY});
        QVERIFY(!t.w().ProposalPending());
        WaitForSearch(t);
        QCOMPARE(QuestionsAsked(t), 0);
        QCOMPARE(t.doc().ClickCond(), ckcEixoX2);
        QVERIFY(t.dialogs.Unexpected.isEmpty());
    }

    // A picture with no axes proposes nothing and asks nothing; asked for
    // from the menu, the user hears that nothing was found.
    void noAxesNoQuestion() {
        TWindowUnderTest t;
        OpenWithProposal(t, ChartOfAreaSize(t));
        WaitForSearch(t);
        QCOMPARE(QuestionsAsked(t), 0);
        t.dialogs.ClearLog();

        // Its shortcut, as the user would ask for it.
        QTest::keyClick(&t.w(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        WaitForSearch(t);
        QTRY_COMPARE(t.dialogs.Informations().size(), 1);
        QVERIFY(t.dialogs.Informations().front().startsWith("Não foram encontrados"));
        QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
    }
};

QTEST_MAIN(ProposalTest)
#include "proposal_test.moc"
