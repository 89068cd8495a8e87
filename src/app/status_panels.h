// TStatusPanels: the status bar's three panels: the read-out, the instruction and the picture's
// source.
#pragma once

#include <QString>

class QLabel;
class QStatusBar;

// Panel 0 the read-out (250 pixels), 1 the instruction (at least 300), 2 the
// source of the picture or the work file (the rest).
class TStatusPanels {
public:
    explicit TStatusPanels(QStatusBar& bar);

    void SetText(int i, const QString& text);

private:
    QLabel* StatusPanel[3] = {nullptr, nullptr, nullptr};
};
