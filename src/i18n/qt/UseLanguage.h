#pragma once

#include "i18n/Language.h"
#include "i18n/Translate.h"

#include <string>

namespace servosel {

// Puts the language between every later text and the user: the program's own texts (Qt's tr and
// the plain code's translate), and the settings database's texts from `databaseTexts`. Chinese
// takes every translation away again. Works with or without a QCoreApplication; with one, Qt's
// widgets see the change too. False when the English texts built into the program cannot be
// read, which leaves the program in Chinese.
bool useLanguage(Language language, TextTable databaseTexts = {});

// useLanguage with the settings database's own English texts from the file at `databasePath`
// (an older file without them shows its own texts; a file that cannot be read is left to whoever
// reads its other tables).
bool speakLanguage(Language language, const std::string& databasePath);

// The language in use.
Language currentLanguage();

} // namespace servosel
