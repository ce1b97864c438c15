#pragma once

#include "cycle/CyclePlan.h"
#include "presentation/MotionCurves.h"
#include "presentation/TorqueSpeedCurves.h"
#include "presentation/WindingCurve.h"

#include <optional>
#include <string>
#include <vector>

namespace servosel {

// A chart as a plain value: everything that shows, with its texts, places and colours. The
// window's chart view and the filed report both draw from it, so that they show one picture.

struct ChartColour {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;

    bool operator==(const ChartColour&) const = default;
};

struct AxisTick {
    double value = 0.0;
    std::string label;

    bool operator==(const AxisTick&) const = default;
};

struct ChartAxis {
    std::string title;
    double low = 0.0;
    double high = 1.0;
    std::vector<AxisTick> ticks; // evenly spaced from low to high, both included
    ChartColour lineColour;
    ChartColour labelColour; // the tick labels; the title takes the chart's text colour
    bool gridLines = true;   // across the plot at each tick

    bool operator==(const ChartAxis&) const = default;
};

// A named span of the horizontal axis, its name along the top of the plot and its bounds as
// grid lines.
struct ChartBand {
    std::string label;
    double start = 0.0;
    double end = 0.0;

    bool operator==(const ChartBand&) const = default;
};

enum class LineStyle { Solid, Dashed };

struct ChartLine {
    std::string id;     // names the line for whoever looks it up, never shown
    std::string legend; // its entry in the legend, which lists the lines in their order
    std::vector<CurvePoint> points;
    ChartColour colour;
    double width = 1.0; // in pixels of a screen
    LineStyle style = LineStyle::Solid;
    bool onRightAxis = false; // measured against the right axis rather than the left

    bool operator==(const ChartLine&) const = default;
};

enum class MarkerShape { Circle, Square, Triangle, Star };

// A point named by a label above it rather than in the legend.
struct ChartMarker {
    std::string name;
    std::string label;
    CurvePoint at;
    MarkerShape shape = MarkerShape::Circle;
    double size = 10.0; // in pixels of a screen
    ChartColour fill;
    ChartColour outline; // the border and the label

    bool operator==(const ChartMarker&) const = default;
};

struct ChartDescription {
    std::string title;
    ChartAxis x;                        // along the bottom
    ChartAxis y;                        // on the left
    std::optional<ChartAxis> rightAxis; // for the lines that name it
    std::vector<ChartBand> bands;       // along the top; their axis takes the frame colour
    std::vector<ChartLine> lines;       // in the order they are drawn
    std::vector<ChartMarker> markers;   // drawn over the lines
    ChartColour textColour;             // title, axis titles, band labels, legend
    ChartColour frameColour;            // lines of the band axis
    ChartColour gridColour;

    bool operator==(const ChartDescription&) const = default;
};

// Speed (left axis) and torque (right axis) over one stroke of `motorModel`, the phases named
// along the top, the motor's rated and maximum torque as dashed lines across. Zero lies on
// the same grid line of both value axes.
ChartDescription motionChartDescription(const MotionCurves& curves, const std::string& motorModel);

// Speed (left axis) and torque (right axis) of `motor` over the whole duty cycle, the segments
// numbered along the top as the segment list numbers them, the motor's rated and maximum torque
// as dashed lines across. The curves are the motor's sampled profile (cycleProfile).
ChartDescription cycleChartDescription(const CyclePlan& plan, const MotorRecord& motor);

// The motor's torque over speed at the supply (T_int driving and braking, the continuous torque;
// the rectangles of its ratings, so named, for a motor without curve data), the cycle's path of
// operating points and its RMS point, named by its torque and speed.
ChartDescription torqueSpeedChartDescription(const TorqueSpeedCurves& curves, const std::string& motorModel);

// The winding's temperature from cold until steady, the insulation limit and the limit less
// the margin as dashed lines across, the steady peak marked with the cycle it is reached in.
ChartDescription windingChartDescription(const WindingCurve& curve, const std::string& motorModel);

} // namespace servosel
