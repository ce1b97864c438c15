/*
 * Reads and writes the user's language under the single settings key "language" as its language
 * code. From that it picks the start language, falling back to the environment's.
 */
#include "app/main/LanguageSettings.h"

#include "widgets/Utf8Text.h"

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
    settings.setValue(kLanguageKey, toQString(languageCode(language)));
}

// A null settings pointer, a missing key and a stored value naming no language all give
// environmentLanguage().
Language startLanguage(QSettings* settings)
{
    if (settings != nullptr) {
        if (const std::optional<Language> chosen = storedLanguage(*settings))
            return *chosen;
    }
    return environmentLanguage();
}

} // namespace servosel
