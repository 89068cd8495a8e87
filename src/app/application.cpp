#include "app/application.h"

#include "app/dialogs.h"
#include "app/error_report.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

TMireldaApplication::TMireldaApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Mirelda"));
    setQuitOnLastWindowClosed(true);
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

void TMireldaApplication::LoadQtTranslations() {
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    else
        delete translator;
}
