// The result table window Tf_tabela: the grid, its order, the clipboard, the text and CSV files.
#pragma once

#include "calib/axis_calib.h"
#include "calib/point_list.h"
#include "colorscan/color.h"
#include "table/point_table_model.h"
#include "table/table_save.h"
#include "work/curve.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTableView;
class TDialogs;
class TPointPlot;
class TPointTableModel;

// One curve of the table: its name, and its points' axis values, referenced
// and never changed.
struct TTableCurve {
    QString Name;
    const TPointList* Values = nullptr;
    const TPointList* Pixels = nullptr; // the same points as picked, for "Tabela em x comuns"
    TColor Colour = kFirstCurveColour;  // its markers' colour, which the plot draws it in
};

// "Tabela": the modal result table with its order, the clipboard copy and the
// text or CSV file. A table of several curves shows each curve's rows after
// the last one's, ordered within the curve, with the curve's name in a
// column of its own before X and Y; the window is a column wider for it,
// and "Tabela em x comuns" (object name "btnXComuns") sits in the room it
// gives. Right of them all the plot of the table's values ("imgGrafico",
// TPointPlot) follows every refill, with "Salvar gráfico" ("btnSalvaGrafico")
// above it; the window is as much wider. Its controls are private;
// each has its member's name as object name ("grid_tabela", "btnCopia", "btnSalvaTxt", "gboxOrdem",
// "ordemGroup", and "ordemItems0".."ordemItems2" for the items of "Ordem por:").
class Tf_tabela : public QDialog {
    Q_OBJECT
public:
    // decimalSeparator: the one the user reads, as the main window read it.
    Tf_tabela(TDialogs& dialogs, std::string decimalSeparator, QWidget* parent);
    ~Tf_tabela() override;

    // Shows aPtsGr (referenced, never changed) modally until closed.
    void ShowModal(const TPointList& aPtsGr);
    // Takes aPtsGr (referenced, never changed) as the list to show and refills
    // the grid from it in the chosen order, as ShowModal does before showing.
    void Load(const TPointList& aPtsGr);
    // The same for the curves of a work, on axes of these scales: one curve
    // is shown as a list alone.
    void ShowModal(const std::vector<TTableCurve>& curves, TScaleKind xScale, TScaleKind yScale);
    void Load(const std::vector<TTableCurve>& curves, TScaleKind xScale = TScaleKind::Linear,
              TScaleKind yScale = TScaleKind::Linear);

    // Selected order: 0 "eixo x", 1 "eixo y", 2 "clique".
    int Ordem() const;

    // The grid's rows, the header row included.
    int GridRowCount() const;
    // The text of a grid cell as shown; row 0 is the header row.
    QString GridCell(int row, int column) const;

public slots:
    // Every way of closing (Esc, the close box) ends here.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Key preview: Esc reaches the window whichever control has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildGrid();
    void BuildButtons();
    void BuildOrdem();
    void BuildPlot();
    void KeepFirstRowTaller();

    // Rebuilds PtsTbl from PtsGr in the chosen order and refreshes the grid.
    void AtualizaTabela();
    // Puts the grid's text on the clipboard. Text that takes longer than a
    // moment to make shows a wait box; called off, nothing is copied.
    void CopiaTransf();
    // Asks for a file name and type and writes the grid's text there as that
    // type: the text file, or CSV for data tools or for spreadsheets of a
    // comma locale. Bytes that take longer than a moment to make show a wait
    // box; called off, nothing is written.
    void SalvaTxt();

    void gboxOrdemClick();
    void btnCopiaClick();
    void btnSalvaTxtClick();
    // "Tabela em x comuns": every curve at the same x values.
    void btnXComunsClick();
    // "Salvar gráfico": the plot as a PNG or SVG picture.
    void btnSalvaGraficoClick();
    // Draws what the grid now holds: each curve's rows, in its colour.
    void AtualizaGrafico();

    TDialogs& dialogs_;
    std::string decimalSeparator_;

    // Shows several curves' column, or hides it for one.
    void FitToCurves();

    std::vector<TTableCurve> curves_;
    // The grid is refilled for another order alone: the plot stays.
    bool orderOnly_ = false;
    TScaleKind xScale_ = TScaleKind::Linear;
    TScaleKind yScale_ = TScaleKind::Linear;
    TPointList PtsTbl;
    TCurveRows curveRows_; // empty with one curve

    QTableView* grid_tabela = nullptr;
    QPushButton* btnCopia = nullptr;
    QPushButton* btnSalvaTxt = nullptr;
    QPushButton* btnXComuns = nullptr;
    QPushButton* btnSalvaGrafico = nullptr;
    TPointPlot* imgGrafico = nullptr;
    QGroupBox* gboxOrdem = nullptr;
    QButtonGroup* ordemGroup = nullptr;
    QRadioButton* ordemItems[3] = {nullptr, nullptr, nullptr};

    TPointTableModel* model_ = nullptr;
    TLastSave lastSave_;
    TLastSave lastPlotSave_;
    bool placed_ = false;
    QPoint lastPosition_;
};
