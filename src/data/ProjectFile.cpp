#include "ProjectFile.h"

#include "AtomicFile.h"
#include "NumberText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace servosel {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kFormatName = "servosel-project";
constexpr int kFormatVersion = 1;
// A project of a few dozen rows takes a few kilobytes; anything this large is something else.
constexpr std::uintmax_t kMaxProjectBytes = 4 * 1024 * 1024;

constexpr std::string_view kCycleKey = "cycle";

constexpr std::string_view kForeignText = "不是本程序的项目文件";
constexpr std::string_view kDamagedPrefix = "项目文件已损坏：";

ProjectReadResult refused(std::string error)
{
    return {std::nullopt, std::move(error)};
}

ProjectReadResult damaged(const std::string& why)
{
    return refused(std::string(kDamagedPrefix) + why);
}

Json valueToJson(double value)
{
    if (std::isfinite(value))
        return value;
    return formatRoundTrip(value);
}

std::optional<double> valueFromJson(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "inf")
            return HUGE_VAL;
        if (text == "-inf")
            return -HUGE_VAL;
        if (text == "nan")
            return std::nan("");
    }
    return std::nullopt;
}

// "第 3 行参数（V）" — how an error names a row.
std::string rowName(std::size_t index, const Json& row)
{
    std::string name = "第 " + std::to_string(index + 1) + " 行参数";
    const auto found = row.find("name");
    if (found != row.end() && found->is_string())
        name += "（" + found->get<std::string>() + "）";
    return name;
}

// Line of a byte position, for the message about text that is not JSON.
std::size_t lineOf(std::string_view text, std::size_t byte)
{
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(byte, text.size()));
    return 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
}

// "“mm”、“cm”" — the units a row takes, as an error lists them.
std::string quotedUnits(const MechanismRow& row)
{
    std::string list;
    for (const std::string_view unit : acceptedUnits(row))
        list += (list.empty() ? "“" : "、“") + std::string(unit) + "”";
    return list;
}

std::optional<ParamRow> readRow(MechanismKind kind, std::size_t index, const Json& row, std::string& error)
{
    if (!row.is_object()) {
        error = "第 " + std::to_string(index + 1) + " 行参数的格式不对";
        return std::nullopt;
    }
    const auto name = row.find("name");
    if (name == row.end() || !name->is_string()) {
        error = rowName(index, row) + "缺少名称";
        return std::nullopt;
    }
    const auto value = row.find("value");
    const auto number = value == row.end() ? std::nullopt : valueFromJson(*value);
    if (!number) {
        error = rowName(index, row) + "的值不是数字";
        return std::nullopt;
    }
    const auto unit = row.find("unit");
    if (unit == row.end() || !unit->is_string()) {
        error = rowName(index, row) + "缺少单位";
        return std::nullopt;
    }
    const auto& unitText = unit->get_ref<const std::string&>();
    if (unitText.size() > kMaxUnitBytes) {
        error = rowName(index, row) + "的单位超过 " + std::to_string(kMaxUnitBytes) + " 字节";
        return std::nullopt;
    }
    // A unit the row's drop-down does not offer would be read by the byte rules kept for old
    // settings, so "m" as a length would silently mean millimetres.
    if (!rowTakesUnit(kind, index, unitText)) {
        error = rowName(index, row) + "的单位“" + unitText + "”不可用（可用的单位：" +
                quotedUnits(kindRows(kind)[index]) + "）";
        return std::nullopt;
    }
    return ParamRow{name->get<std::string>(), *number, unitText, ""};
}

// The cycle's object as a member of the project: each of its lines indented one level more.
// Line breaks in JSON text are white space only, never inside a string.
std::string indentedMember(std::string_view object)
{
    const std::size_t end = object.find_last_not_of(" \t\r\n");
    object = object.substr(0, end == std::string_view::npos ? 0 : end + 1);
    std::string text;
    text.reserve(object.size() + object.size() / 16);
    for (const char c : object) {
        text += c;
        if (c == '\n')
            text += "  ";
    }
    return text;
}

} // namespace

std::string projectToJson(const Project& project)
{
    // One row a line, so that a person can read and compare the file.
    std::string text = "{\n  \"format\": " + Json(kFormatName).dump() + ",\n  \"version\": " +
                       std::to_string(kFormatVersion) + ",\n  \"kind\": " + std::to_string(kindNumber(project.kind)) +
                       ",\n  \"parameters\": [";
    for (std::size_t i = 0; i < project.parameters.size(); ++i) {
        const ParamRow& row = project.parameters[i];
        const Json object = {{"name", row.name}, {"value", valueToJson(row.value)}, {"unit", row.unit}};
        text += (i == 0 ? "\n    " : ",\n    ") + object.dump();
    }
    text += project.parameters.empty() ? "]" : "\n  ]";
    if (project.cycle)
        text += ",\n  \"" + std::string(kCycleKey) + "\": " + indentedMember(*project.cycle);
    text += "\n}\n";
    return text;
}

ProjectReadResult projectFromJson(std::string_view text)
{
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return damaged("文件是空的");
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // A file that names the format is one of ours that got cut or edited badly.
        if (text.find(kFormatName) == std::string_view::npos)
            return refused(std::string(kForeignText));
        return damaged("第 " + std::to_string(lineOf(text, error.byte)) + " 行附近不是合法的 JSON");
    } catch (const Json::exception&) {
        // The parser's other complaint: a number beyond the range of a double.
        return damaged("有数值超出范围");
    }

    if (!document.is_object())
        return refused(std::string(kForeignText));
    const auto format = document.find("format");
    if (format == document.end() || *format != kFormatName)
        return refused(std::string(kForeignText));

    const auto version = document.find("version");
    if (version == document.end())
        return damaged("缺少版本号");
    if (*version != kFormatVersion) {
        return refused("项目文件的版本 " + version->dump() + " 不受支持（本程序读取版本 " +
                       std::to_string(kFormatVersion) + "）");
    }

    const auto kindValue = document.find("kind");
    if (kindValue == document.end())
        return damaged("缺少机构类型");
    MechanismKind kind = MechanismKind::None;
    if (kindValue->is_number_integer() && *kindValue >= 1 && *kindValue <= kKindCount)
        kind = kindFromNumber(kindValue->get<int>());
    if (!isMechanism(kind))
        return damaged("机构类型 " + kindValue->dump() + " 不存在（应为 1 到 " + std::to_string(kKindCount) + "）");

    const auto rows = document.find("parameters");
    if (rows == document.end() || !rows->is_array())
        return damaged("缺少参数表");
    const auto required = static_cast<std::size_t>(kindRowCount(kind));
    if (rows->size() < required) {
        return damaged(std::string(kindCaption(kind)) + "的参数表应有 " + std::to_string(required) +
                       " 行，文件中只有 " + std::to_string(rows->size()) + " 行");
    }

    Project project{kind, {}};
    for (std::size_t i = 0; i < rows->size(); ++i) {
        std::string error;
        auto row = readRow(kind, i, (*rows)[i], error);
        if (!row)
            return damaged(error);
        project.parameters.push_back(std::move(*row));
    }
    const auto cycle = document.find(kCycleKey);
    if (cycle != document.end()) {
        if (!cycle->is_object())
            return damaged("工作循环（cycle）不是 JSON 对象");
        project.cycle = cycle->dump();
    }
    applyRowTexts(project.parameters, kind);
    return {std::move(project), {}};
}

bool saveProjectFile(const std::string& path, const Project& project, std::string& error)
{
    std::string reason;
    if (writeFileAtomically(path, projectToJson(project), reason))
        return true;
    error = "无法保存项目文件：" + path + "（" + reason + "）";
    return false;
}

ProjectReadResult openProjectFile(const std::string& path)
{
    const auto cannotOpen = [&path](int errorNumber) {
        return refused("无法打开项目文件：" + path + "（" + fileErrorText(errorNumber) + "）");
    };
    std::error_code status;
    if (std::filesystem::is_directory(path, status))
        return cannotOpen(EISDIR);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return cannotOpen(errno);
    // Read one byte beyond the limit to tell a large file from one of exactly the limit.
    std::string text;
    text.resize(kMaxProjectBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad())
        return cannotOpen(EIO);
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kMaxProjectBytes)
        return refused(std::string(kForeignText));
    return projectFromJson(text);
}

} // namespace servosel
