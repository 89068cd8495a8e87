// Choosing the language, installing its translations, translating the core's texts.
#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

// Turns the arguments and environment into a language, loads the translator for it, and words
// texts and errors through it. ChosenLanguage has LanguageNamed interpret the name asked for; the
// language given to TTranslations decides which catalogue it loads. Translated and ErrorText look
// texts up through QCoreApplication, so they depend on the translators installed at the moment of
// the call: with no matching entry, the source text itself comes out.
std::optional<TLanguage> LanguageNamed(const QString& name) {
    // " EN-us " becomes "en-us", then "en".
    const QString code = name.trimmed().toLower().section(u'_', 0, 0).section(u'-', 0, 0);
    if (code == QLatin1String("pt"))
        return TLanguage::Portuguese;
    if (code == QLatin1String("en"))
        return TLanguage::English;
    return std::nullopt;
}

TLanguageChoice ChosenLanguage(const QStringList& arguments, const QString& environment) {
    std::optional<QString> asked;
    if (!environment.isEmpty())
        asked = environment;
    const QString option = QStringLiteral("--lang");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        // The name is consumed with the option, so in "--lang --" the second item is a name, not
        // the end of the options. A trailing "--lang" stores an empty string, which still
        // overrides the environment and ends as Missing.
        if (argument == option)
            asked = i + 1 < arguments.size() ? arguments[++i] : QString();
        else if (argument.startsWith(option + u'='))
            asked = argument.mid(option.size() + 1);
    }
    TLanguageChoice choice;
    if (!asked)
        return choice;
    if (asked->isEmpty()) {
        choice.Missing = true;
        return choice;
    }
    if (const std::optional<TLanguage> language = LanguageNamed(*asked))
        choice.Language = *language;
    else
        choice.Unknown = *asked;
    return choice;
}

TTranslations::TTranslations(TLanguage language) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == TLanguage::English) {
        // Mirelda's English is built into the program; Qt's source texts are English already.
        mireldaInstalled_ = mirelda_.load(QStringLiteral(":/i18n/mirelda_en.qm")) &&
                            QCoreApplication::installTranslator(&mirelda_);
        return;
    }
    // Mirelda's texts are written in Brazilian Portuguese; Qt's buttons follow them.
    qtInstalled_ = qt_.load(QStringLiteral("qtbase_pt_BR"), qtFolder) &&
                   QCoreApplication::installTranslator(&qt_);
}

TTranslations::~TTranslations() {
    if (mireldaInstalled_)
        QCoreApplication::removeTranslator(&mirelda_);
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
}

QString Translated(const TText& text) {
    // The values go in after the lookup, because the catalogue is keyed by the unfilled pattern.
    const QString pattern = QCoreApplication::translate(text.Context, text.Source);
    return QString::fromStdString(PutArgs(pattern.toStdString(), text.Args));
}

QString ErrorText(const std::exception& e) {
    if (const auto* textError = dynamic_cast<const TTextError*>(&e))
        return Translated(textError->Text());
    return QString::fromUtf8(e.what());
}
