#pragma once

#include <string>
#include <string_view>

namespace servosel::cli {

// Text as a terminal may be given it: each control character (the C0 range, DEL and, in UTF-8,
// the C1 range), which a terminal would act on (ESC starts a command, BEL rings), is written out as
// \xHH (C1 as \u00HH). A message keeps its line breaks, which part its lines; a single line
// (a table cell, a name) shows them too.
enum class LineBreaks { Kept, Shown };
std::string printableText(std::string_view text, LineBreaks lineBreaks = LineBreaks::Shown);

} // namespace servosel::cli
