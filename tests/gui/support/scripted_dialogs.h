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
    enum class Kind {
        Open,
        Input,
        YesNo,
        Information,
        Error,
        Color,
        Save,
        Page,
        YesNoCancel,
        SaveWork,
        WaitBox,
        CommonX
    };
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
    // The file type chosen in each save dialog offering types; with none
    // queued the type selected at opening stays chosen.
    std::deque<QString> SaveTypeAnswers;
    // The file types the last such save dialog offered.
    QStringList OfferedFileTypes;
    // Pages chosen in the PDF page question; nullopt is Cancel.
    std::deque<std::optional<int>> PageAnswers;
    std::deque<TAnswer> YesNoCancelAnswers;
    // Paths given by the work file's save dialog; an empty one is Cancel.
    std::deque<QString> SaveWorkAnswers;
    // What is done in each wait box: true lets the work run to its end
    // (events go on meanwhile), false presses Cancelar. With none queued the
    // work runs to its end: a slow machine may show a box a test never saw.
    std::deque<bool> WaitBoxAnswers;
    // Answers of "Tabela em x comuns"; nullopt is Cancel.
    std::deque<std::optional<TCommonXRequest>> CommonXAnswers;

    std::vector<Shown> Log;
    QStringList Unexpected;

    // Texts shown of one kind, in order.
    QStringList Texts(Kind kind) const;
    QStringList Errors() const { return Texts(Kind::Error); }
    QStringList Informations() const { return Texts(Kind::Information); }
    void ClearLog() { Log.clear(); }

    QString OpenPictureFile(QWidget* parent) override;
    QString InputBox(QWidget* parent, const QString& title, const QString& prompt) override;
    // Recorded as Kind::Input with the text offered after the prompt, as
    // "prompt [initial]"; answered from InputAnswers, where an empty answer is
    // Cancel and kKeepOffered presses OK on the text offered.
    std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& prompt,
                                   const QString& initial) override;
    static inline const QString kKeepOffered = QStringLiteral("<OK>");
    bool AskYesNo(QWidget* parent, const QString& text) override;
    void Information(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) override;
    // Recorded as Kind::Save with the name offered as text and the type
    // selected at opening as title.
    QString SaveFileOfType(QWidget* parent, const QString& lastName, const QStringList& fileTypes,
                           QString& fileType) override;
    // Recorded with the document's name as title and its page count as text.
    std::optional<int> ChoosePage(QWidget* parent, const QString& name, int pageCount) override;
    // Unanswered: Cancel.
    TAnswer AskYesNoCancel(QWidget* parent, const QString& text) override;
    // Recorded with the name offered as text.
    QString SaveWorkFile(QWidget* parent, const QString& lastName) override;
    // Recorded with the box's text.
    bool WaitBox(QWidget* parent, const QString& text, const std::function<bool()>& done) override;
    // Recorded with the curves' names, one a line, as text, and "logarítmico"
    // or "linear" for the X axis as title. Unanswered: Cancel.
    std::optional<TCommonXRequest> AskCommonX(QWidget* parent, const QStringList& curveNames,
                                              TScaleKind xScale) override;
};
