/*
 * Escapes the bytes a terminal would act on, one byte at a time, so names and messages can be
 * printed safely. Other bytes, including all other UTF-8 sequences, pass through unchanged.
 */
#include "PrintableText.h"

#include <cstdio>

namespace servosel::cli {

namespace {

constexpr unsigned char kDelete = 0x7F;
// UTF-8 writes U+0080 … U+009F as this byte and one of 0x80 … 0x9F.
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kC1Last = 0x9F;

void showCode(std::string& shown, const char* format, unsigned code)
{
    char text[8];
    std::snprintf(text, sizeof text, format, code);
    shown += text;
}

} // namespace

std::string printableText(std::string_view text, LineBreaks lineBreaks)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n' && lineBreaks == LineBreaks::Kept) {
            shown += '\n';
        } else if (byte < 0x20 || byte == kDelete) {
            showCode(shown, "\\x%02X", byte);
        } else if (byte == kC1Lead && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= kC1Last) {
            showCode(shown, "\\u%04X", static_cast<unsigned char>(text[i + 1]));
            ++i;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

} // namespace servosel::cli
