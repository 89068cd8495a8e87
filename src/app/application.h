// The application object of Mirelda.
#pragma once

#include <QApplication>
#include <QTemporaryDir>

class TDialogs;

// The application object: title "Mirelda"; catches whatever escapes an event
// handler and shows it in the error box, so the program goes on. Leaves no
// settings behind in the user's folders.
class TMireldaApplication : public QApplication {
public:
    TMireldaApplication(int& argc, char** argv);
    ~TMireldaApplication() override;

    // Where the error box is shown; must outlive the event loop.
    void SetErrorDialogs(TDialogs* dialogs) { errorDialogs_ = dialogs; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    TDialogs* errorDialogs_ = nullptr;
    // Where Qt's own dialogs keep their settings during this run; removed
    // when the program ends.
    QTemporaryDir settingsFolder_;
};
