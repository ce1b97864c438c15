#pragma once

#include "catalogue/MotorChecks.h"
#include "data/MotorCatalogue.h"
#include "data/Result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace servosel {

// A file of motors as comma-separated values: a header row naming the columns, then one motor
// a row. A header cell names a column by the catalogue's title ("额定扭矩(N.m)"), by its field
// name in the command line's JSON ("ratedTorque"), by its Motor_PARAM column ("rated_torque")
// or in English words ("Rated torque"); case, blanks and underscores do not count. The model
// columns and the ratings must be there; the per-run columns may be left out (0), and so may the
// data sheet's (machineFields()): a constant or a curve's voltage as a number, a curve as its
// points in one cell, "rpm:N·m;rpm:N·m;…" ("0:1.27;3000:1.27"). Empty cells give a motor without
// them; one constant given makes the motor's constants those of its row, each checked.
// The bytes are UTF-8 (a byte order mark is skipped) or GBK, as the caller says or else as the
// bytes show: valid UTF-8, or text that is mostly UTF-8 with a stray byte, which is refused at
// that byte, is UTF-8; anything else is GBK. The separator is ',' or ';', whichever the header
// row holds more of outside quotes; fields are quoted as RFC 4180 quotes.

enum class CsvEncoding { Detect, Utf8, Gbk };

// A motor file of a few thousand motors takes a megabyte; a field holds a model or a number.
constexpr std::size_t kMaxMotorCsvBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxMotorCsvFieldBytes = 1024;

enum class CsvProblem {
    NoHeader,        // the file holds no row at all
    UnknownColumn,   // a header cell names no column
    RepeatedColumn,  // two header cells name the same column
    MissingColumn,   // a column that must be there is not (column 0; `field` names it)
    FieldCount,      // a row has another number of fields than the header
    UnclosedQuote,   // a quoted field runs to the end of the file
    TextAfterQuote,  // a quoted field goes on after its closing quote
    NotANumber,      // a number cell holds no number (an empty cell of a rating too)
    NotACurve,       // a curve cell is not points written "rpm:N·m;rpm:N·m;…"
    NotUtf8,         // a byte of a UTF-8 file that is not UTF-8
    FieldTooLong,    // a field longer than kMaxMotorCsvFieldBytes
    FileTooLarge,    // a file larger than kMaxMotorCsvBytes (line 0)
    MotorRefused,    // the value breaks a rule of motor values (`check`)
};

struct MotorCsvFault {
    int line = 0;   // 1-based line of the file where the row starts
    int column = 0; // 1-based field of the row; 0 for the row as a whole
    CsvProblem problem = CsvProblem::NoHeader;
    std::size_t field = 0;               // the index of the motor's value (MotorFault::field), where the fault is about one
    MotorCheck check = MotorCheck::EmptyModel; // for MotorRefused

    bool operator==(const MotorCsvFault&) const = default;
};

// The motors of a file, with where each came from.
struct MotorCsvRows {
    MotorList motors;
    std::vector<int> lines;          // the line of each motor's row
    std::vector<int> columnOfField;  // per index of a motor's value, its 1-based column; 0 when absent
};

// Every motor of the file, or every fault of it: the reading's and the checks' (checkMotors
// against `taken`), in file order.
Result<MotorCsvRows, std::vector<MotorCsvFault>> readMotorCsv(std::string_view bytes, const MotorList& taken,
                                                              CsvEncoding encoding = CsvEncoding::Detect);

// The faults of checkMotors on `rows.motors`, placed at their line and column.
std::vector<MotorCsvFault> placeMotorFaults(const MotorCsvRows& rows, const std::vector<MotorFault>& faults);

// The index of the motor's value (MotorFault::field) a header cell names, as readMotorCsv reads it.
std::optional<std::size_t> motorFieldNamed(std::string_view name);

// Why a cell cannot be a motor's value: NotANumber, NotACurve, or MotorRefused with `check`.
struct MotorCellRefusal {
    CsvProblem problem = CsvProblem::NotANumber;
    MotorCheck check = MotorCheck::EmptyModel;
};

// Puts the cell's value into the motor's value at `field`, as readMotorCsv does; an empty cell of
// a value that may be left out changes nothing.
std::optional<MotorCellRefusal> readMotorCell(MotorRecord& motor, std::size_t field, std::string_view cell);

// The motor's value at `field` as readMotorCell reads it back: empty for data the motor lacks.
std::string motorCellText(const MotorRecord& motor, std::size_t field);

// A whole cell as a number, blanks around it allowed; none for anything else.
std::optional<double> motorCellNumber(std::string_view cell);

// The motors as a file readMotorCsv reads back to the same values: UTF-8, the catalogue's titles
// as the header, every number with all its digits.
std::string motorCsv(const MotorList& motors);

} // namespace servosel
