#pragma once

#include "CliApp.h"
#include "TestDatabase.h"
#include "i18n/Language.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace servosel::test {

// What one servosel-cli command line wrote and how it ended.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;

    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

// Where a test's command line reads its data, and the language it starts in.
struct CliSetting {
    std::string database = shippedDatabasePath();
    // The user's own motors: none unless a test names a file; nullopt leaves the option out, so
    // that the command line looks in the user's data folder.
    std::optional<std::string> userCatalogue = "/nonexistent/motors.sqlite";
    Language language = Language::Chinese;
};

// Runs servosel-cli on `args`, with --db and --user-catalogue of `setting` put before them.
CliRun runCommandLine(std::vector<std::string> args, const CliSetting& setting = {});

// The refusal every fault gets: `status`, nothing on standard output, one line on standard error.
testing::AssertionResult refusedWithOneLine(const CliRun& run, int status = cli::kExitUsageError);

} // namespace servosel::test
