// "Tabela em x comuns": asking for the x values, building the table, its window.
#include "table/common_x_window.h"

#include "curves/common_x_text.h"
#include "table/common_x_model.h"
#include "table/table_text.h"
#include "ui/dialogs.h"
#include "ui/error_report.h"
#include "ui/icons.h"
#include "ui/language.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Shows several curves' values at the same x values in a modal window, from which the table can be
// copied or saved as CSV. ShowCommonXTable asks for the request, builds the table, and moves it
// into a TCommonXWindow that lives until exec returns. The window owns the table, and its grid
// model reads that table by reference. Copy and Save also work from the table rather than from the
// grid's cells, so selection and column widths have no effect on the output.
constexpr int kColumnWidth = 100;
constexpr int kRowHeight = 24;
constexpr int kPictureSize = 24;
// Wide enough for x and four curves, tall enough for a screenful of rows.
constexpr int kOpeningWidth = 5 * kColumnWidth + 40;
constexpr int kOpeningHeight = 480;

// Any file type other than the decimal comma one falls to the comma marks, so an empty or unknown
// type still gives a CSV.
QByteArray CsvOfType(const TCommonXTable& table, const QString& fileType) {
    const TCsvMarks marks =
        fileType == kCsvDecimalCommaFileType ? kSemicolonCsvMarks : kCommaCsvMarks;
    return QByteArray::fromStdString(CommonXCsv(table, marks));
}

QPushButton* Button(const QString& text, const QPixmap& picture, const QString& tip,
                    const char* name, QWidget* parent) {
    auto* button = new QPushButton(QIcon(picture), text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIconSize(QSize(kPictureSize, kPictureSize));
    button->setToolTip(tip);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    button->setAutoDefault(false);
    return button;
}

} // namespace

void ShowCommonXTable(TDialogs& dialogs, QWidget* parent, const std::vector<TCurveSamples>& curves,
                      TScaleKind xScale, TScaleKind yScale, std::string decimalSeparator) {
    QStringList names;
    for (const TCurveSamples& curve : curves)
        names << QString::fromStdString(curve.Name);
    const std::optional<TCommonXRequest> request = dialogs.AskCommonX(parent, names, xScale);
    if (!request)
        return;
    TCommonXTable table;
    // Just the core's refusal of the request is handled here; any other exception goes on to the
    // caller.
    try {
        table = BuildCommonXTable(curves, *request, xScale, yScale, decimalSeparator);
    } catch (const TCommonXInputError& refused) {
        dialogs.Error(parent, ErrorText(refused));
        return;
    }
    // The separator is moved only now, because BuildCommonXTable above still needs it.
    TCommonXWindow window(dialogs, std::move(table), std::move(decimalSeparator), parent);
    window.exec();
}

// The parameters table and decimalSeparator are moved from before the body runs, so the body must
// read table_ and decimalSeparator_ instead.
TCommonXWindow::TCommonXWindow(TDialogs& dialogs, TCommonXTable table, std::string decimalSeparator,
                               QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), table_(std::move(table)),
      decimalSeparator_(std::move(decimalSeparator)) {
    setWindowTitle(tr("Tabela em x comuns"));
    resize(kOpeningWidth, kOpeningHeight);

    btnCopia = Button(tr("Copiar"), CopyPicture(), tr("Copiar para área de transferência"),
                      "btnCopia", this);
    btnSalva =
        Button(tr("Salvar"), DiskettePicture(), tr("Salvar em arquivo CSV"), "btnSalva", this);
    connect(btnCopia, &QPushButton::clicked, this,
            [this] { RunHandler(dialogs_, this, [this] { Copy(); }); });
    connect(btnSalva, &QPushButton::clicked, this,
            [this] { RunHandler(dialogs_, this, [this] { Save(); }); });

    QStringList refusals;
    for (const TText& refusal : table_.Refusals())
        refusals << Translated(refusal);
    lblRecusas = new QLabel(refusals.join(u'\n'), this);
    lblRecusas->setObjectName(QStringLiteral("lblRecusas"));
    lblRecusas->setWordWrap(true);
    // QLabel would otherwise guess the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    lblRecusas->setTextFormat(Qt::PlainText);
    // A hidden widget takes no room in the layout, so without refusals the grid moves up under the
    // buttons.
    lblRecusas->setVisible(!refusals.isEmpty());

    // The model keeps a reference to table_, not a copy, so it must be given the member; changing
    // table_ later would need the model's views to be told.
    model_ = new TCommonXModel(table_, decimalSeparator_, this);
    gridComum = new QTableView(this);
    gridComum->setObjectName(QStringLiteral("gridComum"));
    gridComum->setModel(model_);
    gridComum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridComum->setWordWrap(false);
    gridComum->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    gridComum->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A click on a header would otherwise select the whole column.
    gridComum->horizontalHeader()->setSectionsClickable(false);
    // Fixed heights only: sizing rows to their contents would measure every
    // row before the window could open.
    QHeaderView* rows = gridComum->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kRowHeight);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCopia);
    buttons->addWidget(btnSalva);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(lblRecusas);
    layout->addWidget(gridComum);
}

TCommonXWindow::~TCommonXWindow() = default;

// Adds the header row, which the model does not count: 3 x values give 4 grid rows.
int TCommonXWindow::GridRowCount() const {
    return model_->rowCount() + 1;
}

int TCommonXWindow::GridColumnCount() const {
    return model_->columnCount();
}

// Grid row 0 is the model's horizontal header, so grid row 1 is model row 0.
QString TCommonXWindow::GridCell(int row, int column) const {
    if (row == 0)
        return model_->headerData(column, Qt::Horizontal).toString();
    return model_->CellText(row - 1, column);
}

QString TCommonXWindow::RefusalsText() const {
    return lblRecusas->text();
}

void TCommonXWindow::Copy() {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(CommonXClipboardText(table_, decimalSeparator_)));
}

// The path is asked for first, because the chosen file type is read from lastSave_ after that
// call. lastSave_ belongs to the window, so each new window starts with a fresh one.
void TCommonXWindow::Save() {
    const QString path = AskSavePath(dialogs_, this, {kCsvFileType, kCsvDecimalCommaFileType},
                                     QStringLiteral("*.csv"), lastSave_);
    if (path.isEmpty())
        return;
    WriteFileSafely(path, CsvOfType(table_, lastSave_.FileType));
}
