// The error report: the error box's text and showing it.
#include "ui/error_report.h"

#include "ui/language.h"

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

void ReportError(TDialogs& dialogs, QWidget* parent, const std::exception& e) {
    if (dynamic_cast<const TCancelledByUser*>(&e))
        return;
    dialogs.Error(parent, ErrorReportText(ErrorText(e)));
}
