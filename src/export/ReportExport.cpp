#include "export/ReportExport.h"

#include "data/AtomicFile.h"
#include "i18n/Translate.h"
#include "presentation/ChartDescription.h"
#include "presentation/CycleMachineCurves.h"
#include "export/ChartPainting.h"
#include "presentation/UserMessages.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace servosel {

namespace {

// Charts are laid out at the size they are shown at and drawn at twice as many pixels, so
// that they print sharply.
const QSize kChartSize(600, 380);
constexpr qreal kChartPixelRatio = 2.0;
// A mechanism picture wider than this is scaled down before it is embedded.
constexpr int kMaxPictureWidth = 800;
constexpr int kPdfResolution = 300;

std::string pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::string mechanismPng(const std::string& picturePath)
{
    QImage picture(QString::fromStdString(picturePath));
    if (picture.isNull())
        return {};
    if (picture.width() > kMaxPictureWidth)
        picture = picture.scaledToWidth(kMaxPictureWidth, Qt::SmoothTransformation);
    return pngBytes(picture);
}

// The run's charts exist for a run that reached the motor selection and has a motor to show.
ReportImages reportImages(const RunReportData& data, const std::string& picturePath)
{
    ReportImages images;
    images.mechanismPng = mechanismPng(picturePath);
    if (data.completed && !data.chartMotor.motorModel.empty()) {
        const std::string& model = data.chartMotor.motorModel;
        images.motionChartPng = pngBytes(renderChart(
            motionChartDescription(motionCurves(data.result, data.inputs, data.chartMotor), model), kChartSize,
            kChartPixelRatio));
        images.torqueSpeedChartPng = pngBytes(renderChart(
            torqueSpeedChartDescription(
                strokeTorqueSpeedCurves(data.kind, data.inputs, data.result, data.chartMotor, data.policy), model),
            kChartSize, kChartPixelRatio));
    }
    // The cycle is laid out on its own, whatever became of the single stroke.
    if (data.cycle && data.cycle->evaluated && !data.cycle->chartMotor.motorModel.empty()) {
        const CyclePlan& plan = data.cycle->evaluated->plan;
        const MotorRecord& motor = data.cycle->chartMotor;
        const auto png = [](const ChartDescription& chart) {
            return pngBytes(renderChart(chart, kChartSize, kChartPixelRatio));
        };
        images.cycleChartPng = png(cycleChartDescription(plan, motor));
        images.cycleTorqueSpeedChartPng =
            png(torqueSpeedChartDescription(cycleTorqueSpeedCurves(plan, motor, data.policy), motor.motorModel));
        if (const auto winding = cycleWindingCurve(plan, motor, data.policy))
            images.windingChartPng = png(windingChartDescription(*winding, motor.motorModel));
    }
    return images;
}

// A4 pages with the page numbers QTextDocument prints; its page layout keeps table rows and
// text lines whole.
QByteArray pdfBytes(const RunReportData& data, const std::string& html)
{
    QTextDocument document;
    QFont font;
    // The page numbers are digits: a Latin face, as in the page's style.
    font.setFamilies({"DejaVu Sans", "Segoe UI", "Arial", "sans-serif"});
    font.setPointSizeF(9.0);
    document.setDefaultFont(font);
    document.setHtml(QString::fromStdString(html));

    QByteArray bytes;
    {
        // The writer is done with the buffer once both are gone.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setResolution(kPdfResolution);
        writer.setCreator(
            QString::fromStdString(translate("UserMessages", std::string(kApplicationName).c_str())));
        writer.setTitle(QString::fromStdString(reportTitle() + " - " + std::string(kindCaption(data.kind))));
        document.print(&writer);
    }
    return bytes;
}

QByteArray reportBytes(const RunReportData& data, ExportFormat format, const std::string& mechanismPicturePath)
{
    switch (format) {
    case ExportFormat::Csv:
        return QByteArray::fromStdString(reportCsv(data));
    case ExportFormat::Html:
        return QByteArray::fromStdString(reportHtml(data, reportImages(data, mechanismPicturePath)));
    case ExportFormat::Pdf:
        return pdfBytes(data, reportHtml(data, reportImages(data, mechanismPicturePath)));
    }
    return {};
}

} // namespace

std::string reportFileBytes(const RunReportData& data, ExportFormat format, const std::string& mechanismPicturePath)
{
    return reportBytes(data, format, mechanismPicturePath).toStdString();
}

Result<void, FileError> exportReport(const RunReportData& data, ExportFormat format, const std::string& path,
                                     const std::string& mechanismPicturePath)
{
    return writeFileAtomically(path, reportFileBytes(data, format, mechanismPicturePath));
}

} // namespace servosel
