// Opening bad files through "&Abrir Figura" over work in progress: every
// refusal names the file and says what is wrong, and leaves the work as it
// was; a damaged picture that still decodes replaces the work only on "Sim".
#include "calibrated_chart.h"
#include "picture/picture_loader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <vector>

namespace {

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// A chart of its own, so that a replaced picture is told from the old one.
QImage NewChart() {
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(qRgb(250, 240, 200));
    for (int x = 0; x < 120; ++x)
        image.setPixel(x, 45 + (x % 20) - 10, qRgb(0, 0, 200));
    return image;
}

// The smallest GIF: one white pixel on a 1 x 1 screen.
QByteArray TinyGif() {
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                      35);
}

// A GIF whose header promises a screen of width x height for its one pixel.
QByteArray GifWithScreen(int width, int height) {
    QByteArray gif = TinyGif();
    qToLittleEndian<quint16>(quint16(width), gif.data() + 6);
    qToLittleEndian<quint16>(quint16(height), gif.data() + 8);
    return gif;
}

// A small TIFF whose width and length tags are changed to side.
QByteArray TiffWithSide(int side) {
    QByteArray tiff = Encoded(NewChart(), "tiff");
    char* const bytes = tiff.data();
    const quint32 directory = qFromLittleEndian<quint32>(bytes + 4);
    const quint16 entries = qFromLittleEndian<quint16>(bytes + directory);
    for (int i = 0; i < entries; ++i) {
        char* entry = bytes + directory + 2 + 12 * i;
        const quint16 tag = qFromLittleEndian<quint16>(entry);
        if (tag != 256 && tag != 257) // ImageWidth, ImageLength
            continue;
        if (qFromLittleEndian<quint16>(entry + 2) == 3) // SHORT
            qToLittleEndian<quint16>(quint16(side), entry + 8);
        else
            qToLittleEndian<quint32>(quint32(side), entry + 8);
    }
    return tiff;
}

// A BMP of the new chart whose header is patched: field at offset gets value.
QByteArray BmpWithField(int offset, qint32 value) {
    QByteArray bmp = Encoded(NewChart(), "bmp");
    qToLittleEndian<qint32>(value, bmp.data() + offset);
    return bmp;
}

QByteArray RandomBytes(int count) {
    QByteArray bytes;
    quint32 state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.append(char(state >> 24));
    }
    return bytes;
}

enum class TAnswer { None, Sim, Nao };

} // namespace

Q_DECLARE_METATYPE(TAnswer)

class TBadPictureTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void badFileOverWork_data();
    void badFileOverWork();
    void damagedFirstPictureAsksWithoutWorkToLose();

private:
    // Makes the file of a case; returns its path.
    QString MakeFile(const QString& kind, const QString& name);

    QTemporaryDir folder_;
};

void TBadPictureTest::initTestCase() {
    QVERIFY(folder_.isValid());
}

QString TBadPictureTest::MakeFile(const QString& kind, const QString& name) {
    const QString path = folder_.filePath(name);
    QFile::remove(path);
    auto write = [&](const QByteArray& bytes) { WriteBytes(path, bytes); };
    const QByteArray jpeg = Encoded(NewChart(), "jpeg");
    const QByteArray png = Encoded(NewChart(), "png");
    if (kind == "truncated jpeg")
        write(jpeg.left(jpeg.size() / 2));
    else if (kind == "truncated png")
        write(png.left(png.size() / 2));
    else if (kind == "png header only")
        write(png.left(33)); // signature and IHDR
    else if (kind == "lying bmp")
        write(BmpWithField(22, 9000)); // 9000 rows promised, 90 present
    else if (kind == "impossible bmp")
        write(BmpWithField(28, 7)); // 7 bits per pixel
    else if (kind == "empty")
        write(QByteArray());
    else if (kind == "text")
        write("x\ty\n1\t2\n3\t4\n");
    else if (kind == "random")
        write(RandomBytes(5000));
    else if (kind == "huge tiff")
        write(TiffWithSide(60000));
    else if (kind == "huge gif")
        write(GifWithScreen(60000, 60000));
    else if (kind == "jpeg with a marker in its data")
        write(jpeg.left(jpeg.size() / 2) + "\xFF\xD9" + jpeg.mid(jpeg.size() / 2 + 2));
    else if (kind == "fifo") {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("cannot make the pipe %s", qPrintable(path));
    } else if (kind == "folder")
        QDir().mkpath(path);
    else if (kind == "link to /dev/zero")
        QFile::link("/dev/zero", path);
    return path;
}

void TBadPictureTest::badFileOverWork_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TAnswer>("answer");
    // The text of the error box, or of the question; %1 stands for nothing.
    QTest::addColumn<QString>("message");

    const QString damaged = "A imagem \"%1\" está danificada ou incompleta: %2. Abri-la assim "
                            "mesmo? A definição dos eixos recomeça e os pontos marcados serão "
                            "descartados.";
    const QString endsEarly = "o arquivo termina antes do fim da imagem";
    const QString corrupt = "o decodificador encontrou dados corrompidos";
    const QString notPicture = "O arquivo \"%1\" não contém uma imagem que o Mirelda reconheça. "
                               "Formatos aceitos: " +
                               SupportedPictureFormats().join(", ") + ".";

    QTest::newRow("truncated jpeg, Não")
        << "truncated jpeg"
        << "cut.jpg" << TAnswer::Nao << damaged.arg("cut.jpg", endsEarly);
    QTest::newRow("truncated jpeg, Sim")
        << "truncated jpeg"
        << "cut.jpg" << TAnswer::Sim << damaged.arg("cut.jpg", endsEarly);
    QTest::newRow("jpeg with a marker in its data, Não")
        << "jpeg with a marker in its data"
        << "marker.jpg" << TAnswer::Nao << damaged.arg("marker.jpg", corrupt);
    QTest::newRow("lying bmp, Não")
        << "lying bmp"
        << "lying.bmp" << TAnswer::Nao << damaged.arg("lying.bmp", endsEarly);
    QTest::newRow("lying bmp, Sim")
        << "lying bmp"
        << "lying.bmp" << TAnswer::Sim << damaged.arg("lying.bmp", endsEarly);
    QTest::newRow("truncated png")
        << "truncated png"
        << "cut.png" << TAnswer::None
        << "A imagem \"cut.png\" (PNG) está danificada e não pôde ser lida.";
    QTest::newRow("png header only")
        << "png header only"
        << "header.png" << TAnswer::None
        << "A imagem \"header.png\" (PNG) está danificada e não pôde ser lida.";
    QTest::newRow("impossible bmp")
        << "impossible bmp"
        << "bits.bmp" << TAnswer::None
        << "A imagem \"bits.bmp\" (BMP) está danificada e não pôde ser lida.";
    QTest::newRow("empty") << "empty"
                           << "empty.png" << TAnswer::None << "O arquivo \"empty.png\" está vazio.";
    QTest::newRow("text") << "text"
                          << "table.jpg" << TAnswer::None << notPicture.arg("table.jpg");
    QTest::newRow("random bytes") << "random"
                                  << "noise.gif" << TAnswer::None << notPicture.arg("noise.gif");
    QTest::newRow("huge tiff") << "huge tiff"
                               << "huge.tif" << TAnswer::None
                               << "A imagem \"huge.tif\" tem 60000 × 60000 pixels e precisaria "
                                  "de 13733 MB de memória para ser aberta; o limite é de 1024 MB.";
    QTest::newRow("huge gif") << "huge gif"
                              << "huge.gif" << TAnswer::None
                              << "A imagem \"huge.gif\" tem 60000 × 60000 pixels e precisaria "
                                 "de 13733 MB de memória para ser aberta; o limite é de 1024 MB.";
    QTest::newRow("fifo") << "fifo"
                          << "pipe.png" << TAnswer::None
                          << "\"pipe.png\" não é um arquivo de imagem, e sim um pipe nomeado.";
    QTest::newRow("folder") << "folder"
                            << "folder.png" << TAnswer::None
                            << "\"folder.png\" não é um arquivo de imagem, e sim uma pasta.";
    QTest::newRow("link to /dev/zero")
        << "link to /dev/zero"
        << "zero.png" << TAnswer::None
        << "\"zero.png\" não é um arquivo de imagem, e sim um dispositivo.";
    QTest::newRow("missing") << "missing"
                             << "gone.png" << TAnswer::None << "O arquivo \"gone.png\" não existe.";
}

// Over a calibrated chart with points: a refusal shows its message once and
// changes nothing of the work; a damaged picture asks, "Não" changes nothing,
// "Sim" opens it as any picture.
void TBadPictureTest::badFileOverWork() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(TAnswer, answer);
    QFETCH(QString, message);

    TWindowUnderTest t;
    CalibrateWithTwoPoints(t);
    QCOMPARE(t.doc().PtsPixel().Count(), 2);
    t.dialogs.ClearLog();
    const TWindowSeen before(t.w());

    const QString path = MakeFile(kind, name);
    if (answer != TAnswer::None)
        t.dialogs.YesNoAnswers.push_back(answer == TAnswer::Sim);
    t.OpenPicture(path);

    QVERIFY2(t.dialogs.Unexpected.isEmpty(), qPrintable(t.dialogs.Unexpected.join("; ")));
    if (answer == TAnswer::None) {
        QCOMPARE(t.dialogs.Errors(), QStringList{message});
        QVERIFY(TWindowSeen(t.w()) == before);
        return;
    }
    QCOMPARE(t.dialogs.Texts(TScriptedDialogs::Kind::YesNo), QStringList{message});
    QVERIFY(t.dialogs.Errors().isEmpty());
    if (answer == TAnswer::Nao) {
        QVERIFY(TWindowSeen(t.w()) == before);
        return;
    }
    // Opened as any picture: the new chart over the area, no points, the axis definition restarted,
    // the new path shown.
    QVERIFY(Layer(t.w(), "i_grafico")->Bitmap() != before.Picture);
    QCOMPARE(t.doc().PtsPixel().Count(), 0);
    QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
    QCOMPARE(PanelText(t.w(), 2), QDir::toNativeSeparators(path));
    QCOMPARE(PanelText(t.w(), 0), QString());
    QVERIFY(!Find<QPushButton>(t.w(), "b_gerar_tabela")->isEnabled());
}

// With no work yet, the question about a damaged picture speaks of the
// picture only, and "Sim" opens it as the first picture.
void TBadPictureTest::damagedFirstPictureAsksWithoutWorkToLose() {
    TWindowUnderTest t;
    Find<QCheckBox>(t.w(), "checkbox_mensagens")->setChecked(false);
    const QString path = MakeFile("lying bmp", "first.bmp");
    t.dialogs.YesNoAnswers.push_back(true);
    t.OpenPicture(path);
    QCOMPARE(t.dialogs.Texts(TScriptedDialogs::Kind::YesNo),
             QStringList{"A imagem \"first.bmp\" está danificada ou incompleta: o arquivo termina "
                         "antes do fim da imagem. Abri-la assim mesmo?"});
    QCOMPARE(t.doc().ClickCond(), ckcEixoX1);
    QCOMPARE(PanelText(t.w(), 2), QDir::toNativeSeparators(path));
}

MIRELDA_GUI_TEST_MAIN(TBadPictureTest)
#include "bad_picture_test.moc"
