// A decoded picture replacing the work, and a picture or PDF file opened for it.
#include "app/picture_opening.h"

#include "app/picture_area.h"
#include "app/window_services.h"
#include "picture/pdf_loader.h"
#include "picture/picture_file.h"
#include "picture/source_loader.h"
#include "ui/dialogs.h"
#include "ui/shared_bytes_qt.h"
#include "work/work_document.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

TPictureOpening::TPictureOpening(TWorkDocument& doc, TWindowServices& window)
    : QObject(window.Window()), doc_(doc), window_(window) {}

void TPictureOpening::OpenPictureFile(const QString& path) {
    TDialogs& dialogs = window_.Dialogs();
    const QString shownPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QString name = ShownFileName(path);
    TPictureSource source;
    source.Path = shownPath.toStdString();
    source.Kind = TPictureSource::TKind::File;
    QString shownSource = shownPath;
    // Read whole once: the picture is decoded from these bytes, and a save
    // writes them, whatever happens to the file afterwards.
    const QByteArray bytes = ReadPictureFile(path);
    if (IsPdfBytes(bytes)) {
        // The reader process reads the document: a long one, a rich page or
        // a hostile one takes it with it, never the window.
        const int pageCount = PdfPageCountOfBytes(bytes, name, {&dialogs, window_.Window()});
        int page = 1;
        if (pageCount > 1) {
            const std::optional<int> chosen = dialogs.ChoosePage(window_.Window(), name, pageCount);
            if (!chosen)
                return;
            page = *chosen;
        }
        source.Kind = TPictureSource::TKind::PdfPage;
        source.Page = page;
        shownSource = tr("%1 (página %2)").arg(shownPath).arg(page);
    }
    const TLoadedPicture loaded = LoadSource(
        bytes, source, name, window_.PictureArea().PictureSize(), {&dialogs, window_.Window()});
    ReplaceWork(loaded, shownSource, source, name, SharedBytesOf(bytes), false);
}

bool TPictureOpening::ReplaceWork(const TLoadedPicture& loaded, const QString& shownSource,
                                  const TPictureSource& source, const QString& name,
                                  const TSharedBytes& sourceBytes, bool sameWork) {
    // A picture the decoder could not read whole replaces the work only when
    // the user says so.
    if (!loaded.Damage.isEmpty() &&
        !window_.Dialogs().AskYesNo(window_.Window(), DamagedPictureQuestion(name, loaded.Damage)))
        return false;
    TPictureArea& area = window_.PictureArea();
    area.ClearTransient();
    area.ShowPicture(loaded.Picture);

    // The picture's bytes as they were read, so that a save writes the
    // picture the work was done on even when its file changed since.
    doc_.SourceChosen(source, sourceBytes, shownSource.toStdString());
    emit SourceReplaced(sameWork);
    window_.SetPanelText(0, QString());
    area.ClearOverlay();
    doc_.OpenPicture(PixelsOf(loaded.Picture), KeptOriginal(loaded, source, doc_.SourceBytes()),
                     shownSource.toStdString());
    emit PictureOpened();
    if (!sameWork)
        doc_.MarkSaved();
    return true;
}

QString TPictureOpening::DamagedPictureQuestion(const QString& name, const QString& damage) const {
    // Once the axes are being defined, the question says what opening discards.
    if (doc_.ClickCond() == ckcNone)
        return tr("A imagem \"%1\" está danificada ou incompleta: %2. Abri-la assim mesmo?")
            .arg(name, damage);
    return tr("A imagem \"%1\" está danificada ou incompleta: %2. Abri-la assim mesmo? A "
              "definição dos eixos recomeça e os pontos marcados serão descartados.")
        .arg(name, damage);
}
