// What Mirelda reads from its PDF reader process is outside input: stand-in readers (shell
// scripts) that answer nonsense, too much, too little, crash, hang or are missing each end in a
// message naming the file, and no process is left behind.
#include "gui_test_support.h"
#include "picture/pdf_loader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

// Every render request asks for this size, so the one payload length that fits is 4 * 3 * 4 = 48
// bytes.
const QSize kSize(4, 3);
const QString kName = QStringLiteral("paper.pdf");
const QString kCannot = QStringLiteral("O PDF \"paper.pdf\" não pôde ser aberto: ");
const QString kNonsense = kCannot + "o leitor de PDF do Mirelda deu uma resposta inválida";

// An answer as the reader writes it.
QByteArray Answer(TPdfReply::TStatus status, int pageCount, QSize size, const QByteArray& payload) {
    // The header goes out as the raw bytes of the struct, payload right behind. PayloadBytes
    // always matches the payload given, so rows that need a wrong length trim or extend the
    // finished answer.
    TPdfReply reply;
    reply.Status = status;
    reply.PageCount = pageCount;
    reply.Width = size.width();
    reply.Height = size.height();
    reply.PayloadBytes = payload.size();
    return QByteArray(reinterpret_cast<const char*>(&reply), sizeof reply) + payload;
}

QByteArray Pixels(QSize size) {
    // Four bytes a pixel with no padding between rows, all 0xff.
    return QByteArray(qsizetype(size.width()) * size.height() * 4, '\xff');
}

// Names another reader for as long as it lives.
class TReaderScope {
public:
    // old_ is initialised before the body runs, so it holds the earlier value and not the path
    // being set.
    explicit TReaderScope(const QString& path) : old_(qgetenv(kPdfReaderVariable)) {
        qputenv(kPdfReaderVariable, QFile::encodeName(path));
    }
    ~TReaderScope() { qputenv(kPdfReaderVariable, old_); }
    // A copy would put the old value back a second time, perhaps while another reader is named.
    TReaderScope(const TReaderScope&) = delete;
    TReaderScope& operator=(const TReaderScope&) = delete;

private:
    QByteArray old_;
};

} // namespace

class TPdfReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answerChecked_data();
    void answerChecked();
    void theRealReaderAnswers();

private:
    QTemporaryDir folder_;
    int scripts_ = 0;
};

void TPdfReaderTest::initTestCase() {
    QVERIFY(folder_.isValid());
}

void TPdfReaderTest::answerChecked_data() {
    QTest::addColumn<bool>("render");       // else the page count is asked for
    QTest::addColumn<QString>("script");    // the stand-in's shell commands; empty: none exists
    QTest::addColumn<QByteArray>("answer"); // what "answer" in the script writes
    QTest::addColumn<int>("wallMilliseconds");
    QTest::addColumn<QString>("message");

    const int wall = TPdfReaderLimits{}.WallMilliseconds;
    // Takes in the whole request up to its end before the script answers or exits.
    const QString reads = QStringLiteral("cat >/dev/null; ");
    const QString answers = reads + QStringLiteral("answer");
    QTest::newRow("no reader") << true << QString() << QByteArray() << wall
                               << kCannot + "o leitor de PDF do Mirelda, \"mirelda-pdf\", não foi "
                                            "encontrado junto do programa";
    QTest::newRow("says nothing") << true << reads << QByteArray() << wall << kNonsense;
    QTest::newRow("garbage") << true << answers << QByteArray(64, 'x') << wall << kNonsense;
    // Consistent in itself: the header announces 5 * 3 * 4 = 60 bytes and 60 follow. Only the
    // comparison with the 4 by 3 asked for can refuse it.
    QTest::newRow("picture one pixel wider")
        << true << answers << Answer(TPdfReply::Rendered, 0, {5, 3}, Pixels({5, 3})) << wall
        << kNonsense;
    // The header still announces 48 bytes, but 47 follow.
    QTest::newRow("picture a byte short")
        << true << answers << Answer(TPdfReply::Rendered, 0, kSize, Pixels(kSize)).chopped(1)
        << wall << kNonsense;
    QTest::newRow("picture and a byte more")
        << true << answers << Answer(TPdfReply::Rendered, 0, kSize, Pixels(kSize)) + 'x' << wall
        << kNonsense;
    QTest::newRow("picture where a count was asked")
        << false << answers << Answer(TPdfReply::Rendered, 0, kSize, Pixels(kSize)) << wall
        << kNonsense;
    // The {} size is a default QSize, -1 by -1, so answers without a picture carry no usable
    // dimensions.
    QTest::newRow("no pages") << false << answers << Answer(TPdfReply::Counted, 0, {}, {}) << wall
                              << kNonsense;
    QTest::newRow("too many pages")
        << false << answers << Answer(TPdfReply::Counted, kMaxPdfPages + 1, {}, {}) << wall
        << kNonsense;
    QTest::newRow("empty refusal")
        << false << answers << Answer(TPdfReply::Refused, 0, {}, {}) << wall << kNonsense;
    // The payload itself is the message expected, without the kCannot prefix.
    QTest::newRow("refusal passed on")
        << false << answers << Answer(TPdfReply::Refused, 0, {}, "O PDF \"paper.pdf\" não tem nada")
        << wall << "O PDF \"paper.pdf\" não tem nada";
    QTest::newRow("out of memory")
        << true << answers << Answer(TPdfReply::OutOfMemory, 0, {}, {}) << wall
        << kCannot + "a leitura precisa de mais de 512 MB de memória";
    // The count of 1 is valid; the exit status alone must spoil it.
    QTest::newRow("right answer, then fails")
        << false << answers + "; exit 1" << Answer(TPdfReply::Counted, 1, {}, {}) << wall
        << kNonsense;
    // The wall limit is the usual one and the message is not the time-out's, so the flood itself
    // has to end the reading. With exec, cat takes the shell's place and leaves no child of its
    // own behind.
    QTest::newRow("answers without end")
        << true << reads + "exec cat /dev/zero" << QByteArray() << wall << kNonsense;
    QTest::newRow("crashes") << true << reads + "kill -SEGV $$" << QByteArray() << wall
                             << kCannot + "o leitor de PDF parou de repente (o arquivo pode estar "
                                          "danificado ou precisar de mais de 512 MB de memória)";
    // The sleep far outlasts the 2000 ms limit, which the message gives as 2 seconds.
    QTest::newRow("never answers") << true << reads + "exec sleep 60" << QByteArray() << 2000
                                   << kCannot + "a leitura não terminou em 2 segundos";
}

// Whatever the stand-in does, the reading ends in the message expected, and
// the stand-in is gone.
void TPdfReaderTest::answerChecked() {
    QFETCH(bool, render);
    QFETCH(QString, script);
    QFETCH(QByteArray, answer);
    QFETCH(int, wallMilliseconds);
    QFETCH(QString, message);

    const QString base = folder_.filePath(QStringLiteral("reader%1").arg(++scripts_));
    WriteBytes(base + ".answer", answer);
    if (!script.isEmpty()) {
        // The answer goes through a file because it holds zero bytes, which shell text can't
        // carry. Replaced text is not searched again, so the ".answer" in the path stays as it is.
        script.replace(QStringLiteral("answer"), QStringLiteral("cat '%1.answer'").arg(base));
        WriteBytes(base, "#!/bin/sh\n" + script.toUtf8() + "\n");
        // The shell named in the first line opens the script to read it, so execute permission
        // alone would not do.
        QVERIFY(QFile::setPermissions(base, QFile::ReadOwner | QFile::ExeOwner));
    }
    // Needs a name to live to the end of the function; it also restores the variable when a check
    // below returns early.
    const TReaderScope reader(base);
    TPdfRequest request;
    request.Operation = render ? TPdfRequest::RenderPage : TPdfRequest::CountPages;
    request.Page = 1;
    request.Width = kSize.width();
    request.Height = kSize.height();
    TPdfReaderLimits limits;
    limits.WallMilliseconds = wallMilliseconds;
    QString got;
    try {
        ReadWithPdfReader("%PDF-1.4\n" + QByteArray(100000, ' '), kName, request, TPdfWaitBox{},
                          limits);
        // Makes a reading that throws nothing fail the comparison with a clear text.
        got = "no error";
    } catch (const std::runtime_error& e) {
        got = QString::fromUtf8(e.what());
    }
    QCOMPARE(got, message);
    QCOMPARE(ChildProcesses(), QList<int>());
}

// The real reader, found as the tests find it, gives the page at the size
// asked for, on white paper.
void TPdfReaderTest::theRealReaderAnswers() {
    // The page has no contents, so only paper is drawn, and its 40 by 30 box has the same 4:3
    // shape as kSize.
    const QByteArray pdf = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                           "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
                           "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 40 30] >>\n"
                           "endobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n";
    QCOMPARE(PdfPageCountOfBytes(pdf, kName), 1);
    const TLoadedPicture loaded = LoadPdfPageFromBytes(pdf, kName, 1, kSize);
    // QImage equality takes in the format too, so the loaded picture must be RGB32 as well as
    // white.
    QImage white(kSize, QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(loaded.Picture, white);
    QCOMPARE(ChildProcesses(), QList<int>());
}

MIRELDA_GUI_TEST_MAIN(TPdfReaderTest)
#include "pdf_reader_test.moc"
