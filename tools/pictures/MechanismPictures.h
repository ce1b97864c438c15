#pragma once

#include <QPainter>

namespace servosel::pictures {

// Side sketches of the four mechanism kinds, each drawn on a 300 x 230 canvas, labelled
// with the symbols of the kind's parameter rows.
inline constexpr int mechanismWidth = 300;
inline constexpr int mechanismHeight = 230;

void drawBallScrew(QPainter& painter);
void drawRackAndPinion(QPainter& painter);
void drawRollerFeed(QPainter& painter);
void drawBeltConveyor(QPainter& painter);

// Speed over time of one stroke, on a 200 x 150 canvas: the times of the results table.
inline constexpr int profileWidth = 200;
inline constexpr int profileHeight = 150;

void drawSpeedProfile(QPainter& painter);

} // namespace servosel::pictures
