/*
 * Drives a real main window from tests and builds the files those tests feed it. Dialog answers
 * are queued first, then mouse events go to the widgets found by object name, so the program's own
 * handlers run. Snapshots of a window can be compared before and after a step. Pictures become
 * files in one temporary folder shared by the whole test program, and the byte helpers make or
 * read work files and PNGs.
 */
#include "gui_test_support.h"

#include "ui/shared_bytes_qt.h"

#include "app/layer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>

// dialogs is declared before window, so it exists when the window is built and is destroyed after
// it.
TWindowUnderTest::TWindowUnderTest() {
    window = std::make_unique<Tf_mirelda>(dialogs);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("main window not exposed");
}

TWindowUnderTest::~TWindowUnderTest() = default;

void TWindowUnderTest::OpenPicture(const QString& path) {
    // The answer must be queued before the click, since the button's handler runs inside
    // mouseClick.
    dialogs.OpenAnswers.push_back(path);
    QTest::mouseClick(Find<QPushButton>(*window, "b_abrir"), Qt::LeftButton);
}

void TWindowUnderTest::Click(QPoint p, Qt::MouseButton button) {
    QTest::mouseClick(Layer(*window, "i_paint"), button, Qt::NoModifier, p);
}

void TWindowUnderTest::Drag(QPoint a, QPoint b, Qt::MouseButton button) {
    QTest::mousePress(Layer(*window, "i_paint"), button, Qt::NoModifier, a);
    QTest::mouseMove(Layer(*window, "i_paint"), b);
    QTest::mouseRelease(Layer(*window, "i_paint"), button, Qt::NoModifier, b);
}

void TWindowUnderTest::Move(QPoint p, Qt::KeyboardModifiers modifiers) {
    // QTest::mouseMove carries no modifiers; send the event itself.
    QMouseEvent move(QEvent::MouseMove, QPointF(p),
                     Layer(*window, "i_paint")->mapToGlobal(QPointF(p)), Qt::NoButton,
                     QGuiApplication::mouseButtons(), modifiers);
    // sendEvent delivers at once, so the event can live on the stack and its handlers have run
    // when Move returns.
    QApplication::sendEvent(Layer(*window, "i_paint"), &move);
}

TLayer* Layer(QWidget& window, const char* name) {
    return Find<TLayer>(window, name);
}

QString PanelText(QWidget& window, int panel) {
    return Find<QLabel>(window, QStringLiteral("StatusPanel%1").arg(panel).toLatin1().constData())
        ->text();
}

// The picture is a deep copy, so later drawing on the layer leaves the snapshot as it was.
TWindowSeen::TWindowSeen(Tf_mirelda& w)
    : Work(w.Document().Work()), Picture(Layer(w, "i_grafico")->Bitmap().copy()),
      TableEnabled(Find<QPushButton>(w, "b_gerar_tabela")->isEnabled()) {
    for (int i = 0; i < 3; ++i)
        Panels[i] = PanelText(w, i);
}

bool TWindowSeen::operator==(const TWindowSeen& o) const {
    return SameSavedParts(Work, o.Work) && Picture == o.Picture && std::equal(Panels, Panels + 3, o.Panels) &&
           TableEnabled == o.TableEnabled;
}

// Only the tab widget's own signals are blocked; its inner tab bar still signals, so the page
// really changes.
void ShowPageQuietly(QWidget& window, int index) {
    auto* pages = Find<QTabWidget>(window, "PageControl1");
    const QSignalBlocker quiet(pages);
    pages->setCurrentIndex(index);
}

TColor LayerPixel(const TLayer& layer, int x, int y) {
    return RgbToTColor(layer.Bitmap().pixel(x, y));
}

// The folder is made on the first call and removed at exit. Saving under a name already used
// replaces that file.
QString FixturePath(const QString& fileName) {
    static QTemporaryDir folder;
    return folder.filePath(fileName);
}

// With a null format Qt chooses it from the file name's suffix. A failed save only warns, and the
// path is returned all the same.
QString SaveFixture(const QImage& image, const QString& fileName, const char* format) {
    const QString path = FixturePath(fileName);
    if (!image.save(path, format))
        qWarning("could not write fixture %s", qPrintable(path));
    return path;
}

QImage BlankChart(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    // A one-pixel pen reaches one pixel past the given size: for a width of 400, drawRect gets 399
    // and paints columns 0 and 399.
    p.drawRect(0, 0, width - 1, height - 1);
    return image;
}

QByteArray PngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

namespace {

// The CRC-32 that PNG chunks carry.
quint32 PngCrc(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        // The cast keeps a negative char from spreading its sign into the upper bits. Below, the
        // mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

} // namespace

QByteArray PngClaiming(int width, int height) {
    QByteArray png = PngOf(QImage(1, 1, QImage::Format_RGB32));
    // Signature (8), IHDR length (4), "IHDR" (4), width and height at 16
    // and 20; the chunk's CRC covers "IHDR" and its 13 bytes.
    qToBigEndian<quint32>(quint32(width), png.data() + 16);
    qToBigEndian<quint32>(quint32(height), png.data() + 20);
    // Must follow both size writes, as the sum covers them: 17 bytes from 12 (4 of type, 13 of
    // data) end at 29, where the CRC is stored.
    qToBigEndian<quint32>(PngCrc(png.mid(12, 17)), png.data() + 29);
    return png;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// work is a copy, so the caller's keeps its own source bytes.
QByteArray WorkFileBytes(TWork work, const QByteArray& picture) {
    work.SourceBytes = SharedBytesOf(picture);
    return WorkFileBytes(work);
}

QList<int> ChildProcesses() {
    QList<int> children;
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : processes) {
        bool number = false;
        pid.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // ended meanwhile
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        // For "12 (a) b) S 7 ..." the last parenthesis is the one after b; two bytes on, the
        // fields are "S", "7", so index 1 is the parent's id.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self.toLatin1())
            children << pid.toInt();
    }
    return children;
}
