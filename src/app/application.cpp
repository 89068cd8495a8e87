// The application object: the error report's safety net, no settings left behind.
#include "app/application.h"

#include "ui/dialogs.h"
#include "ui/error_report.h"

#include <QDir>
#include <QSettings>

namespace {

// A folder in which nothing can be made, so that any settings written there
// fail quietly.
const QString kNowhere = QStringLiteral("/dev/null");

void PointUserSettingsAt(const QString& folder) {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
}

} // namespace

TMireldaApplication::TMireldaApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      settingsFolder_(QDir::tempPath() + QStringLiteral("/mirelda-settings-XXXXXX")) {
    setApplicationName(QStringLiteral("Mirelda"));
    setQuitOnLastWindowClosed(true);
    // Mirelda keeps nothing between runs, but Qt's file and colour dialogs
    // store their history, last folder and custom colours in the user's
    // QtProject.conf. They get a folder of this run instead, so that they
    // still remember within the run.
    PointUserSettingsAt(settingsFolder_.isValid() ? settingsFolder_.path() : kNowhere);
}

TMireldaApplication::~TMireldaApplication() {
    // A dialog writes its settings when it is destroyed; one that outlives
    // the application object would otherwise make the folder of this run
    // again after it was removed, and leave it behind.
    PointUserSettingsAt(kNowhere);
}

bool TMireldaApplication::notify(QObject* receiver, QEvent* event) {
    // A safety net: handlers report their own errors, but an exception must
    // never unwind through Qt's event loop, which would end the program.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (errorDialogs_)
            ReportError(*errorDialogs_, activeWindow(), e);
        else
            qWarning("Mirelda: %s", e.what());
    }
    return false;
}
