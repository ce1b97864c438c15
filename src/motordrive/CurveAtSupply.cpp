/*
 * Moves a maker's torque curve to another supply voltage and reads torque from the moved curve.
 * curveAtSupply computes the speed scale and the knee once. torqueOnCurve maps a speed back onto
 * the drawn points and interpolates them through torqueAsDrawn. leastTorqueOnCurve evaluates both
 * ends and every bend in between.
 */
#include "motordrive/CurveAtSupply.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace servosel {

namespace {

// The curve as drawn at speed n.
double torqueAsDrawn(const std::vector<TorqueSpeedPoint>& points, double n)
{
    if (points.empty() || n > points.back().speed)
        return 0.0;
    if (n <= points.front().speed)
        return points.front().torque;
    // upper_bound needs the points sorted by speed. It finds the first point faster than n, and
    // ends at end() only when n equals the last speed. Example: points (0, 10) and (1000, 8) at n
    // = 500 give 10 + (−2)·0.5 = 9.
    const auto next = std::upper_bound(points.begin(), points.end(), n,
                                       [](double speed, const TorqueSpeedPoint& point) { return speed < point.speed; });
    if (next == points.end())
        return points.back().torque;
    const TorqueSpeedPoint& low = *(next - 1);
    const TorqueSpeedPoint& high = *next;
    return low.torque + (high.torque - low.torque) * ((n - low.speed) / (high.speed - low.speed));
}

} // namespace

CurveAtSupply curveAtSupply(const TorqueCurve& curve, double supply)
{
    // A curve without a voltage keeps scale 1. A 400 V supply on a 200 V curve gives s = 2.
    CurveAtSupply moved{&curve, curve.voltage > 0 ? supply / curve.voltage : 1.0, 0.0};
    double greatest = -std::numeric_limits<double>::infinity();
    for (const TorqueSpeedPoint& point : curve.points) {
        // Using >= lets the last of equal greatest torques set the knee.
        if (point.torque >= greatest) {
            greatest = point.torque;
            moved.kneeSpeed = point.speed;
        }
    }
    return moved;
}

double torqueOnCurve(const CurveAtSupply& moved, double speed)
{
    const double n = std::fabs(speed);
    const auto& points = moved.curve->points;
    // Example with knee 1000 and s = 2: n = 1500 reads the drawn curve at 1000, giving the flat
    // knee torque, and n = 3000 reads it at 1500.
    if (n <= moved.scale * moved.kneeSpeed)
        return torqueAsDrawn(points, std::min(n, moved.kneeSpeed));
    return torqueAsDrawn(points, n / moved.scale);
}

double leastTorqueOnCurve(const CurveAtSupply& moved, double lowSpeed, double highSpeed)
{
    double least = std::min(torqueOnCurve(moved, lowSpeed), torqueOnCurve(moved, highSpeed));
    const auto reach = [&](double speed) {
        // Only speeds strictly inside the range count, since both ends are already taken.
        if (speed > lowSpeed && speed < highSpeed)
            least = std::min(least, torqueOnCurve(moved, speed));
    };
    // The moved curve bends only where a point lands, as drawn below the knee and moved above
    // it, and where the two parts meet.
    reach(moved.scale * moved.kneeSpeed);
    for (const TorqueSpeedPoint& point : moved.curve->points)
        reach(point.speed <= moved.kneeSpeed ? point.speed : point.speed * moved.scale);
    return least;
}

} // namespace servosel
