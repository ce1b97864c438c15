// Draws the program's icon as an SVG file for the desktop's menus. Like the pictures of the
// Data folder, the output depends only on the drawing code, the Qt version and the label font.
//
// Usage: draw-icon OUTPUT.svg

#include "AppIcon.h"
#include "Sketch.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace servosel::pictures;
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-icon OUTPUT.svg\n");
        return 2;
    }
    // Another font would change the motor's symbol.
    const QFont font(QString::fromLatin1(labelFontFamily));
    if (QFontInfo(font).family() != font.family()) {
        std::fprintf(stderr, "font \"%s\" is not installed\n", labelFontFamily);
        return 1;
    }
    const std::string svg = svgDocument(appIcon(), iconSize, iconSize);
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(svg.data(), static_cast<qint64>(svg.size())) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
