#pragma once

#include "i18n/Language.h"
#include "i18n/Translate.h"

namespace servosel {

// Puts the language between every later text and the user: the program's own texts (Qt's tr and
// the plain code's translate), and the settings database's texts from `databaseTexts`. Chinese
// takes every translation away again. Works with or without a QCoreApplication; with one, Qt's
// widgets see the change too. False when the English texts built into the program cannot be
// read, which leaves the program in Chinese.
bool useLanguage(Language language, TextTable databaseTexts = {});

// The language in use.
Language currentLanguage();

} // namespace servosel
