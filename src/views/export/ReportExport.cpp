#include "ReportExport.h"

#include "ChartDescription.h"
#include "ChartPainting.h"
#include "UserMessages.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <functional>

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
            torqueSpeedChartDescription(torqueSpeedChart(data.result, data.chartMotor), model), kChartSize,
            kChartPixelRatio));
    }
    // The cycle is laid out on its own, whatever became of the single stroke.
    if (data.cycle && data.cycle->evaluated && !data.cycle->chartMotor.motorModel.empty()) {
        images.cycleChartPng = pngBytes(renderChart(
            cycleChartDescription(data.cycle->evaluated.value->plan, data.cycle->chartMotor), kChartSize,
            kChartPixelRatio));
    }
    return images;
}

std::string reasonOf(const QFileDevice& file)
{
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return "没有权限";
    case QFileDevice::ResourceError:
        return "磁盘空间不足";
    case QFileDevice::OpenError:
        return "无法在该文件夹中建立文件（文件夹不存在或没有写入权限）";
    case QFileDevice::WriteError:
        return "写入失败（可能磁盘已满）";
    default:
        return "写入失败";
    }
}

// Runs `write` on a temporary file beside `path` and renames it over `path` only when all of
// it got there; otherwise nothing is left behind.
bool writeWhole(const std::string& path, const std::function<bool(QIODevice&)>& write, std::string& error)
{
    QSaveFile file(QString::fromStdString(path));
    const auto fail = [&](const std::string& reason) {
        error = "无法导出报告：" + path + "（" + reason + "）";
        file.cancelWriting();
        return false;
    };
    if (QFileInfo(file.fileName()).isDir())
        return fail("这是一个文件夹");
    if (!file.open(QIODevice::WriteOnly))
        return fail(reasonOf(file));
    if (!write(file) || file.error() != QFileDevice::NoError)
        return fail(reasonOf(file));
    if (!file.commit())
        return fail(reasonOf(file));
    return true;
}

bool writeBytes(QIODevice& device, const std::string& bytes)
{
    return device.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// A4 pages with the page numbers QTextDocument prints; its page layout keeps table rows and
// text lines whole.
bool writePdf(QIODevice& device, const RunReportData& data, const std::string& html)
{
    QTextDocument document;
    QFont font;
    // The page numbers are digits: a Latin face, as in the page's style.
    font.setFamilies({"DejaVu Sans", "Segoe UI", "Arial", "sans-serif"});
    font.setPointSizeF(9.0);
    document.setDefaultFont(font);
    document.setHtml(QString::fromStdString(html));

    QPdfWriter writer(&device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setResolution(kPdfResolution);
    writer.setCreator(QString::fromUtf8(kApplicationName.data(), static_cast<qsizetype>(kApplicationName.size())));
    writer.setTitle(QString::fromStdString("伺服系统选型报告 - " + std::string(kindCaption(data.kind))));
    document.print(&writer);
    return true;
}

} // namespace

bool exportReport(const RunReportData& data, ExportFormat format, const std::string& path,
                  const std::string& mechanismPicturePath, std::string& error)
{
    // The pictures are drawn once the file is open, so that a folder that cannot take the
    // file is reported at once.
    switch (format) {
    case ExportFormat::Csv:
        return writeWhole(path, [&](QIODevice& device) { return writeBytes(device, reportCsv(data)); }, error);
    case ExportFormat::Html:
        return writeWhole(path, [&](QIODevice& device) {
            return writeBytes(device, reportHtml(data, reportImages(data, mechanismPicturePath)));
        }, error);
    case ExportFormat::Pdf:
        return writeWhole(path, [&](QIODevice& device) {
            return writePdf(device, data, reportHtml(data, reportImages(data, mechanismPicturePath)));
        }, error);
    }
    error = "无法导出报告：未知的文件格式";
    return false;
}

} // namespace servosel
