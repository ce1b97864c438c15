#pragma once

#include <QColor>
#include <QPainterPath>

#include <string>
#include <vector>

namespace servosel::pictures {

// One filled or stroked outline of a vector picture; a transparent colour draws nothing.
struct VectorShape {
    QPainterPath path;
    QColor fill;
    QColor stroke;
    double strokeWidth = 0.0;
};

inline constexpr int iconSize = 128;

// The program's icon on an iconSize square, back to front: a motor behind the gear it drives,
// in the pictures' palette on a tile of their accent colour. The motor's "M" is the label font's
// outline, so the drawing needs no font where it is shown.
std::vector<VectorShape> appIcon();

// The shapes as an SVG document of width × height units; numbers are written with two
// decimals whatever the locale, so the file changes only when the drawing does.
std::string svgDocument(const std::vector<VectorShape>& shapes, int width, int height);

} // namespace servosel::pictures
