// The hook every text goes through, and the language a locale or a setting names.
#include "i18n/Language.h"
#include "i18n/Translate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace servosel {
namespace {

// Leaves no translator behind for the next test.
class TranslateTest : public ::testing::Test {
protected:
    // installTranslator sets shared state that later translate calls read without being passed it,
    // so a translator left installed would change the results of every test that follows.
    void TearDown() override { installTranslator({}); }
};

TEST_F(TranslateTest, TextIsItsOwnWithoutATranslatorOrATranslation)
{
    EXPECT_EQ(translate("Views", "计算"), "计算");
    // The translator answers with an empty string for anything it does not know; the test relies
    // on translate taking that empty answer as no translation and returning the source text.
    installTranslator([](const char* context, const char* source) {
        return std::string(context) == "Views" && std::string(source) == "计算" ? std::string("Calculate")
                                                                                 : std::string();
    });
    EXPECT_EQ(translate("Views", "计算"), "Calculate");
    // Another context, or a text without translation, stays as written.
    EXPECT_EQ(translate("Other", "计算"), "计算");
    EXPECT_EQ(translate("Views", "导出"), "导出");
    // Installing an empty function removes the translator again, which is also what TearDown
    // relies on.
    installTranslator({});
    EXPECT_EQ(translate("Views", "计算"), "计算");
}

TEST(FillInTest, ReplacesNumberedPlacesInAnyOrder)
{
    struct Case {
        const char* text;
        std::string expected;
    };
    // With the values {"3", "7"}, %1 takes the first and %2 the second, so "%2 before %1" becomes
    // "7 before 3"; a place may repeat, as in "%1%1" giving "33".
    const Case cases[] = {
        {"%1 of %2", "3 of 7"},
        {"%2 before %1", "7 before 3"},
        {"%1%1", "33"},
        {"100% sure", "100% sure"},     // a % without a number stays
        {"%3 stays", "%3 stays"},       // a number beyond the values stays
        {"ends with %", "ends with %"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillIn(c.text, {"3", "7"}), c.expected) << c.text;
}

TEST(LanguageTest, LocaleNamesTheirLanguage)
{
    struct Case {
        const char* locale;
        std::optional<Language> expected;
    };
    // A zh language part gives Chinese whatever region, encoding or modifier follows; every other
    // named language, even ones with no translation such as de or ja, gives English; C, C.UTF-8,
    // POSIX and the empty name give no language.
    const Case cases[] = {
        {"zh_CN.UTF-8", Language::Chinese}, {"zh_TW", Language::Chinese}, {"zh", Language::Chinese},
        {"en_US.UTF-8", Language::English}, {"de_DE.UTF-8", Language::English}, {"fr", Language::English},
        {"ja_JP@latin", Language::English}, {"C", std::nullopt}, {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(localeLanguage(c.locale), c.expected) << c.locale;
}

TEST(LanguageTest, CodesGoBothWays)
{
    // languageCode and languageNamed are inverses for both languages; the lookup is
    // case-sensitive, so "EN" is unknown, and an unknown code gives nullopt rather than a default.
    for (const Language language : {Language::Chinese, Language::English})
        EXPECT_EQ(languageNamed(languageCode(language)), language);
    EXPECT_EQ(languageNamed("zh"), Language::Chinese);
    EXPECT_EQ(languageNamed("en"), Language::English);
    EXPECT_EQ(languageNamed("EN"), std::nullopt);
    EXPECT_EQ(languageNamed("de"), std::nullopt);
}

// Sets the three locale variables for one case and puts them back.
class LocaleEnvironment {
public:
    // A null pointer unsets the variable instead of setting it to an empty string, so the cases
    // can tell an unset variable from an empty one.
    LocaleEnvironment(const char* all, const char* messages, const char* lang)
    {
        set("LC_ALL", all);
        set("LC_MESSAGES", messages);
        set("LANG", lang);
    }
    // Puts each variable back as it was before the case, unsetting the ones that were unset, so no
    // case leaks its locale into the next case or test.
    ~LocaleEnvironment()
    {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    // Copying is disabled so that only one object restores the saved values.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    void set(const char* name, const char* value)
    {
        // The pointer from getenv may no longer be valid after setenv on the same name, so the old
        // value is copied into a std::string before the variable changes.
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // The names are the string literals passed by the constructor, so the stored pointers outlive
    // the object.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST(LanguageTest, EnvironmentIsReadAsTheMessageLocale)
{
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        Language expected;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG; an empty variable is skipped; when no
    // variable names a language, environmentLanguage gives Chinese rather than nullopt.
    const Case cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", Language::Chinese},
        {nullptr, nullptr, "en_US.UTF-8", Language::English},
        {nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", Language::English},   // LC_MESSAGES before LANG
        {"zh_CN.UTF-8", "en_GB.UTF-8", "en_US", Language::Chinese},   // LC_ALL before both
        {"", nullptr, "en_US", Language::English},                    // an empty variable counts as unset
        {nullptr, nullptr, "C", Language::Chinese},                   // no language named: the program's own
        {nullptr, nullptr, nullptr, Language::Chinese},
    };
    for (const Case& c : cases) {
        // The object lives for one loop pass, so its destructor restores the environment before
        // the next case is set.
        const LocaleEnvironment environment(c.all, c.messages, c.lang);
        EXPECT_EQ(environmentLanguage(), c.expected) << (c.lang ? c.lang : "(unset)");
    }
}

} // namespace
} // namespace servosel
