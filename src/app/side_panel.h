// TSidePanel: the column left of the picture: the buttons, the "&Mais" menu, the option pages and
// "Mensagens".
#pragma once

#include "work/click_condition.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QMenu;
class QPushButton;
class QTabWidget;
class TAxisPage;
class TColorScanPage;
class TDialogs;
class TManualPointsPage;
class TWorkDocument;

// The four buttons, the three option pages under their icon tabs and the
// "Mensagens" switch, 131 pixels wide. What the controls ask for goes out as
// signals for the window to turn into steps; what the document holds comes
// back through the Show functions.
class TSidePanel : public QWidget {
    Q_OBJECT
public:
    TSidePanel(TWorkDocument& doc, TDialogs& dialogs, QWidget* parent);

    // The menu of "&Mais": the actions beyond the buttons.
    QMenu& MoreMenu() const { return *menu_mais; }

    // The settings of a new window, read from the controls into the document.
    void ReadInitialSettings();
    // The colour presets, once the window shows.
    void FillPresets();

    // Brings the page the condition is worked on to the front. Pages brought
    // to the front from the program, unlike those the user chooses, send no
    // PageChosen.
    void ShowPageOf(TClickCondition condition);
    void ShowAxisPage();
    // The points' pages take input only while points are picked or erased.
    void ShowCondition(TClickCondition next);
    // The buttons the document's state allows.
    void ShowState();
    // The axis page's scales and origins as the document's choices are.
    void ShowChoices();
    // Every control as a restored work holds it.
    void ShowSettings();
    // The point pages' controls as the active curve holds them: its
    // markers' colour, its colour range, spacings and scan options.
    void ShowCurveSettings();
    // Puts a control made by make at the foot of each point page, where
    // points are picked; the pages' own controls keep their places.
    void AddToPointPages(const std::function<QWidget*()>& make);

signals:
    void OpenClicked();
    void TableClicked();
    void RedefineAxesClicked();
    // The user brought the option page index to the front.
    void PageChosen(int index);
    void MensagensToggled(bool on);
    // The axes' or the points' colour, width or size changed.
    void AppearanceChanged();

private:
    void BuildButtons();
    void BuildPages();
    void ShowPage(int index);

    TWorkDocument& doc_;
    TDialogs& dialogs_;
    QPushButton* b_abrir = nullptr;
    QPushButton* b_gerar_tabela = nullptr;
    QPushButton* b_redefinir_eixos = nullptr;
    QPushButton* b_mais = nullptr;
    QMenu* menu_mais = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TAxisPage* tabsheetAxis = nullptr;
    TManualPointsPage* tabsheetManualPts = nullptr;
    TColorScanPage* tabsheetAutomaticPts = nullptr;
    QCheckBox* checkbox_mensagens = nullptr;
};
