// PDF pages as pictures: a two-page chart made here with QPdfWriter is opened through
// "&Abrir Figura", page 2 chosen, calibrated and picked at known values; hostile PDFs are refused
// over work in progress, changing nothing, and one that loops or explodes takes only the PDF
// reader process with it, within seconds, or when Cancelar is pressed in the wait box; a region
// of a page is rendered anew.
#include "calibrated_chart.h"
#include "picture/pdf_loader.h"
#include "ui/error_report.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <vector>
#include <zlib.h>

namespace {

// The chart page: 400 x 300 points, no margins. On page 2 the axes cross at
// (50, 250) pt; X runs to (350, 250) and reads 0.1 per point, Y runs up to
// (50, 30) and reads 0.5 per point. The red mark at (170, 190) pt is (12, 30).
const QSizeF kPagePoints(400, 300);
const QPointF kOrigin(50, 250);
const QPointF kXAxisEnd(350, 250);
const QPointF kXReference(250, 250); // X = 20
const QPointF kYReference(50, 130);  // Y = 60
const QPointF kMark(170, 190);
constexpr double kMarkX = 12.0;
constexpr double kMarkY = 30.0;
constexpr double kXPerPoint = 0.1;
constexpr double kYPerPoint = 0.5;
const QColor kMarkColor(255, 0, 0);

QByteArray ChartPdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(kPagePoints, QPageSize::Point, "chart", QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    writer.setResolution(72); // one painter unit is one point
    QPainter p(&writer);
    // Page 1 is another chart: green where page 2 has its mark.
    p.fillRect(QRectF(kMark - QPointF(40, 40), QSizeF(80, 80)), QColor(0, 160, 0));
    writer.newPage();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(kOrigin, kXAxisEnd);
    p.drawLine(kOrigin, QPointF(50, 30));
    p.fillRect(QRectF(kMark - QPointF(3, 3), QSizeF(6, 6)), kMarkColor);
    p.end();
    return bytes;
}

// A PDF written by hand from its objects' bodies (object 1 is the catalog),
// with trailer added to its trailer dictionary.
QByteArray PdfOfObjects(const std::vector<QByteArray>& bodies, const QByteArray& trailer = {}) {
    QByteArray out = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (const QByteArray& body : bodies) {
        offsets.push_back(out.size());
        out += QByteArray::number(qsizetype(offsets.size())) + " 0 obj\n" + body + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    const QByteArray size = QByteArray::number(qsizetype(offsets.size()) + 1);
    out += "xref\n0 " + size + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + size + " /Root 1 0 R" + trailer;
    out += " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// A PDF written by hand: pages pages of the given MediaBox, the page tree's
// /Count claiming count (pages when negative), and with encrypt a standard
// security handler whose empty user password does not fit.
QByteArray HandPdf(int pages, const QByteArray& mediaBox, int count = -1, bool encrypt = false) {
    std::vector<QByteArray> bodies{"<< /Type /Catalog /Pages 2 0 R >>"};
    QByteArray kids;
    for (int i = 0; i < pages; ++i)
        kids += QByteArray::number(3 + i) + " 0 R ";
    bodies.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " +
                     QByteArray::number(count < 0 ? pages : count) + " >>");
    for (int i = 0; i < pages; ++i)
        bodies.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [" + mediaBox + "] >>");
    if (!encrypt)
        return PdfOfObjects(bodies);
    bodies.push_back("<< /Filter /Standard /V 1 /R 2 /O <" + QByteArray(64, 'A') + "> /U <" +
                     QByteArray(64, 'B') + "> /P -4 >>");
    return PdfOfObjects(
        bodies,
        " /Encrypt " + QByteArray::number(qsizetype(bodies.size())) +
            " 0 R /ID [<00112233445566778899AABBCCDDEEFF> <00112233445566778899AABBCCDDEEFF>]");
}

// A page tree whose root lists itself among its kids: walking it never ends.
QByteArray LoopingPdf() {
    return PdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>",
                         "<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>",
                         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] >>"});
}

// megabytes of zeros as a zlib stream (FlateDecode), made without ever
// holding them: a megabyte deflated with a full flush does not refer to what
// came before, so its compressed form is repeated; then an empty last block
// and the Adler-32 of the whole (a stays 1 over zeros, b counts them).
QByteArray DeflatedZeros(int megabytes) {
    const QByteArray zeros(1 << 20, '\0');
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        qFatal("deflateInit failed");
    const auto deflated = [&] {
        QByteArray out(qsizetype(deflateBound(&stream, zeros.size())) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = uInt(zeros.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        if (deflate(&stream, Z_FULL_FLUSH) != Z_OK || stream.avail_in != 0)
            qFatal("deflate failed");
        out.truncate(out.size() - stream.avail_out);
        return out;
    };
    QByteArray out = deflated(); // with the stream's header
    const QByteArray again = deflated();
    deflateEnd(&stream);
    for (int i = 1; i < megabytes; ++i)
        out += again;
    out += QByteArray("\x03\x00", 2); // a last, empty block of fixed codes
    const quint32 adler = quint32(((qint64(megabytes) << 20) % 65521) << 16) | 1u;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((adler >> shift) & 0xFF);
    return out;
}

// One page whose content stream inflates to 1 GiB of zeros.
QByteArray InflatingPdf() {
    const QByteArray content = DeflatedZeros(1024);
    return PdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>",
                         "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R >>",
                         "<< /Length " + QByteArray::number(content.size()) +
                             " /Filter /FlateDecode >>\nstream\n" + content + "\nendstream"});
}

// Where a point of the page lands in a rendering of the whole page at area.
QPoint PixelOf(QPointF points, QSize area) {
    return QPoint(int(std::floor(points.x() * area.width() / kPagePoints.width())),
                  int(std::floor(points.y() * area.height() / kPagePoints.height())));
}

} // namespace

Q_DECLARE_METATYPE(TPictureSource::TKind)
Q_DECLARE_METATYPE(TRegion)
Q_DECLARE_METATYPE(std::optional<int>)

class TPdfTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void chartOnPageTwoCalibratedAndPicked();
    void contentDecidesTheKind_data();
    void contentDecidesTheKind();
    void badPdfOverWork_data();
    void badPdfOverWork();
    void hostilePdfOverWork_data();
    void hostilePdfOverWork();
    void cancelInTheWaitBox();
    void qtPageQuestion_data();
    void qtPageQuestion();
    void regionRenderedAtFullResolution_data();
    void regionRenderedAtFullResolution();

private:
    QString Write(const QString& name, const QByteArray& bytes);
    QTemporaryDir folder_;
};

void TPdfTest::initTestCase() {
    QVERIFY(folder_.isValid());
}

QString TPdfTest::Write(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    WriteBytes(path, bytes);
    return path;
}

// Page 2 of a two-page chart opens at the area's size, and clicks at the
// pixels where its axes and mark were rendered give the mark's values within
// the pixel resolution.
void TPdfTest::chartOnPageTwoCalibratedAndPicked() {
    TWindowUnderTest t;
    Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
    const QSize area = Layer(t.w(), "i_grafico")->Bitmap().size();
    const QString path = Write("chart.pdf", ChartPdf());

    t.dialogs.PageAnswers.push_back(2);
    t.OpenPicture(path);
    QVERIFY2(t.dialogs.Unexpected.isEmpty(), qPrintable(t.dialogs.Unexpected.join("; ")));
    QCOMPARE(t.dialogs.Texts(TScriptedDialogs::Kind::Page), QStringList{"2"});
    QVERIFY(t.dialogs.Errors().isEmpty());
    const QString shown = QDir::toNativeSeparators(path);
    QCOMPARE(PanelText(t.w(), 2), shown + " (página 2)");
    QCOMPARE(t.doc().Source().Kind, TPictureSource::TKind::PdfPage);
    QCOMPARE(t.doc().Source().Page, 2);
    QCOMPARE(QString::fromStdString(t.doc().Source().Path), shown);
    QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr); // the wait cursor is gone

    // Page 2 itself, at the area's size: the mark where it was drawn, on white.
    const TLayer& picture = *Layer(t.w(), "i_grafico");
    QCOMPARE(picture.Bitmap().size(), area);
    QCOMPARE(picture.Bitmap().format(), QImage::Format_RGB32);
    const QPoint mark = PixelOf(kMark, area);
    QCOMPARE(QColor(picture.Bitmap().pixel(mark)), kMarkColor);
    QCOMPARE(QColor(picture.Bitmap().pixel(PixelOf({300, 100}, area))), QColor(Qt::white));

    t.dialogs.YesNoAnswers.push_back(true); // the proposed Y axis
    t.dialogs.InputAnswers.push_back("20");
    t.dialogs.InputAnswers.push_back("60");
    t.Click(PixelOf(kOrigin, area));
    t.Click(PixelOf(kXAxisEnd, area));
    t.Click(PixelOf(kXReference, area));
    t.Click(PixelOf(kYReference, area));
    QCOMPARE(t.doc().ClickCond(), ckcPontos);
    t.Click(mark);
    QVERIFY2(t.dialogs.Unexpected.isEmpty(), qPrintable(t.dialogs.Unexpected.join("; ")));

    t.doc().MakeTable();
    QCOMPARE(t.doc().PtsValue().Count(), 1);
    // Each of the five clicks is off by less than a pixel.
    const double xPixel = kXPerPoint * kPagePoints.width() / area.width();
    const double yPixel = kYPerPoint * kPagePoints.height() / area.height();
    QVERIFY2(std::abs(t.doc().PtsValue()[0].X - kMarkX) <= 2 * xPixel,
             qPrintable(QString::number(t.doc().PtsValue()[0].X)));
    QVERIFY2(std::abs(t.doc().PtsValue()[0].Y - kMarkY) <= 2 * yPixel,
             qPrintable(QString::number(t.doc().PtsValue()[0].Y)));
}

void TPdfTest::contentDecidesTheKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pdfContent");
    QTest::addColumn<TPictureSource::TKind>("kind");
    QTest::newRow("PNG named .pdf") << "picture.pdf" << false << TPictureSource::TKind::File;
    QTest::newRow("PDF named .png") << "document.png" << true << TPictureSource::TKind::PdfPage;
}

// What the file holds decides how it opens, not its name.
void TPdfTest::contentDecidesTheKind() {
    QFETCH(QString, name);
    QFETCH(bool, pdfContent);
    QFETCH(TPictureSource::TKind, kind);
    TWindowUnderTest t;
    t.OpenPicture(Write(name, pdfContent ? HandPdf(1, "0 0 200 100") : PngOf(BlankChart(50, 40))));
    QVERIFY(t.dialogs.Errors().isEmpty());
    QVERIFY2(t.dialogs.Unexpected.isEmpty(), qPrintable(t.dialogs.Unexpected.join("; ")));
    QCOMPARE(t.doc().Source().Kind, kind);
    QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
}

void TPdfTest::badPdfOverWork_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: a folder of that name
    QTest::addColumn<QString>("message");  // empty: no message (Cancel)

    const QByteArray chart = ChartPdf();
    QTest::newRow("truncated") << "cut.pdf" << chart.left(chart.size() / 3)
                               << "O arquivo \"cut.pdf\" não é um PDF válido: está danificado ou "
                                  "incompleto.";
    QTest::newRow("header only") << "head.pdf" << QByteArray("%PDF-1.7\n")
                                 << "O arquivo \"head.pdf\" não é um PDF válido: está danificado "
                                    "ou incompleto.";
    QTest::newRow("encrypted") << "secret.pdf" << HandPdf(1, "0 0 200 100", -1, true)
                               << "O PDF \"secret.pdf\" é protegido por senha; o Mirelda não abre "
                                  "PDFs protegidos.";
    QTest::newRow("no pages") << "none.pdf" << HandPdf(0, "")
                              << "O PDF \"none.pdf\" não tem nenhuma página.";
    QTest::newRow("50000 pages") << "long.pdf" << HandPdf(50000, "0 0 200 100")
                                 << "O PDF \"long.pdf\" tem 50000 páginas; o Mirelda abre PDFs de "
                                    "até 10000 páginas.";
    QTest::newRow("page tree claiming 50000 pages")
        << "claim.pdf" << HandPdf(2, "0 0 200 100", 50000)
        << "O PDF \"claim.pdf\" tem 50000 páginas; o Mirelda abre PDFs de até 10000 páginas.";
    QTest::newRow("page of 0 points") << "dot.pdf" << HandPdf(1, "0 0 0.2 0.2")
                                      << "A página 1 do PDF \"dot.pdf\" mede 0 × 0 pontos; o "
                                         "Mirelda mostra páginas de 1 a 14400 pontos de lado.";
    QTest::newRow("page of a million points")
        << "vast.pdf" << HandPdf(1, "0 0 1000000 1000000")
        << "A página 1 do PDF \"vast.pdf\" mede 1000000 × 1000000 pontos; o Mirelda mostra "
           "páginas de 1 a 14400 pontos de lado.";
    QTest::newRow("folder named .pdf")
        << "x.pdf" << QByteArray() << "\"x.pdf\" não é um arquivo de imagem, e sim uma pasta.";
    QTest::newRow("Cancel in the page question") << "chart.pdf" << chart << QString();
}

// Over a calibrated chart with points: a hostile PDF shows its message once
// and changes nothing of the work; Cancel in the page question shows nothing.
void TPdfTest::badPdfOverWork() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    TWindowUnderTest t;
    CalibrateWithTwoPoints(t);
    QCOMPARE(t.doc().PtsPixel().Count(), 2);
    t.dialogs.ClearLog();
    const TWindowSeen before(t.w());

    QString path = folder_.filePath(name);
    if (bytes.isEmpty())
        QVERIFY(QDir().mkpath(path));
    else
        path = Write(name, bytes);
    if (message.isEmpty())
        t.dialogs.PageAnswers.push_back(std::nullopt);
    t.OpenPicture(path);

    QVERIFY2(t.dialogs.Unexpected.isEmpty(), qPrintable(t.dialogs.Unexpected.join("; ")));
    QCOMPARE(t.dialogs.Errors(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(t.dialogs.Texts(TScriptedDialogs::Kind::Page).size(), message.isEmpty() ? 1 : 0);
    QVERIFY(TWindowSeen(t.w()) == before);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TPdfTest::hostilePdfOverWork_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("atStart"); // given on the command line, not in the open dialog
    const QByteArray looping = LoopingPdf();
    const QByteArray inflating = InflatingPdf();
    QTest::newRow("page tree that loops, opened") << "loop.pdf" << looping << false;
    QTest::newRow("page tree that loops, at start") << "loop.pdf" << looping << true;
    QTest::newRow("1 GiB of content, opened") << "bomb.pdf" << inflating << false;
    QTest::newRow("1 GiB of content, at start") << "bomb.pdf" << inflating << true;
}

// Over a calibrated chart with points: a PDF that would keep its reader busy
// for good, or make it take gigabytes, is given up within seconds with a
// message naming it; the work is as it was, and no reader process is left.
void TPdfTest::hostilePdfOverWork() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, atStart);

    TWindowUnderTest t;
    CalibrateWithTwoPoints(t);
    QCOMPARE(t.doc().PtsPixel().Count(), 2);
    t.dialogs.ClearLog();
    const TWindowSeen before(t.w());
    const QString path = Write(name, bytes);

    QElapsedTimer clock;
    clock.start();
    if (atStart) // as the program opens its command line's file
        RunHandler(t.dialogs, &t.w(), [&] { t.w().OpenPath(path); });
    else
        t.OpenPicture(path);
    const qint64 elapsed = clock.elapsed();

    QVERIFY2(elapsed < 10000, qPrintable(QString::number(elapsed)));
    QVERIFY2(t.dialogs.Unexpected.isEmpty(), qPrintable(t.dialogs.Unexpected.join("; ")));
    const QStringList errors = t.dialogs.Errors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith(QStringLiteral("O PDF \"%1\" não pôde ser aberto: ").arg(name)),
             qPrintable(errors[0]));
    QVERIFY(TWindowSeen(t.w()) == before);
    QCOMPARE(ChildProcesses(), QList<int>());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

// A PDF whose reading goes on shows the wait box; its Cancelar ends the
// reader at once, says nothing more and leaves the work as it was.
void TPdfTest::cancelInTheWaitBox() {
    TWindowUnderTest t;
    CalibrateChart(t, ChartOfAreaSize(t));
    t.Click({260, 310});
    t.dialogs.ClearLog();
    const TWindowSeen before(t.w());

    t.dialogs.WaitBoxAnswers.push_back(false);
    t.OpenPicture(Write("loop.pdf", LoopingPdf()));

    QVERIFY2(t.dialogs.Unexpected.isEmpty(), qPrintable(t.dialogs.Unexpected.join("; ")));
    QCOMPARE(t.dialogs.Texts(TScriptedDialogs::Kind::WaitBox),
             QStringList{"Abrindo o PDF \"loop.pdf\"..."});
    QCOMPARE(t.dialogs.Errors(), QStringList());
    QCOMPARE(t.dialogs.Informations(), QStringList());
    QVERIFY(TWindowSeen(t.w()) == before);
    QCOMPARE(ChildProcesses(), QList<int>());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TPdfTest::qtPageQuestion_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<std::optional<int>>("answer");
    QTest::newRow("page 3 chosen") << true << std::optional<int>(3);
    QTest::newRow("Cancel") << false << std::optional<int>();
}

// The Qt form of the page question: page 1 proposed, pages 1 to the count
// allowed, the document named; Cancel gives nothing.
void TPdfTest::qtPageQuestion() {
    QFETCH(bool, accept);
    QFETCH(std::optional<int>, answer);
    QStringList seen;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen << box->windowTitle() << box->labelText()
             << QStringLiteral("%1 in %2..%3")
                    .arg(box->intValue())
                    .arg(box->intMinimum())
                    .arg(box->intMaximum());
        if (accept) {
            box->setIntValue(3);
            box->accept();
        } else {
            box->reject();
        }
    });
    poll.start();
    TQtDialogs dialogs;
    QCOMPARE(dialogs.ChoosePage(nullptr, "paper.pdf", 7), answer);
    QCOMPARE(seen,
             (QStringList{"Página do PDF", "O PDF \"paper.pdf\" tem 7 páginas. Qual delas abrir?",
                          "1 in 1..7"}));
}

void TPdfTest::regionRenderedAtFullResolution_data() {
    QTest::addColumn<TRegion>("region");
    QTest::addColumn<int>("scale"); // of the whole page that holds the region at 400 x 300
    QTest::newRow("lower middle half") << TRegion{0.25, 0.5, 0.75, 1.0} << 2;
    QTest::newRow("top left third") << TRegion{0.0, 0.0, 1.0 / 3, 1.0 / 3} << 3;
    QTest::newRow("off the grid") << TRegion{0.1, 0.2, 0.6, 0.7} << 2;
}

// A region of a page is rendered anew at the full size asked for: the same
// pixels as that part of the whole page rendered at the larger scale, not a
// stretched copy of a smaller rendering.
void TPdfTest::regionRenderedAtFullResolution() {
    QFETCH(TRegion, region);
    QFETCH(int, scale);
    const QString path = Write("region.pdf", ChartPdf());
    const QSize size(400, 300);
    const TLoadedPicture part = LoadPdfPage(path, 2, size, region);
    const TLoadedPicture whole = LoadPdfPage(path, 2, size * scale);
    QCOMPARE(part.Picture.size(), size);
    QCOMPARE(part.Picture.format(), QImage::Format_RGB32);
    QVERIFY(part.Damage.isEmpty());
    const QPoint corner(int(std::nearbyint(region.Left * size.width() * scale)),
                        int(std::nearbyint(region.Top * size.height() * scale)));
    QCOMPARE(part.Picture, whole.Picture.copy(QRect(corner, size)));
}

MIRELDA_GUI_TEST_MAIN(TPdfTest)
#include "pdf_test.moc"
