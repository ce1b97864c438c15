#pragma once

#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace servosel::cli {

// More steps than this are refused: a sweep is a table for a person or a plot, not a load test.
inline constexpr std::size_t kMaxSweepSteps = 1'000'000;

// --vary NAME=FROM:TO:STEPS: the row NAME (as --set names it) takes STEPS values evenly spaced
// from FROM to TO, both included; one step means FROM alone.
struct VaryRange {
    std::string name;
    double from = 0.0;
    double to = 0.0;
    std::size_t steps = 1;
};

// Throws UsageError for anything but NAME=FROM:TO:STEPS with decimal numbers and 1 to
// kMaxSweepSteps steps.
VaryRange parseVary(std::string_view text);

std::vector<double> sweepValues(const VaryRange& range);

// What one step of a sweep found. A step whose constant-speed time came out negative is not
// completed and has no NV, TL or JL.
struct SweepStep {
    double value = 0.0;
    bool completed = true;
    double NV = 0.0;
    double TL = 0.0;
    double JL = 0.0;
    std::size_t suggestions = 0;
    std::string smallestMotor; // the suggested motor of least power; empty when none
};

// One calculation per value, with the value in row `row` of `set`, all on the one catalogue.
std::vector<SweepStep> runSweep(const MotorList& catalogue, MechanismKind kind, ParameterSet set, std::size_t row,
                                const std::vector<double>& values);

} // namespace servosel::cli
