/*
 * Samples one motor's speed and torque over the planned cycle. cycleProfile adds the rotor inertia
 * to each move's load inertia, then passes each segment in order to a writer that appends to one
 * shared vector. A move gives a sample at each piece's start and end, plus interior samples where
 * the acceleration changes. A dwell gives two samples at zero speed.
 */
#include "cycle/CycleProfile.h"

#include "cycle/CycleMath.h"
#include "cycle/MovePieces.h"

namespace servosel {

namespace {

class ProfileWriter {
public:
    explicit ProfileWriter(std::vector<ProfileSample>& samples) : samples_(samples) {}

    void add(double time, double speed, double torque)
    {
        const ProfileSample sample{time, speed * kRpmPerRadPerSecond, torque};
        // An identical repeat is dropped, such as a piece ending where the next begins with the
        // same torque. A torque step still keeps two samples at the same time with different
        // torques.
        if (samples_.empty() || !(samples_.back() == sample))
            samples_.push_back(sample);
    }

    // The move with the motor's inertia K = J + JM: torque K·α + Ts.
    void addMove(const PlannedSegment& move, double K)
    {
        const auto torque = [&](double accel) { return K * accel + move.staticTorque; };
        double time = move.start;
        // The walk starts at the segment's start time and at zero speed.
        double speed = 0.0;
        for (const MovePiece& piece : movePieces(move)) {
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
                        // With share = τ/duration, the term change·τ²/(2·duration) equals
                        // change·τ·share/2. For example, k = 8 gives share 0.5 and τ at half the
                        // piece.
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
        // The negated test means a NaN duration also writes nothing.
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
    // The catalogue's inertia is converted once and shared by every move.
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
