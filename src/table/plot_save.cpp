// "Salvar gráfico": drawing the plot into PNG or SVG bytes and writing them safely.
#include "table/plot_save.h"

#include "table/point_plot.h"
#include "table/table_text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <stdexcept>

namespace {

// Turns a plot into PNG or SVG bytes in memory and hands them to WriteFileSafely once they are
// complete, so a picture that cannot be made throws before any writing starts. SavePlot asks for
// the path, and PlotBytes picks the format. Both formats call the same TPointPlot::Paint at the
// widget's current size, and their failures end in one exception that names the file.
[[noreturn]] void ThrowNotMade(const QString& path) {
    // The texts are the plot's, translated in its context.
    const QString text =
        QCoreApplication::translate("TPointPlot", "Não foi possível desenhar o gráfico de \"%1\"");
    throw std::runtime_error(text.arg(QDir::toNativeSeparators(path)).toStdString());
}

QByteArray PngBytes(const TPointPlot& plot, const QString& path) {
    // The image is null when the plot has no width or height, or when its memory cannot be had.
    // Its pixels start uninitialised; Paint fills the background first.
    QImage image(plot.size(), QImage::Format_RGB32);
    if (image.isNull())
        ThrowNotMade(path);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter painter(&image);
        plot.Paint(painter, plot.size());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        ThrowNotMade(path);
    return bytes;
}

QByteArray SvgBytes(const TPointPlot& plot, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        ThrowNotMade(path);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(plot.size());
    // With the view box equal to the size, one painter unit is one pixel of the picture.
    svg.setViewBox(QRect(QPoint(0, 0), plot.size()));
    svg.setTitle(QCoreApplication::translate("TPointPlot", "Gráfico da tabela"));
    svg.setDescription(QCoreApplication::translate("TPointPlot", "Feito pelo Mirelda"));
    QPainter painter;
    if (!painter.begin(&svg))
        ThrowNotMade(path);
    plot.Paint(painter, plot.size());
    // The generator completes the document when painting ends, so bytes must not be returned
    // before this call.
    if (!painter.end())
        ThrowNotMade(path);
    return bytes;
}

} // namespace

QString PngFileType() {
    // The macro marks the text for translation but returns it unchanged, so comparing it in
    // PlotBytes works in any interface language.
    return QString::fromUtf8(QT_TRANSLATE_NOOP("TDialogs", "Imagem PNG (*.png)"));
}

QString SvgFileType() {
    return QString::fromUtf8(QT_TRANSLATE_NOOP("TDialogs", "Imagem SVG (*.svg)"));
}

// The suffix is compared in lower case and wins over the type: "a.SVG" gives SVG under either
// type, "a.png" gives PNG, while "a" or "a.dat" follows fileType.
QByteArray PlotBytes(const TPointPlot& plot, const QString& fileType, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool svg = suffix == QLatin1String("svg") ||
                     (suffix != QLatin1String("png") && fileType == SvgFileType());
    return svg ? SvgBytes(plot, path) : PngBytes(plot, path);
}

void SavePlot(TDialogs& dialogs, QWidget* parent, const TPointPlot& plot, TLastSave& last) {
    const QString path =
        AskSavePath(dialogs, parent, {PngFileType(), SvgFileType()}, QStringLiteral("*.png"), last);
    if (path.isEmpty())
        return;
    WriteFileSafely(path, PlotBytes(plot, last.FileType, path));
}
