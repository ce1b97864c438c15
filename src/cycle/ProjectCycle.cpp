/*
 * Reads the project's cycle member with the cycle-file reader, prefixing any refusal's place with
 * the member's name.
 */
#include "cycle/ProjectCycle.h"

#include "cycle/CycleFile.h"

namespace servosel {

CycleError inProject(CycleError error)
{
    constexpr std::string_view kMember = "cycle";
    // An empty place (the whole object) becomes plain "cycle"; "segments[2]" becomes
    // "cycle.segments[2]".
    error.place = error.place.empty() ? std::string(kMember) : std::string(kMember) + "." + error.place;
    return error;
}

CycleResult<DutyCycle> projectCycle(std::string_view cycleJson, MechanismKind kind)
{
    auto read = cycleFromJson(cycleJson, kind);
    if (!read)
        return Failure(inProject(std::move(read).error()));
    return read;
}

} // namespace servosel
