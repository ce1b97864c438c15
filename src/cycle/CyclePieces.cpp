/*
 * Turns the plan into pieces that do not depend on the motor. The constructor walks every segment
 * once, storing each piece's load torque and its start and end accelerations. forRotor then
 * rewrites a second copy with JM·α added for one motor. Dwells and pieces without time give no
 * piece.
 */
#include "cycle/CyclePieces.h"

#include "cycle/CycleMath.h"
#include "cycle/MovePieces.h"

#include <cstddef>

namespace servosel {

CyclePieces::CyclePieces(const CyclePlan& plan)
{
    for (const PlannedSegment& segment : plan.segments) {
        if (segment.type == SegmentType::Dwell) {
            if (segment.duration > 0) {
                // A dwell holds its static torque at zero speed and zero acceleration, so a rotor
                // adds nothing to it.
                loadPieces.push_back(straightPiece(segment.duration, segment.staticTorque, segment.staticTorque, 0, 0));
                accelerations.push_back({0, 0});
            }
            continue;
        }
        const double J = segment.loadInertia;
        double start = 0.0;
        double speed = 0.0; // rad/s
        for (const MovePiece& piece : movePieces(segment)) {
            // A piece's start is the previous piece's end time, and its start speed is the
            // previous end speed. Both carry over even when the piece is skipped.
            const double duration = piece.endTime - start;
            if (duration > 0) {
                loadPieces.push_back({duration, J * piece.startAccel + segment.staticTorque,
                                      J * piece.endAccel + segment.staticTorque, speed * kRpmPerRadPerSecond,
                                      piece.startAccel * kRpmPerRadPerSecond, piece.endAccel * kRpmPerRadPerSecond});
                accelerations.push_back({piece.startAccel, piece.endAccel});
            }
            start = piece.endTime;
            speed = piece.endSpeed;
        }
    }
    // The copy is made so that forRotor only overwrites torques; every other field stays the
    // load's.
    motorPieces = loadPieces;
}

std::span<const OperatingPiece> CyclePieces::forRotor(double rotorInertia)
{
    for (std::size_t i = 0; i < loadPieces.size(); ++i) {
        // Each call recomputes from the load pieces, so a second motor never adds its inertia on
        // top of the first's.
        motorPieces[i].startTorque = loadPieces[i].startTorque + rotorInertia * accelerations[i].start;
        motorPieces[i].endTorque = loadPieces[i].endTorque + rotorInertia * accelerations[i].end;
    }
    return motorPieces;
}

} // namespace servosel
