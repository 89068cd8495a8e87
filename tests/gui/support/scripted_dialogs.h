#pragma once

#include "ui/dialogs.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

// Answers every modal interaction from queues and records what was shown.
// A question with no answer queued is recorded as unexpected and answered
// with Cancel / No.
class TScriptedDialogs : public TDialogs {
public:
    enum class Kind { Open, Input, YesNo, Information, Error, Color, Save };
    struct Shown {
        Kind kind;
        QString title;
        QString text;
    };

    std::deque<QString> OpenAnswers;
    std::deque<QString> InputAnswers;
    std::deque<bool> YesNoAnswers;
    std::deque<std::optional<TColor>> ColorAnswers;
    std::deque<QString> SaveAnswers;

    std::vector<Shown> Log;
    QStringList Unexpected;

    // Texts shown of one kind, in order.
    QStringList Texts(Kind kind) const;
    QStringList Errors() const { return Texts(Kind::Error); }
    QStringList Informations() const { return Texts(Kind::Information); }
    void ClearLog() { Log.clear(); }

    QString OpenPictureFile(QWidget* parent) override;
    QString InputBox(QWidget* parent, const QString& title, const QString& prompt) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;
    void Information(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) override;
    QString SaveTextFile(QWidget* parent, const QString& lastName) override;
};
