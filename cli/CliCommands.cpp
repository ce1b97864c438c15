/*
 * Holds the table of servosel-cli commands and the glue between CLI11 and the command functions.
 * Each entry's addOptions registers options that write into one shared OptionValues, and its run
 * reads them back into a request struct for the matching command. Whether an option was given is
 * asked of CLI11 with count, not inferred from the value, and the policy options are read only
 * where the command registered them. parseRatios and parseTop check ranges and throw their
 * refusals as UsageError.
 */
#include "CliCommand.h"

#include "CliInput.h"
#include "data/NumberText.h"
#include "i18n/Translate.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include <CLI/CLI.hpp>

namespace servosel::cli {

namespace {

using Values = OptionValues;

void addKindOption(CLI::App& command, Values& values)
{
    // params needs a mechanism type. The calculating commands below make --kind optional and can
    // take it from --params instead.
    command
        .add_option("--kind", values.kind, translate("CliHelp", "1 到 4，或 ball-screw、rack-pinion、roller、conveyor"))
        ->required();
}

// The options that say what a calculation runs on.
void addRunOptions(CLI::App& command, Values& values)
{
    command.add_option("--kind", values.kind,
                       translate("CliHelp", "1 到 4，或 ball-screw、rack-pinion、roller、conveyor（默认：--params 的机构类型）"));
    command.add_option("--params", values.projectPath, translate("CliHelp", "窗口“保存”的项目文件"));
    command.add_option("--set", values.assignments, translate("CliHelp", "NAME=VALUE：某一行的值（NAME 为显示的名称，或该行的序号）"));
    command.add_option("--unit", values.units, translate("CliHelp", "NAME=UNIT：窗口为该行提供的单位之一"));
}

// The options of the margin policy, for the commands that judge motors by it.
void addPolicyOptions(CLI::App& command, Values& values)
{
    command.add_option("--policy", values.policyPath,
                       translate("CliHelp", "裕量策略文件（JSON）（默认：--params 中的策略，否则为默认值）"));
    command.add_option("--margin", values.margins,
                       translate("CliHelp", "NAME=VALUE：策略中的一个值（rms、peak、speed 以 % 计，inertia，"
                                            "ambient 以 °C 计，resistorFactor，supply 以 V 计，"
                                            "thermalMargin 以 K 计）"));
    command.add_option("--supply", values.supply,
                       translate("CliHelp", "V：驱动器的交流供电线电压有效值，同 --margin supply=V"));
}

void addRunAndPolicyOptions(CLI::App& command, Values& values)
{
    addRunOptions(command, values);
    addPolicyOptions(command, values);
}

SizeRequest runRequest(const CLI::App& command, const Values& values)
{
    // Kind and project path are set only when given, so a request can take both from the project
    // file. sweep registers only the run options, so get_option_no_throw finds no --policy,
    // --margin or --supply there and those stay at the request's defaults. --margin is copied
    // whenever it is registered, even when empty.
    SizeRequest request;
    if (command.count("--kind") > 0)
        request.kind = parseKind(values.kind);
    if (command.count("--params") > 0)
        request.projectPath = values.projectPath;
    request.assignments = values.assignments;
    request.units = values.units;
    if (command.get_option_no_throw("--policy") != nullptr && command.count("--policy") > 0)
        request.policyPath = values.policyPath;
    if (command.get_option_no_throw("--margin") != nullptr)
        request.margins = values.margins;
    if (command.get_option_no_throw("--supply") != nullptr && command.count("--supply") > 0)
        request.supply = values.supply;
    return request;
}

std::optional<std::string> givenText(const CLI::App& command, const char* option, const std::string& value)
{
    // An option not given yields nullopt even when its field holds a default, so the command can
    // tell an absent option from an empty one.
    return command.count(option) > 0 ? std::optional<std::string>(value) : std::nullopt;
}

// Its own --format names the file type; the global --format before the command stays what it is
// everywhere.
void addExportOptions(CLI::App& command, Values& values)
{
    addRunAndPolicyOptions(command, values);
    command.add_option("--format", values.reportType, translate("CliHelp", "pdf、html 或 csv"))
        ->required()
        ->check(CLI::IsMember({"pdf", "html", "csv"}));
    command.add_option("--output", values.outputPath, translate("CliHelp", "要写入的文件"))->required();
    command.add_option("--cycle", values.cyclePath,
                       translate("CliHelp", "工作循环文件（JSON）：报告增加工作循环一节（默认：--params 中的工作循环）"));
}

ReportType reportType(const std::string& text)
{
    // The check on --format limits the text to pdf, html and csv, so the fall to Pdf covers only
    // pdf itself.
    return text == "html" ? ReportType::Html : text == "csv" ? ReportType::Csv : ReportType::Pdf;
}

void runExport(const CommandContext& context, const CLI::App& command, const Values& values)
{
    // The run options, report type and output path are always passed; --cycle is passed only when
    // given, so the project's cycle stays the default.
    exportCommand(context, {runRequest(command, values), reportType(values.reportType), values.outputPath,
                            givenText(command, "--cycle", values.cyclePath)});
}

void addSweepOptions(CLI::App& command, Values& values)
{
    addRunOptions(command, values);
    command.add_option("--vary", values.vary, translate("CliHelp", "NAME=FROM:TO:STEPS：从 FROM 到 TO 的 STEPS 个值，两端都含"))
        ->required();
}

void addCycleOptions(CLI::App& command, Values& values)
{
    addRunAndPolicyOptions(command, values);
    command.add_option("--cycle", values.cyclePath, translate("CliHelp", "工作循环文件（JSON）（默认：--params 中的工作循环）"));
    command.add_option("--motor", values.motorModel, translate("CliHelp", "MODEL：该电机在工作循环上的转速与转矩"));
}

void runCycle(const CommandContext& context, const CLI::App& command, const Values& values)
{
    cycleCommand(context, {runRequest(command, values), givenText(command, "--cycle", values.cyclePath),
                           givenText(command, "--motor", values.motorModel)});
}

void addOptimizeOptions(CLI::App& command, Values& values)
{
    addRunAndPolicyOptions(command, values);
    command.add_option("--cycle", values.cyclePath,
                       translate("CliHelp", "工作循环文件（JSON）（默认：--params 中的工作循环，否则为参数表中的单次行程）"));
    command.add_option("--objective", values.objective, translate("CliHelp", "power（默认）、margin 或 inertia"))
        ->check(CLI::IsMember({"power", "margin", "inertia"}));
    command.add_option("--inertia-target", values.inertiaTarget,
                       translate("CliHelp", "X：inertia 目标所求的惯量比（默认 5）"));
    command.add_option("--top", values.top, translate("CliHelp", "N：只列排序中的前 N 个方案（1 到 1000000）"));
    command.add_option("--scan", values.scanMotor, translate("CliHelp", "MOTOR：扫描该电机的减速比（与 --ratios 同用）"));
    command.add_option("--ratios", values.ratios, translate("CliHelp", "FROM:TO：扫描的上下限，两端都含"));
}

// The reduction ratios a scan may cover: from a step-up of 1:1000 to the largest worm and
// planetary trains.
constexpr double kSmallestRatio = 0.001;
constexpr double kLargestRatio = 10000;
// More trains than any catalogue with its reducers ranks.
constexpr std::size_t kMostTop = 1000000;

// --ratios FROM:TO, two numbers with kSmallestRatio <= FROM <= TO <= kLargestRatio.
std::pair<double, double> parseRatios(std::string_view text)
{
    // For 0.5:20, the text splits at the first colon into 0.5 and 20, both in range, giving {0.5,
    // 20}. Inputs such as 20:0.5 or a bare 1 are refused with the expected form.
    const auto colon = text.find(':');
    const std::string expected =
        fillIn(translate("CliUsage", "--ratios 应为 FROM:TO，两个数，%1 <= FROM <= TO <= %2，给的是“%3”"),
               {formatNumber(kSmallestRatio), formatNumber(kLargestRatio), text});
    if (colon == std::string_view::npos)
        throw UsageError(expected);
    const std::string_view fromText = text.substr(0, colon);
    const std::string_view toText = text.substr(colon + 1);
    const auto from = parseWholeNumber(fromText);
    const auto to = parseWholeNumber(toText);
    // A part that is not a number has numberRefusal's reason appended to the expected form.
    if (!from)
        throw UsageError(fillIn(translate("CliUsage", "%1：FROM %2"), {expected, numberRefusal(fromText)}));
    if (!to)
        throw UsageError(fillIn(translate("CliUsage", "%1：TO %2"), {expected, numberRefusal(toText)}));
    // from >= kSmallestRatio together with to >= from keeps to above the lower bound too, so three
    // checks cover the whole range; from == to is accepted.
    if (*from < kSmallestRatio || *to < *from || *to > kLargestRatio)
        throw UsageError(expected);
    return {*from, *to};
}

// --top N, a whole number from 1 to kMostTop.
std::size_t parseTop(std::string_view text)
{
    std::size_t top = 0;
    // from_chars on an unsigned type takes digits only, with no sign or blanks, and whole requires
    // those digits to fill the entire text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), top);
    const bool whole = !text.empty() && end == text.data() + text.size();
    if (whole && error == std::errc() && top >= 1 && top <= kMostTop)
        return top;
    // Worked cases: 0 and 12abc get the plain message. 2000000 is whole but above kMostTop, and a
    // run of digits beyond the size_t range fails with result_out_of_range; both of these get the
    // out-of-range message.
    const bool tooLarge = whole && (error == std::errc::result_out_of_range || top > kMostTop);
    const std::string expected =
        fillIn(translate("CliUsage", "--top 应为 1 到 %1 的整数，给的是“%2”"), {std::to_string(kMostTop), text});
    throw UsageError(tooLarge ? fillIn(translate("CliUsage", "%1：超出范围"), {expected}) : expected);
}

void runOptimize(const CommandContext& context, const CLI::App& command, const Values& values)
{
    // Each optional part is parsed only when given, so an unset --top or --inertia-target leaves
    // the request's default in place.
    OptimizeRequest request;
    request.run = runRequest(command, values);
    request.cyclePath = givenText(command, "--cycle", values.cyclePath);
    // The option's check limits the value to power, margin or inertia; Power is the fallback
    // should objectiveNamed not recognise it.
    request.objective = objectiveNamed(values.objective).value_or(OptimiserObjective::Power);
    if (command.count("--inertia-target") > 0) {
        const auto target = parseWholeNumber(values.inertiaTarget);
        // Zero is accepted. A negative, infinite or NaN target, or text that is not a number, is
        // refused.
        if (!target || !std::isfinite(*target) || *target < 0)
            throw UsageError(
                fillIn(translate("CliUsage", "--inertia-target 应为不小于 0 的数，给的是“%1”"), {values.inertiaTarget}));
        request.inertiaTarget = *target;
    }
    if (command.count("--top") > 0)
        request.top = parseTop(values.top);
    // The two options only mean something together, so one without the other is refused before
    // either is parsed.
    if ((command.count("--scan") > 0) != (command.count("--ratios") > 0))
        throw UsageError(translate("CliUsage", "--scan MOTOR 与 --ratios FROM:TO 要一起给"));
    if (command.count("--scan") > 0) {
        const auto [from, to] = parseRatios(values.ratios);
        request.scan = OptimizeRequest::Scan{values.scanMotor, from, to};
    }
    optimizeCommand(context, request);
}

void addCatalogueOptions(CLI::App& command, Values& values)
{
    // The four subcommands share the fields of OptionValues: import and export both write
    // catalogueFile, and add writes the same assignments field that --set fills elsewhere.
    auto* import = command.add_subcommand("import", translate("CliHelp", "把 CSV 文件中的电机加入用户的电机，要么全部加入，要么一个也不加"));
    import->add_option("FILE", values.catalogueFile, translate("CliHelp", "CSV 文件"))->required();
    import->add_option("--encoding", values.encoding, translate("CliHelp", "utf-8|gbk：按这种编码读取文件（默认：按文件的字节判断）"))
        ->transform(CLI::IsMember({"utf-8", "gbk"}, CLI::ignore_case));
    auto* exportMotors = command.add_subcommand("export", translate("CliHelp", "用户的电机，导出为 CSV"));
    exportMotors->add_option("FILE", values.catalogueFile, translate("CliHelp", "要写入的文件（默认：标准输出）"));
    auto* add = command.add_subcommand("add", translate("CliHelp", "向用户的电机添加一台电机"));
    add->add_option("--set", values.assignments, translate("CliHelp", "FIELD=VALUE：电机的一个值（字段名同 CSV）"))->required();
    auto* remove = command.add_subcommand("remove", translate("CliHelp", "删除用户的一台电机"));
    remove->add_option("--drive", values.driveModel, translate("CliHelp", "驱动器型号"))->required();
    remove->add_option("--motor", values.motorModel, translate("CliHelp", "电机型号"))->required();
}

void runCatalogue(const CommandContext& context, const CLI::App& command, const Values& values)
{
    using Action = CatalogueRequest::Action;
    CatalogueRequest request;
    // The subcommands are tried in order and the first parsed one sets the action. Thanks to the
    // transform, encoding holds only utf-8, gbk or, when unset, the empty text.
    if (command.get_subcommand("import")->parsed()) {
        request.action = Action::Import;
        request.file = values.catalogueFile;
        request.encoding = values.encoding.empty() ? CsvEncoding::Detect
                           : values.encoding == "gbk"  ? CsvEncoding::Gbk
                                                       : CsvEncoding::Utf8;
    } else if (const auto* exportMotors = command.get_subcommand("export"); exportMotors->parsed()) {
        request.action = Action::Export;
        // Export's FILE is optional, so it is passed only when counted; nullopt then sends the
        // export to kStandardOutputName.
        request.file = givenText(*exportMotors, "FILE", values.catalogueFile);
    } else if (command.get_subcommand("add")->parsed()) {
        request.action = Action::Add;
        request.assignments = values.assignments;
    } else if (command.get_subcommand("remove")->parsed()) {
        request.action = Action::Remove;
        request.driveModel = values.driveModel;
        request.motorModel = values.motorModel;
    }
    catalogueCommand(context, request);
}

void addInertiaOptions(CLI::App& command, Values& values)
{
    command.add_option("--shape", values.shape, translate("CliHelp", "1 到 7"))->required();
    command.add_option("--mass", values.masses, translate("CliHelp", "V,V,...：按位置给出质量表中的值"));
    command.add_option("--inertia", values.inertias, translate("CliHelp", "V,V,...：按位置给出惯量表中的值"));
    command.add_flag("--mass-known", values.massKnown, translate("CliHelp", "质量直接填在惯量表中"));
}

void runInertia(const CommandContext& context, const CLI::App& command, const Values& values)
{
    InertiaRequest request;
    // --shape is kept as text and checked by parseShape; --mass and --inertia are passed as raw
    // comma lists, or nullopt when not given.
    request.shape = parseShape(values.shape);
    request.masses = givenText(command, "--mass", values.masses);
    request.inertias = givenText(command, "--inertia", values.inertias);
    request.massKnown = values.massKnown;
    inertiaCommand(context, request);
}

// Used by the table commands, which take no options of their own.
void noOptions(CLI::App&, Values&) {}

// writesCsv is true only for sweep, cycle and optimize, the three commands runCommandLine lets
// --format csv through for. Help strings are marked with QT_TRANSLATE_NOOP under the CliHelp
// context and translated when each subcommand is added.
const CliCommand kCommands[] = {
    {"params", QT_TRANSLATE_NOOP("CliHelp", "一种机构的默认参数"), false, addKindOption,
     [](const CommandContext& context, const CLI::App&, const Values& values) {
         paramsCommand(context, parseKind(values.kind));
     }},
    {"size", QT_TRANSLATE_NOOP("CliHelp", "在默认参数或项目文件上计算一次，可改动其中的行"), false, addRunAndPolicyOptions,
     [](const CommandContext& context, const CLI::App& command, const Values& values) {
         sizeCommand(context, runRequest(command, values));
     }},
    {"export", QT_TRANSLATE_NOOP("CliHelp", "一次计算的报告，导出为 PDF、HTML 或 CSV"), false, addExportOptions, runExport},
    {"sweep", QT_TRANSLATE_NOOP("CliHelp", "对某一行的每个取值各计算一次：结果列成一张表"), true, addSweepOptions,
     [](const CommandContext& context, const CLI::App& command, const Values& values) {
         sweepCommand(context, {runRequest(command, values), values.vary});
     }},
    {"cycle", QT_TRANSLATE_NOOP("CliHelp", "每台电机在由运动与停顿组成的工作循环上的判定"), true, addCycleOptions, runCycle},
    {"optimize", QT_TRANSLATE_NOOP("CliHelp", "每台电机直接驱动及配各个合适减速机的方案，排序；或扫描减速比"), true,
     addOptimizeOptions, runOptimize},
    {"catalogue", QT_TRANSLATE_NOOP("CliHelp", "电机库：随程序提供的电机与用户的电机"), false, addCatalogueOptions, runCatalogue},
    {"densities", QT_TRANSLATE_NOOP("CliHelp", "密度表"), false, noOptions,
     [](const CommandContext& context, const CLI::App&, const Values&) { densitiesCommand(context); }},
    {"reducers", QT_TRANSLATE_NOOP("CliHelp", "减速机表"), false, noOptions,
     [](const CommandContext& context, const CLI::App&, const Values&) { reducersCommand(context); }},
    {"drives", QT_TRANSLATE_NOOP("CliHelp", "驱动器表"), false, noOptions,
     [](const CommandContext& context, const CLI::App&, const Values&) { drivesCommand(context); }},
    {"inertia", QT_TRANSLATE_NOOP("CliHelp", "惯量计算器"), false, addInertiaOptions, runInertia},
};

} // namespace

std::span<const CliCommand> cliCommands()
{
    // A span over the static table, so it stays valid for the whole run and the command pointers
    // runCommandLine keeps never dangle.
    return kCommands;
}

} // namespace servosel::cli
