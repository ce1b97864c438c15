#include "data/TextCodec.h"

#include <gtest/gtest.h>

namespace servosel {
namespace {

TEST(IsValidUtf8, AcceptsOnlyWellFormedSequences)
{
    const struct {
        std::string_view bytes;
        bool valid;
    } cases[]{
        {"", true},
        {"kg*m^2", true},
        {"滚珠导螺", true},
        {"°", true},
        {"\xF0\x9F\x98\x80", true},             // U+1F600
        {"\xF4\x8F\xBF\xBF", true},             // U+10FFFF, the last code point
        {"\xEF\xBF\xBD", true},                 // U+FFFD
        {std::string_view("a\0b", 3), true},
        {"\xB9\xF6\xD6\xE9", false},            // "滚珠" in GBK
        {"\xC0\xAF", false},                    // overlong "/"
        {"\xC1\xBF", false},                    // overlong
        {"\xE0\x80\xAF", false},                // overlong in three bytes
        {"\xF0\x80\x80\xAF", false},            // overlong in four bytes
        {"\xED\xA0\x80", false},                // surrogate U+D800
        {"\xED\xBF\xBF", false},                // surrogate U+DFFF
        {"\xF4\x90\x80\x80", false},            // U+110000
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"\x80", false},                        // lone continuation byte
        {"\xE6\xBB", false},                    // cut short
        {"\xE6\xBB" "a", false},
        {"ab\xC3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << ::testing::PrintToString(std::string(c.bytes));
}

TEST(DecodeDatabaseText, KeepsUtf8AndDecodesGbk)
{
    const struct {
        std::string_view bytes;
        std::string_view text;
    } cases[]{
        {"", ""},
        {"JR", "JR"},
        {"滚珠导螺", "滚珠导螺"},
        {"\xB9\xF6\xD6\xE9", "滚珠"},
        {"JR\xBC\xF5\xCB\xD9", "JR减速"},
        {"\xCB\xC5\xB7\xFE\xB5\xE7\xBB\xFA", "伺服电机"},
        // Bytes that are GBK neither become U+FFFD, and decoding goes on after them.
        {"\xB9\xF6\xFF\xD6\xE9", "滚\uFFFD珠"},
        {"\xFF\xFF", "\uFFFD\uFFFD"},
        {"\x81\x20x", "\uFFFD x"},
        {"\xB9\xF6\xD6", "滚\uFFFD"}, // a lead byte with nothing after it
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeDatabaseText(c.bytes), c.text) << ::testing::PrintToString(std::string(c.bytes));
}

TEST(DecodeDatabaseText, DecodesLongGbkTexts)
{
    std::string gbk;
    std::string utf8;
    for (int i = 0; i < 500; ++i) {
        gbk += "\xB9\xF6\xD6\xE9-";
        utf8 += "滚珠-";
    }
    EXPECT_EQ(decodeDatabaseText(gbk), utf8);
}

} // namespace
} // namespace servosel
