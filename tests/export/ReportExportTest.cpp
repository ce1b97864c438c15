/*
 * Checks the report export in its PDF, HTML and CSV forms against the same presentation functions
 * the window uses. Each test builds a RunReportData from the shipped database's ball-screw
 * defaults, sometimes with a vertical lift-and-lower cycle, exports it into a TempFolder and reads
 * the file back. PDF text goes through extractPdfText and is compared after NFKC folding with
 * white space removed. HTML is searched for its base64 PNG images, which are decoded, and CSV is
 * parsed into records. Failing targets must give their errno, a prefixed error text and an
 * unchanged folder, and the chart tests look for each description's colours in renderChart's
 * pixels.
 */
#include "sizing/CalculationRun.h"
#include "CsvReader.h"
#include "cycle/CycleFile.h"
#include "DefaultsReport.h"
#include "PdfText.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "presentation/ChartDescription.h"
#include "presentation/CycleMachineCurves.h"
#include "export/ChartPainting.h"
#include "export/ReportExport.h"
#include "presentation/FileErrorText.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>

namespace servosel {
namespace {

namespace fs = std::filesystem;
using test::folderListing;
using test::readFile;
using test::TempFolder;

// Passed to every export, this picture is one of the embedded images each test counts.
const std::string kMechanismPicture = SERVOSEL_SOURCE_DIR "/Data/1.JPG";

// The ball screw's defaults with a stroke (row 2) of `stroke` mm on the shipped database.
RunReportData ballScrewReport(double stroke = 300)
{
    return test::defaultsReport(MechanismKind::BallScrew, {{2, stroke}});
}

// The same report with a lift and a lowering on the vertical axis, its chart of the first
// passing motor, as the window files it.
RunReportData ballScrewReportWithCycle()
{
    RunReportData data = ballScrewReport();
    // A failed load gives an empty catalogue, so the EXPECT below reports it while the helper
    // still returns; gtest's ASSERT cannot be used in a function that returns a value.
    const MotorList catalogue = loadMotorCatalogue(test::shippedDatabasePath()).value_or(MotorList{});
    EXPECT_FALSE(catalogue.empty());
    // The cycle: the axis at angle 90 with counterweight 5, a 300 move with payload 2, a 0.4
    // dwell, the move back and a 0.6 dwell.
    const auto cycle = cycleFromJson(R"({"axis": {"angle": 90, "counterweight": 5},
        "segments": [{"move": 300, "speed": 20, "smoothing": 0.5, "payload": 2}, {"dwell": 0.4},
                     {"move": -300}, {"dwell": 0.6}]})",
                                     MechanismKind::BallScrew);
    EXPECT_TRUE(cycle);
    const DriveList drives = test::storedDrives(test::shippedDatabasePath());
    // The cycle is evaluated under the default MarginPolicy. Later code reads
    // data.cycle->evaluated->plan and data.cycle->chartMotor from the result.
    data.cycle = cycleSection(MechanismKind::BallScrew, data.parameters, *cycle, catalogue, drives, MarginPolicy{});
    EXPECT_TRUE(data.cycle->evaluated);
    return data;
}

// Qt names some ideographs in a PDF's text by their radical forms (⼯ for 工): compare the
// compatibility forms, without white space.
QString comparable(const std::string& text)
{
    return test::withoutSpace(QString::fromStdString(text).normalized(QString::NormalizationForm_KC));
}

// These are the strings a PDF of `data` must hold. They are the title, the mechanism line, the
// calculation report's header and lines, every column title and cell of the results and suggestion
// tables, and the first three cells of each parameter row.
std::vector<std::string> expectedTexts(const RunReportData& data)
{
    std::vector<std::string> texts{"伺服系统选型报告", "机构类型：滚珠导螺"};
    const CalculationReport report = reportLines(data);
    texts.push_back(report.header);
    texts.insert(texts.end(), report.lines.begin(), report.lines.end());
    for (const TableContent& table : {reportResultsTable(data), reportSuggestions(data)}) {
        for (const ColumnSpec& column : table.columns)
            texts.push_back(column.title);
        for (const TableRow& row : table.rows)
            texts.insert(texts.end(), row.begin(), row.end());
    }
    // The parameter table's numbers and units; some of its descriptions use radical forms NFKC
    // does not fold.
    for (const TableRow& row : reportParameterTable(data).rows) {
        // Only columns 0 to 2 are taken, and each parameter row must have at least three cells,
        // since operator[] does no bounds check.
        texts.push_back(row[0]);
        texts.push_back(row[1]);
        texts.push_back(row[2]);
    }
    return texts;
}

// The PDF must start with its header, have at least two pages and hold every expected text once
// both sides go through comparable. The images are counted as occurrences of the image subtype
// marker in the raw bytes.
TEST(ReportExport, PdfPagesHoldTheReportAsText)
{
    const RunReportData data = ballScrewReport();
    ASSERT_FALSE(data.suggested.empty());
    TempFolder folder;
    // The file name is in Chinese characters, so the export is run on a non-ASCII path.
    const fs::path path = folder.path() / "报告.pdf";

    const auto exported = exportReport(data, ExportFormat::Pdf, path.string(), kMechanismPicture);
    ASSERT_TRUE(exported) << fileErrorText(exported.error());

    const std::string pdf = readFile(path);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    const test::PdfText text = test::extractPdfText(QByteArray::fromStdString(pdf));
    EXPECT_GE(text.pageCount, 2);
    // Pages are joined with no separator, so a text split over a page break still matches once
    // white space is gone.
    const QString all = comparable(text.pages.join(QString()).toStdString());
    for (const std::string& expected : expectedTexts(data)) {
        // A text that folds to nothing, such as an empty cell, is contained in any string, so it
        // would prove nothing and is skipped.
        if (comparable(expected).isEmpty())
            continue;
        EXPECT_TRUE(all.contains(comparable(expected))) << expected;
    }
    // Three pictures: the mechanism and the two charts.
    EXPECT_EQ(QByteArray::fromStdString(pdf).count("/Subtype /Image"), 3);
    // Only the PDF is left in the folder, so the export leaves no side files behind.
    EXPECT_EQ(folderListing(folder.path()), std::vector<std::string>{"报告.pdf"});
}

// The charts of the report as the window describes them: the run's two, then the cycle's.
std::vector<ChartDescription> reportCharts(const RunReportData& data)
{
    const std::string& model = data.chartMotor.motorModel;
    std::vector<ChartDescription> charts{
        motionChartDescription(motionCurves(data.result, data.inputs, data.chartMotor), model),
        torqueSpeedChartDescription(
            strokeTorqueSpeedCurves(data.kind, data.inputs, data.result, data.chartMotor, data.policy), model)};
    if (data.cycle) {
        const CyclePlan& plan = data.cycle->evaluated->plan;
        const MotorRecord& motor = data.cycle->chartMotor;
        charts.push_back(cycleChartDescription(plan, motor));
        charts.push_back(
            torqueSpeedChartDescription(cycleTorqueSpeedCurves(plan, motor, data.policy), motor.motorModel));
        if (const auto winding = cycleWindingCurve(plan, motor, data.policy))
            charts.push_back(windingChartDescription(*winding, motor.motorModel));
    }
    return charts;
}

// With a cycle the PDF holds six images and the cycle texts, and the HTML holds the cycle tables'
// titles as header cells. Each cycle chart embedded in the HTML must equal renderChart of the
// window's description, pixel for pixel.
TEST(ReportExport, ACycleAddsItsSectionWithItsChart)
{
    const RunReportData data = ballScrewReportWithCycle();
    TempFolder folder;
    const fs::path pdfPath = folder.path() / "报告.pdf";
    const fs::path htmlPath = folder.path() / "报告.html";
    ASSERT_TRUE(exportReport(data, ExportFormat::Pdf, pdfPath.string(), kMechanismPicture));
    ASSERT_TRUE(exportReport(data, ExportFormat::Html, htmlPath.string(), kMechanismPicture));

    const std::string pdf = readFile(pdfPath);
    EXPECT_EQ(QByteArray::fromStdString(pdf).count("/Subtype /Image"), 6)
        << "the mechanism, the run's two charts, the cycle's three";
    const test::PdfText text = test::extractPdfText(QByteArray::fromStdString(pdf));
    const QString all = comparable(text.pages.join(QString()).toStdString());
    // The cells; some column titles come out in radical forms NFKC does not fold (⻓ for 长), so
    // the page's markup shows those.
    std::vector<std::string> expected{"工作循环", "电机：" + data.cycle->chartMotor.driveModel + " / " +
                                                      data.cycle->chartMotor.motorModel};
    const std::string html = readFile(htmlPath);
    // Column titles are checked in the HTML markup, because in the PDF some of them come out in
    // radical forms, while the cells join the PDF list.
    for (const TableContent& table : {reportCycleSegments(data), reportCycleVerdicts(data)}) {
        for (const ColumnSpec& column : table.columns)
            EXPECT_NE(html.find("<th>" + column.title + "</th>"), std::string::npos) << column.title;
        for (const TableRow& row : table.rows)
            expected.insert(expected.end(), row.begin(), row.end());
    }
    // The calculation written out, ending with the chart motor's torques.
    expected.push_back("3. 电机 " + data.cycle->chartMotor.motorModel + " 在整个循环中的扭矩");
    // Only the formula's prefix is checked, so its number need not be recomputed here.
    expected.push_back("r = ΔS / 2π = ");
    for (const std::string& text : expected) {
        if (!comparable(text).isEmpty()) {
            EXPECT_TRUE(all.contains(comparable(text))) << text;
        }
    }

    // The charts are the ones the window draws: the cycle's descriptions, painted.
    const std::vector<ChartDescription> charts = reportCharts(data);
    ASSERT_EQ(charts.size(), 5u) << "the shipped motors have their thermal constants";
    const std::string image = "<img src=\"data:image/png;base64,";
    // The search starts after the cycle section's heading, so the first image found is the cycle's
    // first chart, matched with charts[2]; the next two follow in order.
    auto chartAt = html.find(image, html.find(">工作循环</h2>"));
    for (std::size_t i = 2; i < charts.size(); ++i) {
        SCOPED_TRACE(charts[i].title);
        ASSERT_NE(chartAt, std::string::npos);
        const auto start = chartAt + image.size();
        const QImage chart = QImage::fromData(
            QByteArray::fromBase64(QByteArray::fromStdString(html.substr(start, html.find('"', start) - start))));
        // A 600×380 size at scale 2.0 paints a 1200×760 picture, and a different size or scale in
        // the export would make the images unequal.
        const QImage painted = renderChart(charts[i], QSize(600, 380), 2.0);
        // Both sides are converted to ARGB32, so the comparison is of pixels and not of the
        // formats that decoding chose.
        EXPECT_EQ(chart.convertToFormat(QImage::Format_ARGB32), painted.convertToFormat(QImage::Format_ARGB32));
        // The next search starts inside the current image's data, and since base64 cannot contain
        // '<' it finds the following tag.
        chartAt = html.find(image, start);
    }
}

// The HTML must start with its doctype and hold the motor's cell and the speed formula line
// exactly, leading spaces included. It must also embed exactly three PNG images that each decode.
TEST(ReportExport, HtmlIsThePageWithItsPictures)
{
    const RunReportData data = ballScrewReport();
    TempFolder folder;
    const fs::path path = folder.path() / "report.html";

    const auto exported = exportReport(data, ExportFormat::Html, path.string(), kMechanismPicture);
    ASSERT_TRUE(exported) << fileErrorText(exported.error());

    const std::string html = readFile(path);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<td>SMQ-020L60-30</td>"), std::string::npos);
    EXPECT_NE(html.find("  NV = 60 * V / ΔS = 3600(rpm)"), std::string::npos);
    std::size_t pictures = 0;
    for (auto at = html.find("<img src=\"data:image/png;base64,"); at != std::string::npos;
         at = html.find("<img src=\"data:image/png;base64,", at + 1)) {
        ++pictures;
        // Each picture is a whole PNG: its data ends where the attribute does.
        const auto start = at + 32;
        const auto end = html.find('"', start);
        const QByteArray base64 = QByteArray::fromStdString(html.substr(start, end - start));
        const QImage picture = QImage::fromData(QByteArray::fromBase64(base64));
        EXPECT_FALSE(picture.isNull());
    }
    EXPECT_EQ(pictures, 3u);
}

// Without the picture file only the two charts remain. A run stopped before screening has no chart
// motor, so it keeps only the mechanism picture.
TEST(ReportExport, MissingPictureOrNoMotorLeavesTheirImagesOut)
{
    struct Case {
        const char* name;
        RunReportData data;
        std::string picture;
        std::size_t images;
    };
    const Case cases[] = {
        {"no picture file", ballScrewReport(), "/nonexistent/1.JPG", 2},
        // A stroke shorter than the ramps stops the run before any motor is screened.
        {"stopped run", ballScrewReport(1), kMechanismPicture, 1},
    };
    // Both cases share one folder and one path, so the second export overwrites the first's file.
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder.path() / "report.html";
        const auto exported = exportReport(c.data, ExportFormat::Html, path.string(), c.picture);
        ASSERT_TRUE(exported) << fileErrorText(exported.error());
        const std::string html = readFile(path);
        std::size_t images = 0;
        for (auto at = html.find("<img"); at != std::string::npos; at = html.find("<img", at + 1))
            ++images;
        EXPECT_EQ(images, c.images);
    }
}

// The file must equal reportCsv byte for byte. It must parse into a header record, the results
// rows, an empty separator, the suggestion titles and the suggestion rows.
TEST(ReportExport, CsvReadsBackToTheTables)
{
    const RunReportData data = ballScrewReport();
    TempFolder folder;
    const fs::path path = folder.path() / "report.csv";

    const auto exported = exportReport(data, ExportFormat::Csv, path.string(), kMechanismPicture);
    ASSERT_TRUE(exported) << fileErrorText(exported.error());

    const std::string csv = readFile(path);
    EXPECT_EQ(csv, reportCsv(data));
    test::CsvRecords records;
    ASSERT_TRUE(test::readCsv(csv, records));
    const TableContent results = reportResultsTable(data);
    const TableContent suggestions = reportSuggestions(data);
    // The count is header plus results plus separator plus titles plus suggestions; for example,
    // 12 results rows and 4 suggestions give 1+12+1+1+4 = 19 records.
    ASSERT_EQ(records.size(), 1 + results.rows.size() + 1 + 1 + suggestions.rows.size());
    EXPECT_EQ(records[0], (std::vector<std::string>{"", "Value", "Unit", "Description"}));
    EXPECT_EQ(records[1], results.rows[0]);
    // The separator is a record of one empty field.
    EXPECT_EQ(records[results.rows.size() + 1], std::vector<std::string>{""});
    const auto& suggestionTitles = records[results.rows.size() + 2];
    // The suggestion titles have 23 columns, and indexes 11, 12 and 22 spot-check three of them,
    // the last one included.
    ASSERT_EQ(suggestionTitles.size(), 23u);
    EXPECT_EQ(suggestionTitles[11], "回生功率Pr(W)");
    EXPECT_EQ(suggestionTitles[12], "包络占比(%)");
    EXPECT_EQ(suggestionTitles[22], "电阻范围(Ω)");
    EXPECT_EQ(records.back(), suggestions.rows.back());
}

// Each format is tried on three targets with distinct errors: a parent that does not exist
// (ENOENT), a parent that is a plain file (ENOTDIR) and a target that is a folder (EISDIR). Each
// must fail with that number and an error text starting with the fixed prefix, the path and a
// full-width parenthesis, and nothing may be created.
TEST(ReportExport, FailedWriteLeavesNoFile)
{
    TempFolder folder;
    std::ofstream(folder.path() / "plain file") << "text";
    fs::create_directory(folder.path() / "a folder");
    const auto before = folderListing(folder.path());
    const RunReportData data = ballScrewReport();

    const struct {
        fs::path target;
        int errorNumber;
    } targets[] = {{folder.path() / "missing" / "report", ENOENT},
                   {folder.path() / "plain file" / "report", ENOTDIR},
                   {folder.path() / "a folder", EISDIR}};
    for (const auto format : {ExportFormat::Pdf, ExportFormat::Html, ExportFormat::Csv}) {
        for (const auto& [target, errorNumber] : targets) {
            // The format is printed as its integer value, so a failure names its case.
            SCOPED_TRACE(target.string() + " as " + std::to_string(static_cast<int>(format)));
            const auto exported = exportReport(data, format, target.string(), kMechanismPicture);
            ASSERT_FALSE(exported);
            EXPECT_EQ(exported.error(), FileError{errorNumber});
            const std::string error = reportExportErrorText(target.string(), exported.error());
            EXPECT_EQ(error.rfind("无法导出报告：" + target.string() + "（", 0), 0u) << error;
        }
    }
    EXPECT_EQ(folderListing(folder.path()), before);
    // Writing to "a folder" as if it were a file must not create anything inside it.
    EXPECT_TRUE(fs::is_empty(folder.path() / "a folder"));
}

// Whether the picture holds a pixel of about this colour.
bool hasColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - colour.red()) < 8 && std::abs(qGreen(pixel) - colour.green()) < 8 &&
                std::abs(qBlue(pixel) - colour.blue()) < 8)
                return true;
        }
    }
    return false;
}

// The report's charts with their axes in the frame's colour, so that only the lines and the
// markers can show theirs.
std::vector<ChartDescription> chartsOf(const RunReportData& data)
{
    // The optional right axis is included only when present, and the null entry for an absent one
    // is skipped.
    std::vector<ChartDescription> charts = reportCharts(data);
    for (ChartDescription& chart : charts) {
        for (ChartAxis* axis : {&chart.x, &chart.y, chart.rightAxis ? &*chart.rightAxis : nullptr}) {
            if (axis != nullptr) {
                axis->lineColour = chart.frameColour;
                axis->labelColour = chart.frameColour;
            }
        }
    }
    return charts;
}

// The picture takes every colour from the description the window shows too, none of its own.
TEST(ReportCharts, EachLineAndMarkerIsPaintedInTheColourOfTheDescription)
{
    // Each line's and marker's colour must appear and an unused colour must not. Recolouring the
    // lines to that unused colour must then make it appear, which shows the colours come from the
    // description.
    const QColor elsewhere(0x12, 0x34, 0x56); // in no chart
    for (ChartDescription chart : chartsOf(ballScrewReportWithCycle())) {
        SCOPED_TRACE(chart.title);
        const QImage picture = renderChart(chart, QSize(450, 280), 2.0);
        // The picture's size is the requested size times the scale: 450×280 at 2.0 gives 900×560.
        EXPECT_EQ(picture.size(), QSize(900, 560));
        for (const ChartLine& line : chart.lines)
            EXPECT_TRUE(hasColour(picture, qColour(line.colour))) << line.id;
        for (const ChartMarker& marker : chart.markers)
            EXPECT_TRUE(hasColour(picture, qColour(marker.fill))) << marker.name;
        EXPECT_FALSE(hasColour(picture, elsewhere));

        for (ChartLine& line : chart.lines)
            line.colour = {0x12, 0x34, 0x56};
        EXPECT_TRUE(hasColour(renderChart(chart, QSize(450, 280), 1.0), elsewhere));
    }
}

// As in the window, a point that is not finite is left out and the rest of its line is drawn.
TEST(ReportCharts, NonFiniteValuesLeaveOnlyTheirPointsOut)
{
    RunReportData data = ballScrewReport();
    // An infinite NV and a NaN TA reach the motion and torque-speed curves, and rendering must
    // still draw the finite points.
    data.result.NV = std::numeric_limits<double>::infinity();
    data.chartMotor.TA = std::numeric_limits<double>::quiet_NaN();
    const std::vector<ChartDescription> charts = chartsOf(data);
    const QImage motion = renderChart(charts[0], QSize(400, 300), 1.0);
    const QImage torqueSpeed = renderChart(charts[1], QSize(400, 300), 1.0);

    EXPECT_EQ(motion.size(), QSize(400, 300));
    EXPECT_TRUE(hasColour(motion, qColour(charts[0].lines[1].colour))) << "the torque after the acceleration";
    for (const ChartMarker& marker : charts[1].markers)
        EXPECT_TRUE(std::isfinite(marker.at.x) && std::isfinite(marker.at.y)) << marker.name;
    EXPECT_TRUE(hasColour(torqueSpeed, qColour(charts[1].lines[0].colour))) << "the envelope";
}

} // namespace
} // namespace servosel
