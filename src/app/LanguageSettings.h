#pragma once

#include "i18n/Language.h"

#include <optional>
#include <string>

class QSettings;

namespace servosel {

// The language the user chose in the window, kept with the window's memory; none until chosen
// (or when what is kept names no language).
std::optional<Language> storedLanguage(QSettings& settings);
void storeLanguage(QSettings& settings, Language language);

// The language the window opens in: the one the user chose, else the environment's.
Language startLanguage(QSettings* settings);

// Speaks the language from now on: the program's texts and those of the settings database at
// `databasePath` (an older file without English texts shows its own). False, with the program
// left in Chinese, when the English texts built into it cannot be read.
bool speakLanguage(Language language, const std::string& databasePath);

} // namespace servosel
