#include "app/application.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// Every file and folder under path, relative to it.
QStringList Contents(const QString& path) {
    QStringList found;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(path).relativeFilePath(it.next());
    return found;
}

// The user's configuration folder, pointed at a temporary one before the
// application object exists; and where the dialogs' settings went instead.
QString userConfig;
QString settingsWritten;

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void fileDialogLeavesNoUserSettings();
};

// Mirelda keeps nothing between runs: a file dialog shown and closed writes
// its settings to a folder of this run, not to the user's QtProject.conf.
void ApplicationTest::fileDialogLeavesNoUserSettings() {
    auto* dialog = new QFileDialog(nullptr, QStringLiteral("Salvar tabela"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->close();
    delete dialog;

    QCOMPARE(Contents(userConfig), QStringList());
    // It did write them, so the check above could have failed.
    settingsWritten = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    QVERIFY2(QFileInfo::exists(settingsWritten), qPrintable(settingsWritten));
}

int main(int argc, char** argv) {
    QTemporaryDir home;
    userConfig = home.filePath(QStringLiteral("config"));
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", userConfig.toLocal8Bit());
    int result = 0;
    {
        TMireldaApplication app(argc, argv);
        ApplicationTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    // Once the program has ended, the folder of the run is gone too.
    if (!settingsWritten.isEmpty() && QFileInfo::exists(QFileInfo(settingsWritten).path())) {
        std::fprintf(stderr, "FAIL!  : the settings folder %s outlived the program\n",
                     qPrintable(QFileInfo(settingsWritten).path()));
        return 1;
    }
    return result;
}

#include "application_test.moc"
