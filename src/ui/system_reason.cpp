// The common errno values in Portuguese.
#include "ui/system_reason.h"

#include <QtGlobal>

#include <cerrno>

namespace {

struct TReason {
    int Error;
    const char* Text;
};

// What a save or a read meets in practice; the rarer ones keep the system's
// English, which at least can be looked up.
const TReason kReasons[] = {
    {EPERM, "operação não permitida"},
    {ENOENT, "o arquivo ou a pasta não existe"},
    {EIO, "erro de leitura ou gravação no dispositivo"},
    {EACCES, "permissão negada"},
    {EBUSY, "o arquivo está em uso"},
    {EEXIST, "o arquivo já existe"},
    {ENOTDIR, "uma parte do caminho não é uma pasta"},
    {EISDIR, "é uma pasta"},
    {ENFILE, "há arquivos abertos demais no sistema"},
    {EMFILE, "há arquivos abertos demais"},
    {ETXTBSY, "o arquivo está em uso"},
    {EFBIG, "o arquivo ficaria grande demais"},
    {ENOSPC, "não há espaço livre no disco"},
    {EROFS, "o sistema de arquivos é somente leitura"},
    {ENAMETOOLONG, "o nome do arquivo é longo demais"},
    {ELOOP, "há links simbólicos demais no caminho"},
    {EDQUOT, "a cota de disco foi excedida"},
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
            return QString::fromUtf8(reason.Text);
    return errorsText;
}
