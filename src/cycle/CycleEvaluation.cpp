#include "cycle/CycleEvaluation.h"

#include "cycle/CycleMath.h"
#include "cycle/CyclePieces.h"
#include "cycle/InParallel.h"
#include "sizing/ExtractInputs.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace servosel {

namespace {

// Each segment's terms are worked out once and then applied to every motor, which adds only its
// rotor inertia JM: the whole catalogue costs a few operations per move and motor, and nothing
// per segment is kept. K = J + JM is the inertia the motor accelerates in a move, σ = direction ·
// Ts the static torque along the motion (negative when the load drives the motor), a(t) the
// acceleration along the motion: the motor's torque along the motion is K·a(t) + σ and its
// power (K·a(t) + σ)·|ω(t)|.

// ∫T²dt = Σ K²·∫α²dt + Σ Ts²·t over the segments: the cross term 2·K·Ts·∫α dt vanishes over a
// move, which starts and ends at standstill. K² = J² + 2·J·JM + JM² splits the first sum into
// three that do not depend on the motor.
struct SquareTerms {
    double accelSquares = 0.0;         // Σ ∫α²dt
    double inertiaAccelSquares = 0.0;  // Σ J·∫α²dt
    double inertia2AccelSquares = 0.0; // Σ J²·∫α²dt
    double staticSquares = 0.0;        // Σ Ts²·t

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
    double staticTorque;  // σ
    double deceleration;  // Ad
    double kineticTerm;   // ω²/2
    double staticWork;    // σ·ω·Td/2
    double smoothingTerm; // ω·σ²·Tj/(2·Ad)
};

// A move in which the load drives the motor (σ = −m < 0, lowering): the power is negative
// wherever the acceleration along the motion stays below c = m/K. When the peak acceleration
// does, the whole move is one interval of energy m·Θ (Θ the move's angle). Otherwise the
// acceleration ramp's rise crosses c at τ1 = c·Tj/Aa, where the speed is u = c²·Tj/(2·Aa) and
// the angle c³·Tj²/(6·Aa²); its fall crosses c at the mirrored instant, at speed ω − u. That
// leaves two intervals: the start of the move, m⁴·Tj²/(24·Aa²·K³), and from the crossing on,
// K·(ω − u)²/2 + m·(ω·τ1 − angle(τ1) + ω·(Tc + Td/2)).
struct DrivenMove {
    double pull;            // m = −σ
    double acceleration;    // Aa
    double speed;           // ω
    double wholeMoveEnergy; // m·Θ
    double crossingTime;    // m·Tj/Aa: τ1·K
    double crossingSpeed;   // m²·Tj/(2·Aa): u·K²
    double crossingAngle;   // m³·Tj²/(6·Aa²): angle(τ1)·K³
    double startEnergy;     // m⁴·Tj²/(24·Aa²): the first interval·K³
    double tailAngle;       // ω·(Tc + Td/2)
};

// What one motor gathers over the cycle.
struct MotorTally {
    double rotorInertia;
    double capacitorEnergy;
    double peakTorque = 0.0;
    double peakTorqueSpeed = 0.0;
    double regenerated = 0.0;
    double resistor = 0.0;
    std::vector<double>* intervals = nullptr; // each interval's energy, when asked for

    void reach(const TorqueCorner& corner)
    {
        if (std::isnan(peakTorque))
            return;
        const double torque = std::fabs(corner.base + corner.slope * rotorInertia);
        const bool higherSpeed = torque == peakTorque && corner.speed > peakTorqueSpeed;
        if (!(torque <= peakTorque) || higherSpeed) {
            peakTorque = torque;
            peakTorqueSpeed = corner.speed;
        }
    }

    // One interval of negative power.
    void brake(double energy)
    {
        if (!(energy > 0))
            return;
        regenerated += energy;
        resistor += resistorEnergyOf(energy, capacitorEnergy);
        if (intervals != nullptr)
            intervals->push_back(energy);
    }

    void brake(const DrivingMove& move, double K)
    {
        if (K * move.deceleration > move.staticTorque)
            brake(K * move.kineticTerm - move.staticWork + move.smoothingTerm / K);
    }

    void brake(const DrivenMove& move, double K)
    {
        if (K * move.acceleration < move.pull) {
            brake(move.wholeMoveEnergy);
            return;
        }
        const double x = 1 / K;
        const double x3 = x * x * x;
        const double speedAtCrossing = move.speed - move.crossingSpeed * x * x;
        brake(move.startEnergy * x3);
        brake(K * speedAtCrossing * speedAtCrossing / 2 +
              move.pull * (move.speed * move.crossingTime * x - move.crossingAngle * x3 + move.tailAngle));
    }
};

// ∫α²dt over a ramp: the peak squared over the flat part, a third of it over each jerk.
double rampAccelSquares(const SpeedRamp& ramp)
{
    const double peak = ramp.peakAcceleration;
    return peak * peak * (ramp.duration - 4 * ramp.jerkTime / 3);
}

void addDwell(const PlannedSegment& dwell, SquareTerms& squares, std::vector<MotorTally>& tallies)
{
    squares.staticSquares += dwell.staticTorque * dwell.staticTorque * dwell.duration;
    for (MotorTally& tally : tallies)
        tally.reach({dwell.staticTorque, 0, 0});
}

void addMove(const PlannedSegment& move, SquareTerms& squares, std::vector<MotorTally>& tallies)
{
    const double J = move.loadInertia;
    const double speed = std::fabs(move.peakSpeed) / kRpmPerRadPerSecond;
    const double direction = move.peakSpeed > 0 ? 1.0 : -1.0;
    const double sigma = direction * move.staticTorque;
    const SpeedRamp& accel = move.accel;
    const SpeedRamp& decel = move.decel;

    const double accelSquares = rampAccelSquares(accel) + rampAccelSquares(decel);
    squares.accelSquares += accelSquares;
    squares.inertiaAccelSquares += J * accelSquares;
    squares.inertia2AccelSquares += J * J * accelSquares;
    squares.staticSquares += move.staticTorque * move.staticTorque * move.duration;

    const double topRpm = std::fabs(move.peakSpeed);
    const auto rpmBelowTop = [&](const SpeedRamp& ramp) {
        return topRpm - ramp.peakAcceleration * ramp.jerkTime / 2 * kRpmPerRadPerSecond;
    };
    const TorqueCorner accelerating{sigma + J * accel.peakAcceleration, accel.peakAcceleration, rpmBelowTop(accel)};
    const TorqueCorner decelerating{sigma - J * decel.peakAcceleration, -decel.peakAcceleration, rpmBelowTop(decel)};
    // The static torque alone is reached at top speed where the acceleration passes through 0.
    const bool staticAtTop = move.cruiseTime > 0 || accel.jerkTime > 0;
    for (MotorTally& tally : tallies) {
        tally.reach(accelerating);
        tally.reach(decelerating);
        if (staticAtTop)
            tally.reach({sigma, 0, topRpm});
    }

    if (sigma >= 0) {
        const double Ad = decel.peakAcceleration;
        const DrivingMove driving{sigma, Ad, speed * speed / 2, sigma * speed * decel.duration / 2,
                                  speed * sigma * sigma * decel.jerkTime / (2 * Ad)};
        for (MotorTally& tally : tallies)
            tally.brake(driving, J + tally.rotorInertia);
        return;
    }
    const double m = -sigma;
    const double Aa = accel.peakAcceleration;
    const double Tj = accel.jerkTime;
    const double angle = speed * (accel.duration / 2 + move.cruiseTime + decel.duration / 2);
    const DrivenMove driven{
        m,
        Aa,
        speed,
        m * angle,
        m * Tj / Aa,
        m * m * Tj / (2 * Aa),
        m * m * m * Tj * Tj / (6 * Aa * Aa),
        m * m * m * m * Tj * Tj / (24 * Aa * Aa),
        speed * (move.cruiseTime + decel.duration / 2),
    };
    for (MotorTally& tally : tallies)
        tally.brake(driven, J + tally.rotorInertia);
}

// Its shares, margin and failures, the machine shares already found.
void judgeVerdict(MotorVerdict& verdict, const MotorRecord& motor, const MarginPolicy& policy)
{
    verdict.shares = limitShares({verdict.Trms, verdict.peakTorque, verdict.maxSpeed, verdict.inertiaRatio}, motor,
                                 policy);
    verdict.failures.clear();
    verdict.margin = 0.0;
    for (const auto& [check, share] : checkShares(verdict)) {
        // The largest share, where one that is not a number wins and stays, as worstShare has it.
        if (!std::isnan(verdict.margin) && !(share <= verdict.margin))
            verdict.margin = share;
        if (!withinLimit(share))
            verdict.failures.push_back(check);
    }
}

MotorVerdict verdict(const CyclePlan& plan, const SquareTerms& squares, double largestInertia,
                     const MotorRecord& motor, const MotorTally& tally, std::size_t index, const MarginPolicy& policy,
                     CyclePieces& pieces)
{
    const double JM = tally.rotorInertia;
    MotorVerdict verdict;
    verdict.catalogueIndex = index;
    verdict.driveModel = motor.driveModel;
    verdict.motorModel = motor.motorModel;
    verdict.Trms = std::sqrt(squares.integral(JM) / plan.cycleTime);
    verdict.peakTorque = tally.peakTorque;
    verdict.peakTorqueSpeed = tally.peakTorqueSpeed;
    verdict.maxSpeed = plan.topSpeed;
    verdict.inertiaRatio = largestInertia / JM;
    verdict.regenEnergy = tally.regenerated;
    verdict.resistorEnergy = tally.resistor;
    verdict.regenPower = tally.resistor / plan.cycleTime;
    verdict.machine =
        machineShares(motorMachineOf(motor), motor.driveCurrent, machinePolicyOf(policy), pieces.forRotor(JM));
    judgeVerdict(verdict, motor, policy);
    return verdict;
}

// What every motor gathers over the cycle; with `intervals`, each motor's intervals of negative
// power as well, in the catalogue's order.
struct CycleTally {
    SquareTerms squares;
    double largestInertia = 0.0;
    std::vector<MotorTally> motors;
};

CycleTally tallyMotors(const CyclePlan& plan, const MotorList& catalogue,
                       std::vector<std::vector<double>>* intervals)
{
    CycleTally tally;
    tally.motors.reserve(catalogue.size());
    for (const MotorRecord& motor : catalogue)
        tally.motors.push_back({rotorInertiaOf(motor), motor.capacitorEnergy});
    if (intervals != nullptr) {
        intervals->assign(catalogue.size(), {});
        for (std::size_t i = 0; i < catalogue.size(); ++i)
            tally.motors[i].intervals = &(*intervals)[i];
    }
    for (const PlannedSegment& segment : plan.segments) {
        if (segment.type == SegmentType::Move) {
            addMove(segment, tally.squares, tally.motors);
            tally.largestInertia = largerOf(tally.largestInertia, segment.loadInertia);
        } else {
            addDwell(segment, tally.squares, tally.motors);
        }
    }
    return tally;
}

std::vector<MotorVerdict> verdicts(const CyclePlan& plan, const CycleTally& tally, const MotorList& catalogue,
                                   const MarginPolicy& policy)
{
    std::vector<MotorVerdict> verdicts(catalogue.size());
    const CyclePieces pieces(plan);
    inParallel(catalogue.size(), catalogue.size() * pieces.size(), kCheckedPiecesPerThread,
               [&](std::size_t begin, std::size_t end) {
                   CyclePieces own = pieces;
                   for (std::size_t i = begin; i < end; ++i)
                       verdicts[i] = verdict(plan, tally.squares, tally.largestInertia, catalogue[i], tally.motors[i],
                                             i, policy, own);
               });
    return verdicts;
}

} // namespace

std::string_view cycleCheckName(CycleCheck check)
{
    switch (check) {
    case CycleCheck::Rms: return "rms";
    case CycleCheck::Peak: return "peak";
    case CycleCheck::Speed: return "speed";
    case CycleCheck::Inertia: return "inertia";
    case CycleCheck::Envelope: return "envelope";
    case CycleCheck::Continuous: return "continuous";
    case CycleCheck::DriveCurrent: return "driveCurrent";
    case CycleCheck::DriveRms: return "driveRms";
    case CycleCheck::DriveOverload: return "driveOverload";
    case CycleCheck::Thermal: return "thermal";
    }
    return {};
}

std::vector<CheckShare> checkShares(const MotorVerdict& verdict)
{
    const MachineShares& machine = verdict.machine;
    std::vector<CheckShare> shares{
        {CycleCheck::Rms, verdict.shares.rms},
        {CycleCheck::Peak, verdict.shares.peak},
        {CycleCheck::Speed, verdict.shares.speed},
        {CycleCheck::Inertia, verdict.shares.inertia},
        {CycleCheck::Envelope, machine.envelope.share},
        {CycleCheck::Continuous, machine.continuous.share},
    };
    if (machine.current) {
        shares.push_back({CycleCheck::DriveCurrent, machine.current->peakShare});
        shares.push_back({CycleCheck::DriveRms, machine.current->rmsShare});
        shares.push_back({CycleCheck::DriveOverload, machine.current->overloadShare});
    }
    if (machine.thermal)
        shares.push_back({CycleCheck::Thermal, machine.thermal->share});
    return shares;
}

std::vector<MotorVerdict> evaluateMotors(const CyclePlan& plan, const MotorList& catalogue,
                                         const MarginPolicy& policy)
{
    return verdicts(plan, tallyMotors(plan, catalogue, nullptr), catalogue, policy);
}

MotorsOverCycle evaluateMotorsWithIntervals(const CyclePlan& plan, const MotorList& catalogue,
                                            const MarginPolicy& policy)
{
    MotorsOverCycle result;
    const CycleTally tally = tallyMotors(plan, catalogue, &result.intervals);
    result.verdicts = verdicts(plan, tally, catalogue, policy);
    return result;
}

std::vector<double> regeneratingIntervals(const CyclePlan& plan, const MotorRecord& motor)
{
    return std::move(regeneratingIntervals(plan, MotorList{motor}).front());
}

std::vector<std::vector<double>> regeneratingIntervals(const CyclePlan& plan, const MotorList& motors)
{
    std::vector<std::vector<double>> intervals;
    tallyMotors(plan, motors, &intervals);
    return intervals;
}

CycleResult<CycleEvaluation> evaluateCycle(MechanismKind kind, const SizingInputs& inputs, const DutyCycle& cycle,
                                           const MotorList& catalogue, const MarginPolicy& policy)
{
    auto plan = planCycle(kind, inputs, cycle);
    if (!plan)
        return Failure(std::move(plan).error());
    auto motors = evaluateMotors(*plan, catalogue, policy);
    return CycleEvaluation{std::move(*plan), std::move(motors)};
}

CycleResult<CycleEvaluation> evaluateCycle(MechanismKind kind, const ParameterSet& set, const DutyCycle& cycle,
                                           const MotorList& catalogue, const MarginPolicy& policy)
{
    return evaluateCycle(kind, extractInputs(kind, set), cycle, catalogue, policy);
}

} // namespace servosel
