/*
 * Switches the program's texts to the language a command line asks for while an OutputLanguage
 * lives, and back to Chinese when it is destroyed; Chinese itself needs no switch. The --lang
 * value is picked out of the raw arguments before full parsing. The database's own English texts
 * are added once the database path is known.
 */
#include "CliLanguage.h"

#include "CliInput.h"
#include "Commands.h"
#include "i18n/Translate.h"

#ifdef SERVOSEL_CLI_TRANSLATIONS
#include "presentation/DatabaseFailureText.h"
#include "i18n/qt/UseLanguage.h"
#endif

#include <optional>
#include <string_view>

namespace servosel::cli {

OutputLanguage::OutputLanguage(Language language) : language(language)
{
    // Chinese is the built-in language, so nothing is switched here, and the destructor and
    // readDatabaseTexts likewise do nothing for it.
    if (language == Language::Chinese)
        return;
#ifdef SERVOSEL_CLI_TRANSLATIONS
    if (!useLanguage(language))
        throw DataError("the English texts built into the program cannot be read");
#else
    throw UsageError(translate("CliUsage", "这个版本只有中文：--lang en 需要随 Qt 构建的英文文本"));
#endif
}

OutputLanguage::~OutputLanguage()
{
    if (language == Language::Chinese)
        return;
#ifdef SERVOSEL_CLI_TRANSLATIONS
    useLanguage(Language::Chinese);
#endif
}

void OutputLanguage::readDatabaseTexts(const std::string& databasePath, std::ostream& warnings)
{
    if (language == Language::Chinese)
        return;
#ifdef SERVOSEL_CLI_TRANSLATIONS
    // Each failure reported while reading the database's texts becomes one prefixed warning line,
    // and the switch goes ahead with whatever was read.
    useLanguage(language, englishDatabaseTexts(databasePath, [&warnings](const std::string& text) {
                    warnings << "servosel-cli: " << text << '\n';
                }));
#else
    (void)databasePath;
    (void)warnings;
#endif
}

Language requestedLanguage(const std::vector<std::string>& args, Language fallback)
{
    constexpr std::string_view option = "--lang";
    // The first --lang that names a known language wins. An unknown name is skipped and the scan
    // goes on, so "--lang xx --lang en" gives English. A bare --lang as the last argument is
    // ignored.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::optional<Language> named;
        if (arg == option && i + 1 < args.size())
            named = languageNamed(args[i + 1]);
        else if (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=')
            named = languageNamed(arg.substr(option.size() + 1));
        if (named)
            return *named;
    }
    return fallback;
}

} // namespace servosel::cli
