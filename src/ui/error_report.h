// The error report of the event handlers.
#pragma once

#include "ui/dialogs.h"

#include <QString>
#include <exception>

class QWidget;

// The text of the error box: the error's text with a full stop appended when
// its last character's code is above that of the full stop.
QString ErrorReportText(const QString& message);

// Ends a step the user called off (Cancelar in a wait box): it unwinds like an
// error, so that nothing more of the step is done, but nothing is reported.
class TCancelledByUser : public std::exception {
public:
    const char* what() const noexcept override { return "cancelado"; }
};

// Reports an error that ended an event handler in the error box; a step
// called off by the user is not reported.
void ReportError(TDialogs& dialogs, QWidget* parent, const std::exception& e);

// Runs an event handler's body; an error ends it where it happens and is
// reported, and what the body changed before stays changed.
template <class Body> void RunHandler(TDialogs& dialogs, QWidget* parent, Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        ReportError(dialogs, parent, e);
    }
}
