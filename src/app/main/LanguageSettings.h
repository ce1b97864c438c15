#pragma once

#include "i18n/Language.h"

#include <optional>

class QSettings;

namespace servosel {

// The language the user chose in the window, kept with the window's memory; none until chosen
// (or when what is kept names no language).
std::optional<Language> storedLanguage(QSettings& settings);
void storeLanguage(QSettings& settings, Language language);

// The language the window opens in: the one the user chose, else the environment's.
Language startLanguage(QSettings* settings);

} // namespace servosel
