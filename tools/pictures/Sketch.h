#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace servosel::pictures {

// One look for every picture: dark strokes on white, light grey parts, the load and the
// symbols in one calm blue.
struct Palette {
    static QColor stroke() { return {0x1f, 0x29, 0x33}; }
    static QColor hidden() { return {0x8a, 0x94, 0x9e}; }
    static QColor accent() { return {0x23, 0x65, 0x9c}; }
    static QColor part() { return {0xe6, 0xea, 0xee}; }
    static QColor partDark() { return {0xc9, 0xd0, 0xd7}; }
    static QColor load() { return {0xd6, 0xe6, 0xf3}; }
};

// Pen widths in pixels.
inline constexpr double outlineWidth = 1.4;
inline constexpr double thinWidth = 0.9;

// Symbols are set in a font with Latin and Greek letters, so no picture needs CJK glyphs.
inline constexpr const char* labelFontFamily = "DejaVu Sans";

void setOutlinePen(QPainter& painter);
void setThinPen(QPainter& painter, const QColor& colour);

// A filled box with a dark outline.
void drawPart(QPainter& painter, const QRectF& box, const QColor& fill);
void drawPath(QPainter& painter, const QPainterPath& path, const QColor& fill);
void drawCircle(QPainter& painter, QPointF centre, double radius, const QColor& fill);

// Dashed line for edges hidden behind the body.
void drawHiddenLine(QPainter& painter, QPointF from, QPointF to);
void drawHiddenPath(QPainter& painter, const QPainterPath& path);
// Dash-dot axis line.
void drawCentreLine(QPainter& painter, QPointF from, QPointF to);

// Motion or force arrow: thick accent shaft with a filled head at `to`.
void drawArrow(QPainter& painter, QPointF from, QPointF to);
// Filled arrow head whose tip is at `tip`, pointing along from -> tip.
void drawArrowHead(QPainter& painter, QPointF from, QPointF tip, const QColor& colour, double length);

// Thin dimension line between a and b with heads at both ends pointing outwards of the
// measured span; with `headsOutside` the heads sit outside pointing in (short spans).
void drawDimension(QPainter& painter, QPointF a, QPointF b, bool headsOutside = false);
// Thin extension line from a body edge out to a dimension line.
void drawExtensionLine(QPainter& painter, QPointF from, QPointF to);
// Thin leader from a label to the feature it names.
void drawLeader(QPainter& painter, QPointF from, QPointF to);

// Text centred on `centre` (by cap height, so symbols of capitals line up).
void drawLabel(QPainter& painter, QPointF centre, const QString& text, const QColor& colour,
               int pixelSize = 12, bool bold = true);
// Same on a white patch, for a label that sits on a line.
void drawLabelOnWhite(QPainter& painter, QPointF centre, const QString& text, const QColor& colour,
                      int pixelSize = 12, bool bold = true);

// Servo motor seen from the side: body with the "M" symbol and the flange on the side of
// its shaft (the shaft itself is drawn by the caller).
enum class ShaftSide { Right, Left };
void drawMotor(QPainter& painter, const QRectF& body, ShaftSide shaft = ShaftSide::Right);
// Shaft as a small filled bar along y = centre.y() from x0 to x1.
void drawShaft(QPainter& painter, double x0, double x1, double centreY, double radius);
// Hatched ground below y from x0 to x1.
void drawGround(QPainter& painter, double x0, double x1, double y);

// Point on an ellipse, angle in degrees counter-clockwise as seen on the screen.
QPointF ellipsePoint(QPointF centre, double a, double b, double degrees);
// Open path along an ellipse from one angle to another (counter-clockwise when to > from).
QPainterPath ellipseArc(QPointF centre, double a, double b, double fromDegrees, double toDegrees);

// Spur gear outline with straight-flanked teeth; `phaseDegrees` turns the first tooth.
QPainterPath gearOutline(QPointF centre, double pitchRadius, int teeth, double phaseDegrees);

// The two outer tangents of a belt running round two pulleys, drawn as lines.
void drawBelt(QPainter& painter, QPointF centreA, double radiusA, QPointF centreB, double radiusB);

} // namespace servosel::pictures
