#include "gui_test_support.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

namespace {

// Acts on Qt's real modal dialogs from inside their own event loops: each
// step runs once on the next modal dialog that shows. A dialog a step left
// open, or one that no step expected, is rejected, so a failing test never
// hangs.
class TModalScript {
public:
    using Step = std::function<void(QDialog&)>;

    explicit TModalScript(std::deque<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    bool AllRun() const { return steps_.empty(); }

private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (steps_.empty()) {
            QTest::qFail("a dialog showed that the test did not expect", __FILE__, __LINE__);
            dialog->reject();
            return;
        }
        const Step step = steps_.front();
        steps_.pop_front();
        step(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    }

    std::deque<Step> steps_;
    QTimer timer_;
};

// The label shows its whole text: no word is wider than the label, and the
// wrapped lines fit its height.
bool ShowsWholeText(const QLabel& label) {
    return label.minimumSizeHint().width() <= label.width() &&
           (!label.wordWrap() || label.heightForWidth(label.width()) <= label.height());
}

const QString kLongNumber(300, u'7');

// Wide enough for the program's prompts and Qt's message boxes; far below the
// 1000 pixels a message box stops at.
constexpr int kSensibleWidth = 500;

} // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void valueBoxKeepsItsWidth_data();
    void valueBoxKeepsItsWidth();
    void textBoxOffersItsText();
    void errorBoxWrapsALongNumber();
    void boxesShowNamesExactly_data();
    void boxesShowNamesExactly();
    void saveDialogOffersThePattern();
    void waitBox_data();
    void waitBox();
};

// Whatever the prompt and however long the typed value, the value box stays
// at a sensible width with its whole prompt readable, and gives back exactly
// what was typed.
void QtDialogsTest::valueBoxKeepsItsWidth_data() {
    QTest::addColumn<QString>("prompt");
    QTest::newRow("the program's prompt")
        << "Digite o valor de X correspondente ao segundo ponto indicado";
    QTest::newRow("long sentence")
        << QStringLiteral("Digite o valor de X correspondente ao ponto indicado ").repeated(6);
    QTest::newRow("long unbroken number") << kLongNumber;
}

void QtDialogsTest::valueBoxKeepsItsWidth() {
    QFETCH(QString, prompt);
    QWidget main;
    main.show();
    TQtDialogs dialogs;
    int widthShown = 0;
    int widthTyped = 0;
    const TModalScript script({[&](QDialog& box) {
        auto* edit = box.findChild<QLineEdit*>();
        auto* label = box.findChild<QLabel*>();
        QVERIFY(edit && label);
        widthShown = box.width();
        QVERIFY2(ShowsWholeText(*label), qPrintable(QString::number(label->width())));
        QTest::keyClicks(edit, kLongNumber);
        widthTyped = box.width();
        QTest::keyClick(edit, Qt::Key_Return);
    }});
    const QString typed = dialogs.InputBox(&main, QStringLiteral("Valor"), prompt);
    QVERIFY(script.AllRun());
    QVERIFY2(widthShown <= kSensibleWidth, qPrintable(QString::number(widthShown)));
    QCOMPARE(widthTyped, widthShown);
    QCOMPARE(typed, kLongNumber);
}

// The name box offers its text, selected: OK keeps it, typing replaces it,
// and Esc gives nothing at all (not an empty name).
void QtDialogsTest::textBoxOffersItsText() {
    QWidget main;
    main.show();
    TQtDialogs dialogs;
    // Each box answered by a script of its own, gone before the next box.
    const auto ask = [&](std::function<void(QLineEdit&)> answer) {
        const TModalScript script({[&](QDialog& box) {
            auto* edit = box.findChild<QLineEdit*>();
            QVERIFY(edit);
            answer(*edit);
        }});
        const auto typed = dialogs.AskText(&main, "Nova curva", "Nome da nova curva:", "Curva 2");
        [&] { QVERIFY(script.AllRun()); }();
        return typed;
    };
    QString offered;
    QCOMPARE(ask([&](QLineEdit& edit) {
                 offered = edit.text();
                 QTest::keyClick(&edit, Qt::Key_Return);
             }),
             std::optional<QString>(QStringLiteral("Curva 2")));
    QCOMPARE(offered, QStringLiteral("Curva 2"));
    QCOMPARE(ask([](QLineEdit& edit) {
                 QTest::keyClicks(&edit, QStringLiteral("Subida B"));
                 QTest::keyClick(&edit, Qt::Key_Return);
             }),
             std::optional<QString>(QStringLiteral("Subida B")));
    QVERIFY(!ask([](QLineEdit& edit) { QTest::keyClick(&edit, Qt::Key_Escape); }));
}

// The error about a long typed number wraps it within a sensible width,
// instead of stretching the box and cutting the number off.
void QtDialogsTest::errorBoxWrapsALongNumber() {
    QWidget main;
    main.show();
    TQtDialogs dialogs;
    int width = 0;
    bool wholeText = false;
    const TModalScript script({[&](QDialog& box) {
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        width = box.width();
        wholeText = ShowsWholeText(*label);
    }});
    dialogs.Error(&main,
                  QStringLiteral("'%1' is not a valid floating point value.").arg(kLongNumber));
    QVERIFY(script.AllRun());
    QVERIFY2(width <= kSensibleWidth, qPrintable(QString::number(width)));
    QVERIFY(wholeText);
}

// A long path in any box wraps within a sensible width, and the text shown
// (copied, read aloud) is exactly the path: no invisible characters in it.
void QtDialogsTest::boxesShowNamesExactly_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("error") << "error";
    QTest::newRow("information") << "information";
    QTest::newRow("yes/no") << "yes/no";
    QTest::newRow("yes/no/cancel") << "yes/no/cancel";
    QTest::newRow("page of a PDF") << "page";
}

void QtDialogsTest::boxesShowNamesExactly() {
    QFETCH(QString, kind);
    const QString path =
        QStringLiteral("/home/pesquisadora/") + QString(120, u'x') + QStringLiteral("/gráfico.pdf");
    const QString text =
        kind == "page" ? QStringLiteral("O PDF \"%1\" tem 3 páginas. Qual delas abrir?").arg(path)
                       : QStringLiteral("O arquivo \"%1\" está vazio.").arg(path);
    QWidget main;
    main.show();
    TQtDialogs dialogs;
    QString shown;
    int width = 0;
    bool wholeText = false;
    const TModalScript script({[&](QDialog& box) {
        auto* label = kind == "page" ? box.findChild<QLabel*>()
                                     : box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        shown = label->text();
        width = box.width();
        wholeText = ShowsWholeText(*label);
    }});
    if (kind == "error")
        dialogs.Error(&main, text);
    else if (kind == "information")
        dialogs.Information(&main, text);
    else if (kind == "yes/no")
        dialogs.AskYesNo(&main, text);
    else if (kind == "yes/no/cancel")
        dialogs.AskYesNoCancel(&main, text);
    else
        dialogs.ChoosePage(&main, path, 3);
    QVERIFY(script.AllRun());
    QCOMPARE(shown, text);
    QVERIFY2(width <= kSensibleWidth, qPrintable(QString::number(width)));
    QVERIFY(wholeText);
}

// Before the first save the name box holds "*.txt" in the current folder;
// accepting the pattern as it stands saves nothing and the dialog comes back
// as it was; a typed name then gets the extension.
void QtDialogsTest::saveDialogOffersThePattern() {
    const TCurrentFolderScope current;
    QVERIFY(current.Entered());
    const QString folder = QDir::currentPath();
    QWidget main;
    main.show();
    TQtDialogs dialogs;
    QStringList names;
    QStringList folders;
    auto nameBox = [](QDialog& box) { return box.findChild<QLineEdit*>("fileNameEdit"); };
    auto look = [&](QDialog& box) {
        auto* fileDialog = qobject_cast<QFileDialog*>(&box);
        QVERIFY(fileDialog && nameBox(box));
        names << nameBox(box)->text();
        folders << fileDialog->directory().absolutePath();
    };
    const TModalScript script({[&](QDialog& box) {
                                   look(box);
                                   QTest::keyClick(nameBox(box), Qt::Key_Return);
                               },
                               [&](QDialog& box) {
                                   look(box);
                                   QLineEdit* name = nameBox(box);
                                   QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                                   QTest::keyClicks(name, QStringLiteral("tabela"));
                                   QTest::keyClick(name, Qt::Key_Return);
                               }});
    QString fileType;
    const QString path =
        dialogs.SaveFileOfType(&main, QStringLiteral("*.txt"), {kTextFileType}, fileType);
    QVERIFY(script.AllRun());
    QCOMPARE(names, (QStringList{QStringLiteral("*.txt"), QStringLiteral("*.txt")}));
    QCOMPARE(folders, (QStringList{folder, folder}));
    QCOMPARE(path, folder + QStringLiteral("/tabela.txt"));
}

void QtDialogsTest::waitBox_data() {
    QTest::addColumn<bool>("pressCancel");
    QTest::newRow("Cancelar pressed") << true;
    QTest::newRow("the work ends") << false;
}

// The wait box says what is waited for under the program's title, and stays
// until the work ends (true) or its Cancelar is clicked (false).
void QtDialogsTest::waitBox() {
    QFETCH(bool, pressCancel);
    bool done = false;
    const TModalScript script({[&](QDialog& dialog) {
        auto* box = qobject_cast<QProgressDialog*>(&dialog);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Mirelda"));
        QCOMPARE(box->labelText(), QStringLiteral("Abrindo o PDF \"paper.pdf\"..."));
        QPushButton* cancel = nullptr;
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Cancelar"))
                cancel = button;
        QVERIFY(cancel && cancel->isVisible());
        if (pressCancel) {
            QTest::mouseClick(cancel, Qt::LeftButton);
        } else {
            done = true;
            QTRY_VERIFY(!box->isVisible());
        }
    }});
    TQtDialogs dialogs;
    QCOMPARE(dialogs.WaitBox(nullptr, QStringLiteral("Abrindo o PDF \"paper.pdf\"..."),
                             [&] { return done; }),
             !pressCancel);
    QVERIFY(script.AllRun());
}

MIRELDA_GUI_TEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
