#include "CycleEvaluation.h"

#include "ExtractInputs.h"
#include "CycleMath.h"
#include "MotorSelection.h"

#include <algorithm>
#include <cmath>

namespace servosel {

namespace {

// Everything below is worked out once per cycle; a motor then adds only its rotor inertia JM,
// so that the whole catalogue costs a few operations per move and motor. K = J + JM is the
// inertia the motor accelerates in a move, σ = direction · Ts the static torque along the
// motion (negative when the load drives the motor), a(t) the acceleration along the motion:
// the motor's torque along the motion is K·a(t) + σ and its power (K·a(t) + σ)·|ω(t)|.

// ∫T²dt = Σ K²·∫α²dt + Σ Ts²·t over the segments: the cross term 2·K·Ts·∫α dt vanishes over a
// move, which starts and ends at standstill. K² = J² + 2·J·JM + JM² splits the first sum into
// three that do not depend on the motor.
struct SquareTerms {
    double accelSquares = 0.0;          // Σ ∫α²dt
    double inertiaAccelSquares = 0.0;   // Σ J·∫α²dt
    double inertia2AccelSquares = 0.0;  // Σ J²·∫α²dt
    double staticSquares = 0.0;         // Σ Ts²·t

    double integral(double rotorInertia) const
    {
        return inertia2AccelSquares + 2 * rotorInertia * inertiaAccelSquares +
               rotorInertia * rotorInertia * accelSquares + staticSquares;
    }
};

// A corner of the torque curve: |base + slope·JM| reached at `speed` (rpm, the highest of the
// corner). The peak of a piecewise linear curve is at one of its corners.
struct TorqueCorner {
    double base;
    double slope;
    double speed;
};

// A move in which the motor drives the load (σ ≥ 0): it brakes only in the deceleration, while
// K·(deceleration) > σ. Between the two instants where that starts and stops the energy is
//   E = K·ω²/2 − σ·ω·Td/2 + ω·σ²·Tj/(2·Ad·K),
// the kinetic energy given back less the static work, less what the smoothed ends keep.
struct DrivingMove {
    double inertia;
    double staticTorque;   // σ
    double deceleration;   // Ad
    double kineticTerm;    // ω²/2
    double staticWork;     // σ·ω·Td/2
    double smoothingTerm;  // ω·σ²·Tj/(2·Ad)

    double brakingEnergy(double K) const
    {
        if (!(K * deceleration > staticTorque))
            return 0;
        return K * kineticTerm - staticWork + smoothingTerm / K;
    }
};

// A move in which the load drives the motor (σ = −m < 0, lowering): the power is negative
// wherever the acceleration along the motion stays below c = m/K. When the peak acceleration
// does, the whole move is one interval of energy m·Θ (Θ the move's angle). Otherwise the
// acceleration ramp's rise crosses c at τ1 = c·Tj/Aa, where the speed is u = c²·Tj/(2·Aa) and
// the angle c³·Tj²/(6·Aa²); its fall crosses c at the mirrored instant, at speed ω − u. That
// leaves two intervals: the start of the move, m⁴·Tj²/(24·Aa²·K³), and from the crossing on,
// K·(ω − u)²/2 + m·(ω·τ1 − angle(τ1) + ω·(Tc + Td/2)).
struct DrivenMove {
    double inertia;
    double pull;            // m = −σ
    double acceleration;    // Aa
    double speed;           // ω
    double wholeMoveEnergy; // m·Θ
    double crossingTime;    // m·Tj/Aa: τ1·K
    double crossingSpeed;   // m²·Tj/(2·Aa): u·K²
    double crossingAngle;   // m³·Tj²/(6·Aa²): angle(τ1)·K³
    double startEnergy;     // m⁴·Tj²/(24·Aa²): first interval·K³
    double tailAngle;       // ω·(Tc + Td/2)
};

struct CycleTerms {
    SquareTerms squares;
    std::vector<TorqueCorner> corners;
    std::vector<DrivingMove> drivingMoves;
    std::vector<DrivenMove> drivenMoves;
    double largestInertia = 0.0;
};

// ∫α²dt over a ramp: the peak squared over the flat part, a third of it over each jerk.
double rampAccelSquares(const SpeedRamp& ramp)
{
    const double peak = ramp.peakAcceleration;
    return peak * peak * (ramp.duration - 4 * ramp.jerkTime / 3);
}

void addMove(CycleTerms& terms, const PlannedSegment& move)
{
    const double J = move.loadInertia;
    const double speed = std::fabs(move.peakSpeed) / kRpmPerRadPerSecond;
    const double direction = move.peakSpeed > 0 ? 1.0 : -1.0;
    const double sigma = direction * move.staticTorque;
    const SpeedRamp& accel = move.accel;
    const SpeedRamp& decel = move.decel;

    const double accelSquares = rampAccelSquares(accel) + rampAccelSquares(decel);
    terms.squares.accelSquares += accelSquares;
    terms.squares.inertiaAccelSquares += J * accelSquares;
    terms.squares.inertia2AccelSquares += J * J * accelSquares;
    terms.squares.staticSquares += move.staticTorque * move.staticTorque * move.duration;

    const double topRpm = std::fabs(move.peakSpeed);
    const auto rpmBelowTop = [&](const SpeedRamp& ramp) {
        return topRpm - ramp.peakAcceleration * ramp.jerkTime / 2 * kRpmPerRadPerSecond;
    };
    terms.corners.push_back({sigma + J * accel.peakAcceleration, accel.peakAcceleration, rpmBelowTop(accel)});
    terms.corners.push_back({sigma - J * decel.peakAcceleration, -decel.peakAcceleration, rpmBelowTop(decel)});
    // The static torque alone is reached at top speed where the acceleration passes through 0.
    if (move.cruiseTime > 0 || accel.jerkTime > 0)
        terms.corners.push_back({sigma, 0, topRpm});
    terms.largestInertia = largerOf(terms.largestInertia, J);

    if (sigma >= 0) {
        const double Ad = decel.peakAcceleration;
        terms.drivingMoves.push_back({J, sigma, Ad, speed * speed / 2, sigma * speed * decel.duration / 2,
                                      speed * sigma * sigma * decel.jerkTime / (2 * Ad)});
        return;
    }
    const double m = -sigma;
    const double Aa = accel.peakAcceleration;
    const double Tj = accel.jerkTime;
    const double angle = speed * (accel.duration / 2 + move.cruiseTime + decel.duration / 2);
    terms.drivenMoves.push_back({
        J,
        m,
        Aa,
        speed,
        m * angle,
        m * Tj / Aa,
        m * m * Tj / (2 * Aa),
        m * m * m * Tj * Tj / (6 * Aa * Aa),
        m * m * m * m * Tj * Tj / (24 * Aa * Aa),
        speed * (move.cruiseTime + decel.duration / 2),
    });
}

CycleTerms cycleTerms(const CyclePlan& plan)
{
    CycleTerms terms;
    terms.corners.reserve(3 * plan.segments.size());
    for (const PlannedSegment& segment : plan.segments) {
        if (segment.type == SegmentType::Move) {
            addMove(terms, segment);
        } else {
            terms.squares.staticSquares += segment.staticTorque * segment.staticTorque * segment.duration;
            terms.corners.push_back({segment.staticTorque, 0, 0});
        }
    }
    return terms;
}

// Adds one interval of negative power.
struct Braking {
    double capacitorEnergy;
    double regenerated = 0.0;
    double resistor = 0.0;

    void add(double energy)
    {
        if (!(energy > 0))
            return;
        regenerated += energy;
        resistor += std::max(0.0, kRegenerationEfficiency * energy - capacitorEnergy);
    }
};

Braking braking(const CycleTerms& terms, double rotorInertia, double capacitorEnergy)
{
    Braking result{capacitorEnergy};
    for (const DrivingMove& move : terms.drivingMoves)
        result.add(move.brakingEnergy(move.inertia + rotorInertia));
    for (const DrivenMove& move : terms.drivenMoves) {
        const double K = move.inertia + rotorInertia;
        if (K * move.acceleration < move.pull) {
            result.add(move.wholeMoveEnergy);
            continue;
        }
        const double x = 1 / K;
        const double x3 = x * x * x;
        const double speedAtCrossing = move.speed - move.crossingSpeed * x * x;
        result.add(move.startEnergy * x3);
        result.add(K * speedAtCrossing * speedAtCrossing / 2 +
                   move.pull * (move.speed * move.crossingTime * x - move.crossingAngle * x3 + move.tailAngle));
    }
    return result;
}

MotorVerdict verdict(const CyclePlan& plan, const CycleTerms& terms, const MotorRecord& motor, std::size_t index)
{
    const double JM = rotorInertiaOf(motor);
    MotorVerdict verdict;
    verdict.catalogueIndex = index;
    verdict.driveModel = motor.driveModel;
    verdict.motorModel = motor.motorModel;
    verdict.Trms = std::sqrt(terms.squares.integral(JM) / plan.cycleTime);
    for (const TorqueCorner& corner : terms.corners) {
        const double torque = std::fabs(corner.base + corner.slope * JM);
        if (std::isnan(verdict.peakTorque))
            break;
        const bool higherSpeed = torque == verdict.peakTorque && corner.speed > verdict.peakTorqueSpeed;
        if (!(torque <= verdict.peakTorque) || higherSpeed) {
            verdict.peakTorque = torque;
            verdict.peakTorqueSpeed = corner.speed;
        }
    }
    verdict.maxSpeed = plan.topSpeed;
    verdict.inertiaRatio = terms.largestInertia / JM;
    const Braking energy = braking(terms, JM, motor.capacitorEnergy);
    verdict.regenEnergy = energy.regenerated;
    verdict.resistorEnergy = energy.resistor;
    verdict.regenPower = energy.resistor / plan.cycleTime;

    // Written so that a value that is not a number fails its check.
    if (!(verdict.Trms <= motor.ratedTorque))
        verdict.failures.push_back(CycleCheck::Rms);
    if (!(verdict.peakTorque <= motor.maxTorque))
        verdict.failures.push_back(CycleCheck::Peak);
    if (!(verdict.maxSpeed <= motor.maxSpeed))
        verdict.failures.push_back(CycleCheck::Speed);
    if (!(verdict.inertiaRatio <= kInertiaRatioLimit))
        verdict.failures.push_back(CycleCheck::Inertia);
    return verdict;
}

} // namespace

std::string_view cycleCheckName(CycleCheck check)
{
    switch (check) {
    case CycleCheck::Rms: return "rms";
    case CycleCheck::Peak: return "peak";
    case CycleCheck::Speed: return "speed";
    case CycleCheck::Inertia: return "inertia";
    }
    return {};
}

std::vector<MotorVerdict> evaluateMotors(const CyclePlan& plan, const MotorList& catalogue)
{
    const CycleTerms terms = cycleTerms(plan);
    std::vector<MotorVerdict> verdicts;
    verdicts.reserve(catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        verdicts.push_back(verdict(plan, terms, catalogue[i], i));
    return verdicts;
}

CycleResult<CycleEvaluation> evaluateCycle(MechanismKind kind, const SizingInputs& inputs, const DutyCycle& cycle,
                                           const MotorList& catalogue)
{
    auto plan = planCycle(kind, inputs, cycle);
    if (!plan)
        return {std::nullopt, std::move(plan.error)};
    auto motors = evaluateMotors(*plan.value, catalogue);
    return {CycleEvaluation{std::move(*plan.value), std::move(motors)}, {}};
}

CycleResult<CycleEvaluation> evaluateCycle(MechanismKind kind, const ParameterSet& set, const DutyCycle& cycle,
                                           const MotorList& catalogue)
{
    return evaluateCycle(kind, extractInputs(kind, set), cycle, catalogue);
}

} // namespace servosel
