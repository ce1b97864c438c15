#pragma once

#include "i18n/qt/UseLanguage.h"

#include <gtest/gtest.h>

namespace servosel::test {

// While it lives the program speaks English, as with --lang en: for the tests that read the
// English the program writes. Chinese again afterwards.
class EnglishTexts {
public:
    EnglishTexts() { EXPECT_TRUE(useLanguage(Language::English)) << "the English texts built into the program"; }
    ~EnglishTexts() { useLanguage(Language::Chinese); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;
};

} // namespace servosel::test
