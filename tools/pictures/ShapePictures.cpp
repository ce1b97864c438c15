/*
 * Draws the bodies and gear pairs of the inertia calculator, each public function placing its
 * shapes at fixed coordinates on the 220 x 160 canvas and labelling them with the calculator's
 * symbols. Bodies of revolution go through RevolvedBody: its two end circles become ellipses
 * narrowed by squash, and they are joined along silhouette lines whose touch angle
 * silhouetteDegrees finds. Gears appear either as toothed outlines from gearOutline in front view
 * or as bands from drawGearAcross seen across the shaft. Order of drawing matters, since later
 * shapes paint over earlier ones: shafts come before the bodies on them, and the load disc or gear
 * comes before the driving one.
 */
#include "ShapePictures.h"

#include "Sketch.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace servosel::pictures {

namespace {

// Bodies of revolution lie with their axis across the picture and are seen slightly from
// the right: circles become ellipses this much narrower than high.
constexpr double squash = 0.32;

// Body of revolution between end circles at leftX and rightX on a horizontal axis at axisY; a
// leftRadius of zero makes the left end a point, as in the cone. Each end circle is drawn as an
// ellipse with horizontal half-axis radius * squash and vertical half-axis radius.
struct RevolvedBody {
    double leftX;
    double leftRadius;
    double rightX;
    double rightRadius;
    double axisY;

    QPointF leftCentre() const { return {leftX, axisY}; }
    QPointF rightCentre() const { return {rightX, axisY}; }
};

// Appends every point of the arc with lineTo, the first one included, so the path continues from
// where it stands with a straight segment to the arc's start; drawRevolvedBody uses that segment
// as a silhouette line.
void appendArc(QPainterPath& path, QPointF centre, double a, double b, double fromDegrees, double toDegrees)
{
    const QPainterPath arc = ellipseArc(centre, a, b, fromDegrees, toDegrees);
    for (int i = 0; i < arc.elementCount(); ++i) {
        path.lineTo(arc.elementAt(i).x, arc.elementAt(i).y);
    }
}

// Angle on the end ellipses where the outline of the side surface touches them. The
// outline lines meet in the apex of the cone that the body is cut from; for a cylinder
// they touch at the top and bottom.
double silhouetteDegrees(const RevolvedBody& body)
{
    if (body.leftRadius == body.rightRadius) {
        return 90.0;
    }
    // The apex is where the outline lines, extended, reach radius zero: for the truncated cone,
    // from (44, 22) to (162, 46), it is 44 - 22 * 118 / 24, about -64.2; for the solid cone, whose
    // leftRadius is 0, it is leftX itself.
    const double apexX = body.leftX - body.leftRadius * (body.rightX - body.leftX) /
                                          (body.rightRadius - body.leftRadius);
    // A tangent from a point on the axis a distance D left of an ellipse centre touches it where
    // cos t = -a / D. Both ends scale their radius by the same squash, and D grows with the
    // radius, so one angle serves both end ellipses. For the solid cone this is -46 * 0.32 / 130,
    // about -0.113, or about 96.5 degrees, just left of the top; the truncated cone gives about
    // 93.7.
    const double cosine = -body.rightRadius * squash / (body.rightX - apexX);
    return std::acos(cosine) * 180.0 / std::numbers::pi;
}

// Side surface, the visible right end face and the hidden edge of the left end.
void drawRevolvedBody(QPainter& painter, const RevolvedBody& body, const QColor& fill)
{
    const double touch = silhouetteDegrees(body);
    const double leftA = body.leftRadius * squash;
    const double rightA = body.rightRadius * squash;

    QPainterPath outline;
    // The outline starts at the upper touch point of the left end and runs round its far side
    // through 180 degrees to the lower touch point; for a cone the left end is only the apex.
    if (body.leftRadius > 0.0) {
        outline.moveTo(ellipsePoint(body.leftCentre(), leftA, body.leftRadius, touch));
        appendArc(outline, body.leftCentre(), leftA, body.leftRadius, touch, 360.0 - touch);
    } else {
        outline.moveTo(body.leftCentre());
    }
    // The lineTo to the first arc point draws the lower silhouette line. The arc then runs round
    // the near side of the right end through 0 degrees, and closeSubpath draws the upper
    // silhouette line back to the start.
    appendArc(outline, body.rightCentre(), rightA, body.rightRadius, -touch, touch);
    outline.closeSubpath();
    drawPath(painter, outline, fill);

    setOutlinePen(painter);
    // The end face is filled slightly darker than the side surface and is drawn over it, so it
    // covers the part of the filled outline that lies inside the right ellipse.
    painter.setBrush(fill.darker(108));
    painter.drawEllipse(body.rightCentre(), rightA, body.rightRadius);
    if (body.leftRadius > 0.0) {
        // Only the near half of the left rim, from -touch through 0 to touch, lies inside the
        // body, so it is drawn dashed as a hidden edge.
        drawHiddenPath(painter, ellipseArc(body.leftCentre(), leftA, body.leftRadius, -touch, touch));
    }
}

// Radius from a centre to a point of the rim, arrow head on the rim, symbol beyond it.
void drawRadius(QPainter& painter, QPointF centre, QPointF rim, QPointF labelCentre, const QString& label)
{
    setThinPen(painter, Palette::accent());
    painter.drawLine(centre, rim);
    drawArrowHead(painter, centre, rim, Palette::accent(), 6.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::accent());
    painter.drawEllipse(centre, 1.8, 1.8);
    drawLabel(painter, labelCentre, label, Palette::accent(), 13);
}

// Length of a body below it, between extension lines from its two ends.
void drawLengthBelow(QPainter& painter, double x0, double x1, double fromY, double dimensionY, const QString& label)
{
    // Extension lines start 3 below the body and run 4 past the dimension line.
    drawExtensionLine(painter, QPointF(x0, fromY + 3.0), QPointF(x0, dimensionY + 4.0));
    drawExtensionLine(painter, QPointF(x1, fromY + 3.0), QPointF(x1, dimensionY + 4.0));
    drawDimension(painter, QPointF(x0, dimensionY), QPointF(x1, dimensionY));
    // The label's white box breaks the dimension line at its middle.
    drawLabelOnWhite(painter, QPointF((x0 + x1) / 2.0, dimensionY), label, Palette::accent(), 13);
}

void drawAxis(QPainter& painter, const RevolvedBody& body)
{
    // The axis runs 16 past the left end and 22 past the right end, on the side of the visible end
    // face.
    drawCentreLine(painter, QPointF(body.leftX - 16.0, body.axisY), QPointF(body.rightX + 22.0, body.axisY));
}

// Gear seen across its shaft: a band of width `width` with the tooth edges of its front half.
void drawGearAcross(QPainter& painter, QPointF centre, double pitchRadius, int teeth, double width,
                    const QColor& fill)
{
    // The module is pitch diameter over teeth, and the tip radius adds one module: 22 teeth on
    // pitch radius 39.6 give module 3.6 and tip radius 43.2, so the band is 86.4 high.
    const double module = 2.0 * pitchRadius / teeth;
    const double tipRadius = pitchRadius + module;
    const QRectF band(centre.x() - width / 2.0, centre.y() - tipRadius, width, 2.0 * tipRadius);
    drawPart(painter, band, fill);
    setThinPen(painter, Palette::stroke());
    const double pitchAngle = 2.0 * std::numbers::pi / teeth;
    // Tooth edges sit half a pitch off the ends of the front half circle and are projected to
    // heights tipRadius * sin(angle). 12 teeth give 30 degree steps at -75, -45, -15, 15, 45 and
    // 75, six lines; 22 teeth give eleven.
    for (double angle = -std::numbers::pi / 2.0 + pitchAngle / 2.0; angle < std::numbers::pi / 2.0;
         angle += pitchAngle) {
        const double y = centre.y() + tipRadius * std::sin(angle);
        painter.drawLine(QPointF(band.left(), y), QPointF(band.right(), y));
    }
    // Seen edge-on, the pitch circle shows as centre lines at plus and minus pitchRadius, running
    // 5 past each side of the band.
    drawCentreLine(painter, QPointF(band.left() - 5.0, centre.y() - pitchRadius),
                   QPointF(band.right() + 5.0, centre.y() - pitchRadius));
    drawCentreLine(painter, QPointF(band.left() - 5.0, centre.y() + pitchRadius),
                   QPointF(band.right() + 5.0, centre.y() + pitchRadius));
}

// Vertical dimension of a diameter beside a body, with extension lines from its edge.
void drawHeightBeside(QPainter& painter, double edgeX, double dimensionX, double y0, double y1)
{
    drawExtensionLine(painter, QPointF(edgeX + 3.0, y0), QPointF(dimensionX + 4.0, y0));
    drawExtensionLine(painter, QPointF(edgeX + 3.0, y1), QPointF(dimensionX + 4.0, y1));
    drawDimension(painter, QPointF(dimensionX, y0), QPointF(dimensionX, y1));
}

} // namespace

void drawSolidCylinder(QPainter& painter)
{
    // The two radii are equal, so silhouetteDegrees returns 90 and the outline lines run along the
    // top at 26 and the bottom at 110.
    const RevolvedBody body{40.0, 42.0, 160.0, 42.0, 68.0};
    drawAxis(painter, body);
    drawRevolvedBody(painter, body, Palette::part());
    // The radius points to the 60 degree point of the right end ellipse, up and to the right of
    // its centre.
    const QPointF rim = ellipsePoint(body.rightCentre(), body.rightRadius * squash, body.rightRadius, 60.0);
    drawRadius(painter, body.rightCentre(), rim, rim + QPointF(18.0, -10.0), QStringLiteral("R0"));
    // The length dimension hangs from the bottom outline at 110 down to y 134.
    drawLengthBelow(painter, body.leftX, body.rightX, body.axisY + body.leftRadius, 134.0, QStringLiteral("L"));
}

void drawHollowCylinder(QPainter& painter)
{
    const RevolvedBody body{40.0, 42.0, 160.0, 42.0, 68.0};
    const double innerRadius = 22.0;
    drawAxis(painter, body);
    drawRevolvedBody(painter, body, Palette::part());
    // The bore shows as dashed lines along the length at 46 and 90, and as a white ellipse drawn
    // after the end face so that it sits on top.
    for (const double y : {body.axisY - innerRadius, body.axisY + innerRadius}) {
        drawHiddenLine(painter, QPointF(body.leftX, y), QPointF(body.rightX, y));
    }
    setOutlinePen(painter);
    painter.setBrush(Qt::white);
    painter.drawEllipse(body.rightCentre(), innerRadius * squash, innerRadius);
    const QPointF outerRim = ellipsePoint(body.rightCentre(), body.rightRadius * squash, body.rightRadius, 60.0);
    drawRadius(painter, body.rightCentre(), outerRim, outerRim + QPointF(18.0, -10.0), QStringLiteral("R0"));
    // R1 points down and to the right at -70 degrees, away from R0 at 60 degrees, with its label
    // 30 further right.
    const QPointF innerRim = ellipsePoint(body.rightCentre(), innerRadius * squash, innerRadius, -70.0);
    drawRadius(painter, body.rightCentre(), innerRim, innerRim + QPointF(30.0, 6.0), QStringLiteral("R1"));
    drawLengthBelow(painter, body.leftX, body.rightX, body.axisY + body.leftRadius, 134.0, QStringLiteral("L"));
}

void drawSolidCone(QPainter& painter)
{
    // A leftRadius of 0 makes the left end the apex: drawRevolvedBody starts the outline there and
    // draws no hidden rim.
    const RevolvedBody body{34.0, 0.0, 164.0, 46.0, 68.0};
    drawAxis(painter, body);
    drawRevolvedBody(painter, body, Palette::part());
    const QPointF rim = ellipsePoint(body.rightCentre(), body.rightRadius * squash, body.rightRadius, 60.0);
    drawRadius(painter, body.rightCentre(), rim, rim + QPointF(18.0, -8.0), QStringLiteral("R0"));
    // The length dimension starts below the base at 68 + 46 = 114, because the apex end has no
    // bottom edge.
    drawLengthBelow(painter, body.leftX, body.rightX, body.axisY + body.rightRadius, 138.0, QStringLiteral("L"));
}

void drawTruncatedCone(QPainter& painter)
{
    const RevolvedBody body{44.0, 22.0, 162.0, 46.0, 68.0};
    drawAxis(painter, body);
    drawRevolvedBody(painter, body, Palette::part());
    const QPointF largeRim = ellipsePoint(body.rightCentre(), body.rightRadius * squash, body.rightRadius, 60.0);
    drawRadius(painter, body.rightCentre(), largeRim, largeRim + QPointF(18.0, -8.0), QStringLiteral("R0"));
    // The 100 degree point lies on the visible far side of the left rim, which for this body runs
    // from about 93.7 to 266.3 degrees.
    const QPointF smallRim = ellipsePoint(body.leftCentre(), body.leftRadius * squash, body.leftRadius, 100.0);
    drawRadius(painter, body.leftCentre(), smallRim, smallRim + QPointF(-14.0, -10.0), QStringLiteral("R1"));
    drawLengthBelow(painter, body.leftX, body.rightX, body.axisY + body.rightRadius, 138.0, QStringLiteral("L"));
}

void drawGearDiscs(QPainter& painter)
{
    const double width = 22.0;
    const double discX = 96.0;
    // Both discs share x and width. The driving bottom, 38 + 22 = 60, meets the load top, 100 - 40
    // = 60, so the discs touch at contactY.
    const RevolvedBody driving{discX - width / 2.0, 22.0, discX + width / 2.0, 22.0, 38.0};
    const RevolvedBody load{discX - width / 2.0, 40.0, discX + width / 2.0, 40.0, 100.0};

    // Shafts: the driving disc sits on the motor, the load disc on the driven shaft.
    drawCentreLine(painter, QPointF(70.0, driving.axisY), QPointF(150.0, driving.axisY));
    drawCentreLine(painter, QPointF(70.0, load.axisY), QPointF(186.0, load.axisY));
    drawShaft(painter, discX, 152.0, driving.axisY, 3.5);
    drawShaft(painter, discX, 178.0, load.axisY, 4.0);
    // The shafts start at the disc centre, so each disc drawn after them covers the part of its
    // shaft inside it; the driving disc comes last, on top of the load disc.
    drawRevolvedBody(painter, load, Palette::part());
    drawRevolvedBody(painter, driving, Palette::load());
    // With the shaft on the left, the motor's flange spans about 152.2 to 157, next to the driving
    // shaft's end at 152.
    drawMotor(painter, QRectF(157.0, driving.axisY - 14.0, 40.0, 28.0), ShaftSide::Left);

    // Diameters on the left, width above the driving disc.
    const double contactY = driving.axisY + driving.rightRadius;
    drawExtensionLine(painter, QPointF(driving.leftX - 4.0, driving.axisY - driving.leftRadius),
                      QPointF(36.0, driving.axisY - driving.leftRadius));
    drawExtensionLine(painter, QPointF(driving.leftX - 8.0, contactY), QPointF(36.0, contactY));
    drawExtensionLine(painter, QPointF(load.leftX - 8.0, load.axisY + load.leftRadius),
                      QPointF(36.0, load.axisY + load.leftRadius));
    // Both diameters stack at x 40: D1 runs from the driving top at 16 to 60, and D2 from 60 to
    // the load bottom at 140.
    drawDimension(painter, QPointF(40.0, driving.axisY - driving.leftRadius), QPointF(40.0, contactY));
    drawDimension(painter, QPointF(40.0, contactY), QPointF(40.0, load.axisY + load.leftRadius));
    drawLabel(painter, QPointF(24.0, driving.axisY), QStringLiteral("D1"), Palette::accent(), 13);
    drawLabel(painter, QPointF(24.0, load.axisY), QStringLiteral("D2"), Palette::accent(), 13);
    const double topY = driving.axisY - driving.leftRadius;
    drawExtensionLine(painter, QPointF(driving.leftX, topY - 3.0), QPointF(driving.leftX, 4.0));
    drawExtensionLine(painter, QPointF(driving.rightX, topY - 3.0), QPointF(driving.rightX, 4.0));
    drawDimension(painter, QPointF(driving.leftX, 8.0), QPointF(driving.rightX, 8.0));
    drawLabel(painter, QPointF(driving.rightX + 12.0, 8.0), QStringLiteral("W"), Palette::accent(), 13);
}

void drawGearFrontView(QPainter& painter)
{
    const int drivingTeeth = 12;
    const int loadTeeth = 22;
    const double module = 4.0;
    // Pitch radius is module times teeth over 2, which gives 24 and 44 here; putting the load
    // centre 24 + 44 = 68 to the right makes the pitch circles touch at x 76.
    const double drivingRadius = module * drivingTeeth / 2.0;
    const double loadRadius = module * loadTeeth / 2.0;
    const QPointF drivingCentre(52.0, 84.0);
    const QPointF loadCentre(drivingCentre.x() + drivingRadius + loadRadius, drivingCentre.y());

    // The driving gear has a tooth centred at 0 degrees, facing the load gear. A phase of 180 +
    // 180 / 22 puts the load gear's teeth half a pitch either side of 180 degrees, so a gap faces
    // that tooth and the pair mesh.
    drawPath(painter, gearOutline(loadCentre, loadRadius, loadTeeth, 180.0 + 180.0 / loadTeeth), Palette::part());
    drawPath(painter, gearOutline(drivingCentre, drivingRadius, drivingTeeth, 0.0), Palette::load());
    for (const auto& [centre, radius] : {std::pair{drivingCentre, drivingRadius}, std::pair{loadCentre, loadRadius}}) {
        // Pitch circles use the centre-line dash pattern and are drawn with no brush, so the gear
        // fill stays visible; hub circles of radius 5 go on top.
        QPen pen(Palette::hidden(), 0.8);
        pen.setDashPattern({10.0, 3.0, 2.0, 3.0});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius, radius);
        drawCircle(painter, centre, 5.0, Palette::partDark());
    }

    // Pitch diameters across the gears, tooth counts inside them.
    const double diagonal = std::numbers::sqrt2 / 2.0;
    // Each diameter crosses its centre at 45 degrees, with sqrt2 / 2 of the radius along each
    // axis. D1 falls to the right and D2 rises to the right, and their labels sit past the upper
    // ends, upper left for D1 and upper right for D2.
    drawDimension(painter, drivingCentre + QPointF(-drivingRadius * diagonal, -drivingRadius * diagonal),
                  drivingCentre + QPointF(drivingRadius * diagonal, drivingRadius * diagonal));
    drawLabel(painter, drivingCentre + QPointF(-drivingRadius * diagonal - 10.0, -drivingRadius * diagonal - 12.0),
              QStringLiteral("D1"), Palette::accent(), 13);
    drawDimension(painter, loadCentre + QPointF(loadRadius * diagonal, -loadRadius * diagonal),
                  loadCentre + QPointF(-loadRadius * diagonal, loadRadius * diagonal));
    drawLabel(painter, loadCentre + QPointF(loadRadius * diagonal + 10.0, -loadRadius * diagonal - 12.0),
              QStringLiteral("D2"), Palette::accent(), 13);
    // G1 sits 24 + 4 + 14 = 42 below the driving centre, just clear of the tip circle; G2 sits
    // inside the load gear, 22 below its centre.
    drawLabel(painter, drivingCentre + QPointF(0.0, drivingRadius + module + 14.0), QStringLiteral("G1"),
              Palette::accent(), 13);
    drawLabel(painter, loadCentre + QPointF(0.0, 22.0), QStringLiteral("G2"), Palette::accent(), 13);

    // Side view from the right: the load gear in front, the driving gear hidden behind it.
    const double width = 14.0;
    const double sideX = 188.0;
    // The side-view band is the load gear's tip diameter, 2 * 48 = 96 high. The driving gear sits
    // behind it at the same centre height and shows only as dashed tip lines at 56 and 112, both
    // inside the band.
    const double loadTip = loadRadius + module;
    const double drivingTip = drivingRadius + module;
    drawCentreLine(painter, QPointF(sideX - 8.0, loadCentre.y()), QPointF(sideX + width + 10.0, loadCentre.y()));
    drawPart(painter, QRectF(sideX, loadCentre.y() - loadTip, width, 2.0 * loadTip), Palette::part());
    for (const double y : {drivingCentre.y() - drivingTip, drivingCentre.y() + drivingTip}) {
        drawHiddenLine(painter, QPointF(sideX, y), QPointF(sideX + width, y));
    }
    drawExtensionLine(painter, QPointF(sideX, loadCentre.y() - loadTip - 3.0), QPointF(sideX, 20.0));
    drawExtensionLine(painter, QPointF(sideX + width, loadCentre.y() - loadTip - 3.0), QPointF(sideX + width, 20.0));
    // Heads go outside here, because two inside heads of length 6 would fill 12 of the 14 pixel
    // width.
    drawDimension(painter, QPointF(sideX, 24.0), QPointF(sideX + width, 24.0), true);
    drawLabel(painter, QPointF(sideX + width / 2.0, 12.0), QStringLiteral("W"), Palette::accent(), 13);
}

void drawGearSideView(QPainter& painter)
{
    const int drivingTeeth = 12;
    const int loadTeeth = 22;
    const double module = 3.6;
    // With module 3.6 the pitch radii are 21.6 and 39.6; placing the load centre straight below at
    // 36 + 61.2 = 97.2 makes the pitch circles meet at contactY, 57.6.
    const double drivingRadius = module * drivingTeeth / 2.0;
    const double loadRadius = module * loadTeeth / 2.0;
    const double width = 22.0;
    const QPointF drivingCentre(122.0, 36.0);
    const QPointF loadCentre(122.0, drivingCentre.y() + drivingRadius + loadRadius);

    // Motor shaft to the driving gear; the load gear on its own shaft.
    drawCentreLine(painter, QPointF(70.0, drivingCentre.y()), QPointF(150.0, drivingCentre.y()));
    drawCentreLine(painter, QPointF(76.0, loadCentre.y()), QPointF(166.0, loadCentre.y()));
    drawMotor(painter, QRectF(24.0, drivingCentre.y() - 14.0, 44.0, 28.0));
    drawShaft(painter, 73.0, drivingCentre.x(), drivingCentre.y(), 3.5);
    drawShaft(painter, 84.0, 160.0, loadCentre.y(), 4.0);
    // The tip bands overlap between 54 and 61.2, so the driving gear, drawn second, stays in front
    // there.
    drawGearAcross(painter, loadCentre, loadRadius, loadTeeth, width, Palette::part());
    drawGearAcross(painter, drivingCentre, drivingRadius, drivingTeeth, width, Palette::load());

    // Tooth counts, pitch diameters beside the gears, width below.
    const double right = drivingCentre.x() + width / 2.0;
    const double contactY = drivingCentre.y() + drivingRadius;
    drawLeader(painter, QPointF(96.0, 66.0), QPointF(drivingCentre.x() - width / 2.0 + 4.0, drivingCentre.y() + 14.0));
    drawLabel(painter, QPointF(88.0, 70.0), QStringLiteral("G1"), Palette::accent(), 13);
    drawLeader(painter, QPointF(96.0, 132.0), QPointF(loadCentre.x() - width / 2.0 + 4.0, loadCentre.y() + 26.0));
    drawLabel(painter, QPointF(88.0, 136.0), QStringLiteral("G2"), Palette::accent(), 13);
    // D1 is dimensioned at x 166 from the driving top at 14.4 to 57.6, and D2 further out at x 194
    // from 57.6 to the load bottom at 136.8.
    drawHeightBeside(painter, right, 166.0, drivingCentre.y() - drivingRadius, contactY);
    drawHeightBeside(painter, right, 194.0, contactY, loadCentre.y() + loadRadius);
    drawLabel(painter, QPointF(182.0, drivingCentre.y() - 4.0), QStringLiteral("D1"), Palette::accent(), 13);
    drawLabel(painter, QPointF(208.0, loadCentre.y()), QStringLiteral("D2"), Palette::accent(), 13);
    // The bottom tip is 97.2 + 39.6 + 3.6 = 140.4, and the width dimension below it lies at y 152
    // on the 160 high canvas.
    const double bottom = loadCentre.y() + loadRadius + module;
    drawExtensionLine(painter, QPointF(drivingCentre.x() - width / 2.0, bottom + 2.0),
                      QPointF(drivingCentre.x() - width / 2.0, 156.0));
    drawExtensionLine(painter, QPointF(right, bottom + 2.0), QPointF(right, 156.0));
    drawDimension(painter, QPointF(drivingCentre.x() - width / 2.0, 152.0), QPointF(right, 152.0));
    drawLabel(painter, QPointF(right + 14.0, 152.0), QStringLiteral("W"), Palette::accent(), 13);
}

} // namespace servosel::pictures
