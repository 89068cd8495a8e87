#include "gui_test_support.h"
#include "ui/error_report.h"

#include <QTest>
#include <stdexcept>

class TErrorReportTest : public QObject {
    Q_OBJECT
private slots:
    void fullStopRule_data();
    void fullStopRule();
    void reportShowsTheErrorBox();
    void applicationCatchesEscapedErrors();
};

namespace {

// An object whose event handler fails.
class TFailingHandler : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error("Invalid floating point operation"); }
};

} // namespace

// A full stop is appended exactly when the last character's code is above
// that of the full stop.
void TErrorReportTest::fullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "value"
                            << "value.";
    QTest::newRow("full stop") << "x."
                               << "x.";
    QTest::newRow("closing bracket") << "f(x)"
                                     << "f(x)";
    QTest::newRow("quote") << "'abc' is not a valid integer value"
                           << "'abc' is not a valid integer value.";
    QTest::newRow("digit") << "error 42"
                           << "error 42.";
    QTest::newRow("slash") << "a/"
                           << "a/.";
    QTest::newRow("hyphen") << "a-"
                            << "a-";
    QTest::newRow("accented letter") << "memória"
                                     << "memória.";
    QTest::newRow("empty") << ""
                           << "";
}

void TErrorReportTest::fullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorReportText(message), shown);
}

// An error that ends a handler reaches the error box with the rule applied,
// and what the handler did before stays done.
void TErrorReportTest::reportShowsTheErrorBox() {
    TScriptedDialogs dialogs;
    int before = 0;
    RunHandler(dialogs, nullptr, [&] {
        before = 1;
        throw std::runtime_error("Floating point division by zero");
    });
    QCOMPARE(before, 1);
    QCOMPARE(dialogs.Errors(), QStringList{"Floating point division by zero."});
}

// An error that escapes an event handler is shown in the error box by the
// application object, and the program goes on.
void TErrorReportTest::applicationCatchesEscapedErrors() {
    auto* app = static_cast<TMireldaApplication*>(QCoreApplication::instance());
    TScriptedDialogs dialogs;
    app->SetErrorDialogs(&dialogs);
    TFailingHandler failing;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&failing, &event);
    app->SetErrorDialogs(nullptr);
    QCOMPARE(dialogs.Errors(), QStringList{"Invalid floating point operation."});
    QCOMPARE(QCoreApplication::applicationName(), QString("Mirelda"));
}

MIRELDA_GUI_TEST_MAIN(TErrorReportTest)
#include "error_report_test.moc"
