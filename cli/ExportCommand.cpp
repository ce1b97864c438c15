#include "Commands.h"

#include "CliInput.h"
#include "OutputFile.h"
#include "data/SettingsDatabase.h"
#include "RunSetup.h"
#include "i18n/Translate.h"
#include "sizing/CalculationRun.h"
#include "presentation/FileErrorText.h"
#include "presentation/RunReport.h"

#ifdef SERVOSEL_CLI_DOCUMENTS
#include "export/ReportExport.h"

#include <QGuiApplication>

#include <cstdio>
#include <optional>
#endif

namespace servosel::cli {

namespace {

#ifdef SERVOSEL_CLI_DOCUMENTS
// PDF and HTML pages need fonts and image codecs, that is a QGuiApplication. It runs on the
// offscreen platform unless told otherwise, so that the command needs no display; Qt's own
// notes about the session (no runtime folder and the like) are not the user's business.
class DocumentApplication {
public:
    DocumentApplication()
    {
        if (QCoreApplication::instance())
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        previousHandler_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type == QtCriticalMsg || type == QtFatalMsg)
                    fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
            });
        application_.emplace(argc_, argv_);
    }
    ~DocumentApplication()
    {
        if (!application_)
            return;
        application_.reset();
        qInstallMessageHandler(previousHandler_);
    }
    DocumentApplication(const DocumentApplication&) = delete;
    DocumentApplication& operator=(const DocumentApplication&) = delete;

private:
    // QGuiApplication keeps references to these for its lifetime.
    int argc_ = 1;
    char name_[13] = "servosel-cli";
    char* argv_[2] = {name_, nullptr};
    QtMessageHandler previousHandler_ = nullptr;
    std::optional<QGuiApplication> application_;
};

ExportFormat exportFormat(ReportType type)
{
    switch (type) {
    case ReportType::Pdf: return ExportFormat::Pdf;
    case ReportType::Html: return ExportFormat::Html;
    case ReportType::Csv: break;
    }
    return ExportFormat::Csv;
}
#endif

} // namespace

void exportCommand(const CommandContext& context, const ExportRequest& request)
{
#ifndef SERVOSEL_CLI_DOCUMENTS
    if (request.type != ReportType::Csv)
        throw UsageError(translate("CliUsage", "这个 servosel-cli 构建时没有 Qt：export 只能写 csv"));
#endif
    const PreparedSet prepared = prepareSet(context, request.run);
    const MechanismKind kind = prepared.kind;
    const ParameterSet& set = prepared.set;
    const std::optional<CycleInput> cycle = chooseCycle(request.cyclePath, request.run, prepared);
    const MotorList catalogue = loadCatalogue(context);
    RunState state;
    const RunOutcome outcome = runSizingOnCatalogue(catalogue, kind, set, state);
    const DriveList drives = loadDrivesIfAny(context);
    RunReportData data = runReportData(kind, set, outcome, state, drives, prepared.policy);
    // A cycle that cannot be laid out on the run is refused here as by the cycle command; the
    // window files the fault in the report instead, having shown it already.
    if (cycle) {
        data.cycle = cycleSection(kind, set, cycle->cycle, catalogue, drives, prepared.policy);
        if (!data.cycle->evaluated)
            throw cycleRefusal(*cycle, data.cycle->evaluated.error());
    }

#ifdef SERVOSEL_CLI_DOCUMENTS
    std::optional<DocumentApplication> application;
    if (request.type != ReportType::Csv)
        application.emplace();
    const std::string picture = locateDataFile(kindPicture(kind), context.executableDir);
    const std::string bytes = reportFileBytes(data, exportFormat(request.type), picture);
#else
    const std::string bytes = reportCsv(data);
#endif
    const auto written = writeOutputFile(context, request.outputPath, bytes);
    if (!written)
        throw DataError(reportExportErrorText(request.outputPath, written.error()));
}

} // namespace servosel::cli
