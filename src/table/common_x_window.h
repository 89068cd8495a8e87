// "Tabela em x comuns": every curve's value at the same x values, copied or saved as CSV.
#pragma once

#include "calib/axis_calib.h"
#include "curves/common_x.h"
#include "curves/curve_samples.h"
#include "table/table_save.h"

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;
class TCommonXModel;
class TDialogs;

// Asks for the x values through dialogs (AskCommonX); a request the core
// refuses is shown in the error box and nothing more happens; otherwise the
// table is built and shown in its window, modally, until closed.
// decimalSeparator: the one the user reads, as the main window read it.
void ShowCommonXTable(TDialogs& dialogs, QWidget* parent, const std::vector<TCurveSamples>& curves,
                      TScaleKind xScale, TScaleKind yScale, std::string decimalSeparator);

// The window of the table at common x: the reasons of the curves left empty
// above the grid, the grid (header row "x" and the curves' names), "Copiar"
// and "Salvar" (CSV of either kind). Controls by object name: "lblRecusas",
// "gridComum", "btnCopia", "btnSalva".
class TCommonXWindow : public QDialog {
    Q_OBJECT
public:
    TCommonXWindow(TDialogs& dialogs, TCommonXTable table, std::string decimalSeparator,
                   QWidget* parent);
    ~TCommonXWindow() override;

    // The grid's rows, the header row included.
    int GridRowCount() const;
    int GridColumnCount() const;
    // The text of a grid cell as shown; row 0 is the header row.
    QString GridCell(int row, int column) const;
    // The reasons shown above the grid, one a line; empty when none.
    QString RefusalsText() const;

private:
    void Copy();
    void Save();

    TDialogs& dialogs_;
    TCommonXTable table_;
    std::string decimalSeparator_;
    TLastSave lastSave_;

    QLabel* lblRecusas = nullptr;
    QTableView* gridComum = nullptr;
    QPushButton* btnCopia = nullptr;
    QPushButton* btnSalva = nullptr;
    TCommonXModel* model_ = nullptr;
};
