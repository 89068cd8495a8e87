// A region of the picture taken at full resolution ("Recortar"), and back to the whole picture.
#include "app/picture_region.h"

#include "app/picture_area.h"
#include "app/picture_opening.h"
#include "app/window_services.h"
#include "picture/picture_file.h"
#include "picture/source_loader.h"
#include "ui/dialogs.h"
#include "ui/language.h"
#include "ui/shared_bytes_qt.h"
#include "work/region.h"
#include "work/work_document.h"

#include <QAction>
#include <QMenu>
#include <memory>

namespace {

QString ChooseRegionText() {
    return TPictureRegion::tr("Selecione a região da figura a usar");
}
QString NoPictureText() {
    return TPictureRegion::tr("Abra primeiro a imagem que contém o gráfico.");
}
QString AlreadyWholeText() {
    return TPictureRegion::tr("A figura inteira já está em uso.");
}

// The document's pixels as a QImage that keeps them alive: its own share of
// their owner goes with the image and is let go by the image's last copy.
// No pixel is copied, and nothing is assumed about who decoded them; the
// loaders hand the document Format_RGB32 pixels only.
QImage ImageOf(const TPixels& pixels) {
    auto* owner = new std::shared_ptr<const void>(pixels.Owner);
    return QImage(
        pixels.View.Bits, pixels.View.Width, pixels.View.Height, pixels.View.BytesPerLine,
        QImage::Format_RGB32,
        [](void* info) { delete static_cast<std::shared_ptr<const void>*>(info); }, owner);
}

} // namespace

TPictureRegion::TPictureRegion(TWorkDocument& doc, TWindowServices& window,
                               TPictureOpening& opening)
    : QObject(window.Window()), doc_(doc), window_(window), opening_(opening) {
    // No standard key means "crop" or "whole picture" (Ctrl+X is the
    // clipboard's cut): Ctrl+Shift with the initials, clear of the paste
    // and quit keys and of the side panel's Alt accelerators.
    action_recortar = window.AddMoreAction("action_recortar", tr("Recortar"),
                                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
                                           [this] { action_recortarClick(); });
    action_figura_inteira = window.AddMoreAction("action_figura_inteira", tr("Figura inteira"),
                                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
                                                 [this] { action_figura_inteiraClick(); });

    // The window hears of no opened picture here, so the state is shown as
    // the menu opens; once it closes the actions are enabled again, so that
    // a shortcut always reaches its handler, which says why it does nothing.
    QMenu& menu = window.MoreMenu();
    connect(&menu, &QMenu::aboutToShow, this, &TPictureRegion::ShowState);
    connect(&menu, &QMenu::aboutToHide, this, [this] {
        action_recortar->setEnabled(true);
        action_figura_inteira->setEnabled(true);
    });
}

void TPictureRegion::ShowState() {
    action_recortar->setEnabled(!doc_.Picture().IsEmpty());
    action_figura_inteira->setEnabled(!doc_.Picture().IsEmpty() && !doc_.Source().Region.IsWhole());
}

void TPictureRegion::action_recortarClick() {
    if (doc_.Picture().IsEmpty()) {
        window_.Dialogs().Information(window_.Window(), NoPictureText());
        return;
    }
    // A selection rectangle being dragged keeps the mouse until released.
    TPictureArea& area = window_.PictureArea();
    if (doc_.Dragging() || area.Cropping())
        return;
    area.StartCrop();
    window_.SetPanelText(1, ChooseRegionText());
    if (doc_.Mensagens())
        window_.Dialogs().Information(window_.Window(), ChooseRegionText());
}

void TPictureRegion::CropModeEnded() {
    window_.SetPanelText(1, Translated(doc_.Instruction()));
}

void TPictureRegion::UseRegionOf(const QRect& rect) {
    // The instruction comes back first: a "Não" below, or an error, leaves
    // the work as it was, instruction included.
    window_.SetPanelText(1, Translated(doc_.Instruction()));
    const QSize area = window_.PictureArea().PictureSize();
    const TRect r{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    const TRegion part = RegionOfRect(r, area.width(), area.height());
    ShowRegion(ComposeRegion(doc_.Source().Region, part),
               tr("Usar só a região selecionada da figura? A definição dos eixos recomeça e "
                  "os pontos marcados serão descartados."));
}

void TPictureRegion::action_figura_inteiraClick() {
    if (doc_.Picture().IsEmpty()) {
        window_.Dialogs().Information(window_.Window(), NoPictureText());
        return;
    }
    if (doc_.Source().Region.IsWhole()) {
        window_.Dialogs().Information(window_.Window(), AlreadyWholeText());
        return;
    }
    window_.PictureArea().CancelCrop();
    ShowRegion(TRegion{}, tr("Voltar à figura inteira? A definição dos eixos recomeça e os "
                             "pontos marcados serão descartados."));
}

void TPictureRegion::ShowRegion(const TRegion& region, const QString& question) {
    if (doc_.PtsPixel().Count() > 0 && !window_.Dialogs().AskYesNo(window_.Window(), question))
        return;
    TPictureSource source = doc_.Source();
    source.Region = region;
    const QString shownSource = QString::fromStdString(doc_.PicturePath());
    const QString name = PictureName(source, doc_.PicturePath());
    // Read in place: the document keeps them while its work lasts.
    const QByteArray sourceBytes = ByteArrayOf(doc_.SourceBytes());
    // A page region is rendered anew at the area's size, as sharp as the
    // page allows, from the bytes the page was first read from: the file may
    // have changed or gone since, and a reopened work may have no file at
    // all. A picture file's region is cut from the original the document
    // holds, whole (or decoded again from the bytes where it holds no more
    // than the area shows), so that any later region comes from it too.
    const TLoadedPicture loaded =
        LoadSource(sourceBytes, source, name, window_.PictureArea().PictureSize(),
                   {&window_.Dialogs(), window_.Window()},
                   doc_.Original().IsEmpty() ? QImage() : ImageOf(doc_.Original()));
    // The document's source text already says where the picture came from.
    opening_.ReplaceWork(loaded, shownSource, source, name, doc_.SourceBytes(), true);
}
