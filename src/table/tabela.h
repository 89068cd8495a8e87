#pragma once

#include "calib/point_list.h"

#include <QDialog>
#include <string>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTableView;
class TDialogs;
class TPointTableModel;

// "Tabela": the modal result table with its order, the clipboard copy and the
// text file.
class Tf_tabela : public QDialog {
    Q_OBJECT
public:
    Tf_tabela(TDialogs& dialogs, QWidget* parent);
    ~Tf_tabela() override;

    // Shows aPtsGr (referenced, never changed) modally until closed.
    void ShowModal(const TPointList& aPtsGr);

    // Rebuilds PtsTbl from PtsGr in the chosen order and refreshes the grid.
    void AtualizaTabela();
    void CopiaTransf();
    void SalvaTxt();

    // Selected order: 0 "eixo x", 1 "eixo y", 2 "clique".
    int Ordem() const;

    const TPointList* PtsGr = nullptr;
    TPointList PtsTbl;

    QTableView* grid_tabela = nullptr;
    QPushButton* btnCopia = nullptr;
    QPushButton* btnSalvaTxt = nullptr;
    QGroupBox* gboxOrdem = nullptr;
    QButtonGroup* ordemGroup = nullptr;
    QRadioButton* ordemItems[3] = {nullptr, nullptr, nullptr};

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TDialogs& dialogs_;
    TPointTableModel* model_ = nullptr;
    QString lastFileName_;
    bool placed_ = false;
    QPoint lastPosition_;
};
