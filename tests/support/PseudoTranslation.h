#pragma once

#include "i18n/Translate.h"

#include <string>
#include <string_view>

namespace servosel::test {

// The three-byte UTF-8 characters of CJK punctuation (U+3000–U+303F), ideographs
// (U+4E00–U+9FFF) and full-width forms (U+FF00–U+FFEF).
inline bool isChineseAt(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    if ((lead & 0xF0) != 0xE0 || i + 2 >= text.size())
        return false;
    const char32_t c = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                       (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

inline bool hasChinese(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isChineseAt(text, i))
            return true;
    }
    return false;
}

// The text with each Chinese character written as '?': what a language other than Chinese
// makes of it, its placeholders (%1, ...) and its other characters kept.
inline std::string pseudoTranslation(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isChineseAt(text, i)) {
            out += '?';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// While it lives every text goes through pseudoTranslation, so that whatever Chinese the program
// still shows was never translated.
class PseudoTranslation {
public:
    PseudoTranslation()
    {
        installTranslator([](const char*, const char* source) { return pseudoTranslation(source); });
    }
    ~PseudoTranslation() { installTranslator({}); }
    PseudoTranslation(const PseudoTranslation&) = delete;
    PseudoTranslation& operator=(const PseudoTranslation&) = delete;
};

} // namespace servosel::test
