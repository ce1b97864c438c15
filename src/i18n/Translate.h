#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

// Texts the user reads are written in Chinese, the program's own language, where they are used.
// A table of texts marks its entries with QT_TRANSLATE_NOOP so that the translation tools find
// them; the text is translated where it is shown.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace servosel {

// The context of the texts that come from the settings database rather than from the program
// (parameter descriptions, materials, the inertia calculator's rows): their English is kept in
// the database itself.
inline constexpr const char* kDatabaseTextContext = "SettingsDatabase";

// Texts in another language by the text they stand for.
using TextTable = std::map<std::string, std::string, std::less<>>;

// What a front end that speaks another language puts between a text and the user: the text's
// translation in its context, or an empty string when it has none.
using Translator = std::function<std::string(const char* context, const char* source)>;

// Installs the translator every later text goes through; an empty one gives every text as it
// is written, byte for byte.
void installTranslator(Translator translator);

// While it lives, every text is given as written, whatever translator is installed: for what
// must not change with the language, such as the headers of a machine-read table.
class UntranslatedTexts {
public:
    UntranslatedTexts();
    ~UntranslatedTexts();
    UntranslatedTexts(const UntranslatedTexts&) = delete;
    UntranslatedTexts& operator=(const UntranslatedTexts&) = delete;

private:
    Translator suspended;
};

// The text as the user reads it: its translation, or the text itself.
std::string translate(const char* context, const char* source);

// The text with %1, %2, ... replaced by the values in order, for texts whose parts another
// language puts in another order. A % not followed by the number of a value stays as it is.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace servosel
