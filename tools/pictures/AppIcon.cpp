/*
 * Draws the program's icon as a list of filled and stroked outlines and writes any such list out
 * as SVG text. appIcon stacks the shapes back to front: the rounded tile, the motor body, flange
 * and ribs, a white disc with the letter outline, then the gear. svgDocument turns each shape into
 * one path element, converting its QPainterPath through pathData and its colours through colour.
 * Every coordinate goes through number, so the text depends only on the geometry.
 */
#include "AppIcon.h"

#include "Sketch.h"

#include <QFont>

#include <array>
#include <charconv>
#include <string>

namespace servosel::pictures {

namespace {

const QColor none = Qt::transparent;

QPainterPath rectangle(const QRectF& box)
{
    QPainterPath path;
    path.addRect(box);
    return path;
}

// Fixed notation with two decimals whatever the locale: 8 becomes "8.00" and 6.5 becomes "6.50".
std::string number(double value)
{
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 2).ptr;
    return std::string(text.data(), end);
}

// A fully transparent colour becomes "none"; any other is written as #rrggbb, and its alpha is
// dropped.
std::string colour(const QColor& colour)
{
    return colour.alpha() == 0 ? "none" : colour.name(QColor::HexRgb).toStdString();
}

// Each element becomes M, L or C followed by its points, each point ending in a space that is
// trimmed at the end. A rectangle from addRect, a move and four lines ending on its start, comes
// out as "M x y L … L x y Z".
std::string pathData(const QPainterPath& path)
{
    std::string data;
    const auto point = [&data](const QPainterPath::Element& element) {
        data += number(element.x) + ' ' + number(element.y) + ' ';
    };
    // Qt closes a subpath with a line back to its start; SVG must be told, to join the ends.
    QPointF start;
    QPointF last;
    const auto closeIfBack = [&] {
        if (!data.empty() && last == start)
            data += "Z ";
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            // Closes the previous subpath before a new one starts; the last subpath is closed
            // after the loop.
            closeIfBack();
            data += "M ";
            point(element);
            start = element;
            break;
        case QPainterPath::LineToElement:
            data += "L ";
            point(element);
            break;
        case QPainterPath::CurveToElement:
            // A cubic curve is its first control point followed by two data elements.
            data += "C ";
            point(element);
            point(path.elementAt(++i));
            point(path.elementAt(++i));
            break;
        case QPainterPath::CurveToDataElement:
            // Adds nothing, because the curve case has already written both data elements.
            break;
        }
        // Read after the curve case has advanced i, so last holds the curve's end point rather
        // than its first control point.
        last = path.elementAt(i);
    }
    closeIfBack();
    if (!data.empty())
        data.pop_back();
    return data;
}

} // namespace

std::vector<VectorShape> appIcon()
{
    std::vector<VectorShape> shapes;
    QPainterPath tile;
    // An 8-unit margin on each side of a 112 tile fills the 128 square.
    tile.addRoundedRect(QRectF(8, 8, 112, 112), 22, 22);
    shapes.push_back({tile, Palette::accent(), none, 0.0});

    const QRectF body(14, 42, 48, 44);
    shapes.push_back({rectangle(body), Palette::partDark(), Palette::stroke(), 3.0});
    shapes.push_back({rectangle(QRectF(62, 47, 7, 34)), Palette::partDark(), Palette::stroke(), 3.0});
    // Cooling ribs at the back, as the mechanism pictures draw a motor.
    QPainterPath ribs;
    // Two vertical lines at x 20 and 25, inset 6 from the body's top and bottom, drawn as strokes
    // only.
    for (const double x : {20.0, 25.0}) {
        ribs.moveTo(x, body.top() + 6);
        ribs.lineTo(x, body.bottom() - 6);
    }
    shapes.push_back({ribs, none, Palette::stroke(), 2.0});
    const QPointF symbolCentre(40, 64);
    QPainterPath symbolDisc;
    symbolDisc.addEllipse(symbolCentre, 13, 13);
    shapes.push_back({symbolDisc, Qt::white, Palette::stroke(), 2.0});
    QFont font(QString::fromLatin1(labelFontFamily));
    font.setPixelSize(17);
    font.setBold(true);
    QPainterPath symbol;
    symbol.addText(0, 0, font, QStringLiteral("M"));
    // addText places the glyph relative to the baseline at y 0, so shifting by the difference of
    // centres moves the letter's box centre onto the disc centre at (40, 64).
    const QRectF symbolBox = symbol.boundingRect();
    symbol.translate(symbolCentre - symbolBox.center());
    shapes.push_back({symbol, Palette::stroke(), none, 0.0});

    const QPointF gearCentre(88, 64);
    QPainterPath gear = gearOutline(gearCentre, 21, 12, 0.0);
    // The hub's hole: painter paths fill by the odd-even rule.
    gear.addEllipse(gearCentre, 6.5, 6.5);
    shapes.push_back({gear, Palette::load(), Palette::stroke(), 3.0});
    return shapes;
}

std::string svgDocument(const std::vector<VectorShape>& shapes, int width, int height)
{
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                      "\" viewBox=\"0 0 " + w + ' ' + h + "\">\n";
    for (const VectorShape& shape : shapes) {
        svg += "  <path d=\"" + pathData(shape.path) + "\" fill=\"" + colour(shape.fill) + "\" fill-rule=\"" +
               (shape.path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero") + '"';
        // A transparent stroke writes no stroke attributes, leaving only the fill.
        if (shape.stroke.alpha() != 0) {
            svg += " stroke=\"" + colour(shape.stroke) + "\" stroke-width=\"" + number(shape.strokeWidth) +
                   "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
        }
        svg += "/>\n";
    }
    return svg + "</svg>\n";
}

} // namespace servosel::pictures
