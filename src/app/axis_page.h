// The axis page: colour and width of the axes, scale and crossing of each axis.
#pragma once

#include <QWidget>

class QComboBox;
class TDialogs;
class TWorkDocument;

class TAxisPage : public QWidget {
    Q_OBJECT
public:
    TAxisPage(TWorkDocument& doc, TDialogs& dialogs, QWidget* parent = nullptr);

    // Sets the document's appearance and choices from the controls.
    void ReadInitialSettings();
    // Shows the document's calibration choices (a crossing locked by a
    // logarithmic scale, say).
    void ShowChoices();
    // Shows everything the document holds of this page: the axes' colour and
    // width, both scales and the crossings.
    void ShowSettings();

signals:
    // The axes are to be drawn anew in their new colour or width.
    void AppearanceChanged();

private:
    void colorbox_eixosChange();
    void combobox_esp_eixosChange();
    void combobox_esc_xChange();
    void combobox_cy0Change();
    void combobox_esc_yChange();
    void combobox_cx0Change();
    // Copies the four selectors into the document's choices.
    void ReadChoices();

    TWorkDocument& doc_;
    TDialogs& dialogs_;
    QComboBox* colorbox_eixos = nullptr;
    QComboBox* combobox_esp_eixos = nullptr;
    QComboBox* combobox_esc_x = nullptr;
    QComboBox* combobox_cy0 = nullptr;
    QComboBox* combobox_esc_y = nullptr;
    QComboBox* combobox_cx0 = nullptr;
};
