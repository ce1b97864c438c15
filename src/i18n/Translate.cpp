/*
 * Keeps one process-wide translator that translate consults, lets UntranslatedTexts set it aside
 * for a scope, and fills numbered placeholders into texts.
 */
#include "i18n/Translate.h"

#include <utility>

namespace servosel {

namespace {

Translator& installedTranslator()
{
    static Translator translator;
    return translator;
}

} // namespace

void installTranslator(Translator translator)
{
    installedTranslator() = std::move(translator);
}

// Puts an empty translator in place and keeps the old one for the destructor to restore, so nested
// instances restore in reverse order.
UntranslatedTexts::UntranslatedTexts() : suspended(std::exchange(installedTranslator(), Translator{})) {}

UntranslatedTexts::~UntranslatedTexts()
{
    installedTranslator() = std::move(suspended);
}

std::string translate(const char* context, const char* source)
{
    if (const Translator& translator = installedTranslator()) {
        std::string translated = translator(context, source);
        // An empty answer counts as no translation, so the source text is given.
        if (!translated.empty())
            return translated;
    }
    return source;
}

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // Only one digit is read: "%3" with two values stays as it is, and with ten values
            // "%10" gives the first value followed by "0".
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                filled += *(values.begin() + index);
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

} // namespace servosel
