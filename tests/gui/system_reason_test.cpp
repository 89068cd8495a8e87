// The system's reasons for a failed read or write, in the user's words.
#include "ui/system_reason.h"

#include <QTest>

#include <cerrno>

class TSystemReasonTest : public QObject {
    Q_OBJECT
private slots:
    void reasons_data();
    void reasons();
};

// The common reasons are Portuguese, whether the failing device's text or
// errno alone is known; a rare one keeps the system's text; a device's text
// that is not errno's (errno changed on the way, or Qt's own text) is kept.
void TSystemReasonTest::reasons_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("systemText");
    QTest::addColumn<QString>("reason");
    const auto row = [](const char* name, int error, const QString& systemText,
                        const QString& reason) {
        QTest::newRow(name) << error << systemText << reason;
    };
    row("full disk", ENOSPC, qt_error_string(ENOSPC), "não há espaço livre no disco");
    row("full disk, errno alone", ENOSPC, QString(), "não há espaço livre no disco");
    row("no such folder", ENOENT, qt_error_string(ENOENT), "o arquivo ou a pasta não existe");
    row("permission", EACCES, qt_error_string(EACCES), "permissão negada");
    row("not permitted", EPERM, qt_error_string(EPERM), "operação não permitida");
    row("read-only", EROFS, qt_error_string(EROFS), "o sistema de arquivos é somente leitura");
    row("a folder", EISDIR, qt_error_string(EISDIR), "é uma pasta");
    row("too large", EFBIG, qt_error_string(EFBIG), "o arquivo ficaria grande demais");
    row("quota", EDQUOT, qt_error_string(EDQUOT), "a cota de disco foi excedida");
    row("name too long", ENAMETOOLONG, qt_error_string(ENAMETOOLONG),
        "o nome do arquivo é longo demais");
    row("rare: kept", EXDEV, qt_error_string(EXDEV), qt_error_string(EXDEV));
    row("rare, errno alone", EXDEV, QString(), qt_error_string(EXDEV));
    row("errno of something else", ENOSPC, "Filename refers to a directory",
        "Filename refers to a directory");
    row("no errno", 0, "Writing canceled by application", "Writing canceled by application");
    row("the device gave no reason", ENAMETOOLONG, "Unknown error",
        "o nome do arquivo é longo demais");
}

void TSystemReasonTest::reasons() {
    QFETCH(int, error);
    QFETCH(QString, systemText);
    QFETCH(QString, reason);
    QCOMPARE(SystemReason(error, systemText), reason);
}

QTEST_GUILESS_MAIN(TSystemReasonTest)
#include "system_reason_test.moc"
