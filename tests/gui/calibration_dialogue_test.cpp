// The click conditions and the calibration dialogue of the main window, driven
// by real mouse and key events on the real controls with scripted answers.
#include "gui_test_support.h"

#include "app/layer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <vector>

namespace {

// ---- the program's texts ----
const char* const kPanelOpen = "Abra a imagem que contém o gráfico a ser discretizado";
// RunStep compares the panel with these texts to the letter after each step, so a change of
// wording in the program has to be made here too.
const char* const kPanelOrigin = "Identifique o ponto da origem (interseção X e Y)";
const char* const kPanelAxisX = "Identifique o eixo das abiscissas (x)";
const char* const kPanelAxisY = "Defina o eixo das ordenadas (y)";
const char* const kPanelRefX = "Defina um ponto para ajuste de escala de x";
const char* const kPanelRefX2 = "Defina outro ponto para ajuste de escala de x";
const char* const kPanelRefY = "Defina um ponto para ajuste de escala de y";
// ckcEscalaY has two panel texts: this one when it follows ckcEscalaX2, and kPanelRefY when it
// comes straight after a single X reference.
const char* const kPanelRefYAfterX2 = "Defina um ponto para ajuste de escala do eixo y";
const char* const kPanelRefY2 = "Defina outro ponto para ajuste de escala de y";
const char* const kPanelPoints = "Defina pontos sobre o gráfico a ser discretizado";
const char* const kPanelErase = "Selecione a área cujos pontos serão apagados";

// Shown even with "Mensagens" unchecked, and only for the first picture of a window; the kMsg
// texts below depend on the box. RunStep makes the exception for this one by comparing its text.
const char* const kMsgFirst = "Siga as instruções descritas no inferior da tela.";
const char* const kMsgRefX = "Indique um ponto para ajuste da escala do eixo x";
const char* const kMsgRefX2 = "Indique outro ponto para ajuste da escala do eixo x o mais "
                              "afastado possível do primeiro ponto indicado.";
const char* const kMsgRefY = "Indique um ponto para ajuste da escala do eixo y";
const char* const kMsgRefY2 = "Indique outro ponto para ajuste da escala do eixo y o mais "
                              "afastado possível do primeiro ponto indicado.";
const char* const kMsgPoints = "Defina pontos sobre o gráfico a ser discretizado. Dica: "
                               "mantenha SHIFT pressionado para mouse mais lento.";

const char* const kQuestion = "A linha tracejada coincide com o eixo das ordenadas (y) ?";
const char* const kValueTitle = "Ajuste de escala";
const char* const kPromptX1 = "Digite o valor de X correspondente ao ponto indicado";
const char* const kPromptX2 = "Digite o valor de X correspondente ao segundo ponto indicado";
const char* const kPromptY1 = "Digite o valor de Y correspondente ao ponto indicado";
const char* const kPromptY2 = "Digite o valor de Y correspondente ao segundo ponto indicado";

// A fit that fails is reported with one of these two texts: division by zero for two references at
// the same pixel or a zero on a logarithmic axis, invalid operation for a negative value on one.
const char* const kZeroDivide = "Floating point division by zero.";
const char* const kInvalidOp = "Invalid floating point operation.";

// ---- the chart the clicks describe (layer pixels) ----
// X: 20 pixels per unit from the origin to the right; Y: 4 pixels per unit
// upwards. Every reference below agrees with that, so "Sim" and "Não" fit
// the same mapping.
const QPoint kOrigin(50, 380);
// (350 - 50) / 20 = 15. Level with the origin, so the Y axis proposed from it is vertical.
const QPoint kAxisX(350, 380);  // value 15
const QPoint kRefX1(250, 380);  // value 10
const QPoint kRefX2(150, 380);  // value 5
// The same pixel as kAxisX. Typed as 100, with 10 at kRefX1, it makes one decade per 100 pixels.
const QPoint kRefX22(350, 380); // value 15, or 100 on a logarithmic axis
// Ten pixels to the right of the origin, so a Y axis clicked here leans a little, unlike the
// proposed one.
const QPoint kAxisYPt(60, 80);  // a clicked Y axis point, after "No"
// (380 - 180) / 4 = 50, as pixel rows count downwards and values upwards.
const QPoint kRefY1(50, 180);   // value 50
const QPoint kRefY2(50, 280);   // value 25

TPoint ToTPoint(QPoint p) {
    return TPoint{p.x(), p.y()};
}

// ---- one step of the dialogue, and what must hold after it ----
enum class Act { Open, Click, Esc, Redefine, EraseMode, Choose };
// RunStep looks for each line at its middle. After "Não" to the question the X axis stands alone
// until the Y axis is clicked, which is kXAxis.
enum Axes { kNoAxes, kXAxis, kBothAxes }; // the axis lines on the top layer

// One thing the user does. at, button, value and yes are read only for Click, combo and choice
// only for Choose. The helpers below fill the fields by position, so a new field belongs at the
// end.
struct Action {
    Act act;
    QPoint at{};
    Qt::MouseButton button = Qt::LeftButton;
    // With nullptr no answer is queued and no prompt is compared. The empty text is different: the
    // box must still open, and its prompt is checked.
    const char* value = nullptr; // typed in the value box; "" = empty or Cancel
    int yes = -1;                // answer to the dashed-line question; -1: not asked
    const char* combo = nullptr; // the selector's object name
    int choice = 0;
};

// What must hold once the action is done. A null error means that no error box may have appeared,
// and an empty messages list that no message may have.
struct Expect {
    TClickCondition cond;
    const char* panel;
    std::vector<const char*> messages; // as shown with "Mensagens" checked
    Axes axes;
    const char* error = nullptr;
};

struct Step {
    Action action;
    Expect expect;
};

Action OpenPicture() {
    return {Act::Open};
}
Action ClickAt(QPoint p, const char* value = nullptr) {
    return {Act::Click, p, Qt::LeftButton, value};
}
// This is the click that brings up the dashed-line question, so it carries an answer: 1 or 0, as
// -1 stands for no question.
Action ClickAxisX(bool yes, Qt::MouseButton button = Qt::LeftButton) {
    return {Act::Click, kAxisX, button, nullptr, yes ? 1 : 0};
}
Action PressEsc() {
    return {Act::Esc};
}
Action Redefine() {
    return {Act::Redefine};
}
Action EraseMode() {
    return {Act::EraseMode};
}
// The fields between act and combo have to be written out with their defaults, because the braces
// go by position.
Action Choose(const char* combo, int choice) {
    return {Act::Choose, {}, Qt::LeftButton, nullptr, -1, combo, choice};
}

// The pairing is crosswise: "Não" in combobox_cy0 asks for a second X reference, and "Não" in
// combobox_cx0 for a second Y reference.
constexpr auto kCy0 = "combobox_cy0";
constexpr auto kCx0 = "combobox_cx0";
constexpr auto kEscX = "combobox_esc_x";
constexpr auto kEscY = "combobox_esc_y";
// Item numbers in the selectors: the first pair for the two crossing boxes, the second for the two
// scale boxes.
constexpr int kSim = 0, kNao = 1, kLinear = 0, kLog = 1;

// Opening and the axes, answering the dashed-line question with Yes.
std::vector<Step> AxesAccepted(Qt::MouseButton button = Qt::LeftButton) {
    // "Yes" takes the proposed Y axis at once: ckcEixoY2 is passed over and both lines appear on
    // the same click.
    return {
        {OpenPicture(), {ckcEixoX1, kPanelOrigin, {kMsgFirst}, kNoAxes}},
        {{Act::Click, kOrigin, button}, {ckcEixoX2, kPanelAxisX, {}, kNoAxes}},
        {ClickAxisX(true, button), {ckcEscalaX, kPanelRefX, {kMsgRefX}, kBothAxes}},
    };
}

// The default calibration ("Sim", "Sim", linear): four clicks, two values.
std::vector<Step> DefaultCalibration(Qt::MouseButton button = Qt::LeftButton) {
    // With "Sim" the origin, with value 0, serves as the second reference of its axis. One click
    // and one value therefore settle each axis, and the Y value leads straight to ckcPontos.
    std::vector<Step> steps = AxesAccepted(button);
    steps.push_back(
        {{Act::Click, kRefX1, button, "10"}, {ckcEscalaY, kPanelRefY, {kMsgRefY}, kBothAxes}});
    steps.push_back(
        {{Act::Click, kRefY1, button, "50"}, {ckcPontos, kPanelPoints, {kMsgPoints}, kBothAxes}});
    return steps;
}

// Both crossings "Não", the proposal refused: three axis clicks, four values.
std::vector<Step> FullCalibrationNaoNao() {
    // The selectors are set before the picture opens, which must leave the condition at ckcNone.
    // With both at "Não" each axis needs two references, and the fit has to wait for the last of
    // the four values.
    return {
        {Choose(kCy0, kNao), {ckcNone, kPanelOpen, {}, kNoAxes}},
        {Choose(kCx0, kNao), {ckcNone, kPanelOpen, {}, kNoAxes}},
        {OpenPicture(), {ckcEixoX1, kPanelOrigin, {kMsgFirst}, kNoAxes}},
        {ClickAt(kOrigin), {ckcEixoX2, kPanelAxisX, {}, kNoAxes}},
        {ClickAxisX(false), {ckcEixoY2, kPanelAxisY, {}, kXAxis}},
        {ClickAt(kAxisYPt), {ckcEscalaX, kPanelRefX, {kMsgRefX}, kBothAxes}},
        {ClickAt(kRefX1, "10"), {ckcEscalaX2, kPanelRefX2, {kMsgRefX2}, kBothAxes}},
        {ClickAt(kRefX2, "5"), {ckcEscalaY, kPanelRefYAfterX2, {kMsgRefY}, kBothAxes}},
        {ClickAt(kRefY1, "50"), {ckcEscalaY2, kPanelRefY2, {kMsgRefY2}, kBothAxes}},
        {ClickAt(kRefY2, "25"), {ckcPontos, kPanelPoints, {kMsgPoints}, kBothAxes}},
    };
}

// Joins two runs of steps. The first step of more starts in whatever condition the last step of
// first leaves, so the two have to fit together.
std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

struct Case {
    const char* name;
    std::vector<Step> steps;
};

// One row per path of the calibration's states, and the failures that must
// leave the condition where it was.
const std::vector<Case>& LifecycleCases() {
    // Built once, so the row numbers lifecycle_data hands out still mean the same cases in
    // lifecycle. Each expectation describes the state after its step. A failing value is reported
    // where the fit is made, not always where it is typed: -5 on a logarithmic X axis passes
    // ckcEscalaX2, and the error comes with the Y value 50, the last one needed. A step that fails
    // repeats the condition, which shows that the dialogue did not advance.
    static const std::vector<Case> cases{
        {"click before any picture does nothing",
         {{ClickAt(kOrigin), {ckcNone, kPanelOpen, {}, kNoAxes}}}},
        {"defaults S S, Yes: four clicks, two values", DefaultCalibration()},
        {"right button makes the same steps", DefaultCalibration(Qt::RightButton)},
        {"N N, No: Y axis clicked, two references per axis", FullCalibrationNaoNao()},
        {"cy0 turned N during ckcEscalaY: second X reference before the fit",
         Then(AxesAccepted(),
              {{ClickAt(kRefX1, "10"), {ckcEscalaY, kPanelRefY, {kMsgRefY}, kBothAxes}},
               {Choose(kCy0, kNao), {ckcEscalaY, kPanelRefY, {}, kBothAxes}},
               {ClickAt(kRefY1, "50"), {ckcEscalaX22, kPanelRefX2, {kMsgRefX2}, kBothAxes}},
               {ClickAt(kRefX22, "15"), {ckcPontos, kPanelPoints, {kMsgPoints}, kBothAxes}}})},
        {"cy0 turned N during ckcEscalaY2: second X reference before the fit",
         Then(
             {{Choose(kCx0, kNao), {ckcNone, kPanelOpen, {}, kNoAxes}}},
             Then(AxesAccepted(),
                  {{ClickAt(kRefX1, "10"), {ckcEscalaY, kPanelRefY, {kMsgRefY}, kBothAxes}},
                   {ClickAt(kRefY1, "50"), {ckcEscalaY2, kPanelRefY2, {kMsgRefY2}, kBothAxes}},
                   {Choose(kCy0, kNao), {ckcEscalaY2, kPanelRefY2, {}, kBothAxes}},
                   {ClickAt(kRefY2, "25"), {ckcEscalaX22, kPanelRefX2, {kMsgRefX2}, kBothAxes}},
                   {ClickAt(kRefX22, "15"), {ckcPontos, kPanelPoints, {kMsgPoints}, kBothAxes}}}))},
        {"ckcPontos, cy0 to N with the origin as reference: ckcEscalaX22",
         Then(DefaultCalibration(),
              {{Choose(kCy0, kNao), {ckcEscalaX22, kPanelRefX2, {kMsgRefX2}, kBothAxes}},
               {ClickAt(kRefX22, "15"), {ckcPontos, kPanelPoints, {kMsgPoints}, kBothAxes}}})},
        {"ckcPontos, cx0 to N with the origin as reference: ckcEscalaY2",
         Then(DefaultCalibration(),
              {{Choose(kCx0, kNao), {ckcEscalaY2, kPanelRefY2, {kMsgRefY2}, kBothAxes}},
               {ClickAt(kRefY2, "25"), {ckcPontos, kPanelPoints, {kMsgPoints}, kBothAxes}}})},
        {"ckcPontos, X logarithmic under S: ckcEscalaX22, then refit",
         Then(DefaultCalibration(),
              {{Choose(kEscX, kLog), {ckcEscalaX22, kPanelRefX2, {kMsgRefX2}, kBothAxes}},
               {ClickAt(kRefX22, "100"), {ckcPontos, kPanelPoints, {kMsgPoints}, kBothAxes}}})},
        {"ckcPontos, Y logarithmic under S: ckcEscalaY2, then refit",
         Then(DefaultCalibration(),
              {{Choose(kEscY, kLog), {ckcEscalaY2, kPanelRefY2, {kMsgRefY2}, kBothAxes}},
               {ClickAt(kRefY2, "25"), {ckcPontos, kPanelPoints, {kMsgPoints}, kBothAxes}}})},
        {"ckcPontos, other changes refit and stay",
         Then(FullCalibrationNaoNao(),
              {{Choose(kEscX, kLog), {ckcPontos, kPanelPoints, {}, kBothAxes}},
               {Choose(kEscX, kLinear), {ckcPontos, kPanelPoints, {}, kBothAxes}},
               {Choose(kEscY, kLog), {ckcPontos, kPanelPoints, {}, kBothAxes}},
               {Choose(kCy0, kSim), {ckcPontos, kPanelPoints, {}, kBothAxes}},
               {Choose(kCy0, kNao), {ckcPontos, kPanelPoints, {}, kBothAxes}}})},
        {"Esc in ckcEixoX2 and ckcEixoY2 restarts at the origin",
         {{OpenPicture(), {ckcEixoX1, kPanelOrigin, {kMsgFirst}, kNoAxes}},
          {ClickAt(kOrigin), {ckcEixoX2, kPanelAxisX, {}, kNoAxes}},
          {PressEsc(), {ckcEixoX1, kPanelOrigin, {}, kNoAxes}},
          {ClickAt(kOrigin), {ckcEixoX2, kPanelAxisX, {}, kNoAxes}},
          {ClickAxisX(false), {ckcEixoY2, kPanelAxisY, {}, kXAxis}},
          {PressEsc(), {ckcEixoX1, kPanelOrigin, {}, kNoAxes}}}},
        {"Esc in ckcEscalaX does nothing",
         Then(AxesAccepted(), {{PressEsc(), {ckcEscalaX, kPanelRefX, {}, kBothAxes}}})},
        {"Y logarithmic in ckcEscalaX: condition kept, two Y references asked",
         Then(AxesAccepted(),
              {{Choose(kEscY, kLog), {ckcEscalaX, kPanelRefX, {}, kBothAxes}},
               {ClickAt(kRefX1, "10"), {ckcEscalaY, kPanelRefY, {kMsgRefY}, kBothAxes}},
               {ClickAt(kRefY1, "50"), {ckcEscalaY2, kPanelRefY2, {kMsgRefY2}, kBothAxes}},
               {ClickAt(kRefY2, "25"), {ckcPontos, kPanelPoints, {kMsgPoints}, kBothAxes}}})},
        {"empty value or Cancel: nothing happens, the next click asks again",
         Then(AxesAccepted(),
              {{ClickAt(kRefX1, ""), {ckcEscalaX, kPanelRefX, {}, kBothAxes}},
               {ClickAt(kRefX1, "10"), {ckcEscalaY, kPanelRefY, {kMsgRefY}, kBothAxes}}})},
        {"a value that is not a number: error, the step repeats",
         Then(AxesAccepted(),
              {{ClickAt(kRefX1, "dez"),
                {ckcEscalaX,
                 kPanelRefX,
                 {},
                 kBothAxes,
                 "'dez' is not a valid floating point value."}},
               {ClickAt(kRefX1, "  "),
                {ckcEscalaX,
                 kPanelRefX,
                 {},
                 kBothAxes,
                 "'  ' is not a valid floating point value."}},
               {ClickAt(kRefX1, "10"), {ckcEscalaY, kPanelRefY, {kMsgRefY}, kBothAxes}}})},
        {"same Y reference twice: division by zero, ckcEscalaY2 repeats",
         Then({{Choose(kCx0, kNao), {ckcNone, kPanelOpen, {}, kNoAxes}}},
              Then(AxesAccepted(),
                   {{ClickAt(kRefX1, "10"), {ckcEscalaY, kPanelRefY, {kMsgRefY}, kBothAxes}},
                    {ClickAt(kRefY1, "50"), {ckcEscalaY2, kPanelRefY2, {kMsgRefY2}, kBothAxes}},
                    {ClickAt(kRefY1, "25"), {ckcEscalaY2, kPanelRefY2, {}, kBothAxes, kZeroDivide}},
                    {ClickAt(kRefY2, "25"), {ckcPontos, kPanelPoints, {kMsgPoints}, kBothAxes}}}))},
        {"negative value on a logarithmic X axis: invalid operation, no advance",
         Then({{Choose(kEscX, kLog), {ckcNone, kPanelOpen, {}, kNoAxes}}},
              Then(AxesAccepted(),
                   {{ClickAt(kRefX1, "10"), {ckcEscalaX2, kPanelRefX2, {kMsgRefX2}, kBothAxes}},
                    {ClickAt(kRefX2, "-5"), {ckcEscalaY, kPanelRefYAfterX2, {kMsgRefY}, kBothAxes}},
                    {ClickAt(kRefY1, "50"),
                     {ckcEscalaY, kPanelRefYAfterX2, {}, kBothAxes, kInvalidOp}}}))},
        {"zero on a logarithmic X axis in ckcEscalaX22: division by zero, no advance",
         Then(DefaultCalibration(),
              {{Choose(kEscX, kLog), {ckcEscalaX22, kPanelRefX2, {kMsgRefX2}, kBothAxes}},
               {ClickAt(kRefX22, "0"), {ckcEscalaX22, kPanelRefX2, {}, kBothAxes, kZeroDivide}},
               {ClickAt(kRefX22, "100"), {ckcPontos, kPanelPoints, {kMsgPoints}, kBothAxes}}})},
        {"a failing refit from a selector in ckcPontos stays in ckcPontos",
         Then({{Choose(kCy0, kNao), {ckcNone, kPanelOpen, {}, kNoAxes}}},
              Then(AxesAccepted(),
                   {{ClickAt(kRefX1, "-10"), {ckcEscalaX2, kPanelRefX2, {kMsgRefX2}, kBothAxes}},
                    {ClickAt(kRefX2, "-5"), {ckcEscalaY, kPanelRefYAfterX2, {kMsgRefY}, kBothAxes}},
                    {ClickAt(kRefY1, "50"), {ckcPontos, kPanelPoints, {kMsgPoints}, kBothAxes}},
                    {Choose(kEscX, kLog), {ckcPontos, kPanelPoints, {}, kBothAxes, kInvalidOp}}}))},
        {"\"&Redefinir Eixos\" from ckcPontos: origin again, no first-picture message",
         Then(DefaultCalibration(), {{Redefine(), {ckcEixoX1, kPanelOrigin, {}, kNoAxes}}})},
        {"second picture from ckcPontos: origin again, no first-picture message",
         Then(DefaultCalibration(), {{OpenPicture(), {ckcEixoX1, kPanelOrigin, {}, kNoAxes}}})},
        {"selector changes while erasing do not refit or ask",
         Then(DefaultCalibration(),
              {{EraseMode(), {ckcApagar, kPanelErase, {}, kBothAxes}},
               {Choose(kCy0, kNao), {ckcApagar, kPanelErase, {}, kBothAxes}},
               {Choose(kEscY, kLog), {ckcApagar, kPanelErase, {}, kBothAxes}}})},
    };
    return cases;
}

// Takes the condition before the click, since the click itself moves it on. The two ways to a
// second X reference share a prompt. The default text matches no prompt, so a row that types a
// value in the wrong condition fails with a readable reason.
const char* PromptFor(TClickCondition cond) {
    switch (cond) {
    case ckcEscalaX:
        return kPromptX1;
    case ckcEscalaX2:
    case ckcEscalaX22:
        return kPromptX2;
    case ckcEscalaY:
        return kPromptY1;
    case ckcEscalaY2:
        return kPromptY2;
    default:
        return "(no value box in this condition)";
    }
}

// Chooses an item as the user does, with the arrow keys on the focused box.
bool ChooseWithKeys(QComboBox* box, int index) {
    // A disabled box takes no keys, so the answer is known at once; a locked crossing selector is
    // such a box.
    if (!box->isEnabled())
        return false;
    box->setFocus();
    // The arrow keys reach the program as a user's choice, whereas setCurrentIndex would not emit
    // activated. The guard ends the loop after 8 presses if the box does not follow the keys.
    for (int guard = 0; guard < 8 && box->currentIndex() != index; ++guard)
        QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    return box->currentIndex() == index;
}

// Half way along, a drawn line is met whatever is painted at its ends. Before an axis is set, this
// still gives a point from the values Calib() holds then, and RunStep expects no paint there.
QPoint Middle(const TAxisCalib& axis) {
    return QPoint((axis.Origin.X + axis.AxisPt.X) / 2, (axis.Origin.Y + axis.AxisPt.Y) / 2);
}

// Draws in the layer's own pixels, around the kOrigin used by the clicks. The size must be that of
// the layer: a scaled picture would move the lines away from the pixels the tests click and read.
QImage ChartFixture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(kOrigin, QPoint(size.width() - 20, kOrigin.y()));
    p.drawLine(kOrigin, QPoint(kOrigin.x(), 20));
    for (int x = kOrigin.x(); x < size.width() - 20; x += 100) // a tick every 5 units
        p.drawLine(x, kOrigin.y(), x, kOrigin.y() + 5);
    for (int y = kOrigin.y(); y > 20; y -= 40) // a tick every 10 units
        p.drawLine(kOrigin.x() - 5, y, kOrigin.x(), y);
    // The square covers 168 to 172 and 258 to 262, so its middle is (170, 260): (170 - 50) / 20 =
    // 6 and (380 - 260) / 4 = 30.
    p.fillRect(QRect(168, 258, 5, 5), Qt::blue); // the data point (6, 30) at (170, 260)
    return image;
}

// A window built on dialogs that look at the picture while the dashed-line
// question is open.
struct TProbeDialogs : TScriptedDialogs {
    // Set after the window is built, since the window takes the dialogs in its constructor. It
    // must be set before the click that brings the question, as AskYesNo uses it.
    Tf_mirelda* window = nullptr;
    QImage backAtQuestion;
    bool AskYesNo(QWidget* parent, const QString& text) override {
        // Taken before the answer is given, because the dashes are gone once the question closes.
        // copy() gives the image pixels of its own, which later drawing on the layer cannot
        // change.
        backAtQuestion = Layer(*window, "i_back")->Bitmap().copy();
        return TScriptedDialogs::AskYesNo(parent, text);
    }
};

} // namespace

// lifecycle walks the table of cases through RunStep, which checks the window after each step. The
// other tests make their own clicks and look at what the table leaves out: the mapping's values,
// the dashed line, the locked selectors and what a failure stores. Each test builds its own
// window; they share only the picture at chartPath_, which initTestCase saves before the others
// run.
class CalibrationDialogueTest : public QObject {
    Q_OBJECT

    QString chartPath_;

    // Does one step and then checks dialogs, condition, panel, pages and axis lines. A failed
    // check returns from here only, so the caller has to ask whether the test has failed before it
    // takes the next step.
    void RunStep(TWindowUnderTest& t, const Step& step, bool mensagens, int index) {
        Tf_mirelda& w = t.w();
        const Action& a = step.action;
        const Expect& e = step.expect;
        // Kept from before the action, because the prompt belongs to the condition in which the
        // click was made.
        const TClickCondition before = w.Document().ClickCond();
        // With the log emptied, the checks below see the dialogs of this step alone.
        t.dialogs.ClearLog();
        switch (a.act) {
        case Act::Open:
            t.OpenPicture(chartPath_);
            break;
        case Act::Click:
            if (a.value)
                t.dialogs.InputAnswers.push_back(QString::fromUtf8(a.value));
            // The answers are queued before the click, since the boxes open and are answered while
            // the click is being handled.
            if (a.yes >= 0)
                t.dialogs.YesNoAnswers.push_back(a.yes == 1);
            t.Click(a.at, a.button);
            break;
        case Act::Esc:
            // Whatever control has the focus, the window sees the key first.
            Find<QComboBox>(w, "combobox_esc_x")->setFocus();
            QTest::keyClick(Find<QComboBox>(w, "combobox_esc_x"), Qt::Key_Escape);
            break;
        case Act::Redefine:
            QTest::mouseClick(Find<QPushButton>(w, "b_redefinir_eixos"), Qt::LeftButton);
            break;
        case Act::EraseMode:
            QTest::mouseClick(Find<QRadioButton>(w, "rb_apagar"), Qt::LeftButton);
            break;
        case Act::Choose:
            Find<QTabWidget>(w, "PageControl1")
                ->setCurrentIndex(0); // the selectors' page, as the user would
            QVERIFY2(ChooseWithKeys(Find<QComboBox>(w, a.combo), a.choice),
                     qPrintable(QString::number(index)));
            break;
        }

        const QByteArray where = "step " + QByteArray::number(index);
        // Checked first, because a dialog nobody expected usually explains the failures that would
        // follow.
        QVERIFY2(t.dialogs.Unexpected.isEmpty(),
                 (where + ": " + t.dialogs.Unexpected.join(", ").toUtf8()).constData());
        // An answer still in the queue means that its box never opened.
        QVERIFY2(t.dialogs.InputAnswers.empty(),
                 (where + ": the value box was not asked").constData());
        QVERIFY2(t.dialogs.YesNoAnswers.empty(),
                 (where + ": the question was not asked").constData());
        // The empty text counts as a value here, so a cancelled box must still have shown the
        // right prompt. Comparing the whole list also shows that the box opened just once.
        if (a.value) {
            const QStringList prompts = t.dialogs.Texts(TScriptedDialogs::Kind::Input);
            QCOMPARE(prompts, QStringList{QString::fromUtf8(PromptFor(before))});
            // The value box has to be the first dialog of the step, ahead of any message or error.
            // The comparison above has already shown that the log is not empty.
            QCOMPARE(t.dialogs.Log.front().title, QString(kValueTitle));
        }
        if (a.yes >= 0)
            QCOMPARE(t.dialogs.Texts(TScriptedDialogs::Kind::YesNo), QStringList{kQuestion});

        QVERIFY2(
            w.Document().ClickCond() == e.cond,
            (where + ": condition " + QByteArray::number(w.Document().ClickCond())).constData());
        QCOMPARE(PanelText(w, 1), QString::fromUtf8(e.panel));
        QStringList messages;
        for (const char* m : e.messages)
            if (mensagens || QByteArray(m) == kMsgFirst)
                messages << QString::fromUtf8(m);
        // The lists are compared whole, so a message too many, one missing or a wrong order fails.
        QCOMPARE(t.dialogs.Informations(), messages);
        QCOMPARE(t.dialogs.Errors(), e.error ? QStringList{e.error} : QStringList{});

        // Both point pages open in these two conditions and are shut in the others, so points
        // cannot be picked on an unfinished calibration.
        const bool picking = e.cond == ckcPontos || e.cond == ckcApagar;
        QCOMPARE(Find<QWidget>(w, "tabsheetManualPts")->isEnabled(), picking);
        QCOMPARE(Find<QWidget>(w, "tabsheetAutomaticPts")->isEnabled(), picking);
        QVERIFY(!Find<QPushButton>(w, "b_gerar_tabela")->isEnabled()); // no point has been picked
        // A Choose step has itself turned to page 0 to reach the selectors, so the page says
        // nothing after it. After the other actions the points page must be in front.
        if (picking && a.act != Act::Choose)
            QCOMPARE(Find<QTabWidget>(w, "PageControl1")->currentIndex(), 1);

        // The colour is read from the document, so the test holds whatever colour the axes have.
        const TColor axisColor = w.Document().ClrAxes();
        const QPoint midX = Middle(w.Document().Calib().AxisX);
        const QPoint midY = Middle(w.Document().Calib().AxisY);
        // An axis that is not expected must leave the pixel empty, which also catches a line left
        // over after Esc or "Redefinir Eixos".
        QCOMPARE(LayerPixel(*Layer(w, "i_paint"), midX.x(), midX.y()),
                 e.axes != kNoAxes ? axisColor : kEmptyColor);
        QCOMPARE(LayerPixel(*Layer(w, "i_paint"), midY.x(), midY.y()),
                 e.axes == kBothAxes ? axisColor : kEmptyColor);
    }

private slots:
    void initTestCase() {
        TWindowUnderTest t;
        // This window is built only to measure the layer; a chart of the same size is shown
        // unscaled, so chart pixels and click positions agree.
        const QSize layer = Layer(t.w(), "i_paint")->size();
        // The chart's points reach x = 410 and y = 380, and they must lie on the layer.
        QVERIFY2(layer.width() > 420 && layer.height() > 420, "the picture area is too small");
        chartPath_ = SaveFixture(ChartFixture(layer), "chart.png");
    }

    // Every path of the calibration ends in the documented condition, with
    // the panel text, messages, enabled pages and axis lines of each step.
    void lifecycle_data() {
        // A row carries the number of its case instead of its steps, which spares a metatype for
        // Step. Each case makes two rows, with "Mensagens" on and off, as the box may change the
        // messages but not the course of the dialogue.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("mensagens");
        const auto& cases = LifecycleCases();
        for (int i = 0; i < int(cases.size()); ++i) {
            QTest::newRow(qPrintable(QString("%1 / Mensagens").arg(cases[i].name))) << i << true;
            QTest::newRow(qPrintable(QString("%1 / no Mensagens").arg(cases[i].name)))
                << i << false;
        }
    }
    void lifecycle() {
        QFETCH(int, row);
        QFETCH(bool, mensagens);
        TWindowUnderTest t;
        if (!mensagens)
            QTest::mouseClick(
                Find<QCheckBox>(t.w(), "checkbox_mensagens"), Qt::LeftButton, Qt::NoModifier,
                QPoint(5, Find<QCheckBox>(t.w(), "checkbox_mensagens")->height() / 2));
        // The box starts checked, so only the rows without messages click it. This makes sure the
        // click near the left edge did hit the box.
        QCOMPARE(Find<QCheckBox>(t.w(), "checkbox_mensagens")->isChecked(), mensagens);
        const auto& steps = LifecycleCases()[row].steps;
        for (int i = 0; i < int(steps.size()); ++i) {
            RunStep(t, steps[i], mensagens, i);
            // Without this the remaining steps would run from a wrong state and bury the first
            // failure under others.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Four clicks and two values on a drawn chart give its known values at
    // known pixels.
    void defaultCalibrationOnChart_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("origin") << kOrigin << 0.0 << 0.0;
        QTest::newRow("X reference") << kRefX1 << 10.0 << 0.0;
        QTest::newRow("Y reference") << kRefY1 << 0.0 << 50.0;
        QTest::newRow("data point") << QPoint(170, 260) << 6.0 << 30.0;
        QTest::newRow("tick 15") << QPoint(350, 380) << 15.0 << 0.0;
        // (410 - 50) / 20 = 18 and (380 - 60) / 4 = 80: the mapping holds away from the axes and
        // beyond the references.
        QTest::newRow("off the axes") << QPoint(410, 60) << 18.0 << 80.0;
    }
    void defaultCalibrationOnChart() {
        QFETCH(QPoint, pixel);
        QFETCH(double, x);
        QFETCH(double, y);
        TWindowUnderTest t;
        Tf_mirelda& w = t.w();
        t.OpenPicture(chartPath_);
        // The blue square and the black axis are found at the pixels where they were drawn. Were
        // the picture scaled, the values expected below would mean nothing. Blue stands in the
        // high byte of a TColor.
        QCOMPARE(LayerPixel(*Layer(w, "i_grafico"), 170, 260),
                 TColor(0x00FF0000)); // picture not scaled
        QCOMPARE(LayerPixel(*Layer(w, "i_grafico"), 200, kOrigin.y()), TColor(0));
        t.dialogs.YesNoAnswers = {true};
        t.dialogs.InputAnswers = {"10", "50"};
        // The second click uses the answer to the question, the third types 10 and the fourth 50.
        for (QPoint p : {kOrigin, kAxisX, kRefX1, kRefY1})
            t.Click(p);
        QVERIFY(t.dialogs.Unexpected.isEmpty());
        QVERIFY(t.dialogs.Errors().isEmpty());
        QCOMPARE(w.Document().ClickCond(), ckcPontos);
        QCOMPARE(PanelText(w, 1), QString(kPanelPoints));
        QCOMPARE(Find<QTabWidget>(w, "PageControl1")->currentIndex(), 1);
        // QCOMPARE allows doubles a small relative difference, which is none at all around zero:
        // where 0.0 is expected the result has to be exactly 0.
        QCOMPARE(w.Document().Calib().PixelToX(ToTPoint(pixel), w.Document().Choices()), x);
        QCOMPARE(w.Document().Calib().PixelToY(ToTPoint(pixel), w.Document().Choices()), y);
    }

    // The proposed Y axis is dashed, one pixel wide, in the axis colour on
    // the middle layer while the question is open, and gone afterwards; it
    // ends where the perpendicular meets the edge of a layer of i_paint's width.
    void dashedProposal() {
        // Declared before the window, which uses the dialogs for its whole life, so that they are
        // destroyed after it.
        TProbeDialogs dialogs;
        Tf_mirelda w(dialogs);
        dialogs.window = &w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        dialogs.OpenAnswers = {chartPath_};
        QTest::mouseClick(Find<QPushButton>(w, "b_abrir"), Qt::LeftButton);
        dialogs.YesNoAnswers = {true};
        QTest::mouseClick(Layer(w, "i_paint"), Qt::LeftButton, Qt::NoModifier, kOrigin);
        QTest::mouseClick(Layer(w, "i_paint"), Qt::LeftButton, Qt::NoModifier, kAxisX);
        QCOMPARE(w.Document().ClickCond(), ckcEscalaX);
        QCOMPARE(w.Document().Calib().AxisY.Origin, ToTPoint(kOrigin));
        // The X axis is level, so the perpendicular goes straight up from the origin and ends at
        // the top row.
        QCOMPARE(w.Document().Calib().AxisY.AxisPt, (TPoint{kOrigin.x(), 0}));

        int drawn = 0, gaps = 0;
        for (int y = 1; y < kOrigin.y(); ++y) {
            const TColor c = RgbToTColor(dialogs.backAtQuestion.pixel(kOrigin.x(), y));
            // Each comparison adds 0 or 1, so the loop counts the painted and the empty pixels of
            // the column. The columns on either side must be empty throughout, which holds the
            // line to one pixel.
            drawn += c == w.Document().ClrAxes();
            gaps += c == kEmptyColor;
            QCOMPARE(RgbToTColor(dialogs.backAtQuestion.pixel(kOrigin.x() - 1, y)), kEmptyColor);
            QCOMPARE(RgbToTColor(dialogs.backAtQuestion.pixel(kOrigin.x() + 1, y)), kEmptyColor);
        }
        // With the origin at row 380 this asks for more than 95 painted pixels and more than 19
        // empty ones. A solid line would have no gaps, and a missing one nothing painted.
        QVERIFY2(drawn > kOrigin.y() / 4 && gaps > kOrigin.y() / 20, "the line is not dashed");
        // Rows 1 to 379 make 379 pixels. If one had a third colour, from blending for instance,
        // the sum would fall short.
        QCOMPARE(drawn + gaps, kOrigin.y() - 1);
        // The dashed pen must be off again, or the next line drawn on this layer would be dashed
        // too.
        QVERIFY(!Layer(w, "i_back")->PenDashed);
        for (int y = 1; y < kOrigin.y(); ++y)
            QCOMPARE(LayerPixel(*Layer(w, "i_back"), kOrigin.x(), y), kEmptyColor);

        // A steep X axis: the perpendicular leaves through the right edge.
        dialogs.YesNoAnswers = {false};
        QTest::mouseClick(Find<QPushButton>(w, "b_redefinir_eixos"), Qt::LeftButton);
        // From the origin this goes 30 right and 70 down, so the perpendicular climbs 30 for each
        // 70 to the right. It would reach the top only some 887 pixels further on, and the layer's
        // right edge comes first.
        const QPoint steep(80, 450);
        QTest::mouseClick(Layer(w, "i_paint"), Qt::LeftButton, Qt::NoModifier, kOrigin);
        QTest::mouseClick(Layer(w, "i_paint"), Qt::LeftButton, Qt::NoModifier, steep);
        QCOMPARE(w.Document().ClickCond(), ckcEixoY2);
        const int W = Layer(w, "i_paint")->width();
        // The refused proposal's end point can still be read here: the axis is drawn only to 10
        // pixels short of the width.
        QCOMPARE(w.Document().Calib().AxisY.AxisPt.X, W - 10);
        QVERIFY(dialogs.Unexpected.isEmpty());
    }

    // "Logarítmica" forces the crossing choice to "Não" and locks it, before
    // or after the calibration; "Linear" unlocks it without changing it.
    void logarithmicLocksCrossing_data() {
        QTest::addColumn<bool>("yAxis");
        QTest::addColumn<bool>("calibrated");
        QTest::newRow("X before") << false << false;
        QTest::newRow("X in ckcPontos") << false << true;
        QTest::newRow("Y before") << true << false;
        QTest::newRow("Y in ckcPontos") << true << true;
    }
    void logarithmicLocksCrossing() {
        QFETCH(bool, yAxis);
        QFETCH(bool, calibrated);
        TWindowUnderTest t;
        Tf_mirelda& w = t.w();
        if (calibrated) {
            t.OpenPicture(chartPath_);
            t.dialogs.YesNoAnswers = {true};
            t.dialogs.InputAnswers = {"10", "50"};
            for (QPoint p : {kOrigin, kAxisX, kRefX1, kRefY1})
                t.Click(p);
            QCOMPARE(w.Document().ClickCond(), ckcPontos);
        }
        const TClickCondition before = w.Document().ClickCond();
        QComboBox* scale =
            yAxis ? Find<QComboBox>(w, "combobox_esc_y") : Find<QComboBox>(w, "combobox_esc_x");
        // The X scale locks the box in which the Y axis crosses, and the Y scale the other one: on
        // a logarithmic axis the origin cannot stand for 0.
        QComboBox* crossing =
            yAxis ? Find<QComboBox>(w, "combobox_cx0") : Find<QComboBox>(w, "combobox_cy0");
        QComboBox* other =
            yAxis ? Find<QComboBox>(w, "combobox_cy0") : Find<QComboBox>(w, "combobox_cx0");
        QVERIFY(ChooseWithKeys(scale, kLog));
        QCOMPARE(crossing->currentText(), QString("Não"));
        QVERIFY(!crossing->isEnabled());
        // The other axis keeps its "Sim" and stays free, so the lock is shown to touch one box
        // only.
        QVERIFY(other->isEnabled());
        QCOMPARE(other->currentIndex(), kSim);
        // From ckcPontos the change asks for the second reference that "Sim" had made needless.
        // Before any picture there is nothing to fit, and the condition stays as it was.
        const TClickCondition asked = yAxis ? ckcEscalaY2 : ckcEscalaX22;
        QCOMPARE(w.Document().ClickCond(), calibrated ? asked : before);
        QVERIFY(ChooseWithKeys(scale, kLinear));
        QVERIFY(crossing->isEnabled());
        QCOMPARE(crossing->currentText(), QString("Não"));
        QVERIFY(t.dialogs.Errors().isEmpty());
    }

    // A refit that fails on choosing "Logarítmica" still leaves the crossing
    // choice locked at "Não", so a logarithmic axis never offers "Sim".
    void failingLogRefitStillLocks() {
        TWindowUnderTest t;
        Tf_mirelda& w = t.w();
        ChooseWithKeys(Find<QComboBox>(w, "combobox_cy0"), kNao);
        t.OpenPicture(chartPath_);
        t.dialogs.YesNoAnswers = {true};
        // Negative values are fine while the axis is linear. They go in the order of the clicks:
        // two for X, as cy0 is at "Não", and then the one for Y.
        t.dialogs.InputAnswers = {"-10", "-5", "50"};
        for (QPoint p : {kOrigin, kAxisX, kRefX1, kRefX2, kRefY1})
            t.Click(p);
        QCOMPARE(w.Document().ClickCond(), ckcPontos);
        QVERIFY(ChooseWithKeys(Find<QComboBox>(w, "combobox_esc_x"), kLog));
        QCOMPARE(t.dialogs.Errors(), QStringList{kInvalidOp});
        QCOMPARE(w.Document().ClickCond(), ckcPontos);
        // The selector keeps "Logarítmica" although the refit failed; it does not fall back to the
        // scale that worked.
        QCOMPARE(Find<QComboBox>(w, "combobox_esc_x")->currentIndex(), kLog);
        QCOMPARE(Find<QComboBox>(w, "combobox_cy0")->currentIndex(), kNao);
        QVERIFY(!Find<QComboBox>(w, "combobox_cy0")->isEnabled());
    }

    // In ckcPontos after two X references, "Sim" refits through the origin
    // with 0; "Não" again refits with those and asks nothing.
    void simRefitAfterTwoXReferences() {
        TWindowUnderTest t;
        Tf_mirelda& w = t.w();
        ChooseWithKeys(Find<QComboBox>(w, "combobox_cy0"), kNao);
        t.OpenPicture(chartPath_);
        t.dialogs.YesNoAnswers = {true};
        t.dialogs.InputAnswers = {"10", "6", "50"}; // X: 10 at 200 px, 6 at 100 px
        for (QPoint p : {kOrigin, kAxisX, kRefX1, kRefX2, kRefY1})
            t.Click(p);
        QCOMPARE(w.Document().ClickCond(), ckcPontos);
        QVERIFY(!w.Document().Calib().AxisX.RefAtOrigin);
        const TPoint origin = ToTPoint(kOrigin);
        // 4 units over 100 pixels, so 100 pixels before the 6 the value is 2.
        QCOMPARE(w.Document().Calib().PixelToX(origin, w.Document().Choices()), 2.0);

        QVERIFY(ChooseWithKeys(Find<QComboBox>(w, "combobox_cy0"), kSim));
        QCOMPARE(w.Document().ClickCond(), ckcPontos);
        // "Sim" overwrites the second reference that was clicked: kRefX2 and its 6 are replaced by
        // the origin and 0.
        QCOMPARE(w.Document().Calib().AxisX.RefPt2, origin);
        QCOMPARE(w.Document().Calib().AxisX.RefVal2, 0.0);
        QCOMPARE(w.Document().Calib().PixelToX(origin, w.Document().Choices()), 0.0);
        // The line now runs from 0 at the origin to 10 at 200 pixels, so half way it gives 5,
        // where 6 had been typed.
        QCOMPARE(w.Document().Calib().PixelToX(ToTPoint(kRefX2), w.Document().Choices()), 5.0);

        t.dialogs.ClearLog();
        QVERIFY(ChooseWithKeys(Find<QComboBox>(w, "combobox_cy0"), kNao));
        QCOMPARE(w.Document().ClickCond(), ckcPontos);
        // Still 5 and not 6: going back to "Não" does not bring back the reference that was
        // overwritten. As two references are at hand, no dialog opens.
        QCOMPARE(w.Document().Calib().PixelToX(ToTPoint(kRefX2), w.Document().Choices()), 5.0);
        QVERIFY(t.dialogs.Log.empty());
        QVERIFY(t.dialogs.Unexpected.isEmpty());
    }

    // A value that does not convert stores nothing of the step; a fit that
    // fails keeps the reference just entered.
    void failuresKeepWhatTheyShould() {
        TWindowUnderTest t;
        Tf_mirelda& w = t.w();
        // "Não" here makes the Y axis need two references, which the failing fit below depends on.
        ChooseWithKeys(Find<QComboBox>(w, "combobox_cx0"), kNao);
        t.OpenPicture(chartPath_);
        t.dialogs.YesNoAnswers = {true};
        t.dialogs.InputAnswers = {"10", "x1"};
        for (QPoint p : {kOrigin, kAxisX, kRefX1, kRefY1})
            t.Click(p);
        QCOMPARE(w.Document().ClickCond(), ckcEscalaY);
        // The three values are those of an axis without references, so the refused text left
        // neither a value nor a point behind.
        QCOMPARE(w.Document().Calib().AxisY.RefVal1, 0.0);
        QCOMPARE(w.Document().Calib().AxisY.RefPt1, TPoint{});
        QCOMPARE(w.Document().Calib().AxisY.RefAtOrigin, true);

        t.dialogs.InputAnswers = {"50", "7"};
        t.Click(kRefY1);
        // 50 and 7 at one pixel leave no distance to divide by. The 7 is kept all the same, as the
        // next checks show, and the condition stays for another try.
        t.Click(kRefY1); // the same point twice: the Y fit divides by zero
        QCOMPARE(w.Document().ClickCond(), ckcEscalaY2);
        QCOMPARE(w.Document().Calib().AxisY.RefVal2, 7.0);
        QCOMPARE(w.Document().Calib().AxisY.RefPt2, ToTPoint(kRefY1));
        QCOMPARE(w.Document().Calib().AxisY.RefAtOrigin, false);
        // The log is never emptied in this test, so both errors stand here in the order they came.
        QCOMPARE(t.dialogs.Errors(),
                 (QStringList{"'x1' is not a valid floating point value.", kZeroDivide}));
        QVERIFY(!Find<QWidget>(w, "tabsheetManualPts")->isEnabled());
    }

    // Where the decimal separator is a comma, "1,5" is 1.5 and "1.5" is refused.
    void commaLocale() {
        const QLocale saved;
        // The default locale has to change before the window is built: the separator check below
        // reads the document of a window made after it.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        struct Restore {
            QLocale locale;
            // Runs on each way out, also when a QCOMPARE returns early; the comma would otherwise
            // stay for the tests that follow. As restore is declared before the window, the window
            // is gone by then.
            ~Restore() { QLocale::setDefault(locale); }
        } restore{saved};

        TWindowUnderTest t;
        Tf_mirelda& w = t.w();
        QCOMPARE(w.Document().DecimalSeparator(), std::string(","));
        t.OpenPicture(chartPath_);
        t.dialogs.YesNoAnswers = {true};
        t.dialogs.InputAnswers = {"1.5"};
        for (QPoint p : {kOrigin, kAxisX, kRefX1})
            t.Click(p);
        QCOMPARE(t.dialogs.Errors(), QStringList{"'1.5' is not a valid floating point value."});
        QCOMPARE(w.Document().ClickCond(), ckcEscalaX);
        // The refused "1.5" was not taken as another number either: the reference still has its
        // initial 0.
        QCOMPARE(w.Document().Calib().AxisX.RefVal1, 0.0);

        t.dialogs.InputAnswers = {"1,5", "2,5"};
        // The same click again is enough, since the refused value left the dialogue in ckcEscalaX.
        t.Click(kRefX1);
        t.Click(kRefY1);
        QCOMPARE(w.Document().ClickCond(), ckcPontos);
        QCOMPARE(w.Document().Calib().AxisX.RefVal1, 1.5);
        QCOMPARE(w.Document().Calib().AxisY.RefVal1, 2.5);
        QCOMPARE(w.Document().Calib().PixelToX(ToTPoint(kRefX1), w.Document().Choices()), 1.5);
        QVERIFY(t.dialogs.Unexpected.isEmpty());
    }
};

MIRELDA_GUI_TEST_MAIN(CalibrationDialogueTest)
#include "calibration_dialogue_test.moc"
