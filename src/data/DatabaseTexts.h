#pragma once

#include "data/SettingsDatabase.h"
#include "i18n/Translate.h"

#include <string>

namespace servosel {

// The English of the settings database's own texts (parameter descriptions, materials, the
// inertia calculator's rows), by the Chinese text each stands for. An older file without them
// gives an empty table, so its texts show as they are; any other fault is reported.
Result<TextTable, DatabaseError> loadEnglishDatabaseTexts(const std::string& databasePath);

} // namespace servosel
