// Pictures pasted and dropped over work in progress: what opens, what is refused, and that a paste
// key in a text field still pastes text there.
#include "calibrated_chart.h"
#include "ui/shared_bytes_qt.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include <sys/mman.h>
#include <vector>

namespace {

const QString kPasted = "Figura colada da área de transferência";
const QString kDropped = "Figura arrastada para a janela";
const QString kNothingToPaste =
    "A área de transferência não contém uma figura nem o caminho de um arquivo.";

// A chart of its own colours, so that a replaced picture is told from the old one.
QImage Chart(QRgb paper, QRgb curve) {
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(paper);
    for (int x = 0; x < 120; ++x)
        image.setPixel(x, 45 + (x % 20) - 10, curve);
    return image;
}

QImage FirstChart() {
    return Chart(qRgb(250, 240, 200), qRgb(0, 0, 200));
}

QImage SecondChart() {
    return Chart(qRgb(200, 250, 240), qRgb(200, 0, 0));
}

// Left half transparent, right half opaque blue.
QImage HalfTransparent() {
    QImage image(120, 90, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(60, 0, 60, 90, Qt::blue);
    return image;
}

QImage HalfTransparentOnWhite() {
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(60, 0, 60, 90, Qt::blue);
    return image;
}

// The CRC-32 that PNG chunks carry.
quint32 Crc32(const char* data, int size) {
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        crc ^= static_cast<unsigned char>(data[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A valid PNG of one pixel whose header claims side x side pixels.
QByteArray PngClaiming(int side) {
    QByteArray png = PngOf(QImage(1, 1, QImage::Format_RGB32));
    qToBigEndian<quint32>(quint32(side), png.data() + 16); // IHDR width
    qToBigEndian<quint32>(quint32(side), png.data() + 20); // IHDR height
    qToBigEndian<quint32>(Crc32(png.constData() + 12, 17), png.data() + 29);
    return png;
}

// A real 30000 x 30000 picture that costs nothing: its pixels are address
// space never touched, so only a refusal by its size keeps the test fast.
QImage HugeUntouchedImage() {
    struct TMapping {
        void* pixels;
        size_t bytes;
    };
    const int side = 30000;
    const qsizetype bytesPerLine = (side + 31) / 32 * 4;
    const size_t bytes = size_t(bytesPerLine) * side;
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (pixels == MAP_FAILED)
        qFatal("no address space for the huge picture");
    return QImage(
        static_cast<uchar*>(pixels), side, side, bytesPerLine, QImage::Format_Mono,
        [](void* info) {
            auto* mapping = static_cast<TMapping*>(info);
            munmap(mapping->pixels, mapping->bytes);
            delete mapping;
        },
        new TMapping{pixels, bytes});
}

QString HugeMessage(const QString& name) {
    return QStringLiteral("A imagem \"%1\" tem 30000 × 30000 pixels e precisaria de 3434 MB de "
                          "memória para ser aberta; o limite é de 1024 MB.")
        .arg(name);
}

// What a case expects: a picture opened (panel 2 shows source), an error
// box, an information box, or nothing at all.
enum class TOutcome { Opens, Error, Information, Nothing };

} // namespace

Q_DECLARE_METATYPE(TOutcome)

class TPictureInputsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void paste_data();
    void paste();
    void drop_data();
    void drop();
    void pasteFromTheMoreMenu();
    void pasteKeysInTextFieldsPasteText_data();
    void pasteKeysInTextFieldsPasteText();

private:
    void addCases(bool dropping);
    // The data of a case; nullptr for a clipboard left empty.
    QMimeData* MakeData(const QString& content);
    // The picture a case opens, at its own resolution.
    QImage PictureOf(const QString& content);
    // A window over a calibrated chart with two points picked, active.
    static void StartWork(TWindowUnderTest& t);
    // Checks what a case expects; what is opened or shown may come after the
    // event, so the checks wait for it.
    static void CheckOutcome(TWindowUnderTest& t, const TWindowSeen& before, TOutcome outcome,
                             const QString& text, const QImage& picture);

    QTemporaryDir folder_;
};

void TPictureInputsTest::initTestCase() {
    QVERIFY(folder_.isValid());
    QVERIFY(FirstChart().save(folder_.filePath("first.png")));
    QVERIFY(SecondChart().save(folder_.filePath("second.png")));
    QVERIFY(QDir(folder_.path()).mkdir("charts"));
}

QMimeData* TPictureInputsTest::MakeData(const QString& content) {
    auto* data = new QMimeData;
    const QUrl first = QUrl::fromLocalFile(folder_.filePath("first.png"));
    const QUrl second = QUrl::fromLocalFile(folder_.filePath("second.png"));
    if (content == "image data")
        data->setImageData(FirstChart());
    else if (content == "encoded PNG")
        data->setData("image/png", PngOf(FirstChart()));
    else if (content == "transparent image")
        data->setImageData(HalfTransparent());
    else if (content == "file URL")
        data->setUrls({first});
    else if (content == "text path")
        data->setText(folder_.filePath("first.png"));
    else if (content == "several URLs")
        data->setUrls({QUrl("https://example.org/a.png"), second, first});
    else if (content == "web URL")
        data->setUrls({QUrl("https://example.org/a.png")});
    else if (content == "text")
        data->setText("x\ty\n1\t2\n");
    else if (content == "text path of a missing file")
        data->setText(folder_.filePath("gone.png"));
    else if (content == "URL to a missing file")
        data->setUrls({QUrl::fromLocalFile(folder_.filePath("gone.png"))});
    else if (content == "folder URL")
        data->setUrls({QUrl::fromLocalFile(folder_.filePath("charts"))});
    else if (content == "30000 × 30000 image")
        data->setImageData(HugeUntouchedImage());
    else if (content == "30000 × 30000 PNG")
        data->setData("image/png", PngClaiming(30000));
    else if (content == "nothing") {
        delete data;
        return nullptr;
    }
    return data;
}

QImage TPictureInputsTest::PictureOf(const QString& content) {
    if (content == "transparent image")
        return HalfTransparentOnWhite();
    if (content == "several URLs")
        return SecondChart();
    return FirstChart();
}

void TPictureInputsTest::addCases(bool dropping) {
    QTest::addColumn<QString>("content");
    QTest::addColumn<TOutcome>("outcome");
    // Opens: status panel 2; Error, Information: the box's text.
    QTest::addColumn<QString>("text");

    const QString memory = dropping ? kDropped : kPasted;
    const QString name = dropping ? "figura arrastada" : "figura colada";
    const QString first = QDir::toNativeSeparators(folder_.filePath("first.png"));
    const QString second = QDir::toNativeSeparators(folder_.filePath("second.png"));
    // A drop refuses while dragging what a paste answers with a box.
    const TOutcome unusable = dropping ? TOutcome::Nothing : TOutcome::Information;
    const QString unusableText = dropping ? QString() : kNothingToPaste;

    QTest::newRow("image data") << "image data" << TOutcome::Opens << memory;
    QTest::newRow("encoded PNG") << "encoded PNG" << TOutcome::Opens << memory;
    QTest::newRow("transparent image") << "transparent image" << TOutcome::Opens << memory;
    QTest::newRow("file URL") << "file URL" << TOutcome::Opens << first;
    QTest::newRow("several URLs: the first file") << "several URLs" << TOutcome::Opens << second;
    if (dropping)
        QTest::newRow("text path") << "text path" << TOutcome::Nothing << QString();
    else
        QTest::newRow("text path") << "text path" << TOutcome::Opens << first;
    QTest::newRow("web URL") << "web URL" << unusable << unusableText;
    QTest::newRow("text") << "text" << unusable << unusableText;
    QTest::newRow("text path of a missing file")
        << "text path of a missing file" << unusable << unusableText;
    if (!dropping)
        QTest::newRow("empty clipboard") << "nothing" << unusable << unusableText;
    QTest::newRow("URL to a missing file")
        << "URL to a missing file" << TOutcome::Error << "O arquivo \"gone.png\" não existe.";
    QTest::newRow("folder URL") << "folder URL" << TOutcome::Error
                                << "\"charts\" não é um arquivo de imagem, e sim uma pasta.";
    QTest::newRow("30000 × 30000 image")
        << "30000 × 30000 image" << TOutcome::Error << HugeMessage(name);
    QTest::newRow("30000 × 30000 PNG")
        << "30000 × 30000 PNG" << TOutcome::Error << HugeMessage(name);
}

void TPictureInputsTest::StartWork(TWindowUnderTest& t) {
    CalibrateWithTwoPoints(t);
    QCOMPARE(t.doc().PtsPixel().Count(), 2);
    t.dialogs.ClearLog();
    t.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.w()));
}

void TPictureInputsTest::CheckOutcome(TWindowUnderTest& t, const TWindowSeen& before,
                                      TOutcome outcome, const QString& text,
                                      const QImage& picture) {
    switch (outcome) {
    case TOutcome::Opens: {
        // The steps of opening a picture: the picture stretched over the
        // area, no points, the axis definition restarted.
        QTRY_COMPARE(t.doc().ClickCond(), ckcEixoX1);
        QCOMPARE(t.doc().PtsPixel().Count(), 0);
        QCOMPARE(PanelText(t.w(), 2), text);
        QCOMPARE(PanelText(t.w(), 0), QString());
        const QImage& shown = Layer(t.w(), "i_grafico")->Bitmap();
        QCOMPARE(shown, picture.convertToFormat(QImage::Format_RGB32)
                            .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        // A picture held in memory is kept as one from the clipboard.
        const bool inMemory = text == kPasted || text == kDropped;
        QVERIFY(t.doc().Source().Kind ==
                (inMemory ? TPictureSource::TKind::Clipboard : TPictureSource::TKind::File));
        // The bytes kept for saving (a pasted picture's encoding made after it
        // is shown) decode to the very picture.
        QCOMPARE(QImage::fromData(ByteArrayOf(t.doc().SourceBytes()))
                     .convertToFormat(QImage::Format_RGB32),
                 picture.convertToFormat(QImage::Format_RGB32));
        QVERIFY(t.dialogs.Log.empty());
        return;
    }
    case TOutcome::Error:
        QTRY_COMPARE(t.dialogs.Errors(), QStringList{text});
        break;
    case TOutcome::Information:
        QTRY_COMPARE(t.dialogs.Informations(), QStringList{text});
        break;
    case TOutcome::Nothing:
        // Whatever a refused drop might have left for later has run.
        QCoreApplication::processEvents();
        QVERIFY(t.dialogs.Log.empty());
        break;
    }
    QCOMPARE(t.dialogs.Log.size(), size_t(outcome == TOutcome::Nothing ? 0 : 1));
    QVERIFY(TWindowSeen(t.w()) == before);
}

void TPictureInputsTest::paste_data() {
    addCases(false);
}

// The paste keys, pressed where no text field has the focus, open what the
// clipboard holds over the work, or refuse it and change nothing.
void TPictureInputsTest::paste() {
    QFETCH(QString, content);
    QFETCH(TOutcome, outcome);
    QFETCH(QString, text);

    TWindowUnderTest t;
    StartWork(t);
    const TWindowSeen before(t.w());
    if (QMimeData* data = MakeData(content))
        QGuiApplication::clipboard()->setMimeData(data);
    else
        QGuiApplication::clipboard()->clear();

    auto* button = Find<QPushButton>(t.w(), "b_abrir");
    button->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), button);
    QTest::keySequence(button, QKeySequence(QKeySequence::Paste));

    CheckOutcome(t, before, outcome, text, PictureOf(content));
}

void TPictureInputsTest::drop_data() {
    addCases(true);
}

// A drag over the picture area is taken only when a drop would open
// something (a copy, never a move); the drop then opens it as a paste does.
void TPictureInputsTest::drop() {
    QFETCH(QString, content);
    QFETCH(TOutcome, outcome);
    QFETCH(QString, text);

    TWindowUnderTest t;
    StartWork(t);
    const TWindowSeen before(t.w());
    const std::unique_ptr<QMimeData> data(MakeData(content));
    QWidget* target = Layer(t.w(), "i_paint");
    const QPoint at(200, 200);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;

    QDragEnterEvent enter(at, offered, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    const bool taken = outcome != TOutcome::Nothing;
    QCOMPARE(enter.isAccepted(), taken);
    QDragMoveEvent move(at + QPoint(5, 5), offered, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QCOMPARE(move.isAccepted(), taken);
    QDropEvent drop(QPointF(at + QPoint(5, 5)), offered, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCOMPARE(drop.isAccepted(), taken);
    if (taken)
        QCOMPARE(drop.dropAction(), Qt::CopyAction);

    CheckOutcome(t, before, outcome, text, PictureOf(content));
}

// "Colar figura" in the "&Mais" menu carries the platform's paste keys and
// pastes as they do.
void TPictureInputsTest::pasteFromTheMoreMenu() {
    TWindowUnderTest t;
    StartWork(t);
    auto* menu = Find<QMenu>(t.w(), "menu_mais");
    auto* action = menu->findChild<QAction*>("action_colar");
    QVERIFY(action);
    QVERIFY(menu->actions().contains(action));
    QCOMPARE(action->text(), QString("Colar figura"));
    QCOMPARE(action->shortcuts(), QKeySequence::keyBindings(QKeySequence::Paste));

    const TWindowSeen before(t.w());
    QGuiApplication::clipboard()->setMimeData(MakeData("image data"));
    action->trigger();
    CheckOutcome(t, before, TOutcome::Opens, kPasted, FirstChart());
}

void TPictureInputsTest::pasteKeysInTextFieldsPasteText_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::newRow("axis width list") << 0 << "combobox_esp_eixos";
    QTest::newRow("scan spacing dX") << 2 << "edPtsClrDX";
}

// In a focused text field the paste keys paste the clipboard's text there;
// the window's paste does not take them.
void TPictureInputsTest::pasteKeysInTextFieldsPasteText() {
    QFETCH(int, page);
    QFETCH(QString, field);

    TWindowUnderTest t;
    StartWork(t);
    ShowPageQuietly(t.w(), page);
    auto* widget = Find<QWidget>(t.w(), field.toLatin1().constData());
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (!edit)
        edit = qobject_cast<QComboBox*>(widget)->lineEdit();
    QVERIFY(edit);
    // The list keeps the focus itself and hands its keys to its line edit.
    widget->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    edit->selectAll();
    const TWindowSeen before(t.w());

    auto* data = new QMimeData;
    data->setText("4");
    QGuiApplication::clipboard()->setMimeData(data);
    QTest::keySequence(widget, QKeySequence(QKeySequence::Paste));

    QCOMPARE(edit->text(), QString("4"));
    QCoreApplication::processEvents();
    QVERIFY(t.dialogs.Log.empty());
    QVERIFY(TWindowSeen(t.w()) == before);
}

MIRELDA_GUI_TEST_MAIN(TPictureInputsTest)
#include "picture_inputs_test.moc"
