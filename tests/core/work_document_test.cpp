// The work document under a scripted view: click sequences, messages, view calls, read-out, table.
#include "work/work_document.h"

#include "calib/fp_errors.h"
#include "test_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Found by argument-dependent lookup, so it lives beside TPoint.
static void PrintTo(const TPoint& p, std::ostream* os) {
    *os << "(" << p.X << "," << p.Y << ")";
}

namespace {

// The enumerator's value is the index into the table, so the names stand in the order of
// TClickCondition, counted from 0. A condition added to the enum needs its name at the same place
// here. The names turn up in failure messages and in the "-> " entries of TScriptedView::Calls.
std::string NameOf(TClickCondition c) {
    static const char* const kNames[] = {"ckcNone",     "ckcEixoX1",   "ckcEixoX2",    "ckcEixoY2",
                                         "ckcEscalaX",  "ckcEscalaX2", "ckcEscalaX22", "ckcEscalaY",
                                         "ckcEscalaY2", "ckcPontos",   "ckcApagar",    "ckcPtsClr"};
    return kNames[c];
}

// Answers from queues and writes down what the document asked and showed.
class TScriptedView : public TWorkView {
public:
    // Perform fills both queues just before it makes the action, and the questions take from the
    // front, so answers go out in the order they were queued. ClickSequences checks after the step
    // that none is left over, which shows that the question was really asked.
    std::deque<std::string> Values; // typed in the value box; "" = empty or cancelled
    std::deque<bool> Answers;       // to the dashed-line question
    std::vector<std::string> Prompts;
    std::vector<std::string> Informed;
    std::vector<std::string> Calls; // questions, conditions and drawings, in order
    int Unanswered = 0;             // questions asked with nothing queued

    // Writes down the prompt and the call before looking at the queue, so a question without a
    // queued answer leaves its trace too. An empty queue gives "", the same answer as a cancelled
    // box; Unanswered is what tells the two apart afterwards.
    std::string AskValue(const TText& prompt) override {
        Prompts.push_back(prompt.Portuguese());
        Calls.push_back("value?");
        if (Values.empty()) {
            ++Unanswered;
            return {};
        }
        std::string v = Values.front();
        Values.pop_front();
        return v;
    }
    // Without a queued answer the reply is false, that is, the dashed line counts as refused, and
    // Unanswered goes up so that the test can notice.
    bool AskYesNo(const TText&) override {
        Calls.push_back("yes/no?");
        if (Answers.empty()) {
            ++Unanswered;
            return false;
        }
        const bool yes = Answers.front();
        Answers.pop_front();
        return yes;
    }
    // The text goes to Informed and a bare "inform" to Calls: MessagesFollowMensagens compares the
    // wording, ViewCalls just the place of the box among the other calls.
    void Inform(const TText& message) override {
        Informed.push_back(message.Portuguese());
        Calls.push_back("inform");
    }
    // Records the condition handed in, not the one the document holds at that moment, so the entry
    // marks when the change is announced relative to questions and drawings.
    void ConditionChanging(TClickCondition next) override { Calls.push_back("-> " + NameOf(next)); }
    void ChoicesChanged() override { Calls.push_back("choices"); }
    void ShowProposedAxisY() override { Calls.push_back("dashed Y"); }
    void ClearTransient() override { Calls.push_back("clear"); }
    void OverlayChanged() override { Calls.push_back("redraw"); }
    void PointAdded(TPoint P) override {
        Calls.push_back("point " + std::to_string(P.X) + "," + std::to_string(P.Y));
    }
};

// ---- the picture: 640 x 480 white, a blue stroke on rows 300 and 301, columns 200..219 ----
constexpr std::int32_t kWidth = 640;
constexpr std::int32_t kHeight = 480;
constexpr std::uint32_t kBlue = 0xFF1E3CC8; // (30, 60, 200): inside the default range "Azul"

// The rectangle's corners both belong to the stroke: 20 columns by 2 rows of blue. The expected
// points of the scan cases hang on these edges, for example 216 as the last column taken in steps
// of 4 from 200, since 220 is already white.
TPixels Chart() {
    return WhitePixels(kWidth, kHeight, {200, 300, 219, 301}, kBlue);
}

// ---- the chart the clicks describe ----
// X: 0 at the origin, 10 at (300, 400), 0.05 per pixel to the right; Y: 0 at
// the origin, 50 at (100, 200), 0.25 per pixel upwards. Under "Não" the second
// X reference (400, 400) = 55 makes X 0.45 per pixel, -80 at the origin.
constexpr TPoint kOrigin{100, 400};
// Level with the origin, so the perpendicular through the origin is column 100 itself and meets
// the top edge at kProposedY.
constexpr TPoint kAxisX{500, 400};
constexpr TPoint kProposedY{100, 0}; // the perpendicular through the origin, at the top edge
// In the same column as kProposedY, so the Y axis has the same direction whether the dashed line
// is accepted or refused, and the expected Y fit is 0.25 per pixel in both cases.
constexpr TPoint kClickedY{100, 100};
// 200 pixels right of the origin. With the origin as second reference, the typed 10 gives 10 / 200
// = 0.05 per pixel and intercept 0.
constexpr TPoint kRefX1{300, 400};
// 100 pixels beyond kRefX1. Typed as 55 it gives (55 - 10) / 100 = 0.45 per pixel, and 10 - 0.45 *
// 200 = -80 at the origin. The value is off the line through kRefX1 and a zero origin on purpose
// of the check: a fit that ignored the second reference would give 0.05.
constexpr TPoint kRefX2{400, 400};
// Rows grow downwards, so 400 - 200 = 200 pixels up from the origin; the typed 50 gives 50 / 200 =
// 0.25 per pixel.
constexpr TPoint kRefY1{100, 200};
// Halfway between the origin and kRefY1. Typed as 25 it lies on the same line: (50 - 25) / 100 =
// 0.25 and 0 at the origin, so the linear Y fit is the same with one reference or two.
constexpr TPoint kRefY2{100, 300};

constexpr TAxisKind X = TAxisKind::X;
constexpr TAxisKind Y = TAxisKind::Y;
constexpr bool kSim = true, kNao = false;
constexpr bool kLinear = false, kLog = true;

// Compared letter for letter with what() of the error. In the cases below this one comes from two
// references on the same spot and from a reference value of 0 on a logarithmic axis.
const char* const kZeroDivide = "Floating point division by zero";
// Comes from negative reference values on an axis turned logarithmic.
const char* const kInvalidOp = "Invalid floating point operation";

// ---- one user action, with the answers its questions get ----
enum class Act {
    Open,
    Press,
    Drag,
    Erase,    // "Apagar" released with the mouse: checked, then the condition
    EraseKey, // "Apagar" checked from the keyboard: the condition stays
    Insert,
    Scan,
    Spacing,
    Crossing,
    Scale,
    Redefine,
    Esc,
    EscIgnored,
    Page,
    Separator,
    Detach, // the view goes: questions answer as with no window
};

// A flat record for all kinds of action; which fields count depends on act. The helpers below fill
// it by position, so a new field belongs at the end, or each helper that names later fields has to
// be changed with it.
struct Action {
    Act act;
    TPoint at{};
    TPoint to{};
    // A null pointer and "" differ for Press: null queues no answer at all, "" queues the answer
    // of an empty or cancelled box.
    const char* text = nullptr;  // Press: typed value; Spacing: dX; Separator
    const char* text2 = nullptr; // Spacing: dY
    // -1 queues nothing, 0 queues "no", 1 queues "yes".
    int yes = -1;                // Press: the answer to the dashed-line question
    TAxisKind axis = X;
    bool choice = false; // Crossing: "Sim"; Scale: logarithmic
    int page = 0;
};

Action Open() {
    return {Act::Open};
}
// Pass a value only where the condition asks for one. A value that is not asked for stays in the
// queue and fails the step in ClickSequences.
Action Press(TPoint p, const char* value = nullptr) {
    return {Act::Press, p, {}, value};
}
// A press that is expected to raise the dashed-line question, answered in advance; in the cases it
// is the click that sets the X axis point.
Action Yes(TPoint p) {
    return {Act::Press, p, {}, nullptr, nullptr, 1};
}
Action No(TPoint p) {
    return {Act::Press, p, {}, nullptr, nullptr, 0};
}
Action Drag(TPoint from, TPoint to) {
    return {Act::Drag, from, to};
}
Action Erase() {
    return {Act::Erase};
}
Action EraseKey() {
    return {Act::EraseKey};
}
Action Insert() {
    return {Act::Insert};
}
Action Scan() {
    return {Act::Scan};
}
// The texts go to the document as they are, so a case can hand in an empty or unreadable spacing.
// The expected error then belongs to the later drag, not to this action.
Action Spacing(const char* dX, const char* dY) {
    return {Act::Spacing, {}, {}, dX, dY};
}
Action Crossing(TAxisKind axis, bool sim) {
    return {Act::Crossing, {}, {}, nullptr, nullptr, -1, axis, sim};
}
Action Scale(TAxisKind axis, bool log) {
    return {Act::Scale, {}, {}, nullptr, nullptr, -1, axis, log};
}
Action Redefine() {
    return {Act::Redefine};
}
Action Esc() {
    return {Act::Esc};
}
Action EscIgnored() {
    return {Act::EscIgnored};
}
// The page number is the last field, so those before it are spelled out with their defaults.
Action Page(int index) {
    return {Act::Page, {}, {}, nullptr, nullptr, -1, X, false, index};
}
Action Separator(const char* sep) {
    return {Act::Separator, {}, {}, sep};
}
Action Detach() {
    return {Act::Detach};
}

// Queues the action's answers, then makes it as the window would.
void Perform(TWorkDocument& doc, TScriptedView& view, const Action& a) {
    // Spacing and Separator use the same text field for something that is no answer, hence the
    // test for Press. Without it their text would wait in the queue for the next value box.
    if (a.text && a.act == Act::Press)
        view.Values.push_back(a.text);
    if (a.yes >= 0)
        view.Answers.push_back(a.yes == 1);
    switch (a.act) {
    case Act::Open:
        doc.OpenPicture(Chart(), Chart(), "chart.png");
        break;
    case Act::Press:
        doc.PressAt(a.at);
        break;
    // A whole gesture in one action. An unreadable spacing makes it throw during a scan, and the
    // steps of the gesture after the throw are then not made.
    case Act::Drag:
        doc.PressAt(a.at);
        doc.DragTo(a.to);
        doc.Release();
        break;
    // The two calls of a mouse click, the check mark first. EraseKey stops after the first one,
    // which is why it leaves the condition as it was although presses then insert nothing.
    case Act::Erase:
        doc.SetEraseChosen(true);
        doc.EraseClicked();
        break;
    case Act::EraseKey:
        doc.SetEraseChosen(true);
        break;
    case Act::Insert:
        doc.SetEraseChosen(false);
        doc.InsertClicked();
        break;
    case Act::Scan:
        doc.ScanClicked();
        break;
    // Both spacings are set together, X from text and Y from text2, so a case that wants to change
    // one has to repeat the other.
    case Act::Spacing:
        doc.SetSpacing(TAxisKind::X, a.text);
        doc.SetSpacing(TAxisKind::Y, a.text2);
        break;
    // The choices are read back, changed in one field and stored whole, so the other choices
    // survive. They are stored before CrossingChosen because that call is given the axis but not
    // the new value.
    case Act::Crossing: {
        // The names run crosswise: the crossing choice of the X axis is Cy0Sim, that of the Y axis
        // Cx0Sim. Locked and the model in ClickSequences pair them the same way.
        TCalibChoices choices = doc.Choices();
        (a.axis == X ? choices.Cy0Sim : choices.Cx0Sim) = a.choice;
        doc.SetChoices(choices);
        doc.CrossingChosen(a.axis);
        break;
    }
    // As with the crossing, the new scale is stored first and the document is told afterwards
    // which axis it concerns.
    case Act::Scale: {
        TCalibChoices choices = doc.Choices();
        (a.axis == X ? choices.EscX : choices.EscY) =
            a.choice ? TScaleKind::Logarithmic : TScaleKind::Linear;
        doc.SetChoices(choices);
        doc.ScaleChosen(a.axis);
        break;
    }
    case Act::Redefine:
        doc.RedefineAxes();
        break;
    // The return value tells whether the key was used. Esc and EscIgnored are separate actions so
    // that each sequence states which of the two it expects.
    case Act::Esc:
        EXPECT_TRUE(doc.EscapePressed());
        break;
    case Act::EscIgnored:
        EXPECT_FALSE(doc.EscapePressed());
        break;
    case Act::Page:
        doc.PageChosen(a.page);
        break;
    case Act::Separator:
        doc.SetDecimalSeparator(a.text);
        break;
    // From here on the scripted view hears nothing more, so later presses of the same sequence
    // must not carry answers: they would stay queued and fail the step.
    case Act::Detach:
        doc.SetView(nullptr);
        break;
    }
}

// The error text of a step, or "" when it ran to its end.
std::string Attempt(TWorkDocument& doc, TScriptedView& view, const Action& a) {
    // Turns an exception into its text so that an expected error can be compared like any other
    // result and the sequence can go on with the document as the throw left it. A failed EXPECT
    // inside Perform does not throw and is reported by itself.
    try {
        Perform(doc, view, a);
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

// ---- what a step must leave: the calibration as a running model ----
struct TModel {
    // A default-made model has to equal what a new TWorkDocument holds, because the first step of
    // a sequence is already compared with it.
    TCalibration Calib;
    TCalibChoices Choices;
};
using Change = std::function<void(TModel&)>;

// Hands out a reference into the model, so the changes below write through it.
TAxisCalib& AxisOf(TModel& m, TAxisKind a) {
    return a == X ? m.Calib.AxisX : m.Calib.AxisY;
}
// Like the other changes, captures by value: the closure is kept in the case tables and runs long
// after the arguments are gone.
Change Origin(TAxisKind a, TPoint p) {
    return [=](TModel& m) { AxisOf(m, a).Origin = p; };
}
Change AxisPt(TAxisKind a, TPoint p) {
    return [=](TModel& m) { AxisOf(m, a).AxisPt = p; };
}
Change Ref1(TAxisKind a, TPoint p, double v) {
    return [=](TModel& m) {
        AxisOf(m, a).RefPt1 = p;
        AxisOf(m, a).RefVal1 = v;
    };
}
Change Ref2(TAxisKind a, TPoint p, double v) {
    return [=](TModel& m) {
        AxisOf(m, a).RefPt2 = p;
        AxisOf(m, a).RefVal2 = v;
    };
}
// The flag is true in a new document and after a new picture or Redefinir. It turns false when the
// X axis gets its second reference, but for Y under "Não" already with the first one in
// ckcEscalaY. In the cases it, rather than the crossing choice alone, decides whether switching to
// "Não" while picking asks for another reference.
Change AtOrigin(TAxisKind a, bool atOrigin) {
    return [=](TModel& m) { AxisOf(m, a).RefAtOrigin = atOrigin; };
}
// A linear slope is per pixel, a logarithmic one is in natural logarithms per 100 pixels. For Y at
// 25 and 50, 100 pixels apart, that is 0.25 linear but ln 2 = 0.693 logarithmic. Fit(a, 1, 0)
// stands for an axis whose fit was reset and not completed.
Change Fit(TAxisKind a, double slope, double intercept) {
    return [=](TModel& m) {
        AxisOf(m, a).Slope = slope;
        AxisOf(m, a).Intercept = intercept;
    };
}
// The crossing choice of a logarithmic axis, forced to "Não".
Change Locked(TAxisKind a) {
    return [=](TModel& m) { (a == X ? m.Choices.Cy0Sim : m.Choices.Cx0Sim) = false; };
}

// What is left out has a meaning: no changes, no points, table off, no error. The changes in set
// add up over the sequence, while points and table describe the whole state after this one step
// and have to be repeated in later steps as long as they hold.
struct Expect {
    TClickCondition cond = ckcNone;
    std::vector<Change> set = {};    // what the step stores, over what was stored before
    std::vector<TPoint> points = {}; // PtsPixel after the step
    bool table = false;              // TableEnabled
    // The condition, calibration and points are compared after a throw as well, so a step with an
    // error also states how much had been stored by then.
    const char* error = nullptr;
};

struct Step {
    Action action;
    Expect expect = {};
};
using Steps = std::vector<Step>;

// Takes its first argument by value and extends the copy, so the usual beginnings can be shared by
// many cases without one changing another.
Steps Then(Steps first, const Steps& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

Steps FirstOf(Steps steps, std::size_t n) {
    // n must not exceed the number of steps. A longer resize would append default-made steps, and
    // their action would be Open, the enumerator with value 0.
    steps.resize(n);
    return steps;
}

// ---- the usual beginnings ----
Steps AxesAccepted() {
    // The second click stores the X axis point and also the origin and proposed point of the Y
    // axis. They are stored before the question is answered, so a sequence that refuses the dashed
    // line expects the same values and replaces the Y point with its next click.
    return {
        {Open(), {ckcEixoX1}},
        {Press(kOrigin), {ckcEixoX2, {Origin(X, kOrigin)}}},
        {Yes(kAxisX), {ckcEscalaX, {AxisPt(X, kAxisX), Origin(Y, kOrigin), AxisPt(Y, kProposedY)}}},
    };
}

// "Sim", "Sim", linear: under "Sim" the fit takes the origin as second reference, value 0.
Steps DefaultCalibration() {
    // Nothing is fitted until the last reference is in; that press then fills the second
    // references and fits both axes. X: 10 over 200 pixels is 0.05; Y: 50 over 200 pixels is 0.25.
    return Then(AxesAccepted(), {{Press(kRefX1, "10"), {ckcEscalaY, {Ref1(X, kRefX1, 10)}}},
                                 {Press(kRefY1, "50"),
                                  {ckcPontos,
                                   {Ref1(Y, kRefY1, 50), Ref2(X, kOrigin, 0), Ref2(Y, kOrigin, 0),
                                    Fit(X, 0.05, 0), Fit(Y, 0.25, 0)}}}});
}

// Both crossings "Não", the dashed proposal refused: two references per axis.
Steps CalibrationNaoNao() {
    // The crossings are chosen before the picture is opened, so the references asked for later
    // already follow them. X gets (55 - 10) / 100 = 0.45 and 10 - 200 * 0.45 = -80, Y gets (50 -
    // 25) / 100 = 0.25 and 0. MessagesFollowMensagens cuts this list after a fixed number of
    // steps, so a step put in here moves that cut.
    return {
        {Crossing(X, kNao), {ckcNone}},
        {Crossing(Y, kNao), {ckcNone}},
        {Open(), {ckcEixoX1}},
        {Press(kOrigin), {ckcEixoX2, {Origin(X, kOrigin)}}},
        {No(kAxisX), {ckcEixoY2, {AxisPt(X, kAxisX), Origin(Y, kOrigin), AxisPt(Y, kProposedY)}}},
        {Press(kClickedY), {ckcEscalaX, {AxisPt(Y, kClickedY)}}},
        {Press(kRefX1, "10"), {ckcEscalaX2, {Ref1(X, kRefX1, 10)}}},
        {Press(kRefX2, "55"), {ckcEscalaY, {Ref2(X, kRefX2, 55), AtOrigin(X, false)}}},
        {Press(kRefY1, "50"), {ckcEscalaY2, {Ref1(Y, kRefY1, 50), AtOrigin(Y, false)}}},
        {Press(kRefY2, "25"),
         {ckcPontos, {Ref2(Y, kRefY2, 25), Fit(X, 0.45, -80), Fit(Y, 0.25, 0)}}},
    };
}

// Picks the points one by one, in ckcPontos after a calibration.
Steps Picked(const std::vector<TPoint>& points) {
    // An expectation holds the complete list of points, so each step carries those picked so far
    // and not just its own. The list starts empty: these steps have to follow a state without
    // points.
    Steps steps;
    std::vector<TPoint> soFar;
    for (const TPoint p : points) {
        soFar.push_back(p);
        steps.push_back({Press(p), {ckcPontos, {}, soFar, true}});
    }
    return steps;
}

// Expects the condition as it was before the press, since a successful press has moved on by the
// time the prompt is checked. ckcEscalaX2 and ckcEscalaX22 share their text because both ask for
// the second X reference.
const char* PromptFor(TClickCondition cond) {
    switch (cond) {
    case ckcEscalaX:
        return "Digite o valor de X correspondente ao ponto indicado";
    case ckcEscalaX2:
    case ckcEscalaX22:
        return "Digite o valor de X correspondente ao segundo ponto indicado";
    case ckcEscalaY:
        return "Digite o valor de Y correspondente ao ponto indicado";
    case ckcEscalaY2:
        return "Digite o valor de Y correspondente ao segundo ponto indicado";
    // Matches none of the prompts above, so a typed value in a condition without a value box fails
    // with a readable text.
    default:
        return "(no value box in this condition)";
    }
}

// Keeps the order of the list, so the comparisons check the order of insertion along with the
// points themselves.
std::vector<TPoint> PointsOf(const TPointList& list) {
    std::vector<TPoint> points;
    for (const TPointClass& p : list)
        points.push_back(p.TPoint());
    return points;
}

// Points and typed values are stored as they came and must match exactly. Slope and intercept are
// computed, 0.45 and -80 for instance, and get a small tolerance for rounding.
void ExpectAxis(const TAxisCalib& got, const TAxisCalib& want, const char* axis) {
    SCOPED_TRACE(axis);
    EXPECT_EQ(got.Origin, want.Origin);
    EXPECT_EQ(got.AxisPt, want.AxisPt);
    EXPECT_EQ(got.RefPt1, want.RefPt1);
    EXPECT_EQ(got.RefVal1, want.RefVal1);
    EXPECT_EQ(got.RefPt2, want.RefPt2);
    EXPECT_EQ(got.RefVal2, want.RefVal2);
    EXPECT_EQ(got.RefAtOrigin, want.RefAtOrigin);
    EXPECT_NEAR(got.Slope, want.Slope, 1e-12);
    EXPECT_NEAR(got.Intercept, want.Intercept, 1e-12);
}

void ExpectChoices(const TCalibChoices& got, const TCalibChoices& want) {
    EXPECT_EQ(got.EscX, want.EscX);
    EXPECT_EQ(got.Cy0Sim, want.Cy0Sim);
    EXPECT_EQ(got.EscY, want.EscY);
    EXPECT_EQ(got.Cx0Sim, want.Cx0Sim);
}

// Lets a row of the table say in words what a bare false in the last place means.
constexpr bool kNoView = false;

// ---- the main table ----
struct Case {
    // Shown through SCOPED_TRACE, so a failure names its sequence; the step number comes from a
    // second trace.
    const char* name;
    Steps steps;
    bool withView = true; // false: the document keeps its default, no view at all
};

// Each row is a sequence for a new document and a new view. Changes given in a step stay in force
// for the later ones. A refit sets both axes back to slope 1 and intercept 0 and then fits X
// before Y: when Y fails, X already has its new fit; when X fails, both stay at 1 and 0, even if
// they were fitted before.
const std::vector<Case>& SequenceCases() {
    // Scan numbers used below: with dX 2, the next point taken on a row is 4 columns on (200, 204,
    // up to 216), with dX 5 it is 10 (200, 210), so the step is twice dX. A point picked at 202
    // counts as well, which moves the series to 206, 210, 214, 218. Row 301 lies one row below 300
    // and is kept out by dY 2 but taken with dY 0. A second scan over the same stroke therefore
    // adds nothing.
    static const std::vector<Case> cases{
        {"a press or a drag before any picture does nothing",
         {{Press(kOrigin), {ckcNone}}, {Drag({10, 10}, {50, 50}), {ckcNone}}}},

        {"defaults: origin, X axis, dashed Y accepted, X and Y references", DefaultCalibration()},

        {"dashed Y refused: the Y axis is clicked; the proposal was stored first",
         Then({{Open(), {ckcEixoX1}},
               {Press(kOrigin), {ckcEixoX2, {Origin(X, kOrigin)}}},
               {No(kAxisX),
                {ckcEixoY2, {AxisPt(X, kAxisX), Origin(Y, kOrigin), AxisPt(Y, kProposedY)}}},
               {Press(kClickedY), {ckcEscalaX, {AxisPt(Y, kClickedY)}}}},
              {{Press(kRefX1, "10"), {ckcEscalaY, {Ref1(X, kRefX1, 10)}}}})},

        {"Não, Não: two references per axis", CalibrationNaoNao()},

        {"X crossing Não: ckcEscalaX2, then one Y reference and the fit",
         Then(
             Then({{Crossing(X, kNao), {ckcNone}}}, AxesAccepted()),
             {{Press(kRefX1, "10"), {ckcEscalaX2, {Ref1(X, kRefX1, 10)}}},
              {Press(kRefX2, "55"), {ckcEscalaY, {Ref2(X, kRefX2, 55), AtOrigin(X, false)}}},
              {Press(kRefY1, "50"),
               {ckcPontos,
                {Ref1(Y, kRefY1, 50), Ref2(Y, kOrigin, 0), Fit(X, 0.45, -80), Fit(Y, 0.25, 0)}}}})},

        {"Y crossing Não: one X reference, then ckcEscalaY2",
         Then(Then({{Crossing(Y, kNao), {ckcNone}}}, AxesAccepted()),
              {{Press(kRefX1, "10"), {ckcEscalaY, {Ref1(X, kRefX1, 10)}}},
               {Press(kRefY1, "50"), {ckcEscalaY2, {Ref1(Y, kRefY1, 50), AtOrigin(Y, false)}}},
               {Press(kRefY2, "25"),
                {ckcPontos,
                 {Ref2(Y, kRefY2, 25), Ref2(X, kOrigin, 0), Fit(X, 0.05, 0), Fit(Y, 0.25, 0)}}}})},

        {"X crossing turned Não in ckcEscalaY: the owed X reference in ckcEscalaX22",
         Then(AxesAccepted(), {{Press(kRefX1, "10"), {ckcEscalaY, {Ref1(X, kRefX1, 10)}}},
                               {Crossing(X, kNao), {ckcEscalaY}},
                               {Press(kRefY1, "50"), {ckcEscalaX22, {Ref1(Y, kRefY1, 50)}}},
                               {Press(kRefX2, "55"),
                                {ckcPontos,
                                 {Ref2(X, kRefX2, 55), AtOrigin(X, false), Ref2(Y, kOrigin, 0),
                                  Fit(X, 0.45, -80), Fit(Y, 0.25, 0)}}}})},

        {"picking, X crossing to Não: ckcEscalaX22, then refit",
         Then(DefaultCalibration(),
              {{Crossing(X, kNao), {ckcEscalaX22}},
               {Press(kRefX2, "55"),
                {ckcPontos, {Ref2(X, kRefX2, 55), AtOrigin(X, false), Fit(X, 0.45, -80)}}}})},

        {"picking, Y crossing to Não: ckcEscalaY2, then refit",
         Then(DefaultCalibration(),
              {{Crossing(Y, kNao), {ckcEscalaY2}},
               {Press(kRefY2, "25"), {ckcPontos, {Ref2(Y, kRefY2, 25), AtOrigin(Y, false)}}}})},

        {"picking with two references: crossing changes refit in place; Sim puts the origin "
         "in the second reference",
         Then(CalibrationNaoNao(),
              {{Crossing(X, kSim), {ckcPontos, {Ref2(X, kOrigin, 0), Fit(X, 0.05, 0)}}},
               {Crossing(X, kNao), {ckcPontos}}})},

        {"a cancelled value box: nothing stored, the condition stays",
         Then(AxesAccepted(), {{Press(kRefX1, ""), {ckcEscalaX}},
                               {Press(kRefX1, "10"), {ckcEscalaY, {Ref1(X, kRefX1, 10)}}},
                               {Press(kRefY1, ""), {ckcEscalaY}}})},

        {"a malformed number throws before anything is stored",
         Then(AxesAccepted(),
              {{Press(kRefX1, "dez"),
                {ckcEscalaX, {}, {}, false, "'dez' is not a valid floating point value"}},
               {Press(kRefX1, "1,5"),
                {ckcEscalaX, {}, {}, false, "'1,5' is not a valid floating point value"}},
               {Press(kRefX1, "10"), {ckcEscalaY, {Ref1(X, kRefX1, 10)}}}})},

        {"a comma separator reads commas, refuses full stops",
         Then(Then({{Separator(","), {ckcNone}}}, AxesAccepted()),
              {{Press(kRefX1, "2,5"), {ckcEscalaY, {Ref1(X, kRefX1, 2.5)}}},
               {Press(kRefY1, "1.5"),
                {ckcEscalaY, {}, {}, false, "'1.5' is not a valid floating point value"}}})},

        {"equal Y references under Não: the fit throws with X fitted, the step repeats",
         Then(Then({{Crossing(Y, kNao), {ckcNone}}}, AxesAccepted()),
              {{Press(kRefX1, "10"), {ckcEscalaY, {Ref1(X, kRefX1, 10)}}},
               {Press(kRefY1, "50"), {ckcEscalaY2, {Ref1(Y, kRefY1, 50), AtOrigin(Y, false)}}},
               {Press(kRefY1, "25"),
                {ckcEscalaY2,
                 {Ref2(Y, kRefY1, 25), Ref2(X, kOrigin, 0), Fit(X, 0.05, 0), Fit(Y, 1, 0)},
                 {},
                 false,
                 kZeroDivide}},
               {Press(kRefY2, "25"), {ckcPontos, {Ref2(Y, kRefY2, 25), Fit(Y, 0.25, 0)}}}})},

        {"equal X references under Não: the Y step's fit throws, ckcEscalaY stays",
         Then(Then({{Crossing(X, kNao), {ckcNone}}}, AxesAccepted()),
              {{Press(kRefX1, "10"), {ckcEscalaX2, {Ref1(X, kRefX1, 10)}}},
               {Press(kRefX1, "20"), {ckcEscalaY, {Ref2(X, kRefX1, 20), AtOrigin(X, false)}}},
               {Press(kRefY1, "50"),
                {ckcEscalaY,
                 {Ref1(Y, kRefY1, 50), Fit(X, 1, 0), Fit(Y, 1, 0)},
                 {},
                 false,
                 kZeroDivide}}})},

        {"Esc drops a half-drawn axis in ckcEixoX2 and ckcEixoY2 only",
         {{Open(), {ckcEixoX1}},
          {Press(kOrigin), {ckcEixoX2, {Origin(X, kOrigin)}}},
          {Esc(), {ckcEixoX1}},
          {Press(kOrigin), {ckcEixoX2}},
          {No(kAxisX), {ckcEixoY2, {AxisPt(X, kAxisX), Origin(Y, kOrigin), AxisPt(Y, kProposedY)}}},
          {Esc(), {ckcEixoX1}},
          {EscIgnored(), {ckcEixoX1}},
          {Press(kOrigin), {ckcEixoX2}},
          {Yes(kAxisX), {ckcEscalaX}},
          {EscIgnored(), {ckcEscalaX}}}},

        {"a log scale locks its crossing at Não; before picking nothing else happens",
         Then(AxesAccepted(),
              {{Scale(Y, kLog), {ckcEscalaX, {Locked(Y)}}},
               {Press(kRefX1, "10"), {ckcEscalaY, {Ref1(X, kRefX1, 10)}}},
               {Press(kRefY1, "50"), {ckcEscalaY2, {Ref1(Y, kRefY1, 50), AtOrigin(Y, false)}}},
               // 12.5 at the origin, doubling every 100 pixels: slope ln 2, intercept ln 12.5.
               {Press(kRefY2, "25"),
                {ckcPontos,
                 {Ref2(Y, kRefY2, 25), Ref2(X, kOrigin, 0), Fit(X, 0.05, 0),
                  Fit(Y, 0.6931471805599453, 2.5257286443082556)}}},
               {Scale(Y, kLinear), {ckcPontos, {Fit(Y, 0.25, 0)}}}})},

        {"picking, X log under Sim: locked, ckcEscalaX22; 0 throws, 100 fits",
         Then(DefaultCalibration(),
              {{Scale(X, kLog), {ckcEscalaX22, {Locked(X)}}},
               {Press(kAxisX, "0"),
                {ckcEscalaX22,
                 {Ref2(X, kAxisX, 0), AtOrigin(X, false), Fit(X, 1, 0), Fit(Y, 1, 0)},
                 {},
                 false,
                 kZeroDivide}},
               // Ten times every 200 pixels: slope ln 10 / 2 per 100 pixels.
               {Press(kAxisX, "100"),
                {ckcPontos,
                 {Ref2(X, kAxisX, 100), Fit(X, 1.151292546497023, 0), Fit(Y, 0.25, 0)}}}})},

        {"a failing refit from a selector while picking stays in ckcPontos",
         Then(
             Then({{Crossing(X, kNao), {ckcNone}}}, AxesAccepted()),
             {{Press(kRefX1, "-10"), {ckcEscalaX2, {Ref1(X, kRefX1, -10)}}},
              {Press(kRefX2, "-55"), {ckcEscalaY, {Ref2(X, kRefX2, -55), AtOrigin(X, false)}}},
              {Press(kRefY1, "50"),
               {ckcPontos,
                {Ref1(Y, kRefY1, 50), Ref2(Y, kOrigin, 0), Fit(X, -0.45, 80), Fit(Y, 0.25, 0)}}},
              {Scale(X, kLog), {ckcPontos, {Fit(X, 1, 0), Fit(Y, 1, 0)}, {}, false, kInvalidOp}}})},

        {"points: one per press, any place twice; Redefinir keeps them and re-arms the origin",
         Then(Then(CalibrationNaoNao(), Picked({{150, 160}, {220, 230}, {220, 230}})),
              {{Redefine(),
                {ckcEixoX1,
                 {AtOrigin(X, true), AtOrigin(Y, true)},
                 {{150, 160}, {220, 230}, {220, 230}}}},
               {Press(kOrigin), {ckcEixoX2, {}, {{150, 160}, {220, 230}, {220, 230}}}}})},

        {"a second picture empties the points and keeps the calibration values",
         Then(Then(CalibrationNaoNao(), Picked({{150, 160}})),
              {{Open(), {ckcEixoX1, {AtOrigin(X, true), AtOrigin(Y, true)}}}})},

        {"Apagar checked: presses insert nothing until Inserir",
         Then(DefaultCalibration(), {{EraseKey(), {ckcPontos}},
                                     {Press({150, 160}), {ckcPontos}},
                                     {Insert(), {ckcPontos}},
                                     {Press({150, 160}), {ckcPontos, {}, {{150, 160}}, true}}})},

        {"an erase rectangle removes exactly the points inside, borders included",
         Then(Then(DefaultCalibration(), Picked({{150, 150}, {200, 200}, {250, 250}})),
              {{Erase(), {ckcApagar, {}, {{150, 150}, {200, 200}, {250, 250}}, true}},
               {Drag({10, 10}, {20, 20}),
                {ckcApagar, {}, {{150, 150}, {200, 200}, {250, 250}}, true}},
               {Drag({210, 190}, {190, 210}), {ckcApagar, {}, {{150, 150}, {250, 250}}, true}},
               {Drag({300, 300}, {250, 250}), {ckcApagar, {}, {{150, 150}}, true}},
               {Press({150, 150}), {ckcApagar, {}, {{150, 150}}, true}}, // a drag begins
               {Drag({100, 100}, {150, 150}), {ckcApagar}},
               {Insert(), {ckcPontos}},
               {Press({10, 10}), {ckcPontos, {}, {{10, 10}}, true}}})},

        {"a scan takes the stroke every dX columns; dY keeps the next row out",
         Then(
             DefaultCalibration(),
             {{Scan(), {ckcPtsClr}},
              {Drag({190, 290}, {230, 310}),
               {ckcPontos, {}, {{200, 300}, {204, 300}, {208, 300}, {212, 300}, {216, 300}}, true}},
              {Scan(),
               {ckcPtsClr, {}, {{200, 300}, {204, 300}, {208, 300}, {212, 300}, {216, 300}}}},
              {Drag({190, 290}, {230, 310}),
               {ckcPontos,
                {},
                {{200, 300}, {204, 300}, {208, 300}, {212, 300}, {216, 300}},
                true}}})},

        {"spacings 5, 5: every tenth column",
         Then(Then({{Spacing("5", "5"), {ckcNone}}}, DefaultCalibration()),
              {{Scan(), {ckcPtsClr}},
               {Drag({190, 290}, {230, 310}), {ckcPontos, {}, {{200, 300}, {210, 300}}, true}}})},

        {"dY 0: the second row of the stroke is taken too",
         Then(Then({{Spacing("2", "0"), {ckcNone}}}, DefaultCalibration()),
              {{Scan(), {ckcPtsClr}},
               {Drag({190, 290}, {230, 310}),
                {ckcPontos,
                 {},
                 {{200, 300},
                  {204, 300},
                  {208, 300},
                  {212, 300},
                  {216, 300},
                  {200, 301},
                  {204, 301},
                  {208, 301},
                  {212, 301},
                  {216, 301}},
                 true}}})},

        {"a picked point keeps the scan off its neighbours; dragged up-left; borders belong",
         Then(
             DefaultCalibration(),
             {{Press({202, 300}), {ckcPontos, {}, {{202, 300}}, true}},
              {Scan(), {ckcPtsClr, {}, {{202, 300}}}},
              {Drag({230, 310}, {190, 290}),
               {ckcPontos, {}, {{202, 300}, {206, 300}, {210, 300}, {214, 300}, {218, 300}}, true}},
              {Erase(),
               {ckcApagar, {}, {{202, 300}, {206, 300}, {210, 300}, {214, 300}, {218, 300}}, true}},
              {Drag({0, 0}, {639, 479}), {ckcApagar}},
              {Scan(), {ckcPtsClr}},
              {Drag({205, 300}, {213, 300}),
               {ckcPontos, {}, {{205, 300}, {209, 300}, {213, 300}}, true}}})},

        {"a scan of white finds nothing and leaves the table off",
         Then(DefaultCalibration(),
              {{Scan(), {ckcPtsClr}}, {Drag({300, 100}, {400, 200}), {ckcPontos}}})},

        {"an unreadable spacing throws: nothing scanned, ckcPtsClr stays",
         Then(DefaultCalibration(),
              {{Press({150, 160}), {ckcPontos, {}, {{150, 160}}, true}},
               {Scan(), {ckcPtsClr, {}, {{150, 160}}}},
               {Spacing("", "2"), {ckcPtsClr, {}, {{150, 160}}}},
               {Drag({190, 290}, {230, 310}),
                {ckcPtsClr, {}, {{150, 160}}, false, "'' is not a valid integer value"}},
               {Spacing("2", "x"), {ckcPtsClr, {}, {{150, 160}}}},
               {Drag({190, 290}, {230, 310}),
                {ckcPtsClr, {}, {{150, 160}}, false, "'x' is not a valid integer value"}},
               {Spacing("2", "2"), {ckcPtsClr, {}, {{150, 160}}}},
               {Drag({190, 290}, {230, 310}),
                {ckcPontos,
                 {},
                 {{150, 160}, {200, 300}, {204, 300}, {208, 300}, {212, 300}, {216, 300}},
                 true}}})},

        {"leaving the scan page ends the scan; the table waits for the next point",
         Then(DefaultCalibration(),
              {{Press({150, 160}), {ckcPontos, {}, {{150, 160}}, true}},
               {Scan(), {ckcPtsClr, {}, {{150, 160}}}},
               {Page(2), {ckcPtsClr, {}, {{150, 160}}}},
               {Page(0), {ckcPontos, {}, {{150, 160}}}},
               {Page(1), {ckcPontos, {}, {{150, 160}}}},
               {Press({160, 170}), {ckcPontos, {}, {{150, 160}, {160, 170}}, true}}})},

        {"no view: axis clicks run, the proposal counts as refused, the value box as cancelled",
         {{Open(), {ckcEixoX1}},
          {Press(kOrigin), {ckcEixoX2, {Origin(X, kOrigin)}}},
          {Press(kAxisX),
           {ckcEixoY2, {AxisPt(X, kAxisX), Origin(Y, kOrigin), AxisPt(Y, kProposedY)}}},
          {Press(kClickedY), {ckcEscalaX, {AxisPt(Y, kClickedY)}}},
          {Press(kRefX1), {ckcEscalaX}}},
         kNoView},

        {"the view removed after calibrating: picking, erasing and scanning ask nothing",
         Then(DefaultCalibration(),
              {{Detach(), {ckcPontos}},
               {Press({150, 160}), {ckcPontos, {}, {{150, 160}}, true}},
               {Erase(), {ckcApagar, {}, {{150, 160}}, true}},
               {Drag({100, 100}, {200, 200}), {ckcApagar}},
               {Scan(), {ckcPtsClr}},
               {Drag({190, 290}, {210, 310}),
                {ckcPontos, {}, {{200, 300}, {204, 300}, {208, 300}}, true}},
               {Crossing(X, kNao), {ckcEscalaX22, {}, {{200, 300}, {204, 300}, {208, 300}}}},
               {Press(kRefX2), {ckcEscalaX22, {}, {{200, 300}, {204, 300}, {208, 300}}}}})},
    };
    return cases;
}

} // namespace

// After each step of each sequence the document holds the expected condition,
// calibration, choices, points and table state, throws exactly the expected
// errors, and asked exactly the queued questions.
TEST(WorkDocument, ClickSequences) {
    for (const Case& c : SequenceCases()) {
        SCOPED_TRACE(c.name);
        TWorkDocument doc;
        TScriptedView view;
        if (c.withView)
            doc.SetView(&view);
        // Lives as long as the sequence and is not reset between steps, so a value changed by
        // accident in a later step is noticed although that step does not mention it.
        TModel want;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const Step& step = c.steps[i];
            const Action& a = step.action;
            const Expect& e = step.expect;
            // Read before the action, because the prompt belongs to the condition in which the
            // press was made and the press may leave it.
            const TClickCondition before = doc.ClickCond();
            const std::size_t prompts = view.Prompts.size();

            // The replacement of a null error by "" is needed: a null pointer must not be compared
            // with a std::string.
            EXPECT_EQ(Attempt(doc, view, a), e.error ? e.error : "");

            // The choice made by the action itself goes into the model here, so the steps list
            // just what follows from it, such as the crossing locked by a logarithmic scale.
            if (a.act == Act::Crossing)
                (a.axis == X ? want.Choices.Cy0Sim : want.Choices.Cx0Sim) = a.choice;
            if (a.act == Act::Scale)
                (a.axis == X ? want.Choices.EscX : want.Choices.EscY) =
                    a.choice ? TScaleKind::Logarithmic : TScaleKind::Linear;
            for (const Change& change : e.set)
                change(want);

            // Compared by name so that a failure prints the condition and not a number.
            EXPECT_EQ(NameOf(doc.ClickCond()), NameOf(e.cond));
            ExpectAxis(doc.Calib().AxisX, want.Calib.AxisX, "X");
            ExpectAxis(doc.Calib().AxisY, want.Calib.AxisY, "Y");
            ExpectChoices(doc.Choices(), want.Choices);
            EXPECT_EQ(PointsOf(doc.PtsPixel()), e.points);
            // The table does not simply follow the points: it is off during a scan even with
            // points held. A released scan turns it on again if the list has points, while leaving
            // by the page does not; there the next picked point does.
            EXPECT_EQ(doc.TableEnabled(), e.table);
            // Only a press in an erase or scan condition leaves a rectangle being dragged.
            EXPECT_EQ(doc.Dragging(),
                      a.act == Act::Press && (e.cond == ckcApagar || e.cond == ckcPtsClr));
            EXPECT_TRUE(view.Values.empty()) << "the value box was not asked";
            EXPECT_TRUE(view.Answers.empty()) << "the dashed-line question was not asked";
            // The count runs over the whole sequence, so a question asked without a queued answer
            // fails this step and those after it.
            EXPECT_EQ(view.Unanswered, 0);
            if (a.act == Act::Press && a.text) {
                // Has to be an ASSERT: with no prompt recorded, back() on the next line would read
                // from an empty vector. It leaves the whole test, so the remaining sequences are
                // not run after such a failure.
                ASSERT_EQ(view.Prompts.size(), prompts + 1);
                EXPECT_EQ(view.Prompts.back(), PromptFor(before));
            }
        }
    }
}

// The information boxes and the instruction: the first picture of a document
// always explains where to look; otherwise "Mensagens" decides, and coming
// back to picking from erasing or a scan repeats nothing.
TEST(WorkDocument, MessagesFollowMensagens) {
    // Expected in each case below, with "Mensagens" on or off, because each one opens a first
    // picture. A second picture in the same document does not bring it again.
    const std::string first = "Siga as instruções descritas no inferior da tela.";
    const std::string refX = "Indique um ponto para ajuste da escala do eixo x";
    const std::string refX2 = "Indique outro ponto para ajuste da escala do eixo x o mais "
                              "afastado possível do primeiro ponto indicado.";
    const std::string refY = "Indique um ponto para ajuste da escala do eixo y";
    const std::string refY2 = "Indique outro ponto para ajuste da escala do eixo y o mais "
                              "afastado possível do primeiro ponto indicado.";
    const std::string points = "Defina pontos sobre o gráfico a ser discretizado. Dica: "
                               "mantenha SHIFT pressionado para mouse mais lento.";
    const std::string scan = "Selecione no gráfico uma área para procura de pontos com cor "
                             "entre os limites estabelecidos";
    // The instruction panel has its own wording: here it lacks the full stop and the SHIFT hint of
    // the box, so the two texts are compared separately.
    const std::string panelPoints = "Defina pontos sobre o gráfico a ser discretizado";

    struct MessageCase {
        const char* name;
        bool mensagens;
        // Just the actions are used here; the expectations attached to the shared beginnings are
        // ignored, which is why the other steps in this table leave them out.
        Steps steps;
        std::vector<std::string> informed;
        std::string instruction; // after the last step
    };
    // In the case with erasing and scanning, the scan text stands twice for the two presses of the
    // scan button. The three ways back to picking, by Inserir, by releasing the scan and by the
    // page, add nothing. The cut after 8 steps ends right behind the second X reference, so refY
    // has been shown but refY2 has not.
    const std::vector<MessageCase> cases{
        {"first picture, Mensagens off",
         false,
         {{Open()}},
         {first},
         "Identifique o ponto da origem (interseção X e Y)"},
        {"default calibration, on",
         true,
         DefaultCalibration(),
         {first, refX, refY, points},
         panelPoints},
        {"default calibration, off", false, DefaultCalibration(), {first}, panelPoints},
        {"Não, Não, on",
         true,
         CalibrationNaoNao(),
         {first, refX, refX2, refY, refY2, points},
         panelPoints},
        {"Não, Não, stopped after the second X reference",
         true,
         FirstOf(CalibrationNaoNao(), 8),
         {first, refX, refX2, refY},
         "Defina um ponto para ajuste de escala do eixo y"},
        {"dashed Y refused, on",
         true,
         {{Open()}, {Press(kOrigin)}, {No(kAxisX)}},
         {first},
         "Defina o eixo das ordenadas (y)"},
        {"second picture and Redefinir: no first-picture message",
         true,
         Then(DefaultCalibration(), {{Open()}, {Redefine()}}),
         {first, refX, refY, points},
         "Identifique o ponto da origem (interseção X e Y)"},
        {"a crossing owed while picking, on",
         true,
         Then(DefaultCalibration(), {{Crossing(Y, kNao)}}),
         {first, refX, refY, points, refY2},
         "Defina outro ponto para ajuste de escala de y"},
        {"erase and scan, back to picking: nothing repeated",
         true,
         Then(DefaultCalibration(), {{Erase()},
                                     {Insert()},
                                     {Scan()},
                                     {Drag({190, 290}, {230, 310})},
                                     {Scan()},
                                     {Page(0)}}),
         {first, refX, refY, points, scan, scan},
         panelPoints},
        {"erase and scan, off",
         false,
         Then(DefaultCalibration(), {{Erase()}, {Insert()}, {Scan()}}),
         {first},
         "Selecione uma área para procura de pontos pela cor"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TWorkDocument doc;
        TScriptedView view;
        doc.SetView(&view);
        // Set before the first step, since the boxes appear while the steps run; a later change
        // would not take back what was shown.
        doc.SetMensagens(c.mensagens);
        for (const Step& step : c.steps)
            EXPECT_EQ(Attempt(doc, view, step.action), "");
        // Compares the whole list, so a box too many, a missing one or a wrong order fails alike.
        EXPECT_EQ(view.Informed, c.informed);
        // The instruction is a state and not an event: it is read once, after the last step, and
        // does not depend on "Mensagens".
        EXPECT_EQ(doc.Instruction().Portuguese(), c.instruction);
    }
}

// What each step asks the view to do, in order: the questions, the condition
// change (before it is shown), and the drawings.
TEST(WorkDocument, ViewCalls) {
    struct CallCase {
        const char* name;
        // These steps just bring the document to the state wanted; their calls are thrown away
        // before the action.
        Steps before;
        Action action;
        std::vector<std::string> calls;
    };
    const Steps calibrated = DefaultCalibration();
    // The order carries the meaning. The dashed line is drawn before the question about it, and
    // the condition changes before the transient drawing is cleared. On releasing a scan the frame
    // is cleared first, then the condition changes and the overlay is redrawn; with an unreadable
    // spacing the error comes after the clearing, so "clear" is the single entry. A press that
    // just begins a drag leaves no entry.
    const std::vector<CallCase> cases{
        {"first picture", {}, Open(), {"-> ckcEixoX1", "inform"}},
        {"origin", {{Open()}}, Press(kOrigin), {"-> ckcEixoX2"}},
        {"dashed Y accepted",
         {{Open()}, {Press(kOrigin)}},
         Yes(kAxisX),
         {"dashed Y", "yes/no?", "-> ckcEscalaX", "clear", "redraw"}},
        {"dashed Y refused",
         {{Open()}, {Press(kOrigin)}},
         No(kAxisX),
         {"dashed Y", "yes/no?", "-> ckcEixoY2", "clear", "redraw"}},
        {"Y axis clicked",
         {{Open()}, {Press(kOrigin)}, {No(kAxisX)}},
         Press(kClickedY),
         {"-> ckcEscalaX", "clear", "redraw"}},
        {"X reference", AxesAccepted(), Press(kRefX1, "10"), {"value?", "-> ckcEscalaY"}},
        {"value box cancelled", AxesAccepted(), Press(kRefX1, ""), {"value?"}},
        {"Esc in ckcEixoX2",
         {{Open()}, {Press(kOrigin)}},
         Esc(),
         {"-> ckcEixoX1", "clear", "redraw"}},
        {"Redefinir", calibrated, Redefine(), {"-> ckcEixoX1", "clear", "redraw"}},
        {"a point", calibrated, Press({150, 160}), {"point 150,160"}},
        {"a press with Apagar checked", Then(calibrated, {{EraseKey()}}), Press({150, 160}), {}},
        {"a press in ckcApagar starts a drag", Then(calibrated, {{Erase()}}), Press({1, 1}), {}},
        {"an erase released",
         Then(calibrated, {{Erase()}}),
         Drag({1, 1}, {9, 9}),
         {"clear", "redraw"}},
        {"a scan released: the overlay redrawn in ckcPontos",
         Then(calibrated, {{Scan()}}),
         Drag({1, 1}, {9, 9}),
         {"clear", "-> ckcPontos", "redraw"}},
        {"an unreadable spacing: the frame goes, the overlay stays",
         Then(calibrated, {{Scan()}, {Spacing("x", "2")}}),
         Drag({1, 1}, {9, 9}),
         {"clear"}},
        {"a scale chosen before picking", AxesAccepted(), Scale(X, kLog), {"choices"}},
        {"linear chosen", AxesAccepted(), Scale(X, kLinear), {"choices"}},
        {"log chosen while picking under Sim",
         calibrated,
         Scale(Y, kLog),
         {"choices", "-> ckcEscalaY2"}},
        {"Apagar while picking", calibrated, Erase(), {"-> ckcApagar"}},
        {"Inserir while picking", Then(calibrated, {{EraseKey()}}), Insert(), {}},
        {"Inserir while erasing", Then(calibrated, {{Erase()}}), Insert(), {"-> ckcPontos"}},
        {"Apagar outside picking", AxesAccepted(), Erase(), {}},
        {"scan button", calibrated, Scan(), {"-> ckcPtsClr"}},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.name);
        TWorkDocument doc;
        TScriptedView view;
        doc.SetView(&view);
        // With "Mensagens" off, "inform" remains for the first picture alone, so the other rows
        // need not list it.
        doc.SetMensagens(false);
        // An ASSERT, because the calls of an action made from a half-built state would say nothing
        // about the row.
        for (const Step& step : c.before)
            ASSERT_EQ(Attempt(doc, view, step.action), "");
        view.Calls.clear();
        // The error text is dropped here: the row with the unreadable spacing throws, and what
        // counts is the calls made up to that point.
        Attempt(doc, view, c.action);
        EXPECT_EQ(view.Calls, c.calls);
    }
}

// The read-out and the table read the calibration back: origin (100, 400),
// X point (500, 400), the X reference typed for (300, 400), Y 50 at (100, 200);
// each rounded to the decimals that resolve one pixel, ties to even.
TEST(WorkDocument, ReadOutAndTable) {
    // Rows traced: 10 at 200 pixels is 0.05 per pixel, so column 260 gives 160 * 0.05 = 8. Row 311
    // gives 89 * 0.25 = 22.25, shown as 22.2 because the tie goes to the even digit. With 2469 a
    // pixel is worth 12.345, so the 1234.5 at column 200 is rounded to tens: 1230. With 3.14159 a
    // pixel is about 0.0157, which leaves two decimals.
    struct ValueCase {
        // Used in both directions: the reference is typed with it and the read-out is written with
        // it.
        const char* separator;
        const char* xRef;
        TPoint at;
        const char* readOut;
        // The rounded values, not the exact ones: for row 311 the table holds 22.2 and not 22.25.
        double x, y; // the table's row for a point picked there
    };
    const std::vector<ValueCase> cases{
        {".", "10", {260, 310}, " Coordenadas: X = 8 ; Y = 22.5", 8, 22.5},
        {".", "10", {260, 311}, " Coordenadas: X = 8 ; Y = 22.2", 8, 22.2},
        {".", "10", {100, 400}, " Coordenadas: X = 0 ; Y = 0", 0, 0},
        {".", "3.14159", {300, 310}, " Coordenadas: X = 3.14 ; Y = 22.5", 3.14, 22.5},
        {".", "2469", {200, 310}, " Coordenadas: X = 1230 ; Y = 22.5", 1230, 22.5},
        {".", "1E20", {300, 310}, " Coordenadas: X = 1E20 ; Y = 22.5", 1e20, 22.5},
        {",", "3,14159", {300, 310}, " Coordenadas: X = 3,14 ; Y = 22,5", 3.14, 22.5},
        {",", "-2,5E1", {260, 310}, " Coordenadas: X = -20 ; Y = 22,5", -20, 22.5},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.separator) + " " + c.xRef);
        TWorkDocument doc;
        TScriptedView view;
        // Needed for the calibration itself: without a view the value box counts as cancelled and
        // the sequence would stop at ckcEscalaX.
        doc.SetView(&view);
        // Has to come before the presses, because "3,14159" is refused while the separator is a
        // full stop.
        doc.SetDecimalSeparator(c.separator);
        // The default calibration with a variable X reference, then one more press that picks the
        // point to be read out. That last press inserts a point because the Y reference has
        // already led to ckcPontos.
        for (const Action& a : {Open(), Press(kOrigin), Yes(kAxisX), Press(kRefX1, c.xRef),
                                Press(kRefY1, "50"), Press(c.at)})
            ASSERT_EQ(Attempt(doc, view, a), "");
        ASSERT_EQ(doc.ClickCond(), ckcPontos);
        EXPECT_EQ(doc.ReadOut(c.at).Portuguese(), c.readOut);
        // PtsValue is read after this call, which turns the picked pixels into values with the
        // current calibration.
        doc.MakeTable();
        // Guards the index 0 in the lines below.
        ASSERT_EQ(doc.PtsValue().Count(), 1);
        EXPECT_DOUBLE_EQ(doc.PtsValue()[0].X, c.x);
        EXPECT_DOUBLE_EQ(doc.PtsValue()[0].Y, c.y);
    }
}
