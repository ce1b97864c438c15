#pragma once

#include "cycle/BrakingPeaks.h"
#include "presentation/CycleSection.h"

#include <cstddef>
#include <optional>

namespace servosel {

// A cycle's section laid out again and again on the same set, catalogue, drives and policy, as
// the cycle window does after each edit. An edit of one segment costs a pass over the segments
// for the layout and the verdicts, a few operations per segment and motor, while the motors'
// peak braking powers, the dearest figures, are worked again only over the block of segments
// the edit falls in. Every section is cycleSection's to the last bit.
class EditedCycleSection {
public:
    EditedCycleSection() = default;
    EditedCycleSection(MechanismKind kind, const ParameterSet& set, MotorList catalogue, DriveList drives,
                       MarginPolicy policy);

    // The section of `cycle`, worked from scratch.
    CycleSection whole(const DutyCycle& cycle, std::optional<std::size_t> picked);

    // The section of the cycle last given after segment `index` took a value that
    // editSegmentCell accepted, so that the cycle still reads back as a file holds it, and
    // nothing else changed. Anything else is worked from scratch.
    CycleSection edited(const DutyCycle& cycle, std::size_t index, std::optional<std::size_t> picked);

private:
    CycleSection judged(CyclePlan plan, std::optional<std::size_t> picked) const;

    MechanismKind kind = MechanismKind::None;
    SizingInputs inputs;
    MotorList catalogue;
    DriveList drives;
    MarginPolicy policy;
    // Of the cycle last laid out; none when it was refused.
    std::optional<BrakingPeaks> peaks;
    std::size_t segmentCount = 0;
};

} // namespace servosel
