// The ways of the table, dialog and picture texts into another language that could go wrong
// without any Portuguese test noticing: the PDF reader's refusals, which the reader sends
// untranslated; the file types, which the program knows by their Portuguese names; and the
// files' curve header, which stays what the file formats write.
#include "gui_test_support.h"
#include "picture/pdf_loader.h"
#include "table/point_table_model.h"
#include "table/table_csv.h"
#include "table/table_save.h"
#include "table/table_text.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <map>
#include <utility>

namespace {

// A language of a few texts, installed for as long as it lives.
class TFewTexts : public QTranslator {
public:
    explicit TFewTexts(std::map<std::pair<QString, QString>, QString> texts)
        : texts_(std::move(texts)) {
        QCoreApplication::installTranslator(this);
    }
    ~TFewTexts() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        const auto found = texts_.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        return found == texts_.end() ? QString() : found->second;
    }
    bool isEmpty() const override { return false; }

private:
    std::map<std::pair<QString, QString>, QString> texts_;
};

// A PDF of one page.
const QByteArray kOnePage = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                            "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
                            "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 40 30] >>\n"
                            "endobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n";

QString RefusalOfPage(int page, const QString& name) {
    try {
        LoadPdfPageFromBytes(kOnePage, name, page, QSize(4, 3));
    } catch (const std::runtime_error& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("no error");
}

} // namespace

class TTranslatedUiTest : public QObject {
    Q_OBJECT
private slots:
    void pdfRefusalInTheUsersLanguage();
    void saveDialogShowsTypesTranslated();
    void filesKeepTheCurveHeader();
};

// The reader process loads no translation: its refusal reaches the window in
// the window's language, its values put in once (a "%2" in a name stays).
void TTranslatedUiTest::pdfRefusalInTheUsersLanguage() {
    const QString name = QStringLiteral("100%2.pdf");
    QCOMPARE(RefusalOfPage(5, name), QStringLiteral("O PDF \"100%2.pdf\" não tem a página 5"));
    const TFewTexts english(
        {{{QStringLiteral("TPdfRender"), QStringLiteral("O PDF \"%1\" não tem a página %2")},
          QStringLiteral("The PDF \"%1\" has no page %2")}});
    QCOMPARE(RefusalOfPage(5, name), QStringLiteral("The PDF \"100%2.pdf\" has no page 5"));
}

// The save dialog shows the types translated, opens on the one asked for and
// gives back the type chosen by the name it was offered under.
void TTranslatedUiTest::saveDialogShowsTypesTranslated() {
    const TCurrentFolderScope current;
    QVERIFY(current.Entered());
    const QString comma = QStringLiteral("CSV with decimal comma (*.csv)");
    const TFewTexts english(
        {{{QStringLiteral("TDialogs"), kCsvDecimalCommaFileType}, comma},
         {{QStringLiteral("TDialogs"), kTextFileType}, QStringLiteral("Text file (*.txt)")}});
    QWidget main;
    main.show();
    TQtDialogs dialogs;
    QStringList shown;
    QString selected;
    bool answered = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || answered)
            return;
        answered = true;
        shown = box->nameFilters();
        selected = box->selectedNameFilter();
        auto* name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            box->reject();
            return;
        }
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("tabela"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll.start();
    QString fileType = kCsvDecimalCommaFileType;
    const QString path =
        dialogs.SaveFileOfType(&main, QStringLiteral("*.txt"),
                               {kTextFileType, kCsvFileType, kCsvDecimalCommaFileType}, fileType);
    QVERIFY(answered);
    QCOMPARE(shown, (QStringList{QStringLiteral("Text file (*.txt)"), kCsvFileType, comma}));
    QCOMPARE(selected, comma);
    QCOMPARE(fileType, kCsvDecimalCommaFileType);
    QCOMPARE(path, QDir::currentPath() + QStringLiteral("/tabela.csv"));
}

// The grid names the curve column in the user's language; the text file, the
// clipboard and both CSVs keep "curva", so that a file reads the same
// whoever wrote it.
void TTranslatedUiTest::filesKeepTheCurveHeader() {
    const TFewTexts english(
        {{{QStringLiteral("TPointTableModel"), QStringLiteral("curva")}, QStringLiteral("curve")}});
    TPointList points;
    points.AddXY(1.5, 2);
    const TCurveRows curves{{QStringLiteral("a")}, {1}};
    const TPointTableModel model(points, ".", nullptr, &curves);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("curve"));
    QCOMPARE(ClipboardText(model), QStringLiteral("curva\tX\tY\ra\t1.5\t2"));
    QCOMPARE(FileBytes(model), QByteArray("curva\tX\tY\r\n------------\r\na\t1.5\t2\r\n"));
    QCOMPARE(CsvBytes(model, TCsvStyle::Comma), QByteArray("curva,x,y\na,1.5,2\n"));
    QCOMPARE(CsvBytes(model, TCsvStyle::Semicolon), QByteArray("curva;x;y\na;1,5;2\n"));
}

MIRELDA_GUI_TEST_MAIN(TTranslatedUiTest)
#include "translated_ui_test.moc"
