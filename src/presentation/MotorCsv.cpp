/*
 * Reads a file of motors into motor records and writes motors back out as such a file.
 * readMotorCsv passes the bytes through decodedText and splits them into rows, using the separator
 * detectSeparator picks from the header. It maps each header cell to a value index with
 * motorFieldNamed, fills one MotorRecord per row with readMotorCell, and hands the readable motors
 * to checkMotors. Every fault met on the way is kept, and the whole list is returned in file
 * order. motorCsv goes the other way, writing each value with motorCellText so that readMotorCell
 * reads the same value back.
 */
#include "presentation/MotorCsv.h"

#include "data/MachineFields.h"
#include "data/MotorFields.h"
#include "data/NumberText.h"
#include "catalogue/MotorChecks.h"
#include "data/TextCodec.h"
#include "presentation/CatalogueView.h"
#include "presentation/CsvText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace servosel {

namespace {

// Skipped from the start of the bytes before either decoding, so it never becomes part of the
// first header cell.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct CsvField {
    std::string text;
    // Tells a quoted empty field ("") apart from no text at all, which keeps a row holding only ""
    // from being dropped as blank.
    bool quoted = false;
};

struct CsvRow {
    // The line where the row starts; a quoted field spanning line breaks does not move it.
    int line = 0;
    std::vector<CsvField> fields;
};

// The header row decides: whichever of ',' and ';' it holds more of outside quotes.
char detectSeparator(std::string_view text)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    // Only the first record is scanned, because the loop stops at the first line break outside
    // quotes. For the header a;b,c;d there are two semicolons against one comma, so ';' is chosen;
    // a tie, as in a one-column header, gives ','.
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

// Splits RFC 4180 records; a quote problem is a fault and ends the reading, since nothing after
// it can be placed with certainty.
std::vector<CsvRow> splitRows(std::string_view text, char separator, std::vector<MotorCsvFault>& faults)
{
    std::vector<CsvRow> rows;
    std::size_t pos = 0;
    int line = 1;
    // Each pass of the outer loop reads one record field by field. A field either starts with a
    // quote and runs to the matching unescaped quote, or runs to the next separator or line end.
    // On a fault the rows read so far are returned together with it.
    while (pos < text.size()) {
        CsvRow row{line, {}};
        bool rowDone = false;
        while (!rowDone) {
            CsvField field;
            const int column = static_cast<int>(row.fields.size()) + 1;
            // Only a quote at the very start of a field opens quoting; a quote further in is kept
            // as text.
            if (pos < text.size() && text[pos] == '"') {
                field.quoted = true;
                ++pos;
                bool closed = false;
                while (pos < text.size()) {
                    const char c = text[pos++];
                    if (c == '"') {
                        // A doubled quote inside a quoted field stands for one quote: "a""b" reads
                        // as a"b.
                        if (pos < text.size() && text[pos] == '"') {
                            field.text += '"';
                            ++pos;
                        } else {
                            closed = true;
                            break;
                        }
                    } else {
                        // A line break inside quotes belongs to the field but still counts a line
                        // of the file, so the next record's line stays right.
                        if (c == '\n')
                            ++line;
                        field.text += c;
                    }
                    // The length is checked as each byte is added, so a runaway quoted field stops
                    // at the limit rather than at the end of the file.
                    if (field.text.size() > kMaxMotorCsvFieldBytes) {
                        faults.push_back({row.line, column, CsvProblem::FieldTooLong});
                        return rows;
                    }
                }
                if (!closed) {
                    faults.push_back({row.line, column, CsvProblem::UnclosedQuote});
                    return rows;
                }
                // After the closing quote only a separator, a line end or the end of the file may
                // follow; "ab"c gives TextAfterQuote.
                if (pos < text.size() && text[pos] != separator && text[pos] != '\r' && text[pos] != '\n') {
                    faults.push_back({line, column, CsvProblem::TextAfterQuote});
                    return rows;
                }
            } else {
                while (pos < text.size() && text[pos] != separator && text[pos] != '\r' && text[pos] != '\n')
                    field.text += text[pos++];
                if (field.text.size() > kMaxMotorCsvFieldBytes) {
                    faults.push_back({line, column, CsvProblem::FieldTooLong});
                    return rows;
                }
            }
            row.fields.push_back(std::move(field));
            // A separator means another field follows, even at the end of the text: a,b, gives
            // three fields, the last one empty.
            if (pos < text.size() && text[pos] == separator) {
                ++pos;
                continue;
            }
            // The end of the record: CR LF, LF, CR, or the end of the file.
            if (pos < text.size() && text[pos] == '\r')
                ++pos;
            if (pos < text.size() && text[pos] == '\n')
                ++pos;
            // The record's own line end counts here, and a CR LF pair counts as one line.
            ++line;
            rowDone = true;
        }
        // An empty line reads as one unquoted empty field and is dropped; a line holding only ""
        // is kept as a one-field row.
        const bool blank = row.fields.size() == 1 && row.fields[0].text.empty() && !row.fields[0].quoted;
        if (!blank)
            rows.push_back(std::move(row));
    }
    return rows;
}

// Lower-case ASCII without blanks, underscores and a unit in parentheses.
std::string looseName(std::string_view name)
{
    std::string loose;
    for (const char c : name) {
        // Reading stops at the first '(' so a unit is ignored: "Rated torque (N·m)" becomes
        // "ratedtorque". Only ASCII letters are lowered; other bytes, such as those of Chinese
        // titles, pass unchanged.
        if (c == '(')
            break;
        if (c == ' ' || c == '_' || c == '\t')
            continue;
        loose += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return loose;
}

} // namespace

std::optional<std::size_t> motorFieldNamed(std::string_view name)
{
    // Exact titles are tried before loose names, and motor fields before data-sheet fields; the
    // first match wins.
    const std::string header = trimmedBlanks(name);
    const auto fields = motorFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (header == catalogueColumnTitle(fields[i]))
            return i;
    }
    for (const MachineField& field : machineFields()) {
        if (header == field.title)
            return motorValueIndex(field);
    }
    const std::string loose = looseName(header);
    // A header that is empty once loosened, such as blanks or only a unit, names nothing, rather
    // than matching a field whose loose name is also empty.
    if (loose.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (loose == looseName(fields[i].key) || loose == looseName(fields[i].column))
            return i;
    }
    for (const MachineField& field : machineFields()) {
        if (loose == looseName(field.key) || loose == looseName(field.column))
            return motorValueIndex(field);
    }
    return std::nullopt;
}

namespace {

bool mayBeLeftOut(std::size_t field)
{
    // Every data-sheet field may be left out, and so may those motor fields whose rule is Finite.
    // All the other fields need a column, and a blank number cell in one of them is refused as
    // NotANumber.
    return machineFieldAt(field) != nullptr || motorFields()[field].rule == MotorValueRule::Finite;
}

constexpr char kPointSeparator = ';';
constexpr char kSpeedTorqueSeparator = ':';

// "rpm:N·m;rpm:N·m;…", blanks around each number allowed; none for anything else.
std::optional<std::vector<TorqueSpeedPoint>> curvePoints(std::string_view cell)
{
    std::vector<TorqueSpeedPoint> points;
    while (true) {
        // find gives npos when no ';' is left, and min turns that into the cell's end, so the last
        // point is read like the others. For example, 0:1.27;3000:1.27 gives (0, 1.27) then (3000,
        // 1.27). A trailing ';' leaves an empty point with no ':', and that refuses the whole
        // cell.
        const std::size_t end = std::min(cell.find(kPointSeparator), cell.size());
        const std::string_view point = cell.substr(0, end);
        const std::size_t colon = point.find(kSpeedTorqueSeparator);
        if (colon == std::string_view::npos)
            return std::nullopt;
        const auto speed = motorCellNumber(point.substr(0, colon));
        const auto torque = motorCellNumber(point.substr(colon + 1));
        // Each number goes through motorCellNumber, so blanks around it are allowed but a unit is
        // not.
        if (!speed || !torque)
            return std::nullopt;
        points.push_back({*speed, *torque});
        if (end == cell.size())
            return points;
        cell.remove_prefix(end + 1);
    }
}

std::string curveText(const std::vector<TorqueSpeedPoint>& points)
{
    std::string text;
    for (const TorqueSpeedPoint& point : points) {
        // ';' goes only between points, giving the form curvePoints reads.
        text += text.empty() ? "" : std::string(1, kPointSeparator);
        text += formatRoundTrip(point.speed) + kSpeedTorqueSeparator + formatRoundTrip(point.torque);
    }
    return text;
}

// The curve a cell fills, begun by whichever of its cells comes first.
TorqueCurve& curveOf(MotorRecord& motor, const MachineField& field)
{
    // A curve's points and its voltage come in separate cells; whichever is read first creates the
    // curve, and the other fills it in.
    std::optional<TorqueCurve>& curve = motor.*field.curve;
    if (!curve)
        curve.emplace();
    return *curve;
}

std::optional<MotorCellRefusal> readMachineCell(MotorRecord& motor, const MachineField& field, std::string_view cell)
{
    // A blank cell leaves the motor without that constant or that part of the curve.
    if (trimmedBlanks(cell).empty())
        return std::nullopt;
    if (field.kind == MachineFieldKind::CurvePoints) {
        auto points = curvePoints(cell);
        if (!points)
            return MotorCellRefusal{CsvProblem::NotACurve};
        curveOf(motor, field).points = std::move(*points);
        return std::nullopt;
    }
    const auto value = motorCellNumber(cell);
    if (!value)
        return MotorCellRefusal{CsvProblem::NotANumber};
    if (field.kind == MachineFieldKind::CurveVoltage) {
        curveOf(motor, field).voltage = *value;
        return std::nullopt;
    }
    // Pole pairs are kept whole, so a fraction is refused here and not by the checks.
    if (field.rule == MachineValueRule::WholeCount && constantFault(field.rule, *value))
        return MotorCellRefusal{CsvProblem::MotorRefused, MotorCheck::NotWholeCount};
    // The first constant read creates the motor's constants; later constants of the same row are
    // written into them.
    if (!motor.electrical)
        motor.electrical.emplace();
    setConstant(*motor.electrical, field, *value);
    return std::nullopt;
}

} // namespace

std::optional<MotorCellRefusal> readMotorCell(MotorRecord& motor, std::size_t field, std::string_view cell)
{
    // machineFieldAt tells data-sheet fields apart, giving null for the motor's own fields.
    if (const MachineField* machine = machineFieldAt(field))
        return readMachineCell(motor, *machine, cell);
    const MotorField& column = motorFields()[field];
    // Text cells are stored trimmed and are never refused here.
    if (column.text) {
        motor.*column.text = csvCellText(trimmedBlanks(cell));
        return std::nullopt;
    }
    // Only a value that may be left out keeps its default on a blank cell; a blank rating falls
    // through to motorCellNumber and is refused as NotANumber.
    if (mayBeLeftOut(field) && trimmedBlanks(cell).empty())
        return std::nullopt;
    const auto value = motorCellNumber(cell);
    if (!value)
        return MotorCellRefusal{CsvProblem::NotANumber};
    motor.*column.number = *value;
    return std::nullopt;
}

std::string motorCellText(const MotorRecord& motor, std::size_t field)
{
    const MachineField* machine = machineFieldAt(field);
    if (!machine) {
        const MotorField& column = motorFields()[field];
        return column.text ? motor.*column.text : formatRoundTrip(motor.*column.number);
    }
    switch (machine->kind) {
    case MachineFieldKind::Constant:
        // Data the motor lacks is written as an empty cell, which readMotorCell reads back as
        // leaving it out.
        return motor.electrical ? formatRoundTrip(constantValue(*motor.electrical, *machine)) : std::string();
    case MachineFieldKind::CurvePoints:
        return motor.*machine->curve ? curveText((motor.*machine->curve)->points) : std::string();
    case MachineFieldKind::CurveVoltage:
        return motor.*machine->curve ? formatRoundTrip((motor.*machine->curve)->voltage) : std::string();
    }
    // Reached only for a kind outside the three handled above.
    return {};
}

std::optional<double> motorCellNumber(std::string_view cell)
{
    const std::string text = trimmedBlanks(cell);
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes no leading '+', so one is skipped here: "+2.5" reads as 2.5.
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // stop != end refuses trailing text, as in "12 Nm" once trimmed, and an empty cell is refused
    // outright.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

namespace {

// The place of the first byte that is not UTF-8: the row and field that hold it. The rows are
// split on the raw bytes, whose separators, quotes and line ends are ASCII whatever the rest.
MotorCsvFault strayByteFault(std::string_view bytes)
{
    std::vector<MotorCsvFault> stops;
    // A separate fault list is used here; the splitting's faults only help place the stray byte
    // and are never reported as they stand.
    for (const CsvRow& row : splitRows(bytes, detectSeparator(bytes), stops)) {
        for (std::size_t field = 0; field < row.fields.size(); ++field) {
            // The first field in file order that holds an invalid byte gives the place, with the
            // column 1-based like the others.
            if (firstInvalidUtf8Byte(row.fields[field].text))
                return {row.line, static_cast<int>(field) + 1, CsvProblem::NotUtf8};
        }
    }
    // Not in a whole row: in the field where splitting stopped.
    if (!stops.empty())
        return {stops.front().line, stops.front().column, CsvProblem::NotUtf8};
    return {1, 0, CsvProblem::NotUtf8};
}

Result<std::string, MotorCsvFault> decodedText(std::string_view bytes, CsvEncoding encoding)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    // A caller who names GBK gets GBK, whatever the bytes.
    if (encoding == CsvEncoding::Gbk)
        return decodeGbk(bytes);
    // Valid UTF-8 is taken as it is under either Utf8 or Detect.
    if (isValidUtf8(bytes))
        return std::string(bytes);
    // Only under Detect does text that is not mostly UTF-8 go to GBK; under Utf8 an invalid byte
    // is always a fault.
    if (encoding == CsvEncoding::Detect && !mostlyUtf8(bytes))
        return decodeGbk(bytes);
    return Failure(strayByteFault(bytes));
}

} // namespace

Result<MotorCsvRows, std::vector<MotorCsvFault>> readMotorCsv(std::string_view bytes, const MotorList& taken,
                                                              CsvEncoding encoding)
{
    // The size is checked on the raw bytes before any decoding or splitting.
    if (bytes.size() > kMaxMotorCsvBytes)
        return Failure(std::vector<MotorCsvFault>{{0, 0, CsvProblem::FileTooLarge}});
    auto decoded = decodedText(bytes, encoding);
    if (!decoded)
        return Failure(std::vector<MotorCsvFault>{decoded.error()});
    const std::string& text = *decoded;
    std::vector<MotorCsvFault> faults;
    const std::vector<CsvRow> rows = splitRows(text, detectSeparator(text), faults);
    // No rows and no splitting fault means an empty or blank file; when there is a splitting
    // fault, that fault alone is reported.
    if (rows.empty() && faults.empty())
        faults.push_back({1, 0, CsvProblem::NoHeader});
    if (rows.empty())
        return Failure(std::move(faults));

    const std::size_t valueCount = motorValueCount();
    MotorCsvRows read;
    // columnOfField holds 1-based columns, so 0 can stand for a field with no column.
    read.columnOfField.assign(valueCount, 0);
    const CsvRow& header = rows.front();
    for (std::size_t cell = 0; cell < header.fields.size(); ++cell) {
        const int column = static_cast<int>(cell) + 1;
        const auto field = motorFieldNamed(header.fields[cell].text);
        if (!field)
            faults.push_back({header.line, column, CsvProblem::UnknownColumn});
        else if (read.columnOfField[*field] != 0)
            faults.push_back({header.line, column, CsvProblem::RepeatedColumn, *field});
        else
            read.columnOfField[*field] = column;
    }
    for (std::size_t field = 0; field < valueCount; ++field) {
        if (read.columnOfField[field] == 0 && !mayBeLeftOut(field))
            faults.push_back({header.line, 0, CsvProblem::MissingColumn, field});
    }
    // Splitting faults and header faults end the reading here together, since no row can be read
    // without a sound header.
    if (!faults.empty())
        return Failure(std::move(faults));

    // Rows whose cells could not all be read are not checked as motors.
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        // A row of the wrong width is skipped whole, since its cells cannot be matched to columns.
        if (row->fields.size() != header.fields.size()) {
            faults.push_back({row->line, 0, CsvProblem::FieldCount});
            continue;
        }
        MotorRecord motor;
        bool readable = true;
        for (std::size_t field = 0; field < valueCount; ++field) {
            const int column = read.columnOfField[field];
            if (column == 0)
                continue;
            // Cells are read in value-index order, not column order, so a curve's voltage and
            // points may sit in either order of columns.
            const std::string& cell = row->fields[static_cast<std::size_t>(column - 1)].text;
            if (const auto refusal = readMotorCell(motor, field, cell)) {
                faults.push_back({row->line, column, refusal->problem, field, refusal->check});
                readable = false;
            }
        }
        // lines grows only together with motors, so lines[i] is the row of motors[i], which
        // placeMotorFaults relies on.
        if (readable) {
            read.motors.push_back(std::move(motor));
            read.lines.push_back(row->line);
        }
    }
    // Only motors whose every cell was read reach checkMotors, which sees them together with
    // taken.
    auto checked = placeMotorFaults(read, checkMotors(read.motors, taken));
    faults.insert(faults.end(), checked.begin(), checked.end());
    if (!faults.empty()) {
        // Faults in the same place keep the order in which they were found.
        std::ranges::stable_sort(faults, [](const MotorCsvFault& a, const MotorCsvFault& b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
        return Failure(std::move(faults));
    }
    return read;
}

std::vector<MotorCsvFault> placeMotorFaults(const MotorCsvRows& rows, const std::vector<MotorFault>& faults)
{
    std::vector<MotorCsvFault> placed;
    for (const MotorFault& fault : faults) {
        // fault.record indexes read.motors and so also read.lines. A record past them, or a field
        // with no column, is placed at 0.
        const int line = fault.record < rows.lines.size() ? rows.lines[fault.record] : 0;
        const int column = fault.field < rows.columnOfField.size() ? rows.columnOfField[fault.field] : 0;
        placed.push_back({line, column, CsvProblem::MotorRefused, fault.field, fault.check});
    }
    return placed;
}

std::string motorCsv(const MotorList& motors)
{
    std::vector<std::string> header;
    // The header uses the catalogue's titles, which motorFieldNamed matches first.
    for (const MotorField& field : motorFields())
        header.emplace_back(catalogueColumnTitle(field));
    for (const MachineField& field : machineFields())
        header.emplace_back(field.title);
    std::string csv = csvRecord(header);
    for (const MotorRecord& motor : motors) {
        std::vector<std::string> cells;
        // Cells are written in value-index order, and the header must follow that order for each
        // cell to sit under its title.
        for (std::size_t field = 0; field < motorValueCount(); ++field)
            cells.push_back(motorCellText(motor, field));
        csv += csvRecord(cells);
    }
    return csv;
}

} // namespace servosel
