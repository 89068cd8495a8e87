/*
 * Stands in for the user in GUI tests: a call that asks something first appends an entry to Log,
 * then takes the front answer of the queue for its kind of question. Because the entry is written
 * before the queue is looked at, a question nobody scripted still shows in Log as well as in
 * Unexpected. Answers must be queued before the action that opens the dialog, in the order the
 * dialogs will appear. Messages that need no answer are only logged.
 */
#include "scripted_dialogs.h"

#include <QTest>

namespace {
// Takes the oldest answer off the queue. An empty result means nothing was queued, which callers
// must tell apart from a queued Cancel: where T is itself an optional, a queued nullopt comes back
// as a filled outer optional holding an empty inner one.
template <class T> std::optional<T> Next(std::deque<T>& queue) {
    if (queue.empty())
        return std::nullopt;
    T answer = queue.front();
    queue.pop_front();
    return answer;
}
} // namespace

// InputBox and AskText both log as Kind::Input, so their prompts come back mixed here, in the
// order shown.
QStringList TScriptedDialogs::Texts(Kind kind) const {
    QStringList texts;
    for (const Shown& s : Log)
        if (s.kind == kind)
            texts << s.text;
    return texts;
}

QString TScriptedDialogs::OpenPictureFile(QWidget*) {
    Log.push_back({Kind::Open, {}, {}});
    auto answer = Next(OpenAnswers);
    if (!answer)
        Unexpected << "open dialog";
    return answer.value_or(QString());
}

QString TScriptedDialogs::InputBox(QWidget*, const QString& title, const QString& prompt) {
    Log.push_back({Kind::Input, title, prompt});
    auto answer = Next(InputAnswers);
    if (!answer)
        Unexpected << "input box: " + prompt;
    return answer.value_or(QString());
}

std::optional<QString> TScriptedDialogs::AskText(QWidget*, const QString& title,
                                                 const QString& prompt, const QString& initial) {
    Log.push_back({Kind::Input, title, prompt + QStringLiteral(" [") + initial + u']'});
    auto answer = Next(InputAnswers);
    if (!answer)
        Unexpected << "input box: " + prompt;
    if (!answer || answer->isEmpty())
        return std::nullopt;
    return *answer == kKeepOffered ? initial : *answer;
}

bool TScriptedDialogs::AskYesNo(QWidget*, const QString& text) {
    Log.push_back({Kind::YesNo, {}, text});
    auto answer = Next(YesNoAnswers);
    if (!answer)
        Unexpected << "question: " + text;
    return answer.value_or(false);
}

void TScriptedDialogs::Information(QWidget*, const QString& text) {
    Log.push_back({Kind::Information, {}, text});
}

void TScriptedDialogs::Error(QWidget*, const QString& text) {
    Log.push_back({Kind::Error, "Mirelda", text});
}

std::optional<TColor> TScriptedDialogs::ChooseColor(QWidget*, TColor initial) {
    // The colour is logged in lowercase hexadecimal without a prefix, so 255 becomes "ff".
    Log.push_back({Kind::Color, {}, QString::number(initial, 16)});
    auto answer = Next(ColorAnswers);
    if (!answer)
        Unexpected << "colour dialog";
    // Removes the outer optional only: a queued nullopt and an empty queue both return nullopt,
    // but just the latter was added to Unexpected.
    return answer.value_or(std::nullopt);
}

QString TScriptedDialogs::SaveFileOfType(QWidget*, const QString& lastName,
                                         const QStringList& fileTypes, QString& fileType) {
    // A type that is not on offer, such as the empty string of a first call, falls back to the
    // first one; an empty list gives an empty string.
    const QString opening = fileTypes.contains(fileType) ? fileType : fileTypes.value(0);
    Log.push_back({Kind::Save, opening, lastName});
    OfferedFileTypes = fileTypes;
    auto answer = Next(SaveAnswers);
    if (!answer)
        Unexpected << "save dialog";
    // Leaves fileType as the caller passed it and takes nothing from SaveTypeAnswers, so a type
    // queued for a cancelled dialog would go to the next one.
    if (!answer || answer->isEmpty())
        return QString(); // cancelled: no type chosen
    const QString chosen = Next(SaveTypeAnswers).value_or(opening);
    // The stray type is recorded but still handed back.
    if (!fileTypes.contains(chosen))
        Unexpected << "file type not offered: " + chosen;
    fileType = chosen;
    return *answer;
}

std::optional<int> TScriptedDialogs::ChoosePage(QWidget*, const QString& name, int pageCount) {
    Log.push_back({Kind::Page, name, QString::number(pageCount)});
    auto answer = Next(PageAnswers);
    if (!answer)
        Unexpected << "page question: " + name;
    return answer.value_or(std::nullopt);
}

TDialogs::TAnswer TScriptedDialogs::AskYesNoCancel(QWidget*, const QString& text) {
    Log.push_back({Kind::YesNoCancel, {}, text});
    auto answer = Next(YesNoCancelAnswers);
    if (!answer)
        Unexpected << "three-way question: " + text;
    return answer.value_or(TAnswer::Cancel);
}

QString TScriptedDialogs::SaveWorkFile(QWidget*, const QString& lastName) {
    Log.push_back({Kind::SaveWork, {}, lastName});
    auto answer = Next(SaveWorkAnswers);
    if (!answer)
        Unexpected << "work save dialog";
    return answer.value_or(QString());
}

bool TScriptedDialogs::WaitBox(QWidget*, const QString& text, const std::function<bool()>& done) {
    Log.push_back({Kind::WaitBox, {}, text});
    // With false queued, done is not called at all.
    if (!Next(WaitBoxAnswers).value_or(true))
        return false;
    // Longer than any limit of the work waited for; the caller goes on
    // waiting should this ever end first.
    const bool ended = QTest::qWaitFor(done, 60000);
    Q_UNUSED(ended);
    return true;
}

std::optional<TCommonXRequest> TScriptedDialogs::AskCommonX(QWidget*, const QStringList& curveNames,
                                                            TScaleKind xScale) {
    Log.push_back({Kind::CommonX,
                   xScale == TScaleKind::Logarithmic ? QStringLiteral("logarítmico")
                                                     : QStringLiteral("linear"),
                   curveNames.join(u'\n')});
    auto answer = Next(CommonXAnswers);
    if (!answer)
        Unexpected << "common x dialog";
    return answer.value_or(std::nullopt);
}
