// The common errno values in the program's language.
#include "ui/system_reason.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cerrno>

namespace {

struct TReason {
    int Error;
    const char* Text;
};

// What a save or a read meets in practice, in the program's language; the rarer
// ones keep the system's English, which at least can be looked up.
const TReason kReasons[] = {
    {EPERM, QT_TRANSLATE_NOOP("TSystemReason", "operação não permitida")},
    {ENOENT, QT_TRANSLATE_NOOP("TSystemReason", "o arquivo ou a pasta não existe")},
    {EIO, QT_TRANSLATE_NOOP("TSystemReason", "erro de leitura ou gravação no dispositivo")},
    {EACCES, QT_TRANSLATE_NOOP("TSystemReason", "permissão negada")},
    {EBUSY, QT_TRANSLATE_NOOP("TSystemReason", "o arquivo está em uso")},
    {EEXIST, QT_TRANSLATE_NOOP("TSystemReason", "o arquivo já existe")},
    {ENOTDIR, QT_TRANSLATE_NOOP("TSystemReason", "uma parte do caminho não é uma pasta")},
    {EISDIR, QT_TRANSLATE_NOOP("TSystemReason", "é uma pasta")},
    {ENFILE, QT_TRANSLATE_NOOP("TSystemReason", "há arquivos abertos demais no sistema")},
    {EMFILE, QT_TRANSLATE_NOOP("TSystemReason", "há arquivos abertos demais")},
    {ETXTBSY, QT_TRANSLATE_NOOP("TSystemReason", "o arquivo está em uso")},
    {EFBIG, QT_TRANSLATE_NOOP("TSystemReason", "o arquivo ficaria grande demais")},
    {ENOSPC, QT_TRANSLATE_NOOP("TSystemReason", "não há espaço livre no disco")},
    {EROFS, QT_TRANSLATE_NOOP("TSystemReason", "o sistema de arquivos é somente leitura")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("TSystemReason", "o nome do arquivo é longo demais")},
    {ELOOP, QT_TRANSLATE_NOOP("TSystemReason", "há links simbólicos demais no caminho")},
    {EDQUOT, QT_TRANSLATE_NOOP("TSystemReason", "a cota de disco foi excedida")},
};

} // namespace

QString SystemReason(int error, const QString& systemText) {
    const QString errorsText = qt_error_string(error);
    // What a device says when it was given no reason (QSaveFile, for a
    // name too long for its temporary file): errno is all there is.
    const bool noReason = systemText.isEmpty() || systemText == QLatin1String("Unknown error");
    if (!noReason && systemText != errorsText)
        return systemText;
    for (const TReason& reason : kReasons)
        if (reason.Error == error)
            return QCoreApplication::translate("TSystemReason", reason.Text);
    return errorsText;
}
