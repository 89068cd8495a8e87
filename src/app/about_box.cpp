// The about box TAboutBox: its controls by position, and the version and date set when shown.
#include "app/about_box.h"
#include "app/version.h"

#include "ui/icons.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

namespace {

// Builds a small modeless dialog at fixed coordinates and refreshes its version, date and position
// when it is shown. The constructor puts the labels on a raised panel, measures the three wrapped
// texts, and grows first the panel and then the dialog to fit them; the OK button comes last
// because its place depends on the final height. Each widget has a parent, so Qt deletes them
// along with the dialog. Hiding the dialog keeps it alive, and a later show passes through
// showEvent again.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Sobre"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    setFixedSize(300, 238);

    // Controls are placed by position, as on the designed form.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(8, 8, 284, 185);
    // With 284 here, the labels beside the icon get 284 - 96 = 188 pixels: from x = 88 they end at
    // 276, 8 short of the panel's edge.
    const int panelWidth = Panel1->width();

    ProgramIcon = MakeLabel(Panel1, QStringLiteral("ProgramIcon"), QString());
    ProgramIcon->setGeometry(8, 8, 64, 64);
    ProgramIcon->setScaledContents(true);
    // The leading :: is needed: inside the class the plain name means the label member, which
    // hides the free function.
    ProgramIcon->setPixmap(::ProgramIcon().pixmap(64, 64));

    ProductName = MakeLabel(Panel1, QStringLiteral("ProductName"), QStringLiteral("Mirelda"));
    QFont big = ProductName->font();
    big.setPixelSize(32);
    big.setBold(true);
    ProductName->setFont(big);
    ProductName->setGeometry(88, 8, panelWidth - 96, 40);

    lblVersion = MakeLabel(Panel1, QStringLiteral("lblVersion"), tr("Versão X.X.X"));
    lblVersion->setGeometry(88, 50, panelWidth - 96, 16);
    lblData = MakeLabel(Panel1, QStringLiteral("lblData"), tr("Mês / Ano"));
    lblData->setGeometry(88, 66, panelWidth - 96, 16);

    lblUso = MakeLabel(Panel1, QStringLiteral("lblUso"),
                       tr("Defina os eixos e marque os pontos da curva."));
    lblUso->setWordWrap(true);
    Comments = MakeLabel(Panel1, QStringLiteral("Comments"),
                         tr("Este programa é uma ferramenta para se obter coordenadas "
                            "de pontos cujo gráfico está contido numa imagem. "));
    Comments->setWordWrap(true);
    lblCredito =
        MakeLabel(Panel1, QStringLiteral("lblCredito"), tr("Feito em C++ com a biblioteca Qt."));
    lblCredito->setWordWrap(true);
    lblCredito->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The description and the label above it sit 7 pixels from the panel's
    // left edge, the label below 5 pixels; each takes the height its wrapped
    // text needs, one under the other.
    int y = 84;
    const struct {
        QLabel* label;
        int margin;
    } texts[] = {{lblUso, 7}, {Comments, 7}, {lblCredito, 5}};
    for (const auto& text : texts) {
        const int width = panelWidth - 2 * text.margin;
        // Word wrap must already be on for these labels, as the height is that of the text broken
        // at this width, 270 or 274 pixels.
        const int height = text.label->heightForWidth(width);
        text.label->setGeometry(text.margin, y, width, height);
        y += height + 4;
    }
    // After the loop y lies 4 pixels below the last label, so 6 remain free under it. With label
    // heights 32, 48 and 16, y ends at 192, the panel is 194 high and the dialog 247.
    Panel1->setFixedHeight(std::max(y + 2, 185));
    setFixedSize(300, std::max(238, Panel1->height() + 53));

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // Uses the height just fixed above, so it must follow that call; the button then starts 10
    // pixels below the panel.
    OKButton->setGeometry(112, height() - 35, 75, 26);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QWidget::hide);
}

void TAboutBox::showEvent(QShowEvent* event) {
    lblVersion->setText(tr("Versão %1").arg(QStringLiteral(MIRELDA_VERSION)));
    lblData->setText(tr("Fevereiro / 2019"));
    // A spontaneous show comes from the window system, as when a minimised window is restored;
    // centring is skipped then, so the dialog stays where the user moved it.
    if (!event->spontaneous()) {
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}
