// The result table saved as CSV: the exact bytes of both kinds through the real save button in
// every order and locale, the file types offered, and a bare name's extension.
#include "gui_test_support.h"
#include "scripted_dialogs.h"
#include "table/tabela.h"
#include "table/table_csv.h"
#include "ui/qt_dialogs.h"
#include "ui/user_locale.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using Kind = TScriptedDialogs::Kind;

namespace {

const QString kText = QStringLiteral("Arquivo texto (*.txt)");
const QString kCsv = QStringLiteral("CSV (*.csv)");
const QString kCsvDecimalComma = QStringLiteral("CSV com vírgula decimal (*.csv)");

QLocale LocaleNamed(const QString& name) {
    return name == u"vírgula" ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                              : QLocale(QLocale::English, QLocale::UnitedStates);
}

// Picked in this order; no two share an X or a Y, so every order is exact.
TPointList Picked() {
    TPointList list;
    list.AddXY(2.5, -1);
    list.AddXY(-0.125, 1.5e-5);
    list.AddXY(1e20, 1.0 / 3.0);
    list.AddXY(-30, -2.5);
    return list;
}

// The table window over a stand-in main window, in the default locale's
// decimal separator, as the main window makes it.
struct TTableUnderTest {
    TTableUnderTest() : points(Picked()) {
        main.show();
        table = std::make_unique<Tf_tabela>(dialogs, UserDecimalSeparator(), &main);
        table->Load(points);
        table->show();
    }

    // Saves with the real button, answering the dialog with path and type.
    void Save(const QString& path, const QString& fileType) {
        dialogs.SaveAnswers.push_back(path);
        dialogs.SaveTypeAnswers.push_back(fileType);
        QTest::mouseClick(Find<QPushButton>(*table, "btnSalvaTxt"), Qt::LeftButton);
    }

    TScriptedDialogs dialogs;
    QWidget main;
    TPointList points;
    std::unique_ptr<Tf_tabela> table;
};

// A real click on the indicator side of an item of "Ordem por:".
void ClickOrdem(Tf_tabela& table, int item) {
    auto* radio = Find<QRadioButton>(table, ("ordemItems" + QByteArray::number(item)).constData());
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2));
}

} // namespace

class TabelaCsvTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void savedBytes_data();
    void savedBytes();
    void bareNameGetsTypeExtension();
    void cells_data();
    void cells();
    void qtDialogChoosesType();
};

void TabelaCsvTest::initTestCase() {
    // A point as decimal separator unless a test says otherwise.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The file holds exactly the rows in the order chosen, whatever the locale
// the table shows: CSV always with its own decimal separator, the text file
// with the locale's.
void TabelaCsvTest::savedBytes_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("ordem");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QByteArray>("expected");

    const char* const orders[3] = {"eixo x", "eixo y", "clique"};
    const QByteArray csv[3] = {
        "x,y\n-30,-2.5\n-0.125,1.5E-5\n2.5,-1\n1E20,0.333333333333333\n",
        "x,y\n-30,-2.5\n2.5,-1\n-0.125,1.5E-5\n1E20,0.333333333333333\n",
        "x,y\n2.5,-1\n-0.125,1.5E-5\n1E20,0.333333333333333\n-30,-2.5\n",
    };
    const QByteArray csvDecimalComma[3] = {
        "x;y\n-30;-2,5\n-0,125;1,5E-5\n2,5;-1\n1E20;0,333333333333333\n",
        "x;y\n-30;-2,5\n2,5;-1\n-0,125;1,5E-5\n1E20;0,333333333333333\n",
        "x;y\n2,5;-1\n-0,125;1,5E-5\n1E20;0,333333333333333\n-30;-2,5\n",
    };
    for (const QString& locale : {QStringLiteral("ponto"), QStringLiteral("vírgula")}) {
        for (int ordem = 0; ordem < 3; ++ordem) {
            const QString name =
                locale + QLatin1String(", ") + QLatin1String(orders[ordem]) + QLatin1String(", ");
            QTest::newRow(qPrintable(name + kCsv)) << locale << ordem << kCsv << csv[ordem];
            QTest::newRow(qPrintable(name + kCsvDecimalComma))
                << locale << ordem << kCsvDecimalComma << csvDecimalComma[ordem];
        }
    }
    QTest::newRow("ponto, eixo x, texto")
        << "ponto" << 0 << kText
        << QByteArray("X\tY\r\n------------\r\n-30\t-2.5\r\n-0.125\t1.5E-5\r\n2.5\t-1\r\n"
                      "1E20\t0.333333333333333\r\n");
    QTest::newRow("vírgula, eixo x, texto")
        << "vírgula" << 0 << kText
        << QByteArray("X\tY\r\n------------\r\n-30\t-2,5\r\n-0,125\t1,5E-5\r\n2,5\t-1\r\n"
                      "1E20\t0,333333333333333\r\n");
}

void TabelaCsvTest::savedBytes() {
    QFETCH(QString, locale);
    QFETCH(int, ordem);
    QFETCH(QString, fileType);
    QFETCH(QByteArray, expected);
    const TLocaleScope scope(LocaleNamed(locale));
    QTemporaryDir dir;
    TTableUnderTest t;
    if (ordem != 0)
        ClickOrdem(*t.table, ordem);
    QCOMPARE(t.table->Ordem(), ordem);

    const QString path = dir.filePath(QStringLiteral("tabela.dat"));
    t.Save(path, fileType);
    QCOMPARE(ReadAll(path), expected);
    QCOMPARE(t.dialogs.OfferedFileTypes, (QStringList{kText, kCsv, kCsvDecimalComma}));
    QVERIFY(t.dialogs.Errors().isEmpty());
    QVERIFY(t.dialogs.Unexpected.isEmpty());
}

// A bare name gets the extension of the type chosen; the next dialog offers
// the last name with its type selected, the text file being the first
// offer.
void TabelaCsvTest::bareNameGetsTypeExtension() {
    QTemporaryDir dir;
    TTableUnderTest t;
    t.Save(dir.filePath(QStringLiteral("dados")), kCsv);
    t.Save(dir.filePath(QStringLiteral("planilha")), kCsvDecimalComma);
    t.Save(dir.filePath(QStringLiteral("texto")), kText);

    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
             (QStringList{"dados.csv", "planilha.csv", "texto.txt"}));
    QVERIFY(ReadAll(dir.filePath(QStringLiteral("dados.csv"))).startsWith("x,y\n-30,-2.5\n"));
    QVERIFY(ReadAll(dir.filePath(QStringLiteral("planilha.csv"))).startsWith("x;y\n-30;-2,5\n"));
    QVERIFY(ReadAll(dir.filePath(QStringLiteral("texto.txt"))).startsWith("X\tY\r\n"));
    QCOMPARE(t.dialogs.Texts(Kind::Save),
             (QStringList{QStringLiteral("*.txt"), dir.filePath(QStringLiteral("dados.csv")),
                          dir.filePath(QStringLiteral("planilha.csv"))}));
    QStringList openedWith;
    for (const TScriptedDialogs::Shown& shown : t.dialogs.Log)
        openedWith << shown.title;
    QCOMPARE(openedWith, (QStringList{kText, kCsv, kCsvDecimalComma}));
    QVERIFY(t.dialogs.Unexpected.isEmpty());
}

// What a cell can hold: the digits stay, only the decimal separator changes,
// whichever the table's locale used; any text holding the separator of values
// or a quote is quoted as RFC 4180 says.
void TabelaCsvTest::cells_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("semicolon");
    QTest::addColumn<QByteArray>("row");

    QTest::newRow("comma locale") << "1,5"
                                  << "-2,25E-7" << false << QByteArray("1.5,-2.25E-7");
    QTest::newRow("comma locale, ;") << "1,5"
                                     << "-2,25E-7" << true << QByteArray("1,5;-2,25E-7");
    QTest::newRow("point locale, ;") << "-0.5"
                                     << "1.5E20" << true << QByteArray("-0,5;1,5E20");
    QTest::newRow("whole numbers") << "-12"
                                   << "3E-5" << false << QByteArray("-12,3E-5");
    QTest::newRow("not numbers") << "NAN"
                                 << "-INF" << false << QByteArray("NAN,-INF");
    QTest::newRow("arabic separator") << "1\u066B5"
                                      << "-0\u066B25" << false << QByteArray("1.5,-0.25");
    QTest::newRow("text with the separator") << "a,b"
                                             << "a;b" << false << QByteArray("\"a,b\",a;b");
    QTest::newRow("text with ;") << "a,b"
                                 << "a;b" << true << QByteArray("a,b;\"a;b\"");
    QTest::newRow("text with quotes") << "diz \"oi\""
                                      << "" << false << QByteArray("\"diz \"\"oi\"\"\",");
}

void TabelaCsvTest::cells() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, semicolon);
    QFETCH(QByteArray, row);
    QStandardItemModel table(1, 2);
    table.setItem(0, 0, new QStandardItem(x));
    table.setItem(0, 1, new QStandardItem(y));
    const QByteArray header = semicolon ? "x;y\n" : "x,y\n";
    QCOMPARE(CsvBytes(table, semicolon ? TCsvStyle::Semicolon : TCsvStyle::Comma),
             header + row + '\n');
}

// Qt's save dialog: choosing a type in its list gives a typed bare name that
// type's extension and reports the type.
void TabelaCsvTest::qtDialogChoosesType() {
    const TCurrentFolderScope current;
    QVERIFY(current.Entered());
    const QString folder = QDir::currentPath();
    QWidget main;
    main.show();
    TQtDialogs dialogs;
    QString nameAfterChoice;
    QTimer::singleShot(0, [&] {
        QFileDialog* box = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return box && box->isVisible();
        }));
        auto* types = box->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!types || !name) {
            box->reject();
            QFAIL("no list of types or name box in the save dialog");
        }
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        QTest::keyClick(types, Qt::Key_Down);
        nameAfterChoice = name->text();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("planilha"));
        QTest::keyClick(name, Qt::Key_Return);
        if (box->isVisible())
            box->reject();
    });
    QString fileType;
    const QString path = dialogs.SaveFileOfType(&main, QStringLiteral("*.txt"),
                                                {kText, kCsv, kCsvDecimalComma}, fileType);
    QCOMPARE(nameAfterChoice, QStringLiteral("*.csv"));
    QCOMPARE(path, folder + QStringLiteral("/planilha.csv"));
    QCOMPARE(fileType, kCsvDecimalComma);
}

MIRELDA_GUI_TEST_MAIN(TabelaCsvTest)
#include "tabela_csv_test.moc"
