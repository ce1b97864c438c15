// Draws the pictures of the Data folder: the four mechanism sketches, the speed profile of a
// stroke and the seven bodies of the inertia calculator. The output depends only on the
// drawing code, the Qt version and the label font, so the committed files can be redrawn.
//
// Usage: QT_QPA_PLATFORM=offscreen draw-pictures OUTPUT_DIR

#include "MechanismPictures.h"
#include "ShapePictures.h"
#include "Sketch.h"

#include <QByteArrayView>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include <cstdio>

namespace servosel::pictures {
namespace {

struct Picture {
    const char* fileName;
    QSize size;
    const char* format;
    void (*draw)(QPainter&);
};

// File names and letter cases are those the program opens.
const Picture pictures[] = {
    {"1.JPG", {mechanismWidth, mechanismHeight}, "JPEG", drawBallScrew},
    {"2.JPG", {mechanismWidth, mechanismHeight}, "JPEG", drawRackAndPinion},
    {"3.jpg", {mechanismWidth, mechanismHeight}, "JPEG", drawRollerFeed},
    {"4.JPG", {mechanismWidth, mechanismHeight}, "JPEG", drawBeltConveyor},
    {"1.PNG", {profileWidth, profileHeight}, "PNG", drawSpeedProfile},
    {"5.bmp", {shapeWidth, shapeHeight}, "BMP", drawSolidCylinder},
    {"6.bmp", {shapeWidth, shapeHeight}, "BMP", drawHollowCylinder},
    {"7.bmp", {shapeWidth, shapeHeight}, "BMP", drawSolidCone},
    {"10.bmp", {shapeWidth, shapeHeight}, "BMP", drawGearDiscs},
    {"555.bmp", {shapeWidth, shapeHeight}, "BMP", drawTruncatedCone},
    {"666.bmp", {shapeWidth, shapeHeight}, "BMP", drawGearFrontView},
    {"777.bmp", {shapeWidth, shapeHeight}, "BMP", drawGearSideView},
};

// A fixed quality keeps the JPEG files byte-identical from one run to the next; it is high
// because thin lines on white show ringing at lower settings.
constexpr int jpegQuality = 95;
// 96 dpi, written into the files instead of whatever the platform reports.
constexpr int dotsPerMetre = 3780;

QImage render(const Picture& picture)
{
    QImage image(picture.size, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    picture.draw(painter);
    painter.end();
    return image;
}

bool labelFontAvailable()
{
    const QFont font(QString::fromLatin1(labelFontFamily));
    return QFontInfo(font).family() == font.family();
}

} // namespace
} // namespace servosel::pictures

int main(int argc, char* argv[])
{
    using namespace servosel::pictures;
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-pictures OUTPUT_DIR\n");
        return 2;
    }
    const QDir outputDir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(outputDir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Another font would move every label, so a missing one is not papered over.
    if (!labelFontAvailable()) {
        std::fprintf(stderr, "font \"%s\" is not installed\n", labelFontFamily);
        return 1;
    }
    for (const Picture& picture : pictures) {
        const QString path = outputDir.filePath(QString::fromLatin1(picture.fileName));
        const int quality = QByteArrayView(picture.format) == "JPEG" ? jpegQuality : -1;
        if (!render(picture).save(path, picture.format, quality)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s %dx%d\n", qPrintable(path), picture.size.width(), picture.size.height());
    }
    return 0;
}
