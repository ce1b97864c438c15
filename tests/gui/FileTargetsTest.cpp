// Which file a chosen name becomes and which type it is written as.
#include "appcore/FileTargets.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace servosel {
namespace {

struct TargetCase {
    ChosenFile chosen;
    FileTarget expected;
};

TEST(FileTarget, ANamesSuffixDecidesElseTheChosenFilterAddsItsOwn)
{
    const std::array<FileFilter, 3> filters{{{"PDF (*.pdf)", "pdf"}, {"HTML (*.html)", "html"}, {"CSV (*.csv)", "csv"}}};
    const std::vector<TargetCase> cases{
        {{"/d/r.pdf", 0}, {"/d/r.pdf", 0}},
        {{"/d/r.csv", 0}, {"/d/r.csv", 2}},       // the name wins over the filter
        {{"/d/R.HTML", 2}, {"/d/R.HTML", 1}},     // in any letter case
        {{"/d/r", 1}, {"/d/r.html", 1}},
        {{"/d/r.txt", 2}, {"/d/r.txt.csv", 2}},
        {{"/d/r.v2", -1}, {"/d/r.v2.pdf", 0}},    // no filter known: the first
        {{"/d/r", 7}, {"/d/r.pdf", 0}},
        {{"/d/xpdf", 1}, {"/d/xpdf.html", 1}},    // a suffix follows a dot
        {{"/d/报告.csv", 0}, {"/d/报告.csv", 2}},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.chosen.path);
        const FileTarget target = fileTarget(c.chosen, filters);
        EXPECT_EQ(target.path, c.expected.path);
        EXPECT_EQ(target.filter, c.expected.filter);
    }
}

} // namespace
} // namespace servosel
