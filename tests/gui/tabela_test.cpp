// The result table window through real clicks: layout, orders, numbers, closing, copy and save.
#include "gui_test_support.h"
#include "scripted_dialogs.h"
#include "table/tabela.h"
#include "ui/user_locale.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

using Kind = TScriptedDialogs::Kind;

namespace {

struct TXY {
    double x;
    double y;
};

TPointList MakeList(const std::vector<TXY>& points) {
    TPointList list;
    for (const TXY& p : points)
        list.AddXY(p.x, p.y);
    return list;
}

// A stand-in for the main window, with the table window over it.
struct TTableUnderTest {
    explicit TTableUnderTest(const std::vector<TXY>& points) : PtsValue(MakeList(points)) {
        // Far enough from the screen's edge that the table window, wider
        // than this stand-in, is centred over it without being pushed back.
        main.setGeometry(150, 100, 400, 300);
        main.show();
        table = std::make_unique<Tf_tabela>(dialogs, UserDecimalSeparator(), &main);
        table->Load(PtsValue);
    }

    // Shows the table without a modal loop, so the test can act on it.
    void Show() {
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table.get()));
    }

    // Runs ShowModal; inside the modal loop `act` runs, then the window is
    // closed if `act` left it open, so a failing test never hangs.
    void ShowModalAnd(const std::function<void()>& act) {
        QTimer::singleShot(0, table.get(), [this, act] {
            if (QTest::qWaitFor([this] { return table->isVisible(); }, 5000))
                act();
            if (table->isVisible())
                table->reject();
        });
        table->ShowModal(PtsValue);
    }

    QStringList Column(int column) const {
        QStringList cells;
        for (int r = 1; r < table->GridRowCount(); ++r)
            cells << table->GridCell(r, column);
        return cells;
    }

    // Each row as "x;y", in the grid's order.
    QStringList Rows() const {
        QStringList rows;
        for (int r = 1; r < table->GridRowCount(); ++r)
            rows << table->GridCell(r, 0) + u';' + table->GridCell(r, 1);
        return rows;
    }

    TScriptedDialogs dialogs;
    QWidget main;
    TPointList PtsValue;
    std::unique_ptr<Tf_tabela> table;
};

// An item of "Ordem por:" (0 "eixo x", 1 "eixo y", 2 "clique").
QRadioButton* OrdemItem(Tf_tabela& table, int item) {
    return Find<QRadioButton>(table, ("ordemItems" + QByteArray::number(item)).constData());
}

// A real click on the indicator side of an item of "Ordem por:".
void ClickOrdem(Tf_tabela& table, int item) {
    QRadioButton* radio = OrdemItem(table, item);
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2));
}

// Limits the size of any file this process writes, as a full disk would.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // fail the write, do not kill
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

const std::vector<TXY> kPicked = {{5, 1}, {2, 9}, {5, 0}, {-1, 4}};

const QByteArray kOldContents("old contents\r\n");

// A folder under /tmp that other users can reach, holding old.txt with the old
// contents and the given permissions, and with the folder's own permissions;
// made writable again on the way out so that it can be removed.
class TSharedFolder {
public:
    TSharedFolder(QFile::Permissions filePermissions, QFile::Permissions folderPermissions)
        : dir_(QStringLiteral("/tmp/mirelda-save-XXXXXX")) {
        QFile file(File());
        ok_ = dir_.isValid() && file.open(QIODevice::WriteOnly) &&
              file.write(kOldContents) == kOldContents.size();
        file.close();
        ok_ = ok_ && file.setPermissions(filePermissions) &&
              QFile::setPermissions(dir_.path(), folderPermissions);
    }
    ~TSharedFolder() {
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool Ok() const { return ok_; }
    QString Path() const { return dir_.path(); }
    QString File() const { return dir_.filePath(QStringLiteral("old.txt")); }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

constexpr QFile::Permissions kEveryoneReads =
    QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kEveryoneWrites =
    QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
constexpr QFile::Permissions kEveryoneEnters = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

// Runs a program and gives its exit code, or -1 when it did not run; its
// output goes to *output.
int Run(const QString& program, const QStringList& arguments, QString* output = nullptr,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    if (!finished || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

// Sets the immutable flag on paths, where not even root makes or removes a
// file, and clears it on the way out, whatever the test did.
class TImmutable {
public:
    explicit TImmutable(const QStringList& paths) : paths_(paths) {
        ok_ =
            Run(QStringLiteral("chattr"), QStringList{QStringLiteral("+i")} + paths_, &error_) == 0;
    }
    ~TImmutable() { Run(QStringLiteral("chattr"), QStringList{QStringLiteral("-i")} + paths_); }
    bool Ok() const { return ok_; }
    QString Error() const { return error_.trimmed(); }

private:
    QStringList paths_;
    QString error_;
    bool ok_ = false;
};

// Saves one row over path with the save button. Written: the file holds the
// new bytes. Refused: the error box names the file and the reason, and the
// old file is as it was. Either way nothing else appears in its folder.
void SaveOver(const QString& path, bool written) {
    const QDir folder = QFileInfo(path).absoluteDir();
    const QStringList entriesBefore = folder.entryList(QDir::AllEntries | QDir::Hidden);
    TTableUnderTest t({{3, 4}});
    t.Show();
    t.dialogs.SaveAnswers.push_back(path);
    QTest::mouseClick(Find<QPushButton>(*t.table, "btnSalvaTxt"), Qt::LeftButton);
    const QStringList errors = t.dialogs.Errors();
    if (written) {
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QCOMPARE(ReadAll(path), QByteArray("X\tY\r\n------------\r\n3\t4\r\n"));
    } else {
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(QDir::toNativeSeparators(path)), qPrintable(errors[0]));
        QVERIFY2(!errors[0].contains(QStringLiteral("Unknown error")), qPrintable(errors[0]));
        QCOMPARE(ReadAll(path), kOldContents);
    }
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
}

// What readOnlyFolderWorker is to save over and the outcome it must find.
const char* const kWorkerPath = "MIRELDA_TEST_SAVE_PATH";
const char* const kWorkerOutcome = "MIRELDA_TEST_SAVE_OUTCOME";

} // namespace

class TabelaTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void onePoint();
    void layout();
    void orders_data();
    void orders();
    void arrowKeyReorders();
    void numberFormat_data();
    void numberFormat();
    void commaLocale();
    void closing_data();
    void closing();
    void positionAndOrderKept();
    void bareNameGetsTxt();
    void cancelledSaveWritesNothing();
    void failingSave_data();
    void failingSave();
    void saveIntoImmutableFolder_data();
    void saveIntoImmutableFolder();
    void saveIntoReadOnlyFolder_data();
    void saveIntoReadOnlyFolder();
    void readOnlyFolderWorker();
};

void TabelaTest::initTestCase() {
    // A point as decimal separator unless a test says otherwise.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// One point: a header row and one data row; the exact clipboard text and a
// three-line file, through real clicks on the two buttons.
void TabelaTest::onePoint() {
    QTemporaryDir dir;
    TTableUnderTest t({{1.5, 2}});
    t.Show();
    QCOMPARE(t.table->GridRowCount(), 2);

    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    QTest::mouseClick(Find<QPushButton>(*t.table, "btnCopia"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("X\tY\r1.5\t2"));

    const QString path = dir.filePath(QStringLiteral("one.txt"));
    t.dialogs.SaveAnswers.push_back(path);
    QTest::mouseClick(Find<QPushButton>(*t.table, "btnSalvaTxt"), Qt::LeftButton);
    QCOMPARE(ReadAll(path), QByteArray("X\tY\r\n------------\r\n1.5\t2\r\n"));
    QVERIFY(t.dialogs.Errors().isEmpty());
    QVERIFY(t.dialogs.Unexpected.isEmpty());
}

// The window's frame, controls and the grid's fixed row heights, which
// survive a refill.
void TabelaTest::layout() {
    TTableUnderTest t({{1, 2}, {3, 4}, {5, 6}});
    Tf_tabela& w = *t.table;
    QCOMPARE(w.windowTitle(), QStringLiteral("Tabela"));
    // The table's 224 pixels, and right of them the plot's column (table_plot_test).
    QCOMPARE(w.size(), QSize(224 + 449, 444));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QTableView* grid = Find<QTableView>(w, "grid_tabela");
    QPushButton* copia = Find<QPushButton>(w, "btnCopia");
    QPushButton* salvaTxt = Find<QPushButton>(w, "btnSalvaTxt");
    QGroupBox* ordem = Find<QGroupBox>(w, "gboxOrdem");
    QCOMPARE(grid->geometry(), QRect(1, 88, 223, 345));
    QCOMPARE(copia->geometry(), QRect(5, 9, 65, 65));
    QCOMPARE(salvaTxt->geometry(), QRect(76, 9, 65, 65));
    QCOMPARE(copia->toolTip(), QStringLiteral("Copiar para área de transferência"));
    QCOMPARE(salvaTxt->toolTip(), QStringLiteral("Salvar em arquivo texto"));
    QCOMPARE(ordem->title(), QStringLiteral("Ordem por:"));
    QCOMPARE(ordem->geometry(), QRect(146, 0, 73, 82));
    QCOMPARE(OrdemItem(w, 0)->text(), QStringLiteral("eixo x"));
    QCOMPARE(OrdemItem(w, 1)->text(), QStringLiteral("eixo y"));
    QCOMPARE(OrdemItem(w, 2)->text(), QStringLiteral("clique"));
    QCOMPARE(w.Ordem(), 0);
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable));
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

    for (int refill = 0; refill < 2; ++refill) {
        w.Load(t.PtsValue);
        QCOMPARE(grid->horizontalHeader()->height(), 24);
        QCOMPARE(grid->columnWidth(0), 100);
        QCOMPARE(grid->columnWidth(1), 100);
        QCOMPARE(grid->rowHeight(0), 30);
        QCOMPARE(grid->rowHeight(1), 24);
        QCOMPARE(grid->rowHeight(2), 24);
    }
}

// Clicking the order items reorders the rows; the picked list is never
// reordered, so "clique" gives the picking order back; clicking the selected
// item again does not refill the grid.
void TabelaTest::orders_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("refills");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("expected");

    // Equal X values (5) both appear, in either order; only X is compared.
    QTest::newRow("eixo x at start") << QList<int>{} << 0 << 0 << QStringList{"-1", "2", "5", "5"};
    QTest::newRow("eixo y") << QList<int>{1} << 1 << 1 << QStringList{"0", "1", "4", "9"};
    QTest::newRow("eixo y then clique")
        << QList<int>{1, 2} << 2 << -1 << QStringList{"5;1", "2;9", "5;0", "-1;4"};
    QTest::newRow("clique then back to eixo x")
        << QList<int>{2, 0} << 2 << 0 << QStringList{"-1", "2", "5", "5"};
    QTest::newRow("selected item clicked again")
        << QList<int>{0, 0} << 0 << 0 << QStringList{"-1", "2", "5", "5"};
    QTest::newRow("clique clicked twice")
        << QList<int>{2, 2} << 1 << -1 << QStringList{"5;1", "2;9", "5;0", "-1;4"};
}

void TabelaTest::orders() {
    QFETCH(QList<int>, clicks);
    QFETCH(int, refills);
    QFETCH(int, column);
    QFETCH(QStringList, expected);

    TTableUnderTest t(kPicked);
    t.Show();
    QSignalSpy resets(Find<QTableView>(*t.table, "grid_tabela")->model(),
                      &QAbstractItemModel::modelReset);
    for (int item : clicks)
        ClickOrdem(*t.table, item);

    QCOMPARE(resets.count(), refills);
    QCOMPARE(column < 0 ? t.Rows() : t.Column(column), expected);
    // Whatever the order, every picked pair is there once.
    QStringList pairs = t.Rows();
    pairs.sort();
    QCOMPARE(pairs, (QStringList{"-1;4", "2;9", "5;0", "5;1"}));
    // The handed-over list keeps the picking order.
    for (int i = 0; i < t.PtsValue.Count(); ++i) {
        QCOMPARE(t.PtsValue[i].X, kPicked[i].x);
        QCOMPARE(t.PtsValue[i].Y, kPicked[i].y);
    }
}

// The keyboard changes the order too: an arrow key moves the selection.
void TabelaTest::arrowKeyReorders() {
    TTableUnderTest t(kPicked);
    t.Show();
    OrdemItem(*t.table, 0)->setFocus();
    QTest::keyClick(OrdemItem(*t.table, 0), Qt::Key_Down);
    QCOMPARE(t.table->Ordem(), 1);
    QCOMPARE(t.Column(1), (QStringList{"0", "1", "4", "9"}));
}

// Cells are written in the general number format.
void TabelaTest::numberFormat_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("1E-5") << 0.00001 << "1E-5";
    QTest::newRow("1.5E-5") << 0.000015 << "1.5E-5";
    QTest::newRow("1E15") << 1e15 << "1E15";
    QTest::newRow("0.0001 plain") << 0.0001 << "0.0001";
    QTest::newRow("15 digits in full") << 123456789012345.0 << "123456789012345";
    QTest::newRow("1234.5") << 1234.5 << "1234.5";
    QTest::newRow("-2.5") << -2.5 << "-2.5";
    QTest::newRow("1/3") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("1.23 as rounded") << 1.23 << "1.23";
}

void TabelaTest::numberFormat() {
    QFETCH(double, value);
    QFETCH(QString, text);
    TTableUnderTest t({{value, -value}});
    QAbstractItemModel* model = Find<QTableView>(*t.table, "grid_tabela")->model();
    // What the view shows is what is copied.
    QCOMPARE(model->data(model->index(0, 0)).toString(), text);
    QCOMPARE(t.table->GridCell(1, 0), text);
    t.Show();
    QTest::mouseClick(Find<QPushButton>(*t.table, "btnCopia"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text().section(u'\r', 1).section(u'\t', 0, 0), text);
}

// With a comma as decimal separator 2.5 is shown, copied and saved as 2,5;
// the columns stay separated by a tab.
void TabelaTest::commaLocale() {
    TLocaleScope brazil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTemporaryDir dir;
    TTableUnderTest t({{2.5, -0.125}});
    t.Show();
    QCOMPARE(t.table->GridCell(1, 0), QStringLiteral("2,5"));
    QCOMPARE(t.table->GridCell(1, 1), QStringLiteral("-0,125"));

    QTest::mouseClick(Find<QPushButton>(*t.table, "btnCopia"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("X\tY\r2,5\t-0,125"));

    const QString path = dir.filePath(QStringLiteral("virgula.txt"));
    t.dialogs.SaveAnswers.push_back(path);
    QTest::mouseClick(Find<QPushButton>(*t.table, "btnSalvaTxt"), Qt::LeftButton);
    QCOMPARE(ReadAll(path), QByteArray("X\tY\r\n------------\r\n2,5\t-0,125\r\n"));
}

// Esc closes the shown table whichever control has the focus, exactly like
// the close box, and the main window takes input again.
void TabelaTest::closing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc on the grid") << "grid";
    QTest::newRow("Esc on a button") << "button";
    QTest::newRow("Esc on an order item") << "radio";
    QTest::newRow("close box") << "closebox";
}

void TabelaTest::closing() {
    QFETCH(QString, how);
    TTableUnderTest t(kPicked);
    bool closedByAction = false;
    bool wasModal = false;
    t.ShowModalAnd([&] {
        Tf_tabela& w = *t.table;
        wasModal = QApplication::activeModalWidget() == &w;
        QWidget* target = how == u"grid" ? static_cast<QWidget*>(Find<QTableView>(w, "grid_tabela"))
                          : how == u"button"
                              ? static_cast<QWidget*>(Find<QPushButton>(w, "btnSalvaTxt"))
                          : how == u"radio" ? static_cast<QWidget*>(OrdemItem(w, 2))
                                            : nullptr;
        if (target) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
        } else {
            w.close();
        }
        closedByAction = !w.isVisible();
    });
    QVERIFY(wasModal);
    QVERIFY(closedByAction);
    QVERIFY(!t.table->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(t.dialogs.Unexpected.isEmpty());
}

// The first display is centred over the main window, a later one opens where
// the last one was closed; the order chosen and the rows it gives survive.
void TabelaTest::positionAndOrderKept() {
    TTableUnderTest t(kPicked);
    QPoint firstCentre;
    t.ShowModalAnd([&] {
        firstCentre = t.table->frameGeometry().center();
        ClickOrdem(*t.table, 1);
        t.table->move(37, 58);
        QTest::keyClick(Find<QTableView>(*t.table, "grid_tabela"), Qt::Key_Escape);
    });
    const QPoint mainCentre = t.main.frameGeometry().center();
    QVERIFY2((firstCentre - mainCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("table centred at %1,%2, main window at %3,%4")
                            .arg(firstCentre.x())
                            .arg(firstCentre.y())
                            .arg(mainCentre.x())
                            .arg(mainCentre.y())));

    // A new display with more points: rebuilt, still by Y, at the old place.
    t.PtsValue.AddXY(7, -3);
    QPoint secondPosition;
    QStringList secondY;
    t.ShowModalAnd([&] {
        secondPosition = t.table->pos();
        secondY = t.Column(1);
    });
    QCOMPARE(secondPosition, QPoint(37, 58));
    QCOMPARE(t.table->Ordem(), 1);
    QCOMPARE(secondY, (QStringList{"-3", "0", "1", "4", "9"}));
}

// The dialog first offers the pattern "*.txt"; a name typed without an
// extension is saved with ".txt", and the dialog offers it next time; an
// existing file picked as it is keeps its name.
void TabelaTest::bareNameGetsTxt() {
    QTemporaryDir dir;
    TTableUnderTest t({{3, 4}});
    t.Show();
    const QString bare = dir.filePath(QStringLiteral("tabela"));
    t.dialogs.SaveAnswers.push_back(bare);
    QTest::mouseClick(Find<QPushButton>(*t.table, "btnSalvaTxt"), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(bare));
    QCOMPARE(ReadAll(bare + QStringLiteral(".txt")),
             QByteArray("X\tY\r\n------------\r\n3\t4\r\n"));

    t.dialogs.SaveAnswers.push_back(QString());
    QTest::mouseClick(Find<QPushButton>(*t.table, "btnSalvaTxt"), Qt::LeftButton);
    const QStringList offered = t.dialogs.Texts(Kind::Save);
    QCOMPARE(offered, (QStringList{QStringLiteral("*.txt"), bare + QStringLiteral(".txt")}));

    const QString existing = dir.filePath(QStringLiteral("LEIAME"));
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    t.dialogs.SaveAnswers.push_back(existing);
    QTest::mouseClick(Find<QPushButton>(*t.table, "btnSalvaTxt"), Qt::LeftButton);
    QCOMPARE(ReadAll(existing), QByteArray("X\tY\r\n------------\r\n3\t4\r\n"));
    QVERIFY(!QFileInfo::exists(existing + QStringLiteral(".txt")));
}

// Cancelling the save dialog writes nothing and shows nothing.
void TabelaTest::cancelledSaveWritesNothing() {
    QTemporaryDir dir;
    TTableUnderTest t({{3, 4}});
    t.Show();
    t.dialogs.SaveAnswers.push_back(QString());
    QTest::mouseClick(Find<QPushButton>(*t.table, "btnSalvaTxt"), Qt::LeftButton);
    QVERIFY(QDir(dir.path()).isEmpty());
    QCOMPARE(t.dialogs.Log.size(), size_t(1));
    QVERIFY(t.dialogs.Unexpected.isEmpty());
}

// A save that cannot be written shows the error box, leaves a file of that
// name as it was (no truncated copy, no stray temporary file) and the table
// open and unchanged; the reason is the system's, said in Portuguese.
void TabelaTest::failingSave_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full device") << "/dev/full"
                                 << "não há espaço livre no disco";
    QTest::newRow("disk full while writing") << "limit"
                                             << "o arquivo ficaria grande demais";
    QTest::newRow("folder that does not exist") << "missing"
                                                << "o arquivo ou a pasta não existe";
    QTest::newRow("name of a folder") << "folder"
                                      << "é uma pasta";
}

void TabelaTest::failingSave() {
    QFETCH(QString, where);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("old.txt"));
    if (where == u"/dev/full") {
        path = QStringLiteral("/dev/full");
    } else if (where == u"missing") {
        path = dir.filePath(QStringLiteral("nowhere/old.txt"));
    } else if (where == u"folder") {
        path = dir.filePath(QStringLiteral("old.txt"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("old.txt")));
    } else {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(kOldContents);
    }
    const QStringList entriesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    // Enough rows that the file is far larger than any buffer.
    std::vector<TXY> many;
    for (int i = 0; i < 5000; ++i)
        many.push_back({i * 0.5, -i * 0.25});
    TTableUnderTest t(many);
    t.Show();
    ClickOrdem(*t.table, 1);
    const QStringList rowsBefore = t.Rows();

    t.dialogs.SaveAnswers.push_back(path);
    {
        std::unique_ptr<TFileSizeLimit> limit;
        if (where == u"limit")
            limit = std::make_unique<TFileSizeLimit>(4096);
        QTest::mouseClick(Find<QPushButton>(*t.table, "btnSalvaTxt"), Qt::LeftButton);
    }

    const QStringList errors = t.dialogs.Errors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(!errors[0].contains(QStringLiteral("Unknown error")), qPrintable(errors[0]));
    QVERIFY2(errors[0].contains(QDir::toNativeSeparators(path)), qPrintable(errors[0]));
    QVERIFY(errors[0].endsWith(u'.'));
    QVERIFY2(errors[0].endsWith(": " + reason + "."), qPrintable(errors[0]));
    QVERIFY(t.table->isVisible());
    QCOMPARE(t.Rows(), rowsBefore);
    QCOMPARE(t.table->Ordem(), 1);
    if (where == u"/dev/full") {
        // Still the device: it was written in place, never replaced.
        QVERIFY(!QFileInfo(path).isFile());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".txt")));
    } else {
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
        if (where == u"limit")
            QCOMPARE(ReadAll(path), kOldContents);
    }
}

// A folder where no new file can be made, not even by root (immutable): the
// temporary file of a safe save cannot exist there, so an existing writable
// file is rewritten in place; an immutable file stays refused and untouched.
void TabelaTest::saveIntoImmutableFolder_data() {
    QTest::addColumn<bool>("fileImmutable");
    QTest::newRow("writable file: written in place") << false;
    QTest::newRow("immutable file: refused") << true;
}

void TabelaTest::saveIntoImmutableFolder() {
    QFETCH(bool, fileImmutable);
    if (geteuid() != 0)
        QSKIP("only root sets the immutable flag");
    if (QStandardPaths::findExecutable(QStringLiteral("chattr")).isEmpty())
        QSKIP("chattr is not installed");
    TSharedFolder folder(kEveryoneReads | QFile::WriteOwner,
                         kEveryoneReads | QFile::WriteOwner | kEveryoneEnters);
    QVERIFY(folder.Ok());
    QStringList flagged{folder.Path()};
    if (fileImmutable)
        flagged << folder.File();
    const TImmutable immutable(flagged);
    if (!immutable.Ok())
        QSKIP(qPrintable(
            QStringLiteral("no immutable flag here (chattr: %1)").arg(immutable.Error())));
    SaveOver(folder.File(), !fileImmutable);
}

// A read-only folder: only someone other than root is refused a new file
// there. A writable file is then rewritten in place; a read-only one stays
// refused and untouched. Root runs the save as nobody, in a child process of
// this program (readOnlyFolderWorker).
void TabelaTest::saveIntoReadOnlyFolder_data() {
    QTest::addColumn<bool>("fileWritable");
    QTest::newRow("writable file: written in place") << true;
    QTest::newRow("read-only file: refused") << false;
}

void TabelaTest::saveIntoReadOnlyFolder() {
    QFETCH(bool, fileWritable);
    TSharedFolder folder(fileWritable ? kEveryoneReads | kEveryoneWrites : kEveryoneReads,
                         kEveryoneReads | kEveryoneEnters);
    QVERIFY(folder.Ok());
    if (geteuid() != 0) {
        QFile probe(folder.Path() + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user makes files in read-only folders");
        }
        SaveOver(folder.File(), fileWritable);
        return;
    }

    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        QSKIP("setpriv is not installed: cannot run the save as another user");
    const QStringList asNobody{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                               QStringLiteral("--clear-groups"), QStringLiteral("--")};
    const QString program = QCoreApplication::applicationFilePath();
    if (Run(setpriv,
            asNobody + QStringList{QStringLiteral("test"), QStringLiteral("-x"), program}) != 0)
        QSKIP(qPrintable(QStringLiteral("nobody cannot run %1 (a folder on its path is closed to "
                                        "other users)")
                             .arg(program)));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kWorkerPath), folder.File());
    environment.insert(QString::fromLatin1(kWorkerOutcome),
                       fileWritable ? QStringLiteral("written") : QStringLiteral("refused"));
    QString output;
    const int exitCode =
        Run(setpriv, asNobody + QStringList{program, QStringLiteral("readOnlyFolderWorker")},
            &output, environment);
    QVERIFY2(exitCode == 0, qPrintable(output));
    // Run, not skipped.
    QVERIFY2(output.contains(QStringLiteral("PASS   : TabelaTest::readOnlyFolderWorker()")),
             qPrintable(output));
}

// The save of saveIntoReadOnlyFolder, when it runs as another user.
void TabelaTest::readOnlyFolderWorker() {
    const QString path = qEnvironmentVariable(kWorkerPath);
    if (path.isEmpty())
        QSKIP("started by saveIntoReadOnlyFolder only");
    QVERIFY(geteuid() != 0);
    SaveOver(path, qEnvironmentVariable(kWorkerOutcome) == u"written");
}

MIRELDA_GUI_TEST_MAIN(TabelaTest)
#include "tabela_test.moc"
