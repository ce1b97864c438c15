/*
 * Tests the project file. projectToJson writes a Project (kind, parameter rows, and optional cycle
 * and policy texts) as versioned JSON; projectFromJson reads it back and checks it;
 * saveProjectFile and openProjectFile move it to and from disk. Round trips start from a kind's
 * shipped defaults, because a read file must hold at least the kind's rows, each with a unit that
 * row takes. A table of damaged files pins the exact sentence projectErrorText gives for each
 * refusal. Other tests pin file-system errors, the size limit, whole-file replacement that keeps
 * permissions, and that failed reads and saves leave the folder as it was.
 */
#include "data/ProjectFile.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "presentation/ProjectFileText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>

namespace servosel {
namespace {

namespace fs = std::filesystem;
using test::folderListing;
using test::readFile;
using test::TempFolder;
using test::writeFile;

Project defaults(MechanismKind kind)
{
    auto loaded = loadParameterSet(test::shippedDatabasePath(), kind);
    EXPECT_TRUE(loaded);
    // If the shipped database does not load, the test is marked failed but gets an empty row list,
    // so the caller keeps running instead of throwing.
    return Project{kind, std::move(loaded).value_or({})};
}

// The sentence the windows and the command line show for a refused project.
std::string refusal(const ProjectReadResult& read)
{
    // On success this is empty, so a message streamed after a passing ASSERT adds nothing.
    return read ? std::string() : projectErrorText(read.error());
}

// Equal row by row, a value not a number equal to one that is not either, a zero's sign kept.
void expectSameProject(const Project& actual, const Project& expected)
{
    EXPECT_EQ(actual.kind, expected.kind);
    ASSERT_EQ(actual.parameters.size(), expected.parameters.size());
    for (std::size_t i = 0; i < expected.parameters.size(); ++i) {
        SCOPED_TRACE(i);
        const ParamRow& a = actual.parameters[i];
        const ParamRow& e = expected.parameters[i];
        EXPECT_EQ(a.name, e.name);
        EXPECT_EQ(a.unit, e.unit);
        EXPECT_EQ(a.description, e.description);
        if (std::isnan(e.value)) {
            EXPECT_TRUE(std::isnan(a.value)) << a.value;
        } else {
            EXPECT_EQ(a.value, e.value);
            EXPECT_EQ(std::signbit(a.value), std::signbit(e.value));
        }
    }
}

TEST(ProjectFile, DefaultsOfEveryKindRoundTrip)
{
    for (const auto kind : {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                            MechanismKind::Conveyor}) {
        SCOPED_TRACE(kindNumber(kind));
        const Project project = defaults(kind);
        const ProjectReadResult read = projectFromJson(projectToJson(project));
        ASSERT_TRUE(read) << refusal(read);
        // The whole Project is compared with ==, which works because the defaults hold no NaN.
        EXPECT_EQ(*read, project);
    }
}

TEST(ProjectFile, SavedFileOpensAsTheSameSetWithEveryValueAndUnit)
{
    Project project = defaults(MechanismKind::Conveyor);
    // Rows RN, V, S, θ, μ, η, tA, tD, tS: the extremes each of them can hold.
    const double values[] = {std::numeric_limits<double>::denorm_min(), 0.1, 1e-300, -0.0,
                             std::numeric_limits<double>::max(), 1.0, 123456789.123456789, 1e-300, 0.0};
    // Conveyor's first nine rows get extreme values; rows 1, 9 and 13 then switch to other units
    // those rows accept.
    for (std::size_t i = 0; i < std::size(values); ++i)
        project.parameters[i].value = values[i];
    project.parameters[1].unit = "cm/sec";
    project.parameters[9].unit = "g";
    project.parameters[13].unit = "kg*cm^2";
    // A row beyond the kind's table feeds nothing and keeps whatever unit and value it holds.
    project.parameters.push_back({"extra", 1, std::string(79, 'u'), ""});
    for (const double beyond : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(), -1.0})
        project.parameters.push_back({"extra", beyond, " ", ""});
    TempFolder folder;
    // The non-ASCII name with a space tests path handling, and the folder listing then shows that
    // no temporary file was left.
    const std::string path = (folder.path() / "设计 1.json").string();

    ASSERT_TRUE(saveProjectFile(path, project));
    const ProjectReadResult read = openProjectFile(path);

    ASSERT_TRUE(read) << refusal(read);
    expectSameProject(*read, project);
    EXPECT_EQ(folderListing(folder.path()), std::vector<std::string>{"设计 1.json"});
}

TEST(ProjectFile, FormatIsTheDocumentedJson)
{
    const Project project{MechanismKind::Roller,
                          {{"RN", 2, " ", "x"}, {"V", std::numeric_limits<double>::infinity(), "m/min", "y"}}};
    // Integral values keep a ".0", infinity is written as the string "inf" since JSON has no such
    // number, and descriptions are not written.
    EXPECT_EQ(projectToJson(project), "{\n"
                                      "  \"format\": \"servosel-project\",\n"
                                      "  \"version\": 1,\n"
                                      "  \"kind\": 3,\n"
                                      "  \"parameters\": [\n"
                                      "    {\"name\":\"RN\",\"value\":2.0,\"unit\":\" \"},\n"
                                      "    {\"name\":\"V\",\"value\":\"inf\",\"unit\":\"m/min\"}\n"
                                      "  ]\n"
                                      "}\n");
}

TEST(ProjectFile, OpeningAppliesTheKindsTextsAndKeepsExtraRows)
{
    Project project = defaults(MechanismKind::BallScrew);
    std::string text = projectToJson(project);
    // A reader may rename rows and drop descriptions; a row beyond the kind's table stays.
    text.replace(text.find("\"name\":\"RN\""), 11, "\"name\":\"R\"");
    text.replace(text.rfind("}\n  ]"), 1, "},\n    {\"name\":\"extra\",\"value\":5,\"unit\":\"mm\"}");

    const ProjectReadResult read = projectFromJson(text);

    ASSERT_TRUE(read) << refusal(read);
    ASSERT_EQ(read->parameters.size(), 19u);
    // The renamed row keeps the file's name but gets its description back, while Greek row 4 is
    // overwritten with ρ.
    EXPECT_EQ(read->parameters[0].name, "R");
    EXPECT_EQ(read->parameters[0].description, project.parameters[0].description);
    EXPECT_EQ(read->parameters[4].name, "ρ");
    EXPECT_EQ(read->parameters[18], (ParamRow{"extra", 5, "mm", ""}));
}

std::string projectText(const std::string& kind, const std::string& rows, const std::string& head = "")
{
    return "{" + head + "\"format\": \"servosel-project\", \"version\": 1, \"kind\": " + kind + ", \"parameters\": [" +
           rows + "]}";
}

// The 16 rows of a roller set, the second one given.
std::string rollerRows(const std::string& second)
{
    const char* const units[] = {"mm", "N", "N", " ", " ", "sec", "sec", "sec",
                                 "mm", "mm", "kg*cm^2", "kg*cm^2", "kg*cm^2", "kg*cm^2"};
    // The rows are RN, the given second row, then P2 to P15, each with a unit Roller's row takes
    // (units[i - 2], since the array starts at row 2), for Roller's 16 rows in all.
    std::string rows = "{\"name\":\"RN\",\"value\":1,\"unit\":\" \"}," + second;
    for (int i = 2; i < 16; ++i)
        rows += ",{\"name\":\"P" + std::to_string(i) + "\",\"value\":1,\"unit\":\"" + units[i - 2] + "\"}";
    return rows;
}

// name labels the trace, text is written as the file, and error is the sentence expected from
// projectErrorText.
struct DamagedFile {
    const char* name;
    std::string text;
    std::string error;
};

// An array nested `depth` deep, as a hostile or broken writer might leave it.
std::string nested(std::size_t depth)
{
    // For example, nested(3) is "[[[]]]".
    return std::string(depth, '[') + std::string(depth, ']');
}

const std::string kSpeedRow = "{\"name\":\"V\",\"value\":36,\"unit\":\"m/min\"}";

const std::string kForeign = "不是本程序的项目文件";

// The picture's length is given as 10 so that its NUL bytes stay in the text. "cut short" ends at
// byte 120, inside the early rows. "too few rows" gives 2 rows against BallScrew's 18.
const DamagedFile kDamagedFiles[] = {
    {"empty", "", "项目文件已损坏：文件是空的"},
    {"blank", " \n\t", "项目文件已损坏：文件是空的"},
    {"not JSON", "RN=1\nV=36\n", kForeign},
    {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0", 10), kForeign},
    {"a JSON array", "[1, 2, 3]", kForeign},
    {"another program's JSON", "{\"name\": \"servo\", \"kind\": 1}", kForeign},
    {"another format", "{\"format\": \"other\", \"version\": 1, \"kind\": 1, \"parameters\": []}", kForeign},
    {"cut short", projectText("3", rollerRows("{\"name\":\"V\",\"value\":36,\"unit\":\"m/min\"}")).substr(0, 120),
     "项目文件已损坏：第 1 行附近不是合法的 JSON"},
    {"no version", "{\"format\": \"servosel-project\", \"kind\": 1, \"parameters\": []}", "项目文件已损坏：缺少版本号"},
    {"newer version", "{\"format\": \"servosel-project\", \"version\": 2, \"kind\": 1, \"parameters\": []}",
     "项目文件的版本 2 不受支持（本程序读取版本 1）"},
    {"version as text", "{\"format\": \"servosel-project\", \"version\": \"1\", \"kind\": 1, \"parameters\": []}",
     "项目文件的版本 \"1\" 不受支持（本程序读取版本 1）"},
    {"no kind", "{\"format\": \"servosel-project\", \"version\": 1, \"parameters\": []}", "项目文件已损坏：缺少机构类型"},
    {"unknown kind", projectText("7", rollerRows("{\"name\":\"V\",\"value\":36,\"unit\":\"m/min\"}")),
     "项目文件已损坏：机构类型 7 不存在（应为 1 到 4）"},
    {"kind none", projectText("0", ""), "项目文件已损坏：机构类型 0 不存在（应为 1 到 4）"},
    {"kind as a fraction", projectText("3.5", ""), "项目文件已损坏：机构类型 3.5 不存在（应为 1 到 4）"},
    {"no parameters", "{\"format\": \"servosel-project\", \"version\": 1, \"kind\": 1}", "项目文件已损坏：缺少参数表"},
    {"too few rows", projectText("1", "{\"name\":\"RN\",\"value\":1,\"unit\":\" \"},{\"name\":\"V\",\"value\":36,\"unit\":\"m/min\"}"),
     "项目文件已损坏：滚珠导螺的参数表应有 18 行，文件中只有 2 行"},
    {"value as text", projectText("3", rollerRows("{\"name\":\"V\",\"value\":\"36\",\"unit\":\"m/min\"}")),
     "项目文件已损坏：第 2 行参数（V）的值不是数字"},
    {"value null", projectText("3", rollerRows("{\"name\":\"V\",\"value\":null,\"unit\":\"m/min\"}")),
     "项目文件已损坏：第 2 行参数（V）的值不是数字"},
    {"value missing", projectText("3", rollerRows("{\"name\":\"V\",\"unit\":\"m/min\"}")),
     "项目文件已损坏：第 2 行参数（V）的值不是数字"},
    {"infinity misspelt", projectText("3", rollerRows("{\"name\":\"V\",\"value\":\"Infinity\",\"unit\":\"m/min\"}")),
     "项目文件已损坏：第 2 行参数（V）的值不是数字"},
    {"unit of 80 bytes", projectText("3", rollerRows("{\"name\":\"V\",\"value\":36,\"unit\":\"" + std::string(80, 'm') + "\"}")),
     "项目文件已损坏：第 2 行参数（V）的单位超过 79 字节"},
    {"unit a number", projectText("3", rollerRows("{\"name\":\"V\",\"value\":36,\"unit\":5}")),
     "项目文件已损坏：第 2 行参数（V）缺少单位"},
    {"no name", projectText("3", rollerRows("{\"value\":36,\"unit\":\"m/min\"}")), "项目文件已损坏：第 2 行参数缺少名称"},
    {"number beyond a double", projectText("3", rollerRows("{\"name\":\"V\",\"value\":1e400,\"unit\":\"m/min\"}")),
     "项目文件已损坏：有数值超出范围"},
    {"name not UTF-8", projectText("3", rollerRows("{\"name\":\"\xff\",\"value\":36,\"unit\":\"m/min\"}")),
     "项目文件已损坏：第 1 行附近不是合法的 JSON"},
    {"row not an object", projectText("3", rollerRows("36")), "项目文件已损坏：第 2 行参数的格式不对"},
    // Nothing takes the last of a key given twice, at any level.
    {"kind given twice", projectText("3", rollerRows(kSpeedRow), "\"kind\": 1, "), "项目文件已损坏：键 kind 出现了两次"},
    {"row key given twice", projectText("3", rollerRows("{\"name\":\"V\",\"value\":36,\"value\":1,\"unit\":\"m/min\"}")),
     "项目文件已损坏：键 parameters[1].value 出现了两次"},
    {"cycle key given twice", projectText("3", rollerRows(kSpeedRow), "\"cycle\": {\"segments\": [{\"move\": 1, \"move\": 2}]}, "),
     "项目文件已损坏：键 cycle.segments[0].move 出现了两次"},
    {"policy key given twice", projectText("3", rollerRows(kSpeedRow), "\"policy\": {\"rms\": 70, \"rms\": 80}, "),
     "项目文件已损坏：键 policy.rms 出现了两次"},
    // Nesting far beyond a project's is refused before anything recurses over it.
    {"cycle nested 100 000 deep", projectText("3", rollerRows(kSpeedRow), "\"cycle\": {\"segments\": " + nested(100000) + "}, "),
     "项目文件已损坏：cycle.segments[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0] 处的嵌套层数过多"},
    {"policy nested 100 000 deep", projectText("3", rollerRows(kSpeedRow), "\"policy\": {\"rms\": " + nested(100000) + "}, "),
     "项目文件已损坏：policy.rms[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0] 处的嵌套层数过多"},
    {"value nested 100 000 deep", projectText("3", rollerRows("{\"name\":\"V\",\"value\":" + nested(100000) + "}")),
     "项目文件已损坏：parameters[1].value[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0] 处的嵌套层数过多"},
    // Numbers no machine has: a speed backwards, "nan" where a finite number is needed, an
    // efficiency above one.
    {"negative speed", projectText("3", rollerRows("{\"name\":\"V\",\"value\":-1,\"unit\":\"m/min\"}")),
     "项目文件中第 2 行参数（V）的值 -1 超出范围（V 的取值范围：> 0）"},
    {"speed not a number", projectText("3", rollerRows("{\"name\":\"V\",\"value\":\"nan\",\"unit\":\"m/min\"}")),
     "项目文件中第 2 行参数（V）的值 nan 超出范围（V 的取值范围：> 0）"},
    {"infinite speed", projectText("3", rollerRows("{\"name\":\"V\",\"value\":\"inf\",\"unit\":\"m/min\"}")),
     "项目文件中第 2 行参数（V）的值 inf 超出范围（V 的取值范围：> 0）"},
};

// Each damaged text is written, opened and refused. The file must still hold exactly what was
// written, and no other file may appear.
TEST(ProjectFile, DamagedOrForeignFilesAreRefusedWithASentenceAndLeftAlone)
{
    TempFolder folder;
    for (const DamagedFile& damaged : kDamagedFiles) {
        SCOPED_TRACE(damaged.name);
        const fs::path path = folder.path() / "project.json";
        writeFile(path, damaged.text);

        const ProjectReadResult read = openProjectFile(path.string());

        EXPECT_FALSE(read);
        EXPECT_EQ(refusal(read), damaged.error);
        EXPECT_EQ(readFile(path), damaged.text);
    }
    EXPECT_EQ(folderListing(folder.path()), std::vector<std::string>{"project.json"});
}

TEST(ProjectFile, UnitOfExactly79BytesIsKept)
{
    // Only a row beyond the kind's table takes a unit this long.
    const std::string unit(79, 'm');
    // The 79-byte unit sits on row 16, past Roller's table; 80 bytes is refused, as the damaged
    // list shows.
    const ProjectReadResult read =
        projectFromJson(projectText("3", rollerRows("{\"name\":\"V\",\"value\":36,\"unit\":\"m/min\"}") +
                                             ",{\"name\":\"extra\",\"value\":1,\"unit\":\"" + unit + "\"}"));
    ASSERT_TRUE(read) << refusal(read);
    EXPECT_EQ(read->parameters[16].unit, unit);
}

// A cycle is kept as the text of its object: written a level in, read back compact.
TEST(ProjectFile, ACycleIsTheLastMemberAndReadsBackAsItsObject)
{
    Project project{MechanismKind::Roller, {{"RN", 2, " ", "x"}}};
    project.cycle = "{\n  \"axis\": {\"brakeInDwell\": true},\n  \"segments\": [\n    {\"move\": 300.5},\n"
                    "    {\"dwell\": 0.4}\n  ]\n}\n";
    const std::string text = projectToJson(project);
    // The cycle follows parameters, re-indented two spaces with its trailing newline dropped.
    EXPECT_EQ(text, "{\n"
                    "  \"format\": \"servosel-project\",\n"
                    "  \"version\": 1,\n"
                    "  \"kind\": 3,\n"
                    "  \"parameters\": [\n"
                    "    {\"name\":\"RN\",\"value\":2.0,\"unit\":\" \"}\n"
                    "  ],\n"
                    "  \"cycle\": {\n"
                    "    \"axis\": {\"brakeInDwell\": true},\n"
                    "    \"segments\": [\n"
                    "      {\"move\": 300.5},\n"
                    "      {\"dwell\": 0.4}\n"
                    "    ]\n"
                    "  }\n"
                    "}\n");

    Project pretty = defaults(MechanismKind::Roller);
    pretty.cycle = project.cycle;
    const ProjectReadResult read = projectFromJson(projectToJson(pretty));
    ASSERT_TRUE(read) << refusal(read);
    EXPECT_EQ(read->parameters, pretty.parameters);
    // When read back, the cycle is the compact text of its object, so a compact cycle round-trips
    // unchanged (below).
    EXPECT_EQ(read->cycle, R"({"axis":{"brakeInDwell":true},"segments":[{"move":300.5},{"dwell":0.4}]})");

    Project compact = defaults(MechanismKind::BallScrew);
    compact.cycle = R"({"axis":{"angle":90},"segments":[{"move":-300,"speed":20.25},{"dwell":1}]})";
    const ProjectReadResult compactRead = projectFromJson(projectToJson(compact));
    ASSERT_TRUE(compactRead) << refusal(compactRead);
    EXPECT_EQ(*compactRead, compact);

    // A file without a cycle has none, and writes none.
    const ProjectReadResult plain = projectFromJson(projectToJson(defaults(MechanismKind::BallScrew)));
    ASSERT_TRUE(plain) << refusal(plain);
    EXPECT_FALSE(plain->cycle);
}

TEST(ProjectFile, ACycleThatIsNotAnObjectIsRefused)
{
    const std::string rows = rollerRows("{\"name\":\"V\",\"value\":36,\"unit\":\"m/min\"}");
    // An array, null, a string and a number are all refused; only an object is kept.
    for (const char* cycle : {"[]", "null", "\"lift\"", "3"}) {
        SCOPED_TRACE(cycle);
        const std::string member = std::string("\"cycle\": ") + cycle + ", ";
        const ProjectReadResult read = projectFromJson(projectText("3", rows, member));
        EXPECT_EQ(refusal(read), "项目文件已损坏：工作循环（cycle）不是 JSON 对象");
    }
}

// A policy is kept as a cycle is, after it; a file without one has none.
TEST(ProjectFile, APolicyIsKeptAfterTheCycleAndReadsBackAsItsObject)
{
    Project project{MechanismKind::Roller, {{"RN", 2, " ", "x"}}};
    project.cycle = R"({"segments":[{"move":300}]})";
    project.policy = "{\n  \"rms\": 70.0,\n  \"ambient\": 50.0\n}\n";
    // The compact cycle is written as it is, on one line, while the multi-line policy is
    // re-indented.
    EXPECT_EQ(projectToJson(project), "{\n"
                                      "  \"format\": \"servosel-project\",\n"
                                      "  \"version\": 1,\n"
                                      "  \"kind\": 3,\n"
                                      "  \"parameters\": [\n"
                                      "    {\"name\":\"RN\",\"value\":2.0,\"unit\":\" \"}\n"
                                      "  ],\n"
                                      "  \"cycle\": {\"segments\":[{\"move\":300}]},\n"
                                      "  \"policy\": {\n"
                                      "    \"rms\": 70.0,\n"
                                      "    \"ambient\": 50.0\n"
                                      "  }\n"
                                      "}\n");

    Project full = defaults(MechanismKind::BallScrew);
    full.policy = project.policy;
    const ProjectReadResult read = projectFromJson(projectToJson(full));
    ASSERT_TRUE(read) << refusal(read);
    // "70.0" comes back as written, so number texts inside the policy are not reformatted. A
    // policy without a cycle reads back with no cycle.
    EXPECT_EQ(read->policy, R"({"rms":70.0,"ambient":50.0})");
    EXPECT_FALSE(read->cycle);

    const ProjectReadResult plain = projectFromJson(projectToJson(defaults(MechanismKind::BallScrew)));
    ASSERT_TRUE(plain) << refusal(plain);
    EXPECT_FALSE(plain->policy);

    const std::string rows = rollerRows("{\"name\":\"V\",\"value\":36,\"unit\":\"m/min\"}");
    for (const char* policy : {"[]", "null", "80"}) {
        SCOPED_TRACE(policy);
        const std::string member = std::string("\"policy\": ") + policy + ", ";
        EXPECT_EQ(refusal(projectFromJson(projectText("3", rows, member))),
                  "项目文件已损坏：裕量设置（policy）不是 JSON 对象");
    }
}

// A file written with each unit a row takes opens with that unit, and the value converts into
// the SI figure worked out by hand.
TEST(ProjectFile, EveryUnitARowTakesOpensAndConvertsAsWritten)
{
    constexpr auto ball = MechanismKind::BallScrew;
    constexpr auto conveyor = MechanismKind::Conveyor;
    const struct {
        MechanismKind kind;
        std::size_t row;
        double value;
        const char* unit;
        double si;
    } cases[] = {
        {ball, 1, 30, "m/min", 0.5},         // 30 m / 60 s
        {ball, 1, 0.5, "m/sec", 0.5},
        {ball, 1, 3000, "cm/min", 0.5},      // 30 m / 60 s
        {ball, 1, 50, "cm/sec", 0.5},
        {ball, 2, 275, "mm", 0.275},
        {ball, 2, 27.5, "cm", 0.275},
        {ball, 3, 20, "N", 20},
        {ball, 4, 7870, "kg/m^3", 7870},
        {ball, 5, 0.2, " ", 0.2},
        {ball, 9, 0.5, "min", 30},
        {ball, 9, 30, "sec", 30},
        {ball, 10, 2500, "g", 2.5},
        {ball, 10, 2.5, "kg", 2.5},
        {ball, 16, 2, "kg*cm^2", 0.0002},    // 1 cm² = 10⁻⁴ m²
        {ball, 16, 0.0002, "kg*m^2", 0.0002},
        {conveyor, 3, 10, "°", 10},
        {conveyor, 3, 10, "deg", 10},
        {conveyor, 16, 3, " ", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " in " + c.unit);
        Project project = defaults(c.kind);
        project.parameters[c.row].value = c.value;
        project.parameters[c.row].unit = c.unit;
        // Each case changes one row's value and unit, writes and reads the project, and converts
        // the result; the SI figure must match exactly.
        const ProjectReadResult read = projectFromJson(projectToJson(project));
        ASSERT_TRUE(read) << refusal(read);
        const ParamRow& row = read->parameters[c.row];
        EXPECT_EQ(row.unit, c.unit);
        EXPECT_EQ(toSiUnits(kindRows(c.kind)[c.row].family, row.value, row.unit), c.si);
    }
}

TEST(ProjectFile, AUnitTheRowDoesNotTakeIsRefusedWithTheRowsUnits)
{
    // The sentence numbers rows from 1 (index 2 becomes row 3), names the row's symbol and lists
    // its accepted units. "kg*m^2 " is refused for its trailing space, so no trimming happens, and
    // "" is refused for a time row.
    const struct {
        MechanismKind kind;
        std::size_t row;
        const char* unit;
        std::string error;
    } cases[] = {
        {MechanismKind::BallScrew, 2, "m", "第 3 行参数（S）的单位“m”不可用（可用的单位：“mm”、“cm”）"},
        {MechanismKind::BallScrew, 1, "m/s",
         "第 2 行参数（V）的单位“m/s”不可用（可用的单位：“m/min”、“m/sec”、“cm/min”、“cm/sec”）"},
        {MechanismKind::BallScrew, 4, "kg/cm^3", "第 5 行参数（ρ）的单位“kg/cm^3”不可用（可用的单位：“kg/m^3”）"},
        {MechanismKind::RackPinion, 14, "kg*m^2 ",
         "第 15 行参数（JR）的单位“kg*m^2 ”不可用（可用的单位：“kg*m^2”、“kg*cm^2”）"},
        {MechanismKind::Roller, 0, "mm", "第 1 行参数（RN）的单位“mm”不可用（可用的单位：“ ”）"},
        {MechanismKind::Roller, 7, "", "第 8 行参数（tA）的单位“”不可用（可用的单位：“min”、“sec”）"},
        {MechanismKind::Conveyor, 3, "rad", "第 4 行参数（θ）的单位“rad”不可用（可用的单位：“°”、“deg”）"},
        {MechanismKind::Conveyor, 16, "pcs", "第 17 行参数（WRN）的单位“pcs”不可用（可用的单位：“ ”）"},
    };
    TempFolder folder;
    const fs::path path = folder.path() / "project.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        Project project = defaults(c.kind);
        project.parameters[c.row].unit = c.unit;
        writeFile(path, projectToJson(project));

        const ProjectReadResult read = openProjectFile(path.string());

        ASSERT_FALSE(read);
        EXPECT_EQ(refusal(read), "项目文件已损坏：" + c.error);
        // The facts behind the sentence.
        EXPECT_EQ(read.error().fault, ProjectFault::UnitNotTaken);
        EXPECT_EQ(read.error().kind, c.kind);
        EXPECT_EQ(read.error().row, c.row);
        EXPECT_EQ(read.error().rowName, std::string(kindRows(c.kind)[c.row].symbol));
        EXPECT_EQ(read.error().unit, c.unit);
        // A refused open must leave the file byte for byte as it was.
        EXPECT_EQ(readFile(path), projectToJson(project));
    }
}

TEST(ProjectFile, FilesThatCannotBeReadSayWhy)
{
    TempFolder folder;
    const std::string missing = (folder.path() / "missing.json").string();
    const std::string large = (folder.path() / "large.json").string();
    // 5 MiB of spaces after valid JSON passes the 4 MB limit. The check comes before parsing, so
    // the errno stays 0 and the refusal is not the "another program" sentence.
    writeFile(large, projectText("1", "") + std::string(5 * 1024 * 1024, ' '));

    struct Case {
        std::string path;
        ProjectFault fault;
        int errorNumber;
        std::string error;
    };
    const Case cases[] = {
        {missing, ProjectFault::CannotOpen, ENOENT, "无法打开项目文件：" + missing + "（文件或文件夹不存在）"},
        {folder.path().string(), ProjectFault::CannotOpen, EISDIR,
         "无法打开项目文件：" + folder.path().string() + "（这是一个文件夹）"},
        // Said as too large, not as another program's file.
        {large, ProjectFault::TooLarge, 0, "项目文件 " + large + " 超过 4 MB 的上限，没有打开"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const ProjectReadResult read = openProjectFile(c.path);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().fault, c.fault);
        EXPECT_EQ(read.error().fileError, FileError{c.errorNumber});
        EXPECT_EQ(refusal(read), c.error);
    }
    // Opening a missing file does not create it.
    EXPECT_FALSE(fs::exists(missing));
}

TEST(ProjectFile, SavingReplacesAnOldFileWholeAndKeepsItsPermissions)
{
    TempFolder folder;
    const fs::path path = folder.path() / "design.json";
    // The old file is far longer than the new text, so an exact match after saving shows no tail
    // of it is left.
    writeFile(path, std::string(100000, 'x'));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const Project project = defaults(MechanismKind::RackPinion);

    ASSERT_TRUE(saveProjectFile(path.string(), project));

    EXPECT_EQ(readFile(path), projectToJson(project));
    // Permissions owner rw and group r must survive the replacement, and only the one file may
    // remain.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folderListing(folder.path()), std::vector<std::string>{"design.json"});
}

TEST(ProjectFile, FailedSaveLeavesNothingBehind)
{
    TempFolder folder;
    writeFile(folder.path() / "plain file", "text");
    fs::create_directory(folder.path() / "a folder");
    const std::vector<std::string> before = folderListing(folder.path());
    const Project project = defaults(MechanismKind::BallScrew);

    struct Case {
        const char* name;
        fs::path path;
        int errorNumber;
        std::string reason;
    };
    // Each path fails in a different way, and its errno picks the reason in the sentence.
    const Case cases[] = {
        {"folder missing", folder.path() / "missing" / "design.json", ENOENT, "文件或文件夹不存在"},
        {"parent is a file", folder.path() / "plain file" / "design.json", ENOTDIR, "路径中有一部分不是文件夹"},
        {"target is a folder", folder.path() / "a folder", EISDIR, "这是一个文件夹"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto saved = saveProjectFile(c.path.string(), project);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error(), FileError{c.errorNumber});
        EXPECT_EQ(projectSaveErrorText(c.path.string(), saved.error()),
                  "无法保存项目文件：" + c.path.string() + "（" + c.reason + "）");
    }
    // After the failures the folder must be as before: the folder is still empty and the file
    // still holds its text.
    EXPECT_EQ(folderListing(folder.path()), before);
    EXPECT_TRUE(fs::is_empty(folder.path() / "a folder"));
    EXPECT_EQ(readFile(folder.path() / "plain file"), "text");
}

} // namespace
} // namespace servosel
