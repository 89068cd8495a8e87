// The status bar's three panels.
#include "app/status_panels.h"

#include <QLabel>
#include <QStatusBar>

TStatusPanels::TStatusPanels(QStatusBar& bar) {
    bar.setObjectName("StatusBar");
    bar.setFixedHeight(19);
    bar.setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        StatusPanel[i] = new QLabel(&bar);
        StatusPanel[i]->setObjectName(QString("StatusPanel%1").arg(i));
        StatusPanel[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    // The read-out has 250 pixels; the instruction at least 300, more when a
    // wider font needs it, so that it is never cut; the path takes the rest.
    StatusPanel[0]->setFixedWidth(250);
    StatusPanel[1]->setMinimumWidth(300);
    StatusPanel[2]->setMinimumWidth(1);
    bar.addWidget(StatusPanel[0]);
    bar.addWidget(StatusPanel[1]);
    bar.addWidget(StatusPanel[2], 1);
}

void TStatusPanels::SetText(int i, const QString& text) {
    StatusPanel[i]->setText(text);
}
