#pragma once

#include <QApplication>

class TDialogs;

// The application object: title "Mirelda"; catches whatever escapes an event
// handler and shows it in the error box, so the program goes on.
class TMireldaApplication : public QApplication {
public:
    TMireldaApplication(int& argc, char** argv);

    // Where the error box is shown; must outlive the event loop.
    void SetErrorDialogs(TDialogs* dialogs) { errorDialogs_ = dialogs; }

    bool notify(QObject* receiver, QEvent* event) override;

    // Loads Qt's own translations for the system language, so that the
    // standard dialogs' buttons speak the user's language.
    void LoadQtTranslations();

private:
    TDialogs* errorDialogs_ = nullptr;
};
