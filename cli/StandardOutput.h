#pragma once

#include <functional>
#include <ostream>

namespace servosel::cli {

// The status a run ends with once its output is flushed and closed (by `close`, when given):
// `status` when the output reached its place; else, the failure told on `err`, kExitDataError (or
// the run's own failure status).
int finishOutput(std::ostream& out, std::ostream& err, const std::function<bool()>& close, int status);

} // namespace servosel::cli
