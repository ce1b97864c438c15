/*
 * Paints the labelled diagrams of the sizing mechanisms: ball screw, rack and pinion, roller feed,
 * belt conveyor, and the speed profile of one stroke. Each public function draws its whole picture
 * on the given QPainter at fixed canvas coordinates, using the Sketch helpers and the small local
 * helpers above them. Later calls paint over earlier ones, so the order of calls within a function
 * decides what covers what. The ball screw, rack and pinion and conveyor shift the painter by a
 * few units first and leave that translation on it when they return.
 */
#include "MechanismPictures.h"

#include "Sketch.h"

#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace servosel::pictures {

namespace {

// Diagonal thread lines on a screw body, clipped to it.
void drawThreads(QPainter& painter, const QRectF& body, double pitch)
{
    // save and restore keep the clip and the thin pen from reaching the caller's later drawing.
    painter.save();
    painter.setClipRect(body);
    setThinPen(painter, Palette::stroke());
    // Lines start 2 units in and step by pitch until one step past the right edge, and the clip
    // trims their slanted tails. On the ball screw, with the body from 106 to 276 and pitch 9,
    // lines start at 108, 117, … up to 279.
    for (double x = body.left() + 2.0; x < body.right() + pitch; x += pitch) {
        painter.drawLine(QPointF(x, body.top()), QPointF(x + 5.0, body.bottom()));
    }
    painter.restore();
}

// Bearing in section: a small box with crossed diagonals.
void drawBearing(QPainter& painter, const QRectF& box)
{
    // The box goes down first so the two diagonals are painted on top of it.
    drawPart(painter, box, Qt::white);
    setThinPen(painter, Palette::stroke());
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
}

// Fixed roller support: a small wheel on a triangle standing on hatched ground.
void drawRollerSupport(QPainter& painter, QPointF wheelCentre, double wheelRadius, double groundY)
{
    // The apex touches the bottom of the wheel. The triangle's base is 14 wide and the hatching 20
    // wide, both centred under it, and the triangle is drawn before the wheel so the wheel covers
    // its tip.
    const QPointF apex = wheelCentre + QPointF(0.0, wheelRadius);
    QPainterPath triangle(apex);
    triangle.lineTo(apex.x() - 7.0, groundY);
    triangle.lineTo(apex.x() + 7.0, groundY);
    triangle.closeSubpath();
    drawPath(painter, triangle, Palette::part());
    drawCircle(painter, wheelCentre, wheelRadius, Qt::white);
    drawGround(painter, apex.x() - 10.0, apex.x() + 10.0, groundY);
}

// Rotation sense of a roller: an arc inside the roller with a head at its end.
void drawRotation(QPainter& painter, QPointF centre, double radius, double fromDegrees, double toDegrees)
{
    const QPainterPath arc = ellipseArc(centre, radius, radius, fromDegrees, toDegrees);
    setThinPen(painter, Palette::accent());
    QPen pen = painter.pen();
    pen.setWidthF(1.4);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    // The head's tail point sits 8° back along the arc from its end, on the side the sweep came
    // from: 205°→325° puts it at 317°, and 155°→35° puts it at 43°.
    const double step = toDegrees > fromDegrees ? -8.0 : 8.0;
    drawArrowHead(painter, ellipsePoint(centre, radius, radius, toDegrees + step),
                  ellipsePoint(centre, radius, radius, toDegrees), Palette::accent(), 7.0);
}

// One roller of the feed: rim, bearing bore and shaft.
void drawFeedRoller(QPainter& painter, QPointF centre, double radius)
{
    // Rim, bore and shaft are drawn largest first, so each smaller circle lies on the one before.
    drawCircle(painter, centre, radius, Palette::part());
    drawCircle(painter, centre, 10.0, Qt::white);
    drawCircle(painter, centre, 4.5, Palette::partDark());
}

// Reducer: a box carrying its symbols.
void drawReducer(QPainter& painter, const QRectF& box, bool withInertia)
{
    drawPart(painter, box, Palette::part());
    // With inertia, RN and JR stack 7 units above and below the centre; without it, RN alone sits
    // at the centre. Only the rack and pinion passes true.
    if (withInertia) {
        drawLabel(painter, box.center() - QPointF(0.0, 7.0), QStringLiteral("RN"), Palette::accent(), 11);
        drawLabel(painter, box.center() + QPointF(0.0, 7.0), QStringLiteral("JR"), Palette::accent(), 11);
    } else {
        drawLabel(painter, box.center(), QStringLiteral("RN"), Palette::accent(), 11);
    }
}

// A span on the time axis: thin line with end ticks and its symbol in the middle.
void drawTimeSpan(QPainter& painter, double x0, double x1, double y, const QString& label)
{
    // The span line gets ticks reaching 3.5 above and below at both ends; the label goes at the
    // span's middle on the line's height.
    setThinPen(painter, Palette::accent());
    painter.drawLine(QPointF(x0, y), QPointF(x1, y));
    painter.drawLine(QPointF(x0, y - 3.5), QPointF(x0, y + 3.5));
    painter.drawLine(QPointF(x1, y - 3.5), QPointF(x1, y + 3.5));
    drawLabelOnWhite(painter, QPointF((x0 + x1) / 2.0, y), label, Palette::accent(), 10);
}

} // namespace

void drawBallScrew(QPainter& painter)
{
    // Everything is shifted down 8 units, and the translation is still on the painter when this
    // returns.
    painter.translate(0.0, 8.0);
    const double axisY = 160.0;
    const double groundY = 190.0;

    // Frame: ground, two bearing pedestals and the guide rail on top of them.
    drawGround(painter, 4.0, 296.0, groundY);
    // Pedestals, screw and coupling painted later cover most of this shaft, leaving only the piece
    // between the coupling and the first pedestal in view.
    drawShaft(painter, 80.0, 290.0, axisY, 3.5);
    // Pedestals are 14 wide, from y 133 down to the ground at 190; their bearings below sit on
    // them, centred on the axis at y 160.
    drawPart(painter, QRectF(92.0, 133.0, 14.0, groundY - 133.0), Palette::part());
    drawPart(painter, QRectF(276.0, 133.0, 14.0, groundY - 133.0), Palette::part());
    drawBearing(painter, QRectF(94.0, axisY - 7.0, 10.0, 14.0));
    drawBearing(painter, QRectF(278.0, axisY - 7.0, 10.0, 14.0));
    // The rail spans both pedestals' outer edges, 92 to 290, on top of them at y 126.
    drawPart(painter, QRectF(92.0, 126.0, 198.0, 7.0), Palette::partDark());

    // Screw between the pedestals.
    const QRectF screw(106.0, axisY - 6.0, 170.0, 12.0);
    drawPart(painter, screw, Palette::part());
    const double pitch = 9.0;
    drawThreads(painter, screw, pitch);

    // Motor, shaft and coupling.
    drawPart(painter, QRectF(12.0, 180.0, 32.0, groundY - 180.0), Palette::part());
    drawMotor(painter, QRectF(8.0, 140.0, 40.0, 40.0));
    // The motor shaft runs from 52.8 to the coupling's left edge at 64, on the same axis as the
    // screw.
    drawShaft(painter, 52.8, 64.0, axisY, 3.0);
    const QRectF coupling(64.0, axisY - 9.0, 18.0, 18.0);
    drawPart(painter, coupling, Palette::partDark());
    setThinPen(painter, Palette::stroke());
    painter.drawLine(QPointF(coupling.center().x(), coupling.top()),
                     QPointF(coupling.center().x(), coupling.bottom()));
    drawLabel(painter, QPointF(73.0, 140.0), QStringLiteral("JC"), Palette::accent());

    // Table on its sliders, carried by the nut through a bracket.
    drawPart(painter, QRectF(185.0, 118.0, 10.0, 32.0), Palette::partDark());
    drawPart(painter, QRectF(176.0, axisY - 11.0, 28.0, 22.0), Palette::partDark());
    drawPart(painter, QRectF(134.0, 118.0, 22.0, 8.0), Palette::partDark());
    drawPart(painter, QRectF(222.0, 118.0, 22.0, 8.0), Palette::partDark());
    drawPart(painter, QRectF(128.0, 98.0, 122.0, 20.0), Palette::part());
    drawLabel(painter, QPointF(189.0, 108.0), QStringLiteral("MT"), Palette::stroke());
    drawLabel(painter, QPointF(116.0, 118.0), QStringLiteral("μ"), Palette::accent(), 13);

    // Load, speed and external force.
    drawPart(painter, QRectF(158.0, 58.0, 62.0, 40.0), Palette::load());
    drawLabel(painter, QPointF(189.0, 78.0), QStringLiteral("ML"), Palette::stroke());
    drawArrow(painter, QPointF(164.0, 34.0), QPointF(214.0, 34.0));
    drawLabel(painter, QPointF(189.0, 23.0), QStringLiteral("V"), Palette::accent(), 13);
    drawArrow(painter, QPointF(264.0, 78.0), QPointF(222.0, 78.0));
    drawLabel(painter, QPointF(246.0, 67.0), QStringLiteral("F"), Palette::accent(), 13);

    // Screw dimensions: pitch between two threads, diameter, length between the bearings.
    const double threadX = screw.left() + 2.0 + 14.0 * pitch;
    drawExtensionLine(painter, QPointF(threadX, screw.top()), QPointF(threadX, 143.0));
    drawExtensionLine(painter, QPointF(threadX + pitch, screw.top()), QPointF(threadX + pitch, 143.0));
    drawDimension(painter, QPointF(threadX, 146.0), QPointF(threadX + pitch, 146.0), true);
    drawLabel(painter, QPointF(threadX + pitch + 20.0, 145.0), QStringLiteral("PB"), Palette::accent(), 11);
    // The vertical dimension at x 122 runs across the screw's full 12-unit height, its diameter.
    drawDimension(painter, QPointF(122.0, screw.top()), QPointF(122.0, screw.bottom()), true);
    drawLabel(painter, QPointF(137.0, 143.0), QStringLiteral("DB"), Palette::accent(), 11);
    // The length between the bearings is shown as the screw's span from 106 to 276 at y 182, below
    // the axis.
    drawDimension(painter, QPointF(106.0, 182.0), QPointF(276.0, 182.0));
    drawLabelOnWhite(painter, QPointF(152.0, 182.0), QStringLiteral("LB"), Palette::accent(), 11);
}

void drawRackAndPinion(QPainter& painter)
{
    // Everything is shifted down 10 units, and the translation stays on the painter after return.
    painter.translate(0.0, 10.0);
    const QPointF pinionCentre(210.0, 142.0);
    const double pitchRadius = 24.0;
    const int pinionTeeth = 14;
    // The module comes from the pitch circle: 2 × 24 / 14 ≈ 3.43, giving a circular pitch of π ×
    // 3.43 ≈ 10.77 shared by the pinion and rack teeth. The pitch line touches the top of the
    // pitch circle at y 142 − 24 = 118.
    const double module = 2.0 * pitchRadius / pinionTeeth;
    const double pitchLineY = pinionCentre.y() - pitchRadius;
    const double circularPitch = std::numbers::pi * module;
    const double rackLeft = 142.0;
    const double rackRight = 272.0;

    // Table resting on two fixed rollers, load on top.
    drawRollerSupport(painter, QPointF(134.5, 109.5), 5.0, 126.0);
    drawRollerSupport(painter, QPointF(285.5, 109.5), 5.0, 126.0);
    drawPart(painter, QRectF(128.0, 86.0, 164.0, 18.0), Palette::part());
    drawLabel(painter, QPointF(160.0, 95.0), QStringLiteral("MT"), Palette::stroke());
    drawLabel(painter, QPointF(120.0, 114.0), QStringLiteral("μ"), Palette::accent(), 13);
    drawPart(painter, QRectF(186.0, 48.0, 60.0, 38.0), Palette::load());
    drawLabel(painter, QPointF(216.0, 67.0), QStringLiteral("ML"), Palette::stroke());
    drawArrow(painter, QPointF(196.0, 30.0), QPointF(244.0, 30.0));
    drawLabel(painter, QPointF(220.0, 19.0), QStringLiteral("V"), Palette::accent(), 13);
    drawArrow(painter, QPointF(286.0, 67.0), QPointF(250.0, 67.0));
    drawLabel(painter, QPointF(268.0, 56.0), QStringLiteral("F"), Palette::accent(), 13);

    // Motor and reducer on their base, output shaft to the pinion.
    drawGround(painter, 10.0, 132.0, 164.0);
    drawPart(painter, QRectF(22.0, 156.0, 38.0, 8.0), Palette::part());
    drawPart(painter, QRectF(90.0, 158.0, 28.0, 6.0), Palette::part());
    drawMotor(painter, QRectF(16.0, 128.0, 50.0, 28.0));
    drawShaft(painter, 72.0, 84.0, pinionCentre.y(), 3.0);
    // Both shafts run on the pinion's axis, motor to reducer and reducer to pinion centre; the
    // pinion is painted over the end of the second one.
    drawShaft(painter, 124.0, pinionCentre.x(), pinionCentre.y(), 3.0);
    drawReducer(painter, QRectF(84.0, 126.0, 40.0, 32.0), true);

    // Pinion, teeth placed so that a rack tooth sits in the gap at the top.
    drawPath(painter, gearOutline(pinionCentre, pitchRadius, pinionTeeth, 90.0 + 180.0 / pinionTeeth),
             Palette::part());
    drawCircle(painter, pinionCentre, 6.0, Palette::partDark());

    // Rack under the table.
    const double rootY = pitchLineY - 1.2 * module;
    const double tipY = pitchLineY + module;
    // The outline runs rightwards along the top at y 104, down the right end, then back leftwards
    // across the teeth.
    QPainterPath rack(QPointF(rackLeft, 104.0));
    rack.lineTo(rackRight, 104.0);
    rack.lineTo(rackRight, rootY);
    // Tooth k is centred k circular pitches from the pinion's centre, so tooth 0 sits over the
    // pinion. Keeping 4 units from each end: ceil(−64 / 10.77) = −5 and floor(58 / 10.77) = 5,
    // eleven teeth.
    const int firstTooth = static_cast<int>(std::ceil((rackLeft + 4.0 - pinionCentre.x()) / circularPitch));
    const int lastTooth = static_cast<int>(std::floor((rackRight - 4.0 - pinionCentre.x()) / circularPitch));
    // The loop counts down because the outline is walking leftwards here. Each tooth is 0.64 pitch
    // wide at the root and 0.28 at the tip.
    for (int k = lastTooth; k >= firstTooth; --k) {
        const double x = pinionCentre.x() + k * circularPitch;
        rack.lineTo(x + 0.32 * circularPitch, rootY);
        rack.lineTo(x + 0.14 * circularPitch, tipY);
        rack.lineTo(x - 0.14 * circularPitch, tipY);
        rack.lineTo(x - 0.32 * circularPitch, rootY);
    }
    rack.lineTo(rackLeft, rootY);
    rack.closeSubpath();
    drawPath(painter, rack, Palette::partDark());

    // Pinion diameter and rack length.
    const QPointF diagonal(pitchRadius * std::cos(std::numbers::pi / 4.0),
                           pitchRadius * std::sin(std::numbers::pi / 4.0));
    drawDimension(painter, pinionCentre + diagonal, pinionCentre - diagonal);
    drawLabel(painter, pinionCentre + diagonal + QPointF(14.0, 8.0), QStringLiteral("DG"), Palette::accent());
    const double dimensionY = 190.0;
    // Extension lines run from 3 below the tooth tips to 4 past the dimension line and mark the
    // rack's two ends.
    drawExtensionLine(painter, QPointF(rackLeft, tipY + 3.0), QPointF(rackLeft, dimensionY + 4.0));
    drawExtensionLine(painter, QPointF(rackRight, tipY + 3.0), QPointF(rackRight, dimensionY + 4.0));
    drawDimension(painter, QPointF(rackLeft, dimensionY), QPointF(rackRight, dimensionY));
    drawLabelOnWhite(painter, QPointF((rackLeft + rackRight) / 2.0, dimensionY), QStringLiteral("LG"),
                     Palette::accent(), 11);
}

void drawRollerFeed(QPainter& painter)
{
    const QPointF upper(150.0, 79.0);
    const QPointF lower(150.0, 153.0);
    const double radius = 33.0;

    // Motor and reducer on their base, driving the lower roller by a belt.
    drawGround(painter, 6.0, 100.0, 214.0);
    drawPart(painter, QRectF(16.0, 210.0, 30.0, 4.0), Palette::part());
    drawPart(painter, QRectF(66.0, 208.0, 18.0, 6.0), Palette::part());
    drawMotor(painter, QRectF(10.0, 184.0, 42.0, 26.0));
    drawShaft(painter, 57.0, 62.0, 197.0, 2.5);
    drawReducer(painter, QRectF(62.0, 186.0, 26.0, 22.0), false);
    drawShaft(painter, 88.0, 98.0, 197.0, 2.5);

    // Workpiece between the two driven rollers.
    drawPart(painter, QRectF(12.0, 112.0, 280.0, 8.0), Palette::load());
    drawFeedRoller(painter, upper, radius);
    drawFeedRoller(painter, lower, radius);
    // The two arcs sweep in opposite directions, so the rollers turn against each other and both
    // move the workpiece the same way.
    drawRotation(painter, upper, 22.0, 205.0, 325.0);
    drawRotation(painter, lower, 22.0, 155.0, 35.0);
    drawBelt(painter, QPointF(98.0, 197.0), 7.0, lower, 13.0);
    // This circle and the next are painted after drawBelt, so they lie on top of the belt.
    drawCircle(painter, QPointF(98.0, 197.0), 7.0, Palette::partDark());
    drawCircle(painter, lower, 13.0, QColor(Qt::transparent));

    // Pressing force on both rollers.
    drawArrow(painter, QPointF(upper.x(), 14.0), QPointF(upper.x(), upper.y() - radius - 2.0));
    drawLabel(painter, QPointF(upper.x() + 16.0, 22.0), QStringLiteral("FP"), Palette::accent());
    drawArrow(painter, QPointF(lower.x(), 222.0), QPointF(lower.x(), lower.y() + radius + 2.0));
    drawLabel(painter, QPointF(lower.x() + 16.0, 214.0), QStringLiteral("FP"), Palette::accent());

    // Roller symbols: bearing diameter, roller inertia, roller diameter.
    drawLeader(painter, QPointF(110.0, 45.0), ellipsePoint(upper, 10.0, 10.0, 135.0));
    drawLabel(painter, QPointF(100.0, 40.0), QStringLiteral("DS"), Palette::accent());
    drawLeader(painter, QPointF(100.0, 95.0), ellipsePoint(upper, 28.0, 28.0, 200.0));
    drawLabel(painter, QPointF(86.0, 94.0), QStringLiteral("JRO"), Palette::accent());
    const double bottomY = lower.y() + radius;
    // The extension line carries the lower roller's bottom edge (y 186) out to x 204. The
    // dimension at x 200 runs from the roller's top at 120 down to it, 66 = 2 × 33.
    drawExtensionLine(painter, QPointF(lower.x() + 6.0, bottomY), QPointF(204.0, bottomY));
    drawDimension(painter, QPointF(200.0, 120.0), QPointF(200.0, bottomY));
    drawLabel(painter, QPointF(214.0, lower.y()), QStringLiteral("DR"), Palette::accent());

    // Feed speed and the force against it.
    drawArrow(painter, QPointF(226.0, 100.0), QPointF(274.0, 100.0));
    drawLabel(painter, QPointF(250.0, 89.0), QStringLiteral("V"), Palette::accent(), 13);
    drawArrow(painter, QPointF(286.0, 133.0), QPointF(240.0, 133.0));
    drawLabel(painter, QPointF(263.0, 144.0), QStringLiteral("F"), Palette::accent(), 13);
}

void drawBeltConveyor(QPainter& painter)
{
    // Everything is shifted up 8 units, and the translation stays on the painter after return.
    painter.translate(0.0, -8.0);
    const double incline = 14.0;
    const QPointF tail(44.0, 146.0);
    const double length = 214.0;
    const double drumRadius = 15.0;
    const double beltRadius = 17.0;
    // along is the belt's own frame: origin at the tail drum, x along the belt, turned −14° so the
    // belt rises to the right on a y-down canvas. The head is along.map(214, 0) ≈ (44 + 207.6, 146
    // − 51.8) = (251.6, 94.2).
    QTransform along;
    along.translate(tail.x(), tail.y());
    along.rotate(-incline);
    const QPointF head = along.map(QPointF(length, 0.0));

    // Incline: a line parallel to the belt against the horizontal.
    const QPointF corner = along.map(QPointF(0.0, 36.0));
    drawHiddenLine(painter, corner, along.map(QPointF(length * 0.5, 36.0)));
    drawHiddenLine(painter, corner, corner + QPointF(length * 0.5, 0.0));
    setThinPen(painter, Palette::accent());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ellipseArc(corner, 54.0, 54.0, 0.0, incline));
    drawLabel(painter, ellipsePoint(corner, 66.0, 66.0, incline / 2.0), QStringLiteral("θ"), Palette::accent(), 13);

    // Stand of the idle drum; motor and reducer on the ground below the driving drum.
    QPainterPath stand(tail);
    stand.lineTo(tail.x() - 12.0, 190.0);
    stand.lineTo(tail.x() + 12.0, 190.0);
    stand.closeSubpath();
    drawPath(painter, stand, Palette::part());
    drawGround(painter, tail.x() - 22.0, tail.x() + 22.0, 190.0);
    drawGround(painter, 150.0, 296.0, 190.0);
    drawPart(painter, QRectF(164.0, 182.0, 32.0, 8.0), Palette::part());
    drawPart(painter, QRectF(214.0, 182.0, 26.0, 8.0), Palette::part());
    drawMotor(painter, QRectF(158.0, 158.0, 42.0, 24.0));
    drawShaft(painter, 205.0, 212.0, 170.0, 2.5);
    drawReducer(painter, QRectF(212.0, 158.0, 30.0, 24.0), false);
    // The reducer's output shaft at y 170 ends at head.x, directly under the driving drum, where
    // the sprocket sits.
    drawShaft(painter, 242.0, head.x(), 170.0, 2.5);

    // Belt loop round its two drums, load on the upper run.
    painter.save();
    // The transform is combined with the current one, so the belt frame sits inside the −8 shift;
    // restore drops it again before the drums are drawn in canvas coordinates.
    painter.setTransform(along, true);
    QPen beltPen(Palette::stroke(), 2.6);
    painter.setPen(beltPen);
    painter.setBrush(Qt::NoBrush);
    // A rounded rectangle whose corner radius equals its half height, 17, closes the loop round
    // both drum centres at 0 and 214, 2 units outside the 15-radius drums.
    painter.drawRoundedRect(QRectF(-beltRadius, -beltRadius, length + 2.0 * beltRadius, 2.0 * beltRadius),
                            beltRadius, beltRadius);
    // In the belt frame the load box runs from −44 to −18, resting just above the upper run at
    // −17.
    drawPart(painter, QRectF(92.0, -beltRadius - 27.0, 46.0, 26.0), Palette::load());
    painter.restore();
    // The drums are painted after the belt, so they cover its inside.
    for (const QPointF& centre : {tail, head}) {
        drawCircle(painter, centre, drumRadius, Palette::part());
        drawCircle(painter, centre, 3.0, Palette::partDark());
    }

    // Chain from the reducer to the driving drum.
    const QPointF sprocket(head.x(), 170.0);
    // The sprocket sits straight below the head drum; both circles are painted after the chain so
    // they lie over it.
    drawBelt(painter, sprocket, 6.0, head, 8.0);
    drawCircle(painter, sprocket, 6.0, Palette::partDark());
    drawCircle(painter, head, 8.0, QColor(Qt::transparent));

    // Symbols: load, belt, the drums counted by WRN, drum diameter, speed.
    drawLabel(painter, along.map(QPointF(115.0, -beltRadius - 14.0)), QStringLiteral("ML"), Palette::stroke());
    drawLeader(painter, along.map(QPointF(8.0, -32.0)), along.map(QPointF(20.0, -beltRadius - 1.0)));
    drawLabel(painter, along.map(QPointF(8.0, -32.0)) + QPointF(-8.0, -6.0), QStringLiteral("MB"), Palette::accent());
    // Two leaders run from the belt's middle to each drum's edge, drumRadius in from its centre,
    // so the single WRN label points at both drums.
    drawLeader(painter, along.map(QPointF(length / 2.0, 0.0)), along.map(QPointF(drumRadius, 0.0)));
    drawLeader(painter, along.map(QPointF(length / 2.0, 0.0)), along.map(QPointF(length - drumRadius, 0.0)));
    drawLabelOnWhite(painter, along.map(QPointF(length / 2.0, 0.0)), QStringLiteral("WRN"), Palette::accent(), 10);
    // 0.7071 ≈ cos 45°, so the dimension runs diagonally across the head drum over its full
    // 30-unit diameter.
    const QPointF diameter = QPointF(drumRadius * 0.7071, -drumRadius * 0.7071);
    drawDimension(painter, head - diameter, head + diameter);
    drawLabel(painter, head + QPointF(22.0, -26.0), QStringLiteral("DR"), Palette::accent());
    // The speed arrow is 54 above the belt axis in the belt frame, so it runs parallel to the
    // incline.
    drawArrow(painter, along.map(QPointF(40.0, -54.0)), along.map(QPointF(88.0, -54.0)));
    drawLabel(painter, along.map(QPointF(64.0, -66.0)), QStringLiteral("V"), Palette::accent(), 13);
}

void drawSpeedProfile(QPainter& painter)
{
    const double axisX = 22.0;
    const double axisY = 86.0;
    const double speedY = 28.0;
    const double accelerated = 52.0;
    const double decelerating = 112.0;
    const double stopped = 140.0;
    const double settled = 156.0;
    const double strokeEnd = 186.0;

    // Speed over one stroke: ramp up, constant speed, ramp down, settling, stop.
    QPainterPath profile(QPointF(axisX, axisY));
    profile.lineTo(accelerated, speedY);
    profile.lineTo(decelerating, speedY);
    profile.lineTo(stopped, axisY);
    // The copy is closed before the settling ripple is added, so the shaded area ends at stopped
    // and the ripple is drawn only as a line.
    QPainterPath area = profile;
    area.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::load());
    painter.drawPath(area);
    // Sixteen points over x 140 to 156 with amplitude 3 × (1 − i/16) × sin(iπ/4): a wave eight
    // points long that fades to zero at i = 16. For i = 2: x = 142, fade 0.875, y = 86 − 2.625 =
    // 83.375.
    for (int i = 1; i <= 16; ++i) {
        const double x = stopped + (settled - stopped) * i / 16.0;
        const double fade = 1.0 - i / 16.0;
        profile.lineTo(x, axisY - 3.0 * fade * std::sin(i * std::numbers::pi / 4.0));
    }
    profile.lineTo(strokeEnd, axisY);

    // Boundaries of the phases, down to the time spans.
    for (const double x : {accelerated, decelerating, settled, strokeEnd}) {
        drawExtensionLine(painter, QPointF(x, x == accelerated || x == decelerating ? speedY : axisY),
                          QPointF(x, 138.0));
    }
    // Stopped reaches only 104, just past its tick on the first row (100 ± 3.5), because tM and tP
    // run through that time.
    drawExtensionLine(painter, QPointF(stopped, axisY), QPointF(stopped, 104.0));
    drawExtensionLine(painter, QPointF(axisX, axisY), QPointF(axisX, 138.0));
    // Dashed level from the V label to the ramp's top corner.
    drawHiddenLine(painter, QPointF(axisX, speedY), QPointF(accelerated, speedY));

    // Axes.
    setOutlinePen(painter);
    painter.drawLine(QPointF(axisX, axisY), QPointF(192.0, axisY));
    painter.drawLine(QPointF(axisX, axisY), QPointF(axisX, 8.0));
    // The axis lines end at 192 and 8, and the heads carry them on to points at 196 and 4.
    drawArrowHead(painter, QPointF(axisX, axisY), QPointF(196.0, axisY), Palette::stroke(), 7.0);
    drawArrowHead(painter, QPointF(axisX, axisY), QPointF(axisX, 4.0), Palette::stroke(), 7.0);
    drawLabel(painter, QPointF(axisX + 10.0, 7.0), QStringLiteral("v"), Palette::stroke(), 11, false);
    drawLabel(painter, QPointF(192.0, axisY - 9.0), QStringLiteral("t"), Palette::stroke(), 11, false);
    drawLabel(painter, QPointF(11.0, speedY), QStringLiteral("V"), Palette::accent());

    // The curve is drawn after the axes so it lies over the time axis; round joins smooth the
    // ripple's corners.
    QPen curvePen(Palette::accent(), 2.0);
    curvePen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(curvePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(profile);

    // Three rows: the five phases at y 100, tM from the start to the end of settling at 117, and
    // tP over the whole stroke at 134. These are the sums KnownRun uses, tM = tA + tE + tD + tR
    // and tP = tM + tS.
    drawTimeSpan(painter, axisX, accelerated, 100.0, QStringLiteral("tA"));
    drawTimeSpan(painter, accelerated, decelerating, 100.0, QStringLiteral("tE"));
    drawTimeSpan(painter, decelerating, stopped, 100.0, QStringLiteral("tD"));
    drawTimeSpan(painter, stopped, settled, 100.0, QStringLiteral("tR"));
    drawTimeSpan(painter, settled, strokeEnd, 100.0, QStringLiteral("tS"));
    drawTimeSpan(painter, axisX, settled, 117.0, QStringLiteral("tM"));
    drawTimeSpan(painter, axisX, strokeEnd, 134.0, QStringLiteral("tP"));
}

} // namespace servosel::pictures
