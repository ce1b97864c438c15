// The list of "最近的项目": latest first, one entry per file however it is spelt, at most eight.
#include "appcore/RecentProjects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace servosel {
namespace {

using Paths = std::vector<std::string>;

// Each withRecentProject call takes the current list and returns the new one, so `recent` is
// reassigned after every step.
TEST(RecentProjects, TheLatestComesFirstOnceAndTheListHoldsEight)
{
    Paths recent;
    // Three new files are each put in front of the ones before them, so the last one added,
    // /p/3.json, ends up first.
    for (const char* name : {"/p/1.json", "/p/2.json", "/p/3.json"})
        recent = withRecentProject(recent, name);
    EXPECT_EQ(recent, (Paths{"/p/3.json", "/p/2.json", "/p/1.json"}));

    // Another spelling of a listed file moves that entry up instead of adding one.
    recent = withRecentProject(recent, "/p/sub/../1.json");
    // /p/sub/../1.json names /p/1.json, so that entry moves from third place to first and the list
    // still has three entries.
    EXPECT_EQ(recent, (Paths{"/p/1.json", "/p/3.json", "/p/2.json"}));
    // Adding the file that is already first leaves the order unchanged.
    recent = withRecentProject(recent, "/p/1.json");
    EXPECT_EQ(recent, (Paths{"/p/1.json", "/p/3.json", "/p/2.json"}));

    // Six more files, 4 to 9, would make nine entries. The limit keeps eight, so /p/2.json, the
    // oldest, drops off the end.
    for (int i = 4; i <= 9; ++i)
        recent = withRecentProject(recent, "/p/" + std::to_string(i) + ".json");
    EXPECT_EQ(recent, (Paths{"/p/9.json", "/p/8.json", "/p/7.json", "/p/6.json", "/p/5.json", "/p/4.json",
                             "/p/1.json", "/p/3.json"}))
        << "the ninth file pushes out the one used longest ago";
    EXPECT_EQ(recent.size(), kRecentProjectLimit);
}

// "lift.json" is stored as the working directory joined with the name, and adding that absolute
// spelling later finds the same entry.
TEST(RecentProjects, AFileNamedRelativelyIsKeptByItsAbsolutePath)
{
    const Paths recent = withRecentProject({}, "lift.json");
    // The expected path is built from current_path at test time, so the working directory must not
    // change between the call above and this one.
    const std::string absolute = (std::filesystem::current_path() / "lift.json").string();
    EXPECT_EQ(recent, Paths{absolute});
    EXPECT_EQ(withRecentProject(recent, absolute), Paths{absolute});
}

TEST(RecentProjects, AGoneFileLeavesTheListAndTheOthersKeepTheirOrder)
{
    const Paths recent{"/p/3.json", "/p/2.json", "/p/1.json"};
    // /p/./2.json names the middle entry. Only that entry is removed, and 3 and 1 keep their
    // relative order.
    EXPECT_EQ(withoutRecentProject(recent, "/p/./2.json"), (Paths{"/p/3.json", "/p/1.json"}));
    // Removing a file that is not listed, or removing from an empty list, returns the list
    // unchanged.
    EXPECT_EQ(withoutRecentProject(recent, "/p/4.json"), recent);
    EXPECT_EQ(withoutRecentProject({}, "/p/1.json"), Paths{});
}

} // namespace
} // namespace servosel
