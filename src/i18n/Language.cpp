/*
 * Maps languages to and from their codes, and works out the language from a locale name and from
 * the environment's locale variables.
 */
#include "i18n/Language.h"

#include <cstdlib>

namespace servosel {

std::string_view languageCode(Language language)
{
    return language == Language::Chinese ? "zh" : "en";
}

std::optional<Language> languageNamed(std::string_view code)
{
    if (code == "zh")
        return Language::Chinese;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

std::optional<Language> localeLanguage(std::string_view localeName)
{
    // The name is cut at the first '_', '.' or '@', so "zh_CN.UTF-8" gives "zh"; a name with none
    // of them is kept whole.
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_.@"));
    if (language.empty() || language == "C" || language == "POSIX")
        return std::nullopt;
    return language == "zh" ? Language::Chinese : Language::English;
}

Language environmentLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set decides, even one that names no language, which gives
        // Chinese.
        if (value != nullptr && *value != '\0')
            return localeLanguage(value).value_or(Language::Chinese);
    }
    return Language::Chinese;
}

} // namespace servosel
