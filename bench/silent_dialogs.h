// The dialogs of a benchmark's window: nothing is asked, and an error stops the run.
#pragma once

#include "ui/dialogs.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

// Every question is cancelled or answered "no", information is passed over,
// and an error box means the benchmark measures something else: it says so
// and stops.
class TSilentDialogs : public TDialogs {
public:
    QString OpenPictureFile(QWidget*) override { return QString(); }
    QString InputBox(QWidget*, const QString&, const QString&) override { return QString(); }
    bool AskYesNo(QWidget*, const QString&) override { return false; }
    void Information(QWidget*, const QString&) override {}
    void Error(QWidget*, const QString& text) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::abort();
    }
    std::optional<TColor> ChooseColor(QWidget*, TColor) override { return std::nullopt; }
    QString SaveFileOfType(QWidget*, const QString&, const QStringList&, QString&) override {
        return QString();
    }
    std::optional<int> ChoosePage(QWidget*, const QString&, int) override { return std::nullopt; }
};
