// The about box TAboutBox: program name, version, date and a short description.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// "Sobre": shown once at start-up, modeless, centred on the screen; OK and
// the close box hide it. Its controls are private; each has its member's name
// as object name.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblData = nullptr;
    QLabel* lblUso = nullptr; // above the description
    QLabel* Comments = nullptr;
    QLabel* lblCredito = nullptr; // below the description
    QPushButton* OKButton = nullptr;
};
