#pragma once

#include <optional>
#include <string_view>

namespace servosel {

// The languages the program speaks. Chinese is the language its texts are written in.
enum class Language { Chinese, English };

// "zh" and "en", as the command line and the stored setting name them; and back.
std::string_view languageCode(Language language);
std::optional<Language> languageNamed(std::string_view code);

// The language of a locale name such as "zh_CN.UTF-8" or "en_GB": Chinese for zh*, English for
// any other language; none for a name that names no language ("", "C", "POSIX"), where the
// program keeps its own language.
std::optional<Language> localeLanguage(std::string_view localeName);

// The language the environment asks for, read as the C library reads the message locale:
// LC_ALL, then LC_MESSAGES, then LANG, the first that is set and not empty.
Language environmentLanguage();

} // namespace servosel
