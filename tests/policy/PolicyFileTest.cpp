/*
 * Checks the reading, writing and checking of a margin policy's JSON text, of single NAME=VALUE
 * assignments, of a project's policy object and of a policy file on disk. Each refusal is compared
 * as the text policyErrorText makes of it, so these tests also fix the place and wording a user
 * sees. While a test::EnglishTexts object lives, the messages come in English.
 */
#include "EnglishTexts.h"
#include "policy/PolicyFile.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "presentation/PolicyErrorText.h"

#include <gtest/gtest.h>

namespace servosel {
namespace {

// Keys absent from the text keep the values MarginPolicy{} starts with.
TEST(PolicyFile, ReadsEveryKeyAndLeavesTheRestAtTheirDefaults)
{
    const auto read = policyFromJson(R"({"rms": 70, "peak": 75.5, "speed": 90, "inertia": 10, "ambient": 50,
                                        "resistorFactor": 1.5, "supply": 400, "thermalMargin": 20})");
    ASSERT_TRUE(read) << policyErrorText(read.error());
    EXPECT_EQ(*read, (MarginPolicy{70, 75.5, 90, 10, 50, 1.5, 400, 20}));

    // A file written before the supply and the winding's margin were kept has the defaults.
    const auto older = policyFromJson(R"({"rms": 70, "peak": 75.5, "speed": 90, "inertia": 10, "ambient": 50,
                                         "resistorFactor": 1.5})");
    ASSERT_TRUE(older);
    // 220 V and 10 K are the supply and thermal margin of a default MarginPolicy.
    EXPECT_EQ(*older, (MarginPolicy{70, 75.5, 90, 10, 50, 1.5, 220, 10}));

    // Whitespace around the object is accepted.
    const auto partial = policyFromJson(R"( {"ambient": -20} )");
    ASSERT_TRUE(partial);
    MarginPolicy expected;
    expected.ambientC = -20;
    EXPECT_EQ(*partial, expected);
    EXPECT_EQ(policyFromJson("{}").value_or({}), MarginPolicy{});
}

TEST(PolicyFile, WrittenPolicyReadsBackTheSame)
{
    // 0.1 and 1e-3 have no exact binary form, so reading back equal needs the writer to print
    // enough digits; thermalMargin 0 and resistorFactor 1 sit on the inclusive lower ends of their
    // ranges.
    const MarginPolicy policy{72.25, 0.1, 100, 1e-3, -7.125, 1, 207.5, 0};
    const std::string text = policyToJson(policy);
    EXPECT_EQ(policyFromJson(text).value_or({}), policy);
    // The written form is fixed: keys in this order, two-space indent, whole numbers with ".0" and
    // a closing newline.
    EXPECT_EQ(policyToJson(MarginPolicy{}), "{\n  \"rms\": 80.0,\n  \"peak\": 80.0,\n  \"speed\": 100.0,\n"
                                             "  \"inertia\": 15.0,\n  \"ambient\": 40.0,\n  \"resistorFactor\": 2.0,\n"
                                             "  \"supply\": 220.0,\n  \"thermalMargin\": 10.0\n}\n");
}

// Every refusal names its place, the way a person would look for it in the file.
TEST(PolicyFile, RefusesTheWholeFileNamingThePlace)
{
    // Kept alive for the whole loop so every message compares against its English wording.
    const test::EnglishTexts english;
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {"", "line 1, column 1: not valid JSON"},
        {"{\"rms\": 80,\n \"peak\": }", "line 2, column 10: not valid JSON"},
        {"[80]", "top level: must be an object"},
        {R"({"rms": 80, "Peak": 80})", "Peak: unknown key: use rms, peak, speed, inertia, ambient, resistorFactor, supply or thermalMargin"},
        {R"({"rms": "80"})", "rms: must be a number"},
        {R"({"speed": true})", "speed: must be a number"},
        {R"({"peak": {"value": 1}})", "peak: must be a number"},
        {R"({"rms": 70, "rms": 80})", "rms: given twice"},
        {R"({"rms": 0})", "rms: must be greater than 0 and at most 100"},
        {R"({"speed": 100.01})", "speed: must be greater than 0 and at most 100"},
        {R"({"inertia": -1})", "inertia: must be greater than 0 and at most 1000"},
        {R"({"ambient": 81})", "ambient: must be at least -20 and at most 80"},
        {R"({"resistorFactor": 0.5})", "resistorFactor: must be at least 1 and at most 100"},
        {R"({"ambient": 1e999})", "ambient: must be at least -20 and at most 80"},
        {R"({"supply": 0})", "supply: must be greater than 0 and at most 690"},
        {R"({"thermalMargin": -5})", "thermalMargin: must be at least 0 and at most 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = policyFromJson(c.json);
        ASSERT_FALSE(read);
        EXPECT_EQ(policyErrorText(read.error()), c.message);
    }
}

TEST(PolicyFile, AssignsNamedValuesAndRefusesTheRestLeavingThePolicy)
{
    const test::EnglishTexts english;
    MarginPolicy policy;
    // An empty result means the value was taken.
    EXPECT_FALSE(assignPolicyValue(policy, "rms=70"));
    EXPECT_FALSE(assignPolicyValue(policy, "ambient=-5.5"));
    // A leading plus and an exponent are read as a number.
    EXPECT_FALSE(assignPolicyValue(policy, "resistorFactor=+3e0"));
    EXPECT_FALSE(assignPolicyValue(policy, "supply=400"));
    // thermalMargin, left out of the braces, keeps its default of 10.
    EXPECT_EQ(policy, (MarginPolicy{70, 80, 100, 15, -5.5, 3, 400}));

    // With no "=" or an empty name the place is the whole text; once the name is found the place
    // is the name alone. A literal nan, inf or hex number is "not a number", but an exponent too
    // large for a double is read and then refused by range.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"rms", "rms: expected NAME=VALUE"},
        {"=5", "=5: expected NAME=VALUE"},
        {"torque=5", "torque: unknown key: use rms, peak, speed, inertia, ambient, resistorFactor, supply or thermalMargin"},
        {"rms=", "rms: must be a number"},
        {"rms=80%", "rms: must be a number"},
        {"peak=nan", "peak: must be a number"},
        {"peak=inf", "peak: must be a number"},
        {"peak=0x10", "peak: must be a number"},
        {"speed=120", "speed: must be greater than 0 and at most 100"},
        {"inertia=0", "inertia: must be greater than 0 and at most 1000"},
        {"resistorFactor=1e300", "resistorFactor: must be at least 1 and at most 100"},
        {"ambient=1e400", "ambient: must be at least -20 and at most 80"},
        {"supply=700", "supply: must be greater than 0 and at most 690"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A refused assignment must leave every earlier value as it was.
        const MarginPolicy before = policy;
        const auto problem = assignPolicyValue(policy, c.text);
        ASSERT_TRUE(problem);
        EXPECT_EQ(policyErrorText(*problem), c.message);
        EXPECT_EQ(policy, before);
    }
}

TEST(PolicyFile, NamesAProjectsPolicyFromTheTopOfTheProject)
{
    const test::EnglishTexts english;
    // Inside a project the place gets the "policy" prefix, so the key shows as policy.rms and a
    // non-object as policy.
    const auto bad = projectPolicy(R"({"rms": 120})");
    ASSERT_FALSE(bad);
    EXPECT_EQ(policyErrorText(bad.error()), "policy.rms: must be greater than 0 and at most 100");
    const auto notObject = projectPolicy("[]");
    ASSERT_FALSE(notObject);
    EXPECT_EQ(policyErrorText(notObject.error()), "policy: must be an object");
    EXPECT_EQ(projectPolicy(R"({"peak": 60})").value_or({}).peakPercent, 60);
}

TEST(PolicyFile, OpensAFileAndNamesAnUnreadableOne)
{
    // The folder and the files written in it are only valid while folder lives.
    const test::TempFolder folder;
    const auto path = folder.path() / "policy.json";
    test::writeFile(path, R"({"inertia": 8})");
    EXPECT_EQ(openPolicyFile(path.string()).value_or({}).inertiaRatio, 8);

    const auto missing = openPolicyFile((folder.path() / "none.json").string());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().fault, PolicyFault::CannotRead);
    EXPECT_EQ(missing.error().place, (folder.path() / "none.json").string());
    // A folder is refused as unreadable, the same fault as a missing file.
    const auto folderItself = openPolicyFile(folder.path().string());
    ASSERT_FALSE(folderItself);
    EXPECT_EQ(folderItself.error().fault, PolicyFault::CannotRead);

    // 70 KiB of spaces would fail as bad JSON if parsed; getting TooLarge shows the size is
    // checked first and the limit lies below that size.
    test::writeFile(path, std::string(70 * 1024, ' '));
    ASSERT_FALSE(openPolicyFile(path.string()));
    EXPECT_EQ(openPolicyFile(path.string()).error().fault, PolicyFault::TooLarge);
}

} // namespace
} // namespace servosel
