#pragma once

#include <QDialog>

class QLabel;

// "Sobre": shown once at start-up, modeless, centred; OK hides it.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProductName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblData = nullptr;
    QLabel* Comments = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
