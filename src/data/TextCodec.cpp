#include "data/TextCodec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace servosel {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD"; // U+FFFD

// Length of the UTF-8 sequence starting at `bytes[pos]`, 0 when it is not a well-formed one
// (overlong forms, surrogates and code points beyond U+10FFFF included).
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t pos)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto continuation = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < bytes.size() && at(i) >= low && at(i) <= high;
    };
    const unsigned char lead = at(pos);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(pos + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 needs A0..BF (no overlongs), ED needs 80..9F (no surrogates).
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(pos + 1, low, high) && continuation(pos + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 needs 90..BF (no overlongs), F4 needs 80..8F (nothing beyond U+10FFFF).
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(pos + 1, low, high) && continuation(pos + 2) && continuation(pos + 3) ? 4 : 0;
    }
    return 0;
}

class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~IconvHandle()
    {
        if (isOpen())
            iconv_close(handle_);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    bool isOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return handle_; }

private:
    iconv_t handle_;
};

// Without a GBK converter only the ASCII bytes can be trusted.
std::string asciiOnly(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80)
            text += c;
        else
            text += kReplacementCharacter;
    }
    return text;
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    return !firstInvalidUtf8Byte(bytes);
}

std::optional<std::size_t> firstInvalidUtf8Byte(std::string_view bytes)
{
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = utf8SequenceLength(bytes, pos);
        if (length == 0)
            return pos;
        pos += length;
    }
    return std::nullopt;
}

bool mostlyUtf8(std::string_view bytes)
{
    std::size_t sequences = 0;
    std::size_t strays = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = utf8SequenceLength(bytes, pos);
        if (length == 0)
            ++strays;
        else if (length > 1)
            ++sequences;
        pos += std::max<std::size_t>(length, 1);
    }
    return sequences > strays;
}

std::string decodeGbk(std::string_view bytes)
{
    IconvHandle converter("UTF-8", "GBK");
    if (!converter.isOpen())
        return asciiOnly(bytes);

    std::string text;
    char buffer[256];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t converted = iconv(converter.get(), &in, &inLeft, &out, &outLeft);
        const int error = errno;
        text.append(buffer, out);
        if (converted != static_cast<std::size_t>(-1) || error == E2BIG)
            continue; // done, or the buffer was full and the rest follows in the next round
        // EILSEQ or an incomplete character at the end: replace one byte and go on after it.
        text += kReplacementCharacter;
        ++in;
        --inLeft;
        iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
    }
    return text;
}


std::string decodeDatabaseText(std::string_view bytes)
{
    if (isValidUtf8(bytes))
        return std::string(bytes);
    return decodeGbk(bytes);
}

} // namespace servosel
