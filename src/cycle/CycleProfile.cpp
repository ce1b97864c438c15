#include "cycle/CycleProfile.h"

#include "cycle/CycleMath.h"

#include <array>

namespace servosel {

namespace {

// A stretch of a move over which the acceleration (rad/s², signed) goes linearly from
// startAccel to endAccel; it ends `endTime` after the move's start, at endSpeed (rad/s, signed).
struct Piece {
    double endTime;
    double startAccel;
    double endAccel;
    double endSpeed;
};

// The seven pieces of a move: the acceleration ramp's rise, flat part and fall, the cruise, and
// the same three for the deceleration. Their ends come from the ramps' closed forms, so that the
// move ends at standstill exactly when the next segment starts.
std::array<Piece, 7> movePieces(const PlannedSegment& move)
{
    const double direction = move.peakSpeed > 0 ? 1.0 : -1.0;
    const double topSpeed = move.peakSpeed / kRpmPerRadPerSecond;
    const double a = direction * move.accel.peakAcceleration;
    const double ja = move.accel.jerkTime;
    const double d = direction * move.decel.peakAcceleration;
    const double jd = move.decel.jerkTime;
    const double cruiseEnd = move.accel.duration + move.cruiseTime;
    return {{
        {ja, 0, a, a * ja / 2},
        {move.accel.duration - ja, a, a, topSpeed - a * ja / 2},
        {move.accel.duration, a, 0, topSpeed},
        {cruiseEnd, 0, 0, topSpeed},
        {cruiseEnd + jd, 0, -d, topSpeed - d * jd / 2},
        {cruiseEnd + move.decel.duration - jd, -d, -d, d * jd / 2},
        {move.duration, -d, 0, 0},
    }};
}

class ProfileWriter {
public:
    explicit ProfileWriter(std::vector<ProfileSample>& samples) : samples_(samples) {}

    void add(double time, double speed, double torque)
    {
        const ProfileSample sample{time, speed * kRpmPerRadPerSecond, torque};
        if (samples_.empty() || !(samples_.back() == sample))
            samples_.push_back(sample);
    }

    // The move with the motor's inertia K = J + JM: torque K·α + Ts.
    void addMove(const PlannedSegment& move, double K)
    {
        const auto torque = [&](double accel) { return K * accel + move.staticTorque; };
        double time = move.start;
        double speed = 0.0;
        for (const Piece& piece : movePieces(move)) {
            const double end = move.start + piece.endTime;
            const double duration = end - time;
            if (duration > 0) {
                add(time, speed, torque(piece.startAccel));
                if (piece.startAccel != piece.endAccel) {
                    // The speed is a parabola here: ω0 + a0·τ + (a1 − a0)·τ²/(2·duration).
                    const double change = piece.endAccel - piece.startAccel;
                    for (int k = 1; k < kCurvedPieceIntervals; ++k) {
                        const double share = static_cast<double>(k) / kCurvedPieceIntervals;
                        const double tau = duration * share;
                        add(time + tau, speed + piece.startAccel * tau + change * tau * share / 2,
                            torque(piece.startAccel + change * share));
                    }
                }
                add(end, piece.endSpeed, torque(piece.endAccel));
                time = end;
            }
            speed = piece.endSpeed;
        }
    }

    void addDwell(const PlannedSegment& dwell)
    {
        if (!(dwell.duration > 0))
            return;
        add(dwell.start, 0, dwell.staticTorque);
        add(dwell.start + dwell.duration, 0, dwell.staticTorque);
    }

private:
    std::vector<ProfileSample>& samples_;
};

} // namespace

std::vector<ProfileSample> cycleProfile(const CyclePlan& plan, const MotorRecord& motor)
{
    std::vector<ProfileSample> samples;
    ProfileWriter writer(samples);
    const double JM = rotorInertiaOf(motor);
    for (const PlannedSegment& segment : plan.segments) {
        if (segment.type == SegmentType::Move)
            writer.addMove(segment, segment.loadInertia + JM);
        else
            writer.addDwell(segment);
    }
    return samples;
}

} // namespace servosel
