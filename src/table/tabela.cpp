// The result table window Tf_tabela: building its controls, filling the grid, copying and saving.
#include "table/tabela.h"

#include "table/common_x_window.h"
#include "table/plot_save.h"
#include "table/point_plot.h"
#include "table/point_table_model.h"
#include "table/table_csv.h"
#include "table/table_text.h"
#include "table/table_wait.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/icons.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableView>

namespace {

constexpr int kClientWidth = 224;
// The grid's width with the columns X and Y.
constexpr int kGridWidth = 223;
constexpr int kClientHeight = 444;
constexpr int kColumnWidth = 100;
constexpr int kRowHeight = 24;
constexpr int kFirstRowHeight = 30;
constexpr int kButtonSize = 65;
constexpr int kPictureSize = 52;
// The plot's column, right of the table's controls: "Salvar gráfico" on top,
// the plot below it down to the grid's bottom edge.
constexpr int kPlotGap = 4;
constexpr int kPlotTop = 40;
constexpr int kPlotWidth = 440;
constexpr int kPlotHeight = 88 + 345 - kPlotTop;
constexpr int kPlotRightMargin = 5;
constexpr int kSavePlotWidth = 120;
constexpr int kSavePlotHeight = 26;

const char* const kOrdemItems[3] = {QT_TRANSLATE_NOOP("Tf_tabela", "eixo x"),
                                    QT_TRANSLATE_NOOP("Tf_tabela", "eixo y"),
                                    QT_TRANSLATE_NOOP("Tf_tabela", "clique")};

QByteArray BytesOfType(const QAbstractItemModel& table, const QString& fileType) {
    if (fileType == kCsvFileType)
        return CsvBytes(table, TCsvStyle::Comma);
    if (fileType == kCsvDecimalCommaFileType)
        return CsvBytes(table, TCsvStyle::Semicolon);
    // The text format serves every type that is not one of the two CSV ones.
    return FileBytes(table);
}

} // namespace

Tf_tabela::Tf_tabela(TDialogs& dialogs, std::string decimalSeparator, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs), decimalSeparator_(std::move(decimalSeparator)) {
    setWindowTitle(tr("Tabela"));
    setSizeGripEnabled(false);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);

    // Created in tab order.
    BuildGrid();
    BuildButtons();
    BuildOrdem();
    BuildPlot();
    setTabOrder(grid_tabela, btnCopia);
    setTabOrder(btnCopia, btnSalvaTxt);
    setTabOrder(btnSalvaTxt, ordemItems[0]);
    setTabOrder(ordemItems[2], btnSalvaGrafico);
    for (QWidget* control :
         {static_cast<QWidget*>(grid_tabela), static_cast<QWidget*>(btnCopia),
          static_cast<QWidget*>(btnSalvaTxt), static_cast<QWidget*>(ordemItems[0]),
          static_cast<QWidget*>(ordemItems[1]), static_cast<QWidget*>(ordemItems[2]),
          static_cast<QWidget*>(btnSalvaGrafico)})
        control->installEventFilter(this);
    FitToCurves();
}

Tf_tabela::~Tf_tabela() = default;

void Tf_tabela::BuildGrid() {
    // The table speaks the locale the program started with.
    model_ = new TPointTableModel(PtsTbl, decimalSeparator_, this, &curveRows_);
    grid_tabela = new QTableView(this);
    grid_tabela->setObjectName(QStringLiteral("grid_tabela"));
    grid_tabela->setGeometry(1, 88, kGridWidth, 345);
    grid_tabela->setModel(model_);
    grid_tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_tabela->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_tabela->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_tabela->setWordWrap(false);

    // The header row "X", "Y" stays in place while the rows scroll, like the
    // fixed row of a string grid.
    QHeaderView* columns = grid_tabela->horizontalHeader();
    // A minimum of 0 keeps the style's own minimum from overriding the sizes set here.
    columns->setMinimumSectionSize(0);
    columns->setDefaultSectionSize(kColumnWidth);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setStretchLastSection(false);
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setFixedHeight(kRowHeight);

    // Fixed heights only: sizing rows to their contents would measure every
    // one of 100,000 rows before the window could open.
    QHeaderView* rows = grid_tabela->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(0);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kRowHeight);
    // Connected after setModel, so the view has handled the reset by the time the first row is
    // resized; Qt calls slots in the order of their connection.
    connect(model_, &QAbstractItemModel::modelReset, this, &Tf_tabela::KeepFirstRowTaller);
}

void Tf_tabela::BuildButtons() {
    btnCopia = new QPushButton(this);
    btnCopia->setObjectName(QStringLiteral("btnCopia"));
    btnCopia->setGeometry(5, 9, kButtonSize, kButtonSize);
    btnCopia->setIcon(QIcon(CopyPicture()));
    btnCopia->setIconSize(QSize(kPictureSize, kPictureSize));
    btnCopia->setToolTip(tr("Copiar para área de transferência"));
    btnCopia->setAutoDefault(false);
    connect(btnCopia, &QPushButton::clicked, this, &Tf_tabela::btnCopiaClick);

    btnSalvaTxt = new QPushButton(this);
    btnSalvaTxt->setObjectName(QStringLiteral("btnSalvaTxt"));
    btnSalvaTxt->setGeometry(76, 9, kButtonSize, kButtonSize);
    btnSalvaTxt->setIcon(QIcon(DiskettePicture()));
    btnSalvaTxt->setIconSize(QSize(kPictureSize, kPictureSize));
    btnSalvaTxt->setToolTip(tr("Salvar em arquivo texto"));
    btnSalvaTxt->setAutoDefault(false);
    connect(btnSalvaTxt, &QPushButton::clicked, this, &Tf_tabela::btnSalvaTxtClick);

    // In the column a table of several curves adds, right of "Ordem por:".
    btnXComuns = new QPushButton(tr("Tabela em\nx &comuns"), this);
    btnXComuns->setObjectName(QStringLiteral("btnXComuns"));
    btnXComuns->setGeometry(kClientWidth + 2, 9, kColumnWidth - 8, kButtonSize);
    btnXComuns->setToolTip(tr("Tabela em x comuns"));
    btnXComuns->setAccessibleName(tr("Tabela em x comuns"));
    btnXComuns->setAutoDefault(false);
    btnXComuns->hide();
    connect(btnXComuns, &QPushButton::clicked, this, &Tf_tabela::btnXComunsClick);
}

void Tf_tabela::BuildOrdem() {
    gboxOrdem = new QGroupBox(tr("Ordem por:"), this);
    gboxOrdem->setObjectName(QStringLiteral("gboxOrdem"));
    gboxOrdem->setGeometry(146, 0, 73, 82);
    ordemGroup = new QButtonGroup(this);
    ordemGroup->setObjectName(QStringLiteral("ordemGroup"));
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(tr(kOrdemItems[i]), gboxOrdem);
        item->setObjectName(QStringLiteral("ordemItems%1").arg(i));
        item->setGeometry(8, 16 + 20 * i, 60, 20);
        ordemGroup->addButton(item, i);
        ordemItems[i] = item;
    }
    ordemItems[0]->setChecked(true);
    // Only a change of the selection reorders; clicking the selected item
    // again does nothing. Mouse and arrow keys both arrive here.
    connect(ordemGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            gboxOrdemClick();
    });
}

void Tf_tabela::BuildPlot() {
    btnSalvaGrafico = new QPushButton(tr("Salvar &gráfico"), this);
    btnSalvaGrafico->setObjectName(QStringLiteral("btnSalvaGrafico"));
    btnSalvaGrafico->setToolTip(tr("Salvar o gráfico como imagem PNG ou SVG"));
    btnSalvaGrafico->setAutoDefault(false);
    connect(btnSalvaGrafico, &QPushButton::clicked, this, &Tf_tabela::btnSalvaGraficoClick);

    imgGrafico = new TPointPlot(decimalSeparator_, this);
    imgGrafico->setObjectName(QStringLiteral("imgGrafico"));
    // Whatever refills the grid redraws the plot from the same rows.
    connect(model_, &QAbstractItemModel::modelReset, this, &Tf_tabela::AtualizaGrafico);
}

void Tf_tabela::KeepFirstRowTaller() {
    // A reset forgets the sizes of single rows, so the first data row gets its
    // height back after every refill.
    if (model_->rowCount() > 0)
        grid_tabela->verticalHeader()->resizeSection(0, kFirstRowHeight);
}

int Tf_tabela::Ordem() const {
    return ordemGroup->checkedId();
}

int Tf_tabela::GridRowCount() const {
    return model_->rowCount() + 1;
}

QString Tf_tabela::GridCell(int row, int column) const {
    if (row == 0)
        return model_->headerData(column, Qt::Horizontal).toString();
    // Grid row 1 is the model's row 0, since the header takes grid row 0.
    return model_->CellText(row - 1, column);
}

void Tf_tabela::ShowModal(const TPointList& aPtsGr) {
    Load(aPtsGr);
    // The first display is centred over the main window (QDialog does that
    // for a window never moved); later ones open where the last one closed.
    if (placed_)
        move(lastPosition_);
    exec();
}

void Tf_tabela::Load(const TPointList& aPtsGr) {
    // A single curve without a name or pixels. Only the address of aPtsGr is kept, and it is read
    // again at each change of order.
    Load(std::vector<TTableCurve>{{QString(), &aPtsGr}});
}

void Tf_tabela::ShowModal(const std::vector<TTableCurve>& curves, TScaleKind xScale,
                          TScaleKind yScale) {
    Load(curves, xScale, yScale);
    if (placed_)
        move(lastPosition_);
    exec();
}

void Tf_tabela::Load(const std::vector<TTableCurve>& curves, TScaleKind xScale, TScaleKind yScale) {
    // Stored first, because FitToCurves and AtualizaTabela both work from curves_.
    curves_ = curves;
    xScale_ = xScale;
    yScale_ = yScale;
    FitToCurves();
    AtualizaTabela();
}

void Tf_tabela::FitToCurves() {
    const int extra = curves_.size() > 1 ? kColumnWidth : 0;
    const int plotLeft = kClientWidth + extra + kPlotGap;
    setFixedSize(plotLeft + kPlotWidth + kPlotRightMargin, kClientHeight);
    grid_tabela->resize(kGridWidth + extra, grid_tabela->height());
    btnXComuns->setVisible(extra > 0);
    btnSalvaGrafico->setGeometry(plotLeft, 9, kSavePlotWidth, kSavePlotHeight);
    imgGrafico->setGeometry(plotLeft, kPlotTop, kPlotWidth, kPlotHeight);
}

namespace {

// points ordered as "Ordem por:" says: 0 by x, 1 by y, else as picked.
void Order(TPointList& points, int ordem) {
    switch (ordem) {
    case 0:
        points.SortX();
        break;
    case 1:
        points.SortY();
        break;
    default:
        break; // "clique": the order of picking
    }
}

} // namespace

void Tf_tabela::AtualizaTabela() {
    // The points and the curve rows change inside one reset, so views never see the names of one
    // load with the rows of another, nor a column count that changed unannounced.
    model_->Reload([this] {
        // Left empty for one curve, which is what makes the model drop the names column.
        curveRows_ = TCurveRows{};
        if (curves_.size() == 1) {
            // Sorting works on a copy. The source keeps the order of picking, so choosing "clique"
            // after a sort gets it back simply by copying again.
            PtsTbl.Copy(*curves_.front().Values);
            Order(PtsTbl, Ordem());
            return;
        }
        PtsTbl.Clear();
        TPointList one;
        for (const TTableCurve& curve : curves_) {
            one.Copy(*curve.Values);
            // Each curve is sorted before it is appended; sorting PtsTbl as a whole would mix the
            // curves' rows and make the ends below meaningless.
            Order(one, Ordem());
            for (const TPointClass& p : one)
                PtsTbl.AddXY(p.X, p.Y);
            curveRows_.Names.push_back(curve.Name);
            // The running total, not the curve's own count: curves of 3 and 2 points give 3 and 5.
            // The model's search for a row's curve needs these ends in rising order.
            curveRows_.Ends.push_back(PtsTbl.Count());
        }
    });
}

void Tf_tabela::CopiaTransf() {
    const std::optional<QString> text = WithWaitBox(dialogs_, this, tr("Copiando a tabela..."),
                                                    [this] { return ClipboardText(*model_); });
    if (text)
        QGuiApplication::clipboard()->setText(*text);
}

void Tf_tabela::SalvaTxt() {
    QString path =
        AskSavePath(dialogs_, this, {kTextFileType, kCsvFileType, kCsvDecimalCommaFileType},
                    QStringLiteral("*.txt"), lastSave_);
    if (path.isEmpty())
        return;
    const QString fileType = lastSave_.FileType;
    const std::optional<QByteArray> bytes =
        WithWaitBox(dialogs_, this, tr("Preparando \"%1\"...").arg(QFileInfo(path).fileName()),
                    [this, &fileType] { return BytesOfType(*model_, fileType); });
    if (bytes)
        WriteFileSafely(path, *bytes);
}

void Tf_tabela::gboxOrdemClick() {
    // Another order shows the same points: the plot, joined in x order
    // whatever the table's, stays as it is drawn.
    const QScopedValueRollback<bool> sameContent(orderOnly_, true);
    RunHandler(dialogs_, this, [this] { AtualizaTabela(); });
}

void Tf_tabela::btnCopiaClick() {
    RunHandler(dialogs_, this, [this] { CopiaTransf(); });
}

void Tf_tabela::btnSalvaTxtClick() {
    RunHandler(dialogs_, this, [this] { SalvaTxt(); });
}

void Tf_tabela::btnXComunsClick() {
    RunHandler(dialogs_, this, [this] {
        std::vector<TCurveSamples> samples;
        // Curves go in the order they were loaded, with their values as given and not as sorted in
        // PtsTbl, so values and pixels still match point by point.
        for (const TTableCurve& curve : curves_)
            if (curve.Pixels) // a list shown alone has no pixels, and no button
                samples.push_back({curve.Name.toStdString(), *curve.Pixels, *curve.Values});
        ShowCommonXTable(dialogs_, this, samples, xScale_, yScale_, decimalSeparator_);
    });
}

void Tf_tabela::btnSalvaGraficoClick() {
    RunHandler(dialogs_, this, [this] { SavePlot(dialogs_, this, *imgGrafico, lastPlotSave_); });
}

void Tf_tabela::AtualizaGrafico() {
    if (orderOnly_)
        return;
    // The grid's rows: one curve's, or each curve's after the last one's.
    std::vector<TPlotSeries> series;
    std::int32_t begin = 0;
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        const std::int32_t end = curveRows_.Ends.empty() ? PtsTbl.Count() : curveRows_.Ends[i];
        series.push_back({curves_[i].Name, curves_[i].Colour,
                          MakePlotCurve(PtsTbl, begin, end, xScale_, yScale_)});
        begin = end;
    }
    imgGrafico->SetCurves(std::move(series), xScale_, yScale_);
}

void Tf_tabela::done(int result) {
    // The position is read before QDialog::done hides the window, and only if it is on screen.
    // ShowModal then moves the next display there.
    if (isVisible()) {
        lastPosition_ = pos();
        placed_ = true;
    }
    QDialog::done(result);
}

void Tf_tabela::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject(); // the same end as the close box
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Tf_tabela::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        // Consumes the key, so neither the control nor keyPressEvent handles the same Esc again.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
