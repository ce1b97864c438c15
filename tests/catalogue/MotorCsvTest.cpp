/*
 * Tests reading and writing motor tables as CSV. readMotorCsv takes the file's bytes and the
 * motors already taken, and returns either the motors with the line each came from, or every fault
 * found, each with its line, column, problem and, where it applies, field index and motor check.
 * Headers are matched under several namings and in any order, cells may be quoted, and both commas
 * and semicolons separate cells; an encoding may be given or left to the reader. motorCsv writes a
 * list that reads back to equal values, and motorCsvFaultText turns a fault into the user's words.
 */
#include "presentation/MotorCsv.h"

#include "data/MachineFields.h"
#include "data/MotorFields.h"
#include "RecordPrinting.h"
#include "UserMotorFixture.h"
#include "presentation/UserCatalogueText.h"

#include <gtest/gtest.h>

namespace servosel {

// gtest finds PrintTo by argument-dependent lookup, so it sits in servosel beside MotorCsvFault
// and prints a fault as its user text in failure messages.
void PrintTo(const MotorCsvFault& fault, std::ostream* out)
{
    *out << motorCsvFaultText(fault);
}

namespace {

using test::dataSheetMotor;
using test::soundMotor;

// The command line's field names with a CRLF line end, the header most cases build on.
const std::string kHeader =
    "driveModel,motorModel,power,ratedTorque,maxTorque,ratedSpeed,maxSpeed,rotorInertia,capacitorEnergy,flange\r\n";

// Positions of columns in kHeader counted from 0, which are also the field indices a fault
// carries; a fault's column counts from 1, so a bad rated torque is reported in column 4 with
// field kRatedTorque.
constexpr std::size_t kPower = 2;
constexpr std::size_t kRatedTorque = 3;
constexpr std::size_t kMaxTorque = 4;
constexpr std::size_t kFlange = 9;

// Returns the motors read, or an empty list after one test failure per fault, so a test compares
// lists and still sees each fault's text.
MotorList readOrFail(const std::string& csv, const MotorList& taken = {})
{
    auto read = readMotorCsv(csv, taken);
    if (!read) {
        for (const MotorCsvFault& fault : read.error())
            ADD_FAILURE() << motorCsvFaultText(fault);
        return {};
    }
    return read->motors;
}

TEST(MotorCsv, HeadersInEveryNamingAndTheirOrderFindTheColumns)
{
    const MotorRecord expected = soundMotor("D1", "M1");
    // Each file gives the same ten values under other names; the second also swaps the two model
    // columns, which must still land in the right fields.
    const std::string rows[] = {
        // The command line's field names.
        kHeader + "D1,M1,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n",
        // The catalogue's titles, in another order, and LF line ends.
        "电机型号,驱动器型号,电机功率(kw),额定扭矩(N.m),最大扭矩(N.m),额定转速(rpm),最高转速(rpm),"
        "转子转动惯量(10^-4kg.m^2),EC电容储存能量(J),电机法兰(mm)\nM1,D1,0.4,1.27,3.81,3000,6000,0.3,9,60\n",
        // English words with units, the settings file's column names, blanks around cells.
        "Drive model, Motor Model ,Power (kW),rated_torque,Max torque (N·m),Rated speed,MAX_SPEED,Rotor inertia,"
        "capacitor_J,flange_mm\n D1 ,M1,0.4, 1.27 ,3.81,3000,6000,0.3,9,60",
    };
    for (const std::string& csv : rows)
        EXPECT_EQ(readOrFail(csv), MotorList{expected}) << csv;
}

TEST(MotorCsv, SemicolonsQuotesAndTheRunColumns)
{
    // The first row quotes a semicolon and doubled quotes inside its cells and leaves TA empty,
    // which reads back as the value soundMotor gives; the blank lines are skipped.
    const std::string csv = "driveModel;motorModel;power;ratedTorque;maxTorque;ratedSpeed;maxSpeed;rotorInertia;"
                            "capacitorEnergy;flange;TA\n"
                            "\"D;1\";\"M \"\"big\"\" 2\";0.4;1.27;3.81;3000;6000;0.3;9;60;\n"
                            "\n"
                            "D2;M3;0.4;1.27;3.81;3000;6000;0.3;9;60;-1.5\n"
                            "\n";
    const MotorList expected{soundMotor("D;1", "M \"big\" 2"), soundMotor("D2", "M3").TA(-1.5)};
    auto read = readMotorCsv(csv, {});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->motors, expected);
    // The blank line puts the second motor on line 4.
    EXPECT_EQ(read->lines, (std::vector<int>{2, 4}));
}

TEST(MotorCsv, GbkTextAndAByteOrderMarkAreRead)
{
    // "驱动器型号,电机型号" in GBK (code page 936), then a GBK motor model "伺服1".
    const std::string gbkTitles = "\xC7\xFD\xB6\xAF\xC6\xF7\xD0\xCD\xBA\xC5,\xB5\xE7\xBB\xFA\xD0\xCD\xBA\xC5";
    const std::string rest = ",power,ratedTorque,maxTorque,ratedSpeed,maxSpeed,rotorInertia,capacitorEnergy,flange\r\n";
    const std::string gbkModel = "\xCB\xC5\xB7\xFE" "1";
    EXPECT_EQ(readOrFail(gbkTitles + rest + "D1," + gbkModel + ",0.4,1.27,3.81,3000,6000,0.3,9,60\r\n"),
              MotorList{soundMotor("D1", "伺服1")});
    // A UTF-8 byte order mark before the header is not read into the first column's name.
    EXPECT_EQ(readOrFail("\xEF\xBB\xBF" + kHeader + "D1,M1,0.4,1.27,3.81,3000,6000,0.3,9,60"),
              MotorList{soundMotor("D1", "M1")});
}

// A file that must be refused, with every fault it must yield, in order.
struct BadFile {
    const char* what;
    std::string csv;
    std::vector<MotorCsvFault> faults;
};

TEST(MotorCsv, EveryFaultIsListedWithItsLineAndColumn)
{
    // A row that passes, placed around bad rows so that each fault must name the right line.
    const std::string ok = "D,OK,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n";
    const BadFile cases[] = {
        {"empty file", "", {{1, 0, CsvProblem::NoHeader}}},
        {"unknown and repeated columns, a missing one",
         "driveModel,motorModel,power,ratedTorque,maxTorque,ratedSpeed,maxSpeed,rotorInertia,colour,power\n",
         {{1, 9, CsvProblem::UnknownColumn},
          {1, 10, CsvProblem::RepeatedColumn, kPower},
          {1, 0, CsvProblem::MissingColumn, 8},
          {1, 0, CsvProblem::MissingColumn, kFlange}}},
        {"numbers that are no numbers, and a short row",
         kHeader + ok + "D,M2,0.4,1,27,3.81,3000,6000,0.3,9,60\r\nD,M3,0.4,abc,3.81,3000,6000,0.3,9,\r\n",
         {{3, 0, CsvProblem::FieldCount}, {4, 4, CsvProblem::NotANumber, kRatedTorque},
          {4, 10, CsvProblem::NotANumber, kFlange}}},
        {"rules of motor values, all rows",
         kHeader + ok + "D,,0.4,1.27,3.81,3000,6000,0.3,9,60\r\nD,M4,0,1.27,1,3000,6000,0.3,9,60\r\n",
         {{3, 2, CsvProblem::MotorRefused, 1, MotorCheck::EmptyModel},
          {4, 3, CsvProblem::MotorRefused, kPower, MotorCheck::NotPositive},
          {4, 5, CsvProblem::MotorRefused, kMaxTorque, MotorCheck::MaxTorqueBelowRated}}},
        {"a pair twice in the file and one already taken",
         kHeader + ok + ok + "SVD2-01A,SMQ-005L40-30,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n",
         {{3, 2, CsvProblem::MotorRefused, kMotorModelField, MotorCheck::PairTaken},
          {4, 2, CsvProblem::MotorRefused, kMotorModelField, MotorCheck::PairTaken}}},
        {"infinity is no rating", kHeader + "D,M,inf,1.27,3.81,3000,6000,0.3,9,60\r\n",
         {{2, 3, CsvProblem::MotorRefused, kPower, MotorCheck::NotFinite}}},
        {"a quote that never closes", kHeader + ok + "D,\"M,0.4\r\n", {{3, 2, CsvProblem::UnclosedQuote}}},
        {"text after a closing quote", kHeader + "D,\"M\"x,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n",
         {{2, 2, CsvProblem::TextAfterQuote}}},
        // UTF-8 text ("伺服") with one stray byte in the third row's second field.
        {"a stray byte in UTF-8", kHeader + "D,伺服1,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n" + "D,伺服\xff,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n",
         {{3, 2, CsvProblem::NotUtf8}}},
        {"a stray byte in a quoted field over two lines", kHeader + "D,\"伺服\n\xff\",0.4,1.27,3.81,3000,6000,0.3,9,60\r\n",
         {{2, 2, CsvProblem::NotUtf8}}},
        {"a stray byte first on a row", kHeader + "\xff,伺服,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n",
         {{2, 1, CsvProblem::NotUtf8}}},
        // A model holds no line break; the quoted one still counts as a line for the rows after it.
        {"a line break in a quoted model", kHeader + "D,\"M\n2\",0.4,1.27,3.81,3000,6000,0.3,9,60\r\nD,M3,x,1.27,3.81,3000,6000,0.3,9,60\r\n",
         {{2, 2, CsvProblem::MotorRefused, kMotorModelField, MotorCheck::ModelControlCharacter},
          {4, 3, CsvProblem::NotANumber, kPower}}},
        {"a control character in a model", kHeader + "D,\"M\x1b[2J\",0.4,1.27,3.81,3000,6000,0.3,9,60\r\n",
         {{2, 2, CsvProblem::MotorRefused, kMotorModelField, MotorCheck::ModelControlCharacter}}},
        {"a field beyond the limit", kHeader + "D," + std::string(kMaxMotorCsvFieldBytes + 1, 'M') + ",0.4\r\n",
         {{2, 2, CsvProblem::FieldTooLong}}},
        {"a quoted field beyond the limit", kHeader + "D,\"" + std::string(kMaxMotorCsvFieldBytes + 1, 'M') + "\"\r\n",
         {{2, 2, CsvProblem::FieldTooLong}}},
        {"a file beyond the limit", kHeader + std::string(kMaxMotorCsvBytes, '\n'), {{0, 0, CsvProblem::FileTooLarge}}},
    };
    const MotorList taken{soundMotor("SVD2-01A", "SMQ-005L40-30")};
    for (const BadFile& bad : cases) {
        // Read without an encoding given; any fault refuses the whole file, so each case must come
        // back as faults only.
        auto read = readMotorCsv(bad.csv, taken);
        ASSERT_FALSE(read) << bad.what;
        EXPECT_EQ(read.error(), bad.faults) << bad.what;
    }
}

TEST(MotorCsv, TheEncodingGivenIsTheOneRead)
{
    // "伺服" in GBK is CB C5 B7 FE; as UTF-8 it is E4 BC BA E6 9C 8D.
    const std::string gbkRow = "D,\xCB\xC5\xB7\xFE,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n";
    const std::string utf8Row = "D,伺服,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n";
    // Given Gbk, the GBK bytes read as the same model that the UTF-8 row gives under Utf8.
    EXPECT_EQ(readMotorCsv(kHeader + gbkRow, {}, CsvEncoding::Gbk)->motors, MotorList{soundMotor("D", "伺服")});
    EXPECT_EQ(readMotorCsv(kHeader + utf8Row, {}, CsvEncoding::Utf8)->motors, MotorList{soundMotor("D", "伺服")});
    const auto refused = readMotorCsv(kHeader + gbkRow, {}, CsvEncoding::Utf8);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), (std::vector<MotorCsvFault>{{2, 2, CsvProblem::NotUtf8}}));
    // GBK forced on UTF-8 bytes reads other characters: the caller asked for them.
    const auto forced = readMotorCsv(kHeader + utf8Row, {}, CsvEncoding::Gbk);
    ASSERT_TRUE(forced);
    EXPECT_NE(forced->motors.front().motorModel, "伺服");
}

TEST(MotorCsv, TheLinesOfAFaultSayWhereAndWhat)
{
    // The text counts line and column from 1 and names the field by its catalogue title; a row
    // fault gives its line alone and a file fault neither.
    EXPECT_EQ(motorCsvFaultText({4, 4, CsvProblem::NotANumber, kRatedTorque}), "第 4 行第 4 列（额定扭矩(N.m)）：不是数字");
    EXPECT_EQ(motorCsvFaultText({3, 0, CsvProblem::FieldCount}), "第 3 行：字段数与标题行不同");
    EXPECT_EQ(motorCsvFaultText({3, 2, CsvProblem::NotUtf8}), "第 3 行第 2 列：有不是 UTF-8 编码的字节");
    EXPECT_EQ(motorCsvFaultText({0, 0, CsvProblem::FileTooLarge}), "文件超过 16 MB，不是电机表");
    EXPECT_EQ(motorCsvFaultText({5, 2, CsvProblem::MotorRefused, kMotorModelField, MotorCheck::PairTaken}),
              "第 5 行第 2 列（电机型号）：这一驱动器与电机型号的组合已在电机库中");
}

TEST(MotorCsv, AnExportReadsBackToTheSameValues)
{
    // Values whose shortest texts need all 17 digits, a tiny and a huge one, and texts to quote.
    const MotorList motors{
        soundMotor("D,1", "M \"1\"").ratedTorque(1.0 / 3.0).maxTorque(2.0 / 3.0).rotorInertia(1e-7),
        soundMotor("驱动器", "电机").power(0.1 + 0.2).maxSpeed(1e300).Trms(-0.5),
    };
    // motorCsv writes its header in the catalogue's titles, one of the namings readMotorCsv
    // accepts.
    const std::string csv = motorCsv(motors);
    EXPECT_TRUE(csv.starts_with("驱动器型号,电机型号,电机功率(kw),"));
    // Equal values after the round trip need each double written with all the digits it takes, 17
    // for 1.0 / 3.0, and quoting of the comma and quotes in the first motor's models.
    EXPECT_EQ(readOrFail(csv), motors);
}

// The index of a data sheet's value, by its key.
std::size_t machineField(std::string_view key)
{
    // The same lookup as in the checks' tests, limited to the data sheet's fields.
    for (const MachineField& field : machineFields()) {
        if (field.key == key)
            return motorValueIndex(field);
    }
    ADD_FAILURE() << "no field " << key;
    return 0;
}

TEST(MotorCsv, TheDataSheetsValuesRoundTripAndMayBeLeftOut)
{
    // thirds changes one constant and one curve torque to values whose shortest texts need all
    // their digits, so the data sheet's columns must round trip as the ratings do.
    MotorRecord thirds = dataSheetMotor("D", "THIRDS");
    thirds.electrical->torqueConstant = 1.0 / 3.0;
    thirds.continuousCurve->points[1].torque = 0.1 + 0.2;
    // A motor without a data sheet, PLAIN, must read back without one, so its empty cells mean
    // values left out.
    const MotorList motors{dataSheetMotor("D", "FULL"), soundMotor("D", "PLAIN"), thirds};
    const std::string csv = motorCsv(motors);
    // The first motor's cells, written by hand from its data sheet.
    EXPECT_NE(csv.find(",0.5,30.2,4.6,9.8,5,16,60,155,0:3.81;3500:3.81;6000:1.9,220,0:1.27;3000:1.27;6000:0.95,220\r\n"),
              std::string::npos)
        << csv;
    EXPECT_EQ(readOrFail(csv), motors);

    // A curve by its points alone, named in English words, in a file separated by semicolons.
    const std::string pointsOnly =
        "driveModel;motorModel;power;ratedTorque;maxTorque;ratedSpeed;maxSpeed;rotorInertia;capacitorEnergy;flange;"
        "\"Peak curve (rpm:N·m;…)\";peak curve voltage\n"
        "D;M;0.4;1.27;3.81;3000;6000;0.3;9;60;\"0:3.81; 2500 : 3.81;5000:2\";380\n";
    // Only the peak curve and its voltage are given; the curve sits in a quoted cell since its
    // points are split by the file's own separator, and blanks around a point's colon are allowed.
    EXPECT_EQ(readOrFail(pointsOnly),
              MotorList{soundMotor("D", "M").intermittentCurve({{{0, 3.81}, {2500, 3.81}, {5000, 2}}, 380})});
}

TEST(MotorCsv, EveryFaultOfTheDataSheetsCellsIsNamedWithItsLineAndColumn)
{
    // Twenty columns, so column 19 is the peak curve and 20 its voltage.
    const std::string header = "driveModel,motorModel,power,ratedTorque,maxTorque,ratedSpeed,maxSpeed,rotorInertia,"
                               "capacitorEnergy,flange,kt,ke,resistance,inductance,polePairs,thermalTimeConstant,"
                               "ratedRise,insulationLimit,peakCurve,peakCurveVoltage\n";
    // ratings fills columns 1 to 10 and constants columns 11 to 18, each ending in a comma, so a
    // case appends only what it breaks.
    const std::string ratings = "D,M,0.4,1.27,3.81,3000,6000,0.3,9,60,";
    const std::string constants = "0.5,30.2,4.6,9.8,5,16,60,155,";
    // A cell that does not parse is NotANumber or NotACurve; one that parses but breaks a rule is
    // MotorRefused with the check. An empty constant among given ones is refused as not positive,
    // and an empty curve beside a voltage as having no points.
    const BadFile cases[] = {
        {"a constant that is no number", header + ratings + "0.5,x,4.6,9.8,5,16,60,155,,\n",
         {{2, 12, CsvProblem::NotANumber, machineField("ke")}}},
        {"pole pairs that are no whole number", header + ratings + "0.5,30.2,4.6,9.8,4.5,16,60,155,,\n",
         {{2, 15, CsvProblem::MotorRefused, machineField("polePairs"), MotorCheck::NotWholeCount}}},
        {"a constant left empty beside the others", header + ratings + "0.5,30.2,,9.8,5,16,60,155,,\n",
         {{2, 13, CsvProblem::MotorRefused, machineField("resistance"), MotorCheck::NotPositive}}},
        {"a curve without a colon", header + ratings + constants + "0:3.81;3000,220\n",
         {{2, 19, CsvProblem::NotACurve, machineField("peakCurve")}}},
        {"a curve ending in a semicolon", header + ratings + constants + "0:3.81;,220\n",
         {{2, 19, CsvProblem::NotACurve, machineField("peakCurve")}}},
        {"a curve whose speeds fall", header + ratings + constants + "0:3.81;3000:3.81;2000:2,220\n",
         {{2, 19, CsvProblem::MotorRefused, machineField("peakCurve"), MotorCheck::SpeedNotRising}}},
        {"a curve without its voltage", header + ratings + constants + "0:3.81,\n",
         {{2, 20, CsvProblem::MotorRefused, machineField("peakCurveVoltage"), MotorCheck::NotPositive}}},
        {"a voltage without its curve", header + ratings + constants + ",220\n",
         {{2, 19, CsvProblem::MotorRefused, machineField("peakCurve"), MotorCheck::NoPoints}}},
    };
    for (const BadFile& bad : cases) {
        auto read = readMotorCsv(bad.csv, {});
        ASSERT_FALSE(read) << bad.what;
        EXPECT_EQ(read.error(), bad.faults) << bad.what;
    }
    // The curve fault's text shows the form a curve cell must take.
    EXPECT_EQ(motorCsvFaultText({2, 19, CsvProblem::NotACurve, machineField("peakCurve")}),
              "第 2 行第 19 列（峰值曲线(rpm:N.m;…)）：不是“转速:扭矩;转速:扭矩;…”形式的点列");
    EXPECT_EQ(motorCsvFaultText({2, 15, CsvProblem::MotorRefused, machineField("polePairs"), MotorCheck::NotWholeCount}),
              "第 2 行第 15 列（极对数）：必须是 1 到 1000 的整数");
}

// Models a spreadsheet would take for formulas are written as text and read back as they were;
// a negative number stays a number.
TEST(MotorCsv, ModelsThatLookLikeFormulasAreWrittenAsTextAndReadBack)
{
    // Models starting with =, +, @ or -, and models with a leading quote, some before such a
    // character and one before plain text.
    const MotorList motors{
        soundMotor("=HYPERLINK(\"http://x\",\"y\")", "+1+2").TA(-1.5),
        soundMotor("@SUM(A1)", "-M1"),
        soundMotor("'=quoted", "'plain"),
    };
    const std::string csv = motorCsv(motors);
    // A model starting with =, +, @ or -, or with a quote before one of them, is written quoted
    // with one more quote in front; 'plain is written as it is, and the negative TA stays an
    // unquoted number.
    for (const std::string cell :
         {"\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",\"'+1+2\"", "\"'@SUM(A1)\",\"'-M1\"", "\"''=quoted\",'plain,", ",-1.5,"})
        EXPECT_NE(csv.find(cell), std::string::npos) << cell << "\n" << csv;
    // Reading drops the added quote, so every model comes back as it was; the next check shows a
    // leading quote before plain text kept as part of the model.
    EXPECT_EQ(readOrFail(csv), motors);
    // A file of the user's own with a leading quote before other text keeps it.
    EXPECT_EQ(readOrFail(kHeader + "'D1,M1,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n"), MotorList{soundMotor("'D1", "M1")});
}

} // namespace
} // namespace servosel
