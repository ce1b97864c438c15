#pragma once

#include <string>

namespace CLI {
class ParseError;
}

namespace servosel::cli {

// What CLI11 found wrong with the command line (an unknown argument, an option without its value
// or given too often, a required option or command left out, a value not among the choices),
// worded in the language in use; the option names and values stay as written.
std::string parseErrorText(const CLI::ParseError& error);

} // namespace servosel::cli
