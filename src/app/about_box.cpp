#include "app/about_box.h"

#include "app/icons.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Sobre"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    setFixedSize(300, 238);

    // Controls are placed by position, as on the designed form.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(8, 8, 284, 185);
    const int panelWidth = Panel1->width();

    ProgramIcon = MakeLabel(Panel1, QStringLiteral("ProgramIcon"), QString());
    ProgramIcon->setGeometry(8, 8, 64, 64);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(::ProgramIcon().pixmap(64, 64));

    ProductName = MakeLabel(Panel1, QStringLiteral("ProductName"), QStringLiteral("Mirelda"));
    QFont big = ProductName->font();
    big.setPixelSize(32);
    big.setBold(true);
    ProductName->setFont(big);
    ProductName->setGeometry(88, 8, panelWidth - 96, 40);

    lblVersion = MakeLabel(Panel1, QStringLiteral("lblVersion"), QStringLiteral("Versão X.X.X"));
    lblVersion->setGeometry(88, 50, panelWidth - 96, 16);
    lblData = MakeLabel(Panel1, QStringLiteral("lblData"), QStringLiteral("Mês / Ano"));
    lblData->setGeometry(88, 66, panelWidth - 96, 16);

    lblUso = MakeLabel(Panel1, QStringLiteral("lblUso"),
                       QStringLiteral("Abra a figura, defina os eixos e marque os pontos."));
    lblUso->setWordWrap(true);
    lblUso->setGeometry(7, 86, panelWidth - 14, 30);

    Comments = MakeLabel(Panel1, QStringLiteral("Comments"),
                         QStringLiteral("Este programa é uma ferramenta para se obter coordenadas "
                                        "de pontos cujo gráfico está contido numa imagem. "));
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->setGeometry(7, 116, panelWidth - 14, 44);

    lblCredito =
        MakeLabel(Panel1, QStringLiteral("lblCredito"),
                  QStringLiteral("Os valores vão para uma tabela que pode ser copiada ou salva."));
    lblCredito->setWordWrap(true);
    lblCredito->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCredito->setGeometry(5, 160, panelWidth - 10, 22);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(112, 203, 75, 26);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QWidget::hide);
}

void TAboutBox::showEvent(QShowEvent* event) {
    lblVersion->setText(QStringLiteral("Versão 2.2"));
    lblData->setText(QStringLiteral("Fevereiro / 2019"));
    if (!event->spontaneous()) {
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}
