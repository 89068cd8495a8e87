// The manual points page: colour and size of the markers, inserting or erasing.
#pragma once

#include <QWidget>

class QComboBox;
class QRadioButton;
class TDialogs;
class TWorkDocument;

class TManualPointsPage : public QWidget {
    Q_OBJECT
public:
    TManualPointsPage(TWorkDocument& doc, TDialogs& dialogs, QWidget* parent = nullptr);

    // Sets the document's marker settings from the controls.
    void ReadInitialSettings();
    // "Inserir" checked, as when the window is made.
    void ChooseInsert();
    // Shows everything the document holds of this page: the active curve's
    // markers' colour, the markers' size, and "Apagar" or "Inserir".
    void ShowSettings();

    // A control of the window's at the page's foot, below the page's own
    // controls, which keep their places.
    void AddAtFoot(QWidget* control);

signals:
    // The markers are to be drawn anew in their new colour or size.
    void AppearanceChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void colorbox_pontosChange();
    void combobox_tam_pontosChange();
    void rb_apagarMouseUp();
    void rb_inserirMouseUp();

    TWorkDocument& doc_;
    TDialogs& dialogs_;
    QComboBox* colorbox_pontos = nullptr;
    QComboBox* combobox_tam_pontos = nullptr;
    QRadioButton* rb_inserir = nullptr;
    QRadioButton* rb_apagar = nullptr;
};
