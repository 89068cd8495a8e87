// Checks and opens a picture file: regular files of a bounded size only.
#include "picture/picture_file.h"

#include "ui/system_reason.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// Why name, a path that is not a regular file, holds no picture, saying what
// it is; empty for a regular file. One sentence per kind, for translation.
QString NotAFile(mode_t mode, const QString& name) {
    // The caller takes an empty result as "go on", so each other kind must return a sentence; the
    // last return covers whatever kind the tests above it do not name.
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return QCoreApplication::translate("TPictureFile",
                                           "\"%1\" não é um arquivo de imagem, e sim uma pasta")
            .arg(name);
    if (S_ISFIFO(mode))
        return QCoreApplication::translate(
                   "TPictureFile", "\"%1\" não é um arquivo de imagem, e sim um pipe nomeado")
            .arg(name);
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("TPictureFile",
                                           "\"%1\" não é um arquivo de imagem, e sim um socket")
            .arg(name);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate(
                   "TPictureFile", "\"%1\" não é um arquivo de imagem, e sim um dispositivo")
            .arg(name);
    return QCoreApplication::translate(
               "TPictureFile", "\"%1\" não é um arquivo de imagem, e sim um arquivo especial")
        .arg(name);
}

// Takes the error number as a value, so that calls made while the message is built cannot change
// which case is chosen, even if they touch errno.
[[noreturn]] void FailOnSystemError(const QString& path, int error) {
    const QString name = ShownFileName(path);
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        Fail(QCoreApplication::translate("TPictureFile", "O arquivo \"%1\" não existe").arg(name));
    case EACCES:
    case EPERM:
        Fail(QCoreApplication::translate("TPictureFile", "Sem permissão para ler o arquivo \"%1\"")
                 .arg(name));
    case ENXIO:
        // Opening a socket gives this.
        Fail(
            QCoreApplication::translate(
                "TPictureFile", "\"%1\" não é um arquivo de imagem, e sim um socket ou dispositivo")
                .arg(name));
    default:
        Fail(
            QCoreApplication::translate("TPictureFile", "Não foi possível ler o arquivo \"%1\": %2")
                .arg(name, SystemReason(error)));
    }
}

// Run twice for each opening, on the path and then on the open descriptor. The kind is tested
// before the size, because the size reported for a pipe or a device says nothing about what it
// would deliver.
void CheckIsPictureSizedFile(const QString& path, const struct stat& status) {
    const QString notAFile = NotAFile(status.st_mode, ShownFileName(path));
    if (!notAFile.isEmpty())
        Fail(notAFile);
    if (status.st_size == 0)
        Fail(QCoreApplication::translate("TPictureFile", "O arquivo \"%1\" está vazio")
                 .arg(ShownFileName(path)));
    // A file of exactly the limit passes. One byte more is shown as 1025 MB against 1024 MB, since
    // Megabytes rounds up, so the message never names two equal sizes.
    if (status.st_size > kMaxPictureFileBytes)
        Fail(QCoreApplication::translate("TPictureFile",
                                         "O arquivo \"%1\" tem %2 MB; o Mirelda abre arquivos "
                                         "de imagem de até %3 MB")
                 .arg(ShownFileName(path), Megabytes(status.st_size),
                      Megabytes(kMaxPictureFileBytes)));
}

} // namespace

// A path that ends in a slash, such as "/tmp/", has no last part; the whole path is shown then, so
// that a message never has an empty name.
QString ShownFileName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

// Adding one byte less than a megabyte before the whole division rounds up: 1 byte gives 1,
// 1048576 gives 1, 1048577 gives 2, and 0 stays 0.
QString Megabytes(qint64 bytes) {
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

std::unique_ptr<QFile> OpenPictureFileForReading(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // Looked at before opening, so that a pipe is refused without waiting
    // for a writer; looked at again on the open file, which is what is read.
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file is accepted and judged by its
    // target.
    if (::stat(native.constData(), &status) != 0)
        FailOnSystemError(path, errno);
    CheckIsPictureSizedFile(path, status);

    // The path may have come to name something else since the stat. O_NONBLOCK keeps the opening
    // of a pipe from waiting for a writer, and O_NOCTTY keeps a terminal from becoming the
    // controlling one; the check on the descriptor then refuses either. O_CLOEXEC keeps programs
    // started later from inheriting the descriptor.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        FailOnSystemError(path, errno);
    if (::fstat(fd, &status) != 0) {
        // Saved first because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        FailOnSystemError(path, error);
    }
    // No object owns the descriptor yet, so a refusal has to close it here before the exception
    // goes on.
    try {
        CheckIsPictureSizedFile(path, status);
    } catch (...) {
        ::close(fd);
        throw;
    }

    auto file = std::make_unique<QFile>(path);
    // With AutoCloseHandle the QFile closes the descriptor once this succeeds; until then it is
    // closed by hand, as in the branch below. Unbuffered sends reads straight to the descriptor,
    // with no second copy kept in QFile.
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        ::close(fd);
        Fail(
            QCoreApplication::translate("TPictureFile", "Não foi possível ler o arquivo \"%1\": %2")
                .arg(ShownFileName(path), SystemReason(error, file->errorString())));
    }
    return file;
}

QByteArray ReadPictureFile(const QString& path) {
    const std::unique_ptr<QFile> file = OpenPictureFileForReading(path);
    // One allocation of the size checked above; the file may still shrink or
    // fail while it is read, which is caught below.
    const qint64 expected = file->size();
    // Left unfilled to save a pass over as much as 1 GB. The bytes past got are undefined until
    // the truncate below drops them, so nothing may use the array before that.
    QByteArray bytes(expected, Qt::Uninitialized);
    qint64 got = 0;
    while (got < expected) {
        // A read may bring less than asked, so each one continues at got and asks only for the
        // rest; growth of the file past expected is not read.
        const qint64 n = file->read(bytes.data() + got, expected - got);
        if (n < 0) {
            // Taken before the message is looked up, which may touch errno.
            const int error = errno;
            Fail(QCoreApplication::translate("TPictureFile",
                                             "Não foi possível ler o arquivo \"%1\": %2")
                     .arg(ShownFileName(path), SystemReason(error, file->errorString())));
        }
        // The file ended before its expected size, because it shrank meanwhile. That is not an
        // error here: of 1000 bytes expected and 600 found, the 600 are returned.
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    // The size check at opening refused empty files, so this is reached only when the file lost
    // all its content afterwards.
    if (bytes.isEmpty())
        Fail(QCoreApplication::translate("TPictureFile", "O arquivo \"%1\" está vazio")
                 .arg(ShownFileName(path)));
    return bytes;
}

// An empty Path is what marks a picture without a file; shownSource is ignored whenever there is a
// path.
QString PictureName(const TPictureSource& source, const std::string& shownSource) {
    return source.Path.empty() ? QString::fromStdString(shownSource)
                               : ShownFileName(QString::fromStdString(source.Path));
}
