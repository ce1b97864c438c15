#pragma once

#include "i18n/Language.h"

#include <ostream>
#include <string>
#include <vector>

namespace servosel::cli {

// The language of one command line, from its start to its end: the help, the tables and the
// reports follow it (JSON keys and CSV headers do not), and the program's own language comes back
// afterwards. Throws UsageError when the program was built without its English texts.
class OutputLanguage {
public:
    explicit OutputLanguage(Language language);
    ~OutputLanguage();
    // Adds the settings database's own English texts, once the database is known. A database
    // that cannot be opened is left to the command that reads it; a text table that cannot be
    // read is said on `warnings`.
    void readDatabaseTexts(const std::string& databasePath, std::ostream& warnings);
    OutputLanguage(const OutputLanguage&) = delete;
    OutputLanguage& operator=(const OutputLanguage&) = delete;

private:
    Language language;
};

// The language a command line asks for with --lang (as "--lang en" or "--lang=en"), before the
// command line is read as a whole, so that its help is in that language too; `fallback` when it
// names none. A misspelt language is left to the reading of the whole command line.
Language requestedLanguage(const std::vector<std::string>& args, Language fallback);

} // namespace servosel::cli
