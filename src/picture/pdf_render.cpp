// Reading PDF documents with QtPdf, refusing hostile ones, and rendering a page or a region of it.
#include "picture/pdf_render.h"

#include "text/user_text.h"

#include <QPainter>
#include <QPdfDocument>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The reader loads no translation: a refusal goes to Mirelda as its
// Portuguese source and its values, and Mirelda says it in the user's language.
[[noreturn]] void Fail(const char* context, const char* source,
                       std::vector<std::string> args = {}) {
    throw TTextError({context, source, std::move(args)});
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// The most pixels on a side of the whole page when a region is rendered: a
// tiny region of a page means a huge page, whose side must still fit an int
// with room to spare. Only the region's pixels are ever allocated.
constexpr double kMaxScaledSide = double(1 << 24);

// Loads the document from device, which must outlive it (QtPdf reads from it
// while rendering), and refuses what cannot be shown.
std::unique_ptr<QPdfDocument> LoadChecked(QIODevice& device, const QString& name) {
    if (device.size() == 0)
        Fail(MIRELDA_TEXT("TPdfRender", "O arquivo \"%1\" está vazio"), {Utf8(name)});
    auto document = std::make_unique<QPdfDocument>(nullptr);
    // A random-access device loads at once; only a sequential one would
    // load later, and picture files are never sequential.
    document->load(&device);
    // QtPdf ends in Error, with no error named, for a document with no page.
    if (document->status() != QPdfDocument::Status::Ready) {
        switch (document->error()) {
        case QPdfDocument::Error::None:
            if (document->pageCount() == 0)
                Fail(MIRELDA_TEXT("TPdfRender", "O PDF \"%1\" não tem nenhuma página"),
                     {Utf8(name)});
            break;
        case QPdfDocument::Error::IncorrectPassword:
        case QPdfDocument::Error::UnsupportedSecurityScheme:
            Fail(MIRELDA_TEXT("TPdfRender", "O PDF \"%1\" é protegido por senha; o Mirelda não "
                                            "abre PDFs protegidos"),
                 {Utf8(name)});
        case QPdfDocument::Error::InvalidFileFormat:
            Fail(MIRELDA_TEXT("TPdfRender", "O arquivo \"%1\" não é um PDF válido: está "
                                            "danificado ou incompleto"),
                 {Utf8(name)});
        default:
            break;
        }
        Fail(MIRELDA_TEXT("TPdfRender", "Não foi possível abrir o PDF \"%1\""), {Utf8(name)});
    }
    const int pages = document->pageCount();
    if (pages <= 0)
        Fail(MIRELDA_TEXT("TPdfRender", "O PDF \"%1\" não tem nenhuma página"), {Utf8(name)});
    if (pages > kMaxPdfPages)
        Fail(MIRELDA_TEXT("TPdfRender",
                          "O PDF \"%1\" tem %2 páginas; o Mirelda abre PDFs de até %3 páginas"),
             {Utf8(name), std::to_string(pages), std::to_string(kMaxPdfPages)});
    return document;
}

// Whole points for messages, rounded to nearest, ties to even.
QString Points(double points) {
    return QString::number(std::nearbyint(points), 'f', 0);
}

// The page's size in points; refused when it is no page that can be shown.
// An empty MediaBox ([0 0 0 0]) never arrives here: QtPdf's engine makes it a
// Letter page, as PDF viewers do.
QSizeF CheckedPageSize(const QPdfDocument& document, int page, const QString& name) {
    const QSizeF points = document.pagePointSize(page - 1);
    // !(a >= b) is also true for NaN.
    const auto outside = [](double side) { return !(side >= 1.0) || !(side <= kMaxPdfPagePoints); };
    if (outside(points.width()) || outside(points.height()))
        Fail(MIRELDA_TEXT("TPdfRender", "A página %1 do PDF \"%2\" mede %3 × %4 pontos; o "
                                        "Mirelda mostra páginas de 1 a %5 pontos de lado"),
             {std::to_string(page), Utf8(name), Utf8(Points(points.width())),
              Utf8(Points(points.height())), Utf8(Points(kMaxPdfPagePoints))});
    return points;
}

// The options that render region of the page at exactly size pixels: the page
// scaled so that the region takes size, and only the region drawn.
QPdfDocumentRenderOptions RegionOptions(QSize size, const TRegion& region, const QString& name) {
    QPdfDocumentRenderOptions options;
    if (region.IsWhole())
        return options;
    const double width = region.Right - region.Left;
    const double height = region.Bottom - region.Top;
    const double scaledWidth = size.width() / width;
    const double scaledHeight = size.height() / height;
    if (!(width > 0.0 && height > 0.0 && region.Left >= 0.0 && region.Top >= 0.0 &&
          region.Right <= 1.0 && region.Bottom <= 1.0) ||
        !(scaledWidth <= kMaxScaledSide && scaledHeight <= kMaxScaledSide))
        Fail(MIRELDA_TEXT("TPdfRender",
                          "A região escolhida do PDF \"%1\" é pequena demais para ser mostrada"),
             {Utf8(name)});
    options.setScaledSize(
        QSize(int(std::nearbyint(scaledWidth)), int(std::nearbyint(scaledHeight))));
    // QtPdf 6.4 scales the page by (clip width - 1) / image width, a pixel
    // short over the region: a clip one pixel wider and taller scales it by
    // exactly scaled size / page size. Only the image's pixels are drawn.
    options.setScaledClipRect(QRect(int(std::nearbyint(region.Left * scaledWidth)),
                                    int(std::nearbyint(region.Top * scaledHeight)),
                                    size.width() + 1, size.height() + 1));
    return options;
}

} // namespace

int CountPdfPages(QIODevice& device, const QString& name) {
    return LoadChecked(device, name)->pageCount();
}

QImage RenderPdfPage(QIODevice& device, const QString& name, int page, QSize size,
                     const TRegion& region) {
    if (size.isEmpty())
        throw std::invalid_argument("RenderPdfPage: empty picture size");
    const std::unique_ptr<QPdfDocument> document = LoadChecked(device, name);
    if (page < 1 || page > document->pageCount())
        Fail(MIRELDA_TEXT("TPdfRender", "O PDF \"%1\" não tem a página %2"),
             {Utf8(name), std::to_string(page)});
    CheckedPageSize(*document, page, name);
    // Straight at the area's size (or the region's share of it): the page's
    // vectors are drawn once at the final resolution, never a bitmap stretched.
    const QImage rendered = document->render(page - 1, size, RegionOptions(size, region, name));
    if (rendered.isNull() || rendered.size() != size)
        Fail(MIRELDA_TEXT("TPdfRender", "A página %1 do PDF \"%2\" não pôde ser desenhada"),
             {std::to_string(page), Utf8(name)});
    // The engine leaves what the page does not paint transparent: paper is white.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, rendered);
    painter.end();
    return picture;
}
