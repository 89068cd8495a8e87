// The language Mirelda speaks: Portuguese unless English is asked for, and the
// translations that make it so.
#pragma once

#include "text/user_text.h"

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <exception>
#include <optional>

enum class TLanguage { Portuguese, English };

// The language named "pt" or "en" (any case, "pt_BR" and "en_US" too); none
// for any other name.
std::optional<TLanguage> LanguageNamed(const QString& name);

// What the user asked for: the last "--lang NAME" or "--lang=NAME" of the
// arguments, else the environment's MIRELDA_LANG, else Portuguese, whatever
// the system's locale. A name that is no language Mirelda speaks is given back
// in Unknown, and a "--lang" with no name sets Missing, both with Portuguese
// as the language.
struct TLanguageChoice {
    TLanguage Language = TLanguage::Portuguese;
    QString Unknown;
    bool Missing = false;
};
TLanguageChoice ChosenLanguage(const QStringList& arguments, const QString& environment);

// Mirelda's texts and Qt's own (the buttons of the standard boxes and
// dialogs) in one language, installed in the running application for as long
// as this object lives. Portuguese is the language of the source texts, so it
// needs only Qt's.
class TTranslations {
public:
    explicit TTranslations(TLanguage language);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // Whether Qt's own translation was found: false where Debian's
    // qt6-translations-l10n is not installed (the boxes then speak English).
    bool HasQtTranslation() const { return qtInstalled_; }

private:
    QTranslator mirelda_;
    QTranslator qt_;
    bool mireldaInstalled_ = false;
    bool qtInstalled_ = false;
};

// A text of the core in the application's language, its values put in.
QString Translated(const TText& text);

// The text of an error for the user: a core error with a text of its own in
// the application's language, any other as it says itself.
QString ErrorText(const std::exception& e);
