#pragma once

#include <optional>

namespace servosel {

// The role bench_gui plays when the start-up benchmark spawns it to time a program's start: with
// "--first-paint=WINDOW WIDTH HEIGHT" it opens that window, prints one line at its first paint
// and returns the exit status; with other arguments it returns nothing and the benchmarks run.
std::optional<int> runFirstPaintRole(int argc, char** argv);

} // namespace servosel
