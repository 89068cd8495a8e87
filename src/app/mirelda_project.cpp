// The program: the application, the dialogs, the main window and the about box.
#include "app/about_box.h"
#include "app/application.h"
#include "app/main_window.h"
#include "picture/picture_loader.h"
#include "ui/qt_dialogs.h"

// Mirelda: turns a picture of a chart into a table of numbers.
int main(int argc, char** argv) {
    TMireldaApplication app(argc, argv);
    app.LoadQtTranslations();

    TQtDialogs dialogs(PictureFileFilter());
    app.SetErrorDialogs(&dialogs);

    Tf_mirelda f_mirelda(dialogs);
    f_mirelda.show();

    TAboutBox AboutBox(&f_mirelda);
    AboutBox.show();

    return app.exec();
}
