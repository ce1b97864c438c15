#pragma once

#include <QPainter>

namespace servosel::pictures {

// The bodies of the inertia calculator, each on a 220 x 160 canvas, labelled with the
// symbols of the calculator's rows.
inline constexpr int shapeWidth = 220;
inline constexpr int shapeHeight = 160;

void drawSolidCylinder(QPainter& painter);
void drawHollowCylinder(QPainter& painter);
void drawSolidCone(QPainter& painter);
void drawTruncatedCone(QPainter& painter);
// Gear pair as two discs in an oblique view: diameters D1, D2 and width W.
void drawGearDiscs(QPainter& painter);
// Spur gear pair in front view with a side view for the width: teeth G1, G2.
void drawGearFrontView(QPainter& painter);
// Spur gear pair seen across the shafts: teeth G1, G2, width along the shafts.
void drawGearSideView(QPainter& painter);

} // namespace servosel::pictures
