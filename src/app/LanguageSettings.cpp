/*
 * Keeps the user's language choice under a single settings key as its language code and reads it
 * back through languageNamed. When no usable choice is kept, the environment's language is used.
 * speakLanguage switches the program's texts and passes in the settings database's English texts.
 */
#include "app/LanguageSettings.h"

#include "data/DatabaseTexts.h"
#include "i18n/qt/UseLanguage.h"

#include <QSettings>

namespace servosel {

namespace {

const QString kLanguageKey = QStringLiteral("language");

} // namespace

std::optional<Language> storedLanguage(QSettings& settings)
{
    return languageNamed(settings.value(kLanguageKey).toString().toStdString());
}

void storeLanguage(QSettings& settings, Language language)
{
    settings.setValue(kLanguageKey, QString::fromUtf8(languageCode(language).data()));
}

Language startLanguage(QSettings* settings)
{
    // A null settings pointer skips the stored choice entirely.
    if (settings != nullptr) {
        if (const std::optional<Language> chosen = storedLanguage(*settings))
            return *chosen;
    }
    return environmentLanguage();
}

bool speakLanguage(Language language, const std::string& databasePath)
{
    // A database that cannot be read is told by the window that reads it.
    auto texts = loadEnglishDatabaseTexts(databasePath);
    // If the database texts cannot be loaded, an empty TextTable takes their place, and the result
    // is whatever useLanguage reports.
    return useLanguage(language, texts ? std::move(texts).value() : TextTable{});
}

} // namespace servosel
