// Project files as a user, another program or a damaged disk might leave them. The reader must
// refuse with a message or take the file, without recursing over any nesting; a project it takes
// must write and read back to the same project.

#include "data/ProjectFile.h"
#include "presentation/ProjectFileText.h"
#include "FuzzChecks.h"

#include <cstdint>
#include <string_view>

using namespace servosel;
using servosel::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ProjectReadResult read = projectFromJson(text);
    if (!read) {
        require(!projectErrorText(read.error()).empty(), "a refusal without a message");
        return 0;
    }
    const std::string written = projectToJson(*read);
    const ProjectReadResult again = projectFromJson(written);
    require(again.has_value(), "the reader refuses what the writer wrote");
    require(again->kind == read->kind && again->cycle == read->cycle && again->policy == read->policy,
            "the written project reads back with another kind, cycle or policy");
    require(again->parameters.size() == read->parameters.size(), "the written project lost rows");
    for (std::size_t i = 0; i < read->parameters.size(); ++i) {
        const ParamRow& before = read->parameters[i];
        const ParamRow& after = again->parameters[i];
        require(after.name == before.name && after.unit == before.unit, "a row's name or unit changed");
        require(fuzz::sameDouble(after.value, before.value), "a row's value changed");
    }
    return 0;
}
