#include "presentation/TorqueSpeedCurves.h"

#include "motordrive/CycleSums.h"
#include "presentation/ChartScale.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace servosel {

namespace {

// Round steps a curve's speed range is cut into at least: fine enough for the knee of T_int to
// read as a curve.
constexpr double kCurveSteps = 100.0;
// Intervals a stretch of changing acceleration is cut into on the path, where the speed curves.
constexpr int kCurvedStretchIntervals = 8;

// The speeds where T_int and the continuous torque end (beyond them the motor gives none) and
// where they bend.
struct CurveSpeeds {
    double intermittentEnd = 0.0;
    double continuousEnd = 0.0;
    std::vector<double> bends;
};

// Where a maker's curve moved to the supply ends, and each of its bends.
double movedCurveEnd(const CurveAtSupply& moved, std::vector<double>& bends)
{
    const auto& points = moved.curve->points;
    if (points.empty())
        return 0.0;
    bends.push_back(moved.scale * moved.kneeSpeed);
    for (const TorqueSpeedPoint& point : points)
        bends.push_back(point.speed <= moved.kneeSpeed ? point.speed : point.speed * moved.scale);
    return moved.scale * points.back().speed;
}

CurveSpeeds curveSpeeds(const TorqueEnvelope& envelope)
{
    CurveSpeeds speeds;
    switch (envelope.basis) {
    case EnvelopeBasis::Ratings:
        speeds.intermittentEnd = envelope.ratings.maxSpeed;
        break;
    case EnvelopeBasis::Points:
        speeds.intermittentEnd = movedCurveEnd(*envelope.intermittent, speeds.bends);
        break;
    case EnvelopeBasis::Constants:
        speeds.intermittentEnd = noLoadSpeed(envelope.circuit, envelope.phaseVoltage);
        speeds.bends.push_back(envelope.cornerSpeed);
        break;
    }
    const double held = envelope.continuous ? movedCurveEnd(*envelope.continuous, speeds.bends)
                                            : envelope.ratings.maxSpeed;
    speeds.bends.push_back(envelope.ratings.maxSpeed);
    speeds.continuousEnd = std::min(held, speeds.intermittentEnd);
    return speeds;
}

// The speeds to sample at: round steps up to `top` (none for 0) and every bend, in order, each once.
std::vector<double> sampleSpeeds(double top, std::vector<double> bends)
{
    std::vector<double> speeds = std::move(bends);
    speeds.push_back(0.0);
    if (top > 0 && std::isfinite(top)) {
        const double step = roundStep(top / kCurveSteps);
        for (double k = 1; k * step < top; ++k)
            speeds.push_back(k * step);
    }
    std::erase_if(speeds, [](double speed) { return !(speed >= 0) || !std::isfinite(speed); });
    std::sort(speeds.begin(), speeds.end());
    speeds.erase(std::unique(speeds.begin(), speeds.end()), speeds.end());
    return speeds;
}

// A curve from standstill to its end, where it drops to nothing.
std::vector<CurvePoint> sampledCurve(const std::function<double(double)>& torque, const std::vector<double>& speeds,
                                     double end)
{
    std::vector<CurvePoint> points;
    if (!(end > 0) || !std::isfinite(end))
        end = 0.0;
    for (const double speed : speeds) {
        if (speed >= end)
            break;
        points.push_back({speed, torque(speed)});
    }
    const double last = torque(end);
    points.push_back({end, last});
    if (last > 0)
        points.push_back({end, 0.0});
    return points;
}

void addPathPoint(std::vector<CurvePoint>& path, double speed, double torque)
{
    const CurvePoint point{std::fabs(speed), std::fabs(torque)};
    if (path.empty() || !(path.back() == point))
        path.push_back(point);
}

std::vector<CurvePoint> operatingPath(std::span<const OperatingPiece> cycle)
{
    std::vector<CurvePoint> path;
    for (const OperatingPiece& piece : cycle) {
        if (!(piece.duration > 0)) {
            addPathPoint(path, piece.startSpeed, piece.startTorque);
            addPathPoint(path, piece.startSpeed, piece.endTorque);
            continue;
        }
        const bool curved = piece.startAccel != piece.endAccel;
        const PieceBreaks breaks = pieceBreaks(piece);
        for (std::size_t i = 0; i < breaks.count; ++i) {
            const double t = breaks.times[i];
            if (i > 0 && curved) {
                const double from = breaks.times[i - 1];
                for (int k = 1; k < kCurvedStretchIntervals; ++k) {
                    const double inside = from + (t - from) * k / kCurvedStretchIntervals;
                    addPathPoint(path, speedAt(piece, inside), torqueAt(piece, inside));
                }
            }
            addPathPoint(path, speedAt(piece, t), torqueAt(piece, t));
        }
    }
    return path;
}

} // namespace

TorqueSpeedCurves torqueSpeedCurves(const MotorMachine& motor, const std::optional<DriveCurrent>& drive,
                                    double supply, std::span<const OperatingPiece> cycle)
{
    const TorqueEnvelope envelope = torqueEnvelope(motor, drive, supply);
    const CurveSpeeds ends = curveSpeeds(envelope);
    // The rectangles of the ratings need their corners only.
    const double stepped = envelope.basis == EnvelopeBasis::Ratings ? 0.0 : ends.intermittentEnd;
    const std::vector<double> speeds = sampleSpeeds(stepped, ends.bends);

    TorqueSpeedCurves curves;
    curves.basis = envelope.basis;
    curves.supply = supply;
    curves.intermittent = sampledCurve([&](double n) { return intermittentTorque(envelope, n, true); }, speeds,
                                       ends.intermittentEnd);
    if (envelope.basis == EnvelopeBasis::Constants)
        curves.braking = sampledCurve([&](double n) { return intermittentTorque(envelope, n, false); }, speeds,
                                      ends.intermittentEnd);
    curves.continuous =
        sampledCurve([&](double n) { return continuousTorque(envelope, n); }, speeds, ends.continuousEnd);
    curves.path = operatingPath(cycle);
    const CycleSums sums = cycleSums(cycle);
    curves.rms = {sums.meanAbsoluteSpeed(), sums.rmsTorque()};
    return curves;
}

} // namespace servosel
