/*
 * Supplies the drawing primitives that the picture files share: pens for outlines and thin lines,
 * hidden and centre lines, arrows and dimensions, labels, motor, shaft and ground symbols, and the
 * geometry of ellipses, gear outlines and belt runs. Each drawing primitive sets the pen it needs,
 * and the brush where it fills, and leaves them set afterwards, so callers that draw directly with
 * the painter set their own state first. Angles are in degrees, anticlockwise on screen from the
 * right.
 */
#include "Sketch.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace servosel::pictures {

namespace {

constexpr double degreesToRadians = std::numbers::pi / 180.0;

QPointF unitVector(QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // A zero-length span yields (1, 0) instead of dividing by zero, so an arrow head or dimension
    // at a single point still gets a direction.
    return length > 0.0 ? d / length : QPointF(1.0, 0.0);
}

QFont labelFont(int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(labelFontFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The height is the cap height, not the full line height, so a label of capitals and digits such
// as R0 or D1 is centred on its capitals; descenders would hang below the box.
QRectF labelBox(const QFontMetricsF& metrics, QPointF centre, const QString& text)
{
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.capHeight();
    return {centre.x() - width / 2.0, centre.y() - height / 2.0, width, height};
}

} // namespace

void setOutlinePen(QPainter& painter)
{
    QPen pen(Palette::stroke(), outlineWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
}

void setThinPen(QPainter& painter, const QColor& colour)
{
    QPen pen(colour, thinWidth);
    // Flat caps end thin lines exactly at their end points, with no overhang past the given
    // coordinates.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
}

void drawPart(QPainter& painter, const QRectF& box, const QColor& fill)
{
    setOutlinePen(painter);
    painter.setBrush(fill);
    painter.drawRect(box);
}

void drawPath(QPainter& painter, const QPainterPath& path, const QColor& fill)
{
    setOutlinePen(painter);
    painter.setBrush(fill);
    painter.drawPath(path);
}

void drawCircle(QPainter& painter, QPointF centre, double radius, const QColor& fill)
{
    setOutlinePen(painter);
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

void drawHiddenLine(QPainter& painter, QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    drawHiddenPath(painter, path);
}

void drawHiddenPath(QPainter& painter, const QPainterPath& path)
{
    QPen pen(Palette::hidden(), 1.0);
    pen.setDashPattern({4.0, 3.0});
    painter.setPen(pen);
    // The brush is cleared so that a closed path drawn here is not filled by whatever brush an
    // earlier call left set.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void drawCentreLine(QPainter& painter, QPointF from, QPointF to)
{
    QPen pen(Palette::hidden(), 0.8);
    pen.setDashPattern({10.0, 3.0, 2.0, 3.0});
    painter.setPen(pen);
    painter.drawLine(from, to);
}

void drawArrowHead(QPainter& painter, QPointF from, QPointF tip, const QColor& colour, double length)
{
    const QPointF along = unitVector(from, tip);
    const QPointF across(-along.y(), along.x());
    // A head of length 6 is 4.56 wide, with its base 6 back from the tip along the line.
    const double halfWidth = length * 0.38;
    const QPointF base = tip - along * length;
    // The pen is left off afterwards; callers that draw lines next set a pen of their own.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({tip, base + across * halfWidth, base - across * halfWidth}));
}

void drawArrow(QPainter& painter, QPointF from, QPointF to)
{
    const double headLength = 8.0;
    QPen pen(Palette::accent(), 2.0);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // The shaft stops 7 short of the tip, 1 inside the 8 long head, so its flat end is hidden
    // under the head and does not widen the point.
    painter.drawLine(from, to - unitVector(from, to) * (headLength - 1.0));
    drawArrowHead(painter, from, to, Palette::accent(), headLength);
}

void drawDimension(QPainter& painter, QPointF a, QPointF b, bool headsOutside)
{
    const double headLength = 6.0;
    const QPointF along = unitVector(a, b);
    setThinPen(painter, Palette::accent());
    if (headsOutside) {
        const double tail = 9.0;
        // With heads outside, the line runs 6 + 9 = 15 past each end, and each head is drawn from
        // outside pointing in at a or b, for gaps too narrow to hold both heads between them.
        painter.drawLine(a - along * (headLength + tail), b + along * (headLength + tail));
        drawArrowHead(painter, a - along * headLength, a, Palette::accent(), headLength);
        drawArrowHead(painter, b + along * headLength, b, Palette::accent(), headLength);
        return;
    }
    // Inside, the line stops 2 short of each end so its flat ends stay behind the narrow arrow
    // tips, and the two heads point outwards at a and b.
    painter.drawLine(a + along * 2.0, b - along * 2.0);
    drawArrowHead(painter, b, a, Palette::accent(), headLength);
    drawArrowHead(painter, a, b, Palette::accent(), headLength);
}

void drawExtensionLine(QPainter& painter, QPointF from, QPointF to)
{
    setThinPen(painter, Palette::hidden());
    painter.drawLine(from, to);
}

void drawLeader(QPainter& painter, QPointF from, QPointF to)
{
    setThinPen(painter, Palette::accent());
    painter.drawLine(from, to);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::accent());
    painter.drawEllipse(to, 1.6, 1.6);
}

void drawLabel(QPainter& painter, QPointF centre, const QString& text, const QColor& colour,
               int pixelSize, bool bold)
{
    const QFont font = labelFont(pixelSize, bold);
    const QFontMetricsF metrics(font);
    const QRectF box = labelBox(metrics, centre, text);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(box.left(), box.bottom()), text);
}

void drawLabelOnWhite(QPainter& painter, QPointF centre, const QString& text, const QColor& colour,
                      int pixelSize, bool bold)
{
    const QFontMetricsF metrics(labelFont(pixelSize, bold));
    // The white box is 2.5 larger on every side than the cap-height box, so it clears the lines
    // behind the label.
    const QRectF box = labelBox(metrics, centre, text).adjusted(-2.5, -2.5, 2.5, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    drawLabel(painter, centre, text, colour, pixelSize, bold);
}

void drawMotor(QPainter& painter, const QRectF& body, ShaftSide shaft)
{
    const bool right = shaft == ShaftSide::Right;
    // The flange takes 12% of the body width and 80% of its height, centred vertically and placed
    // outside the body on the shaft side.
    const double flangeWidth = body.width() * 0.12;
    const QRectF flange(right ? body.right() : body.left() - flangeWidth, body.top() + body.height() * 0.1,
                        flangeWidth, body.height() * 0.8);
    drawPart(painter, body, Palette::partDark());
    drawPart(painter, flange, Palette::partDark());
    // Cooling ribs at the back make the box read as a motor even without the symbol.
    setThinPen(painter, Palette::stroke());
    const double ribsWidth = body.width() * 0.2;
    // Ribs fill the back 20% of the body, every 3 pixels from 4 in: a 40 wide body gives offsets 4
    // and 7, so two ribs.
    for (double offset = 4.0; offset < ribsWidth; offset += 3.0) {
        const double x = right ? body.left() + offset : body.right() - offset;
        painter.drawLine(QPointF(x, body.top() + 3.0), QPointF(x, body.bottom() - 3.0));
    }
    const QPointF centre = body.center() + QPointF(body.width() * (right ? 0.08 : -0.08), 0.0);
    // The circle is moved 8% of the width towards the shaft. A 40 x 28 body gives radius 8.4 and
    // an M of pixel size 9, since 9.66 is truncated.
    const double radius = std::min(body.width(), body.height()) * 0.3;
    drawCircle(painter, centre, radius, Qt::white);
    drawLabel(painter, centre, QStringLiteral("M"), Palette::stroke(), static_cast<int>(radius * 1.15));
}

void drawShaft(QPainter& painter, double x0, double x1, double centreY, double radius)
{
    drawPart(painter, QRectF(QPointF(x0, centreY - radius), QPointF(x1, centreY + radius)),
             Palette::partDark());
}

void drawGround(QPainter& painter, double x0, double x1, double y)
{
    const double depth = 7.0;
    // Saving and restoring the painter limits the clip to the hatch band below y, so the ground
    // line drawn afterwards is not clipped.
    painter.save();
    painter.setClipRect(QRectF(QPointF(x0, y), QPointF(x1, y + depth)));
    setThinPen(painter, Palette::hidden());
    // Strokes run down and to the left at 45 degrees, every 6 pixels; starting depth before x0 and
    // ending depth past x1 lets the clipped strokes fill both corners.
    for (double x = x0 - depth; x < x1 + depth; x += 6.0) {
        painter.drawLine(QPointF(x + depth, y), QPointF(x, y + depth));
    }
    painter.restore();
    setOutlinePen(painter);
    painter.drawLine(QPointF(x0, y), QPointF(x1, y));
}

QPointF ellipsePoint(QPointF centre, double a, double b, double degrees)
{
    const double angle = degrees * degreesToRadians;
    // Screen y grows downwards, so the sine is subtracted: 90 degrees is the top of the ellipse,
    // and angles run anticlockwise on screen.
    return {centre.x() + a * std::cos(angle), centre.y() - b * std::sin(angle)};
}

QPainterPath ellipseArc(QPointF centre, double a, double b, double fromDegrees, double toDegrees)
{
    // The arc gets about one segment per 3 degrees and never fewer than two, so 180 degrees gives
    // 60. It may run either way, because each step takes the sign of toDegrees - fromDegrees.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(toDegrees - fromDegrees) / 3.0)));
    QPainterPath path(ellipsePoint(centre, a, b, fromDegrees));
    for (int i = 1; i <= steps; ++i) {
        const double degrees = fromDegrees + (toDegrees - fromDegrees) * i / steps;
        path.lineTo(ellipsePoint(centre, a, b, degrees));
    }
    return path;
}

QPainterPath gearOutline(QPointF centre, double pitchRadius, int teeth, double phaseDegrees)
{
    const double module = 2.0 * pitchRadius / teeth;
    const double tipRadius = pitchRadius + module;
    // The root lies 1.2 modules inside the pitch circle: 12 teeth on pitch radius 24 give module
    // 4, tip radius 28 and root radius 19.2.
    const double rootRadius = pitchRadius - 1.2 * module;
    const double pitchAngle = 360.0 / teeth;
    QPolygonF outline;
    for (int i = 0; i < teeth; ++i) {
        const double middle = phaseDegrees + i * pitchAngle;
        // Each tooth is a trapezoid whose flanks leave the root at plus and minus 0.32 of a pitch
        // angle and reach the tip at plus and minus 0.14; for 12 teeth that is 9.6 and 4.2
        // degrees. Straight lines join the root points of neighbouring teeth.
        outline << ellipsePoint(centre, rootRadius, rootRadius, middle - 0.32 * pitchAngle)
                << ellipsePoint(centre, tipRadius, tipRadius, middle - 0.14 * pitchAngle)
                << ellipsePoint(centre, tipRadius, tipRadius, middle + 0.14 * pitchAngle)
                << ellipsePoint(centre, rootRadius, rootRadius, middle + 0.32 * pitchAngle);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

void drawBelt(QPainter& painter, QPointF centreA, double radiusA, QPointF centreB, double radiusB)
{
    const QPointF d = centreB - centreA;
    const double distance = std::hypot(d.x(), d.y());
    const QPointF along = d / distance;
    const QPointF across(-along.y(), along.x());
    // c is the cosine between the centre line and the normal of an outer tangent, (radiusA -
    // radiusB) / distance, and s is real only while distance exceeds the radius difference. Equal
    // radii give c = 0, so the normals point straight across and the two runs are parallel.
    const double c = (radiusA - radiusB) / distance;
    const double s = std::sqrt(1.0 - c * c);
    setOutlinePen(painter);
    for (const double side : {1.0, -1.0}) {
        const QPointF normal = along * c + across * (s * side);
        // Each run joins the tangent points at centre plus normal times radius on the two circles;
        // only these two straight runs are drawn.
        painter.drawLine(centreA + normal * radiusA, centreB + normal * radiusB);
    }
}

} // namespace servosel::pictures
