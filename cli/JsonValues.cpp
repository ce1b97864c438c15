/*
 * Turns the sizing, catalogue, policy and cycle types into nlohmann::json values for the command
 * line's JSON output. Records with fixed double fields are described by tables that pair a key
 * with a member pointer, and fieldsToJson walks a table into an object. Motors and policies are
 * walked the same way through motorFields() and policyKeys(). Figures are mostly written through
 * jsonNumber, so non-finite values survive as text. Values a run did not reach, or that do not
 * apply, are written as null rather than left out, so an object's keys do not depend on how far
 * the run got.
 */
#include "JsonValues.h"

#include "data/MotorFields.h"
#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "sizing/ComputeQuantities.h"

#include <cmath>
#include <utility>

namespace servosel::cli {

namespace {

// A JSON key and a pointer to one double member of Record; one loop over a table of these writes a
// whole record.
template <typename Record>
using Field = std::pair<const char*, double Record::*>;

// Each key appears once; a member of SizingInputs that is missing from this table is missing from
// the JSON.
constexpr Field<SizingInputs> kInputFields[] = {
    {"invRN", &SizingInputs::invRN}, {"V", &SizingInputs::V},     {"S", &SizingInputs::S},
    {"F", &SizingInputs::F},         {"rho", &SizingInputs::rho}, {"mu", &SizingInputs::mu},
    {"eta", &SizingInputs::eta},     {"tA", &SizingInputs::tA},   {"tD", &SizingInputs::tD},
    {"tS", &SizingInputs::tS},       {"ML", &SizingInputs::ML},   {"MT", &SizingInputs::MT},
    {"PB", &SizingInputs::PB},       {"LB", &SizingInputs::LB},   {"DB", &SizingInputs::DB},
    {"LG", &SizingInputs::LG},       {"DG", &SizingInputs::DG},   {"FP", &SizingInputs::FP},
    {"DR", &SizingInputs::DR},       {"DS", &SizingInputs::DS},   {"JRO", &SizingInputs::JRO},
    {"theta", &SizingInputs::theta}, {"MB", &SizingInputs::MB},   {"WRN", &SizingInputs::WRN},
    {"JR", &SizingInputs::JR},       {"JC", &SizingInputs::JC},   {"JS", &SizingInputs::JS},
};

// The same for results; toJson(SizingResult, bool) walks this table a second time to null what an
// unfinished run did not compute.
constexpr Field<SizingResult> kResultFields[] = {
    {"dS", &SizingResult::dS}, {"dP", &SizingResult::dP}, {"tR", &SizingResult::tR},   {"tE", &SizingResult::tE},
    {"tM", &SizingResult::tM}, {"tP", &SizingResult::tP}, {"JB", &SizingResult::JB},   {"JG", &SizingResult::JG},
    {"JF", &SizingResult::JF}, {"JL", &SizingResult::JL}, {"TL", &SizingResult::TL},   {"TRO", &SizingResult::TRO},
    {"TF", &SizingResult::TF}, {"TW", &SizingResult::TW}, {"NV", &SizingResult::NV},
};

// Writes each listed member into `object`, replacing a key already there, so a caller may pass an
// object to add to. The default `{}` is a null json, not an object.
template <typename Record, std::size_t N>
nlohmann::json fieldsToJson(const Record& record, const Field<Record> (&fields)[N], nlohmann::json object = {})
{
    // Makes the null default an empty object before any key is set.
    if (object.is_null())
        object = nlohmann::json::object();
    for (const auto& [name, member] : fields)
        object[name] = jsonNumber(record.*member);
    return object;
}

} // namespace

void writeJson(std::ostream& out, const nlohmann::json& value)
{
    out << value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

nlohmann::json jsonNumber(double value)
{
    // nlohmann::json would dump a non-finite number as null, losing inf from nan, so those go out
    // as formatRoundTrip's text instead.
    if (std::isfinite(value))
        return value;
    return formatRoundTrip(value);
}

nlohmann::json toJson(const SizingInputs& inputs)
{
    return fieldsToJson(inputs, kInputFields);
}

nlohmann::json toJson(const SizingResult& result, bool completed)
{
    nlohmann::json object = fieldsToJson(result, kResultFields);
    // Every field was written above; here only those computedBeforeStop rejects become null, so
    // the key stays in the object.
    if (!completed) {
        for (const auto& [name, member] : kResultFields)
            if (!computedBeforeStop(member))
                object[name] = nullptr;
    }
    return object;
}

nlohmann::json resultsTableRowsJson(const TableContent& table)
{
    constexpr std::size_t valueColumn = 1;
    auto rows = nlohmann::json::array();
    for (const TableRow& cells : table.rows) {
        nlohmann::json row = cells;
        // Only the value column is nulled, and only when empty: ["x", "", "u"] becomes ["x", null,
        // "u"]. Other empty cells stay "", and a row of one cell is left as it is.
        if (cells.size() > valueColumn && cells[valueColumn].empty())
            row[valueColumn] = nullptr;
        rows.push_back(std::move(row));
    }
    return rows;
}

nlohmann::json toJson(const MotorRecord& record)
{
    nlohmann::json object = nlohmann::json::object();
    for (const MotorField& field : motorFields()) {
        const std::string key(field.key);
        // A field is a text member when field.text is set, else a number member read through
        // field.number.
        if (field.text)
            object[key] = record.*field.text;
        else
            object[key] = jsonNumber(record.*field.number);
    }
    return object;
}

nlohmann::json toJson(const MotorList& records)
{
    auto array = nlohmann::json::array();
    for (const auto& record : records)
        array.push_back(toJson(record));
    return array;
}

nlohmann::json toJson(const ParameterSet& set)
{
    auto array = nlohmann::json::array();
    for (const auto& row : set) {
        array.push_back({{"name", row.name},
                         {"value", jsonNumber(row.value)},
                         {"unit", row.unit},
                         {"description", translate(kDatabaseTextContext, row.description.c_str())}});
    }
    return array;
}

nlohmann::json toJson(const TableContent& table)
{
    auto columns = nlohmann::json::array();
    for (const auto& column : table.columns)
        columns.push_back(column.title);
    return {{"columns", columns}, {"rows", table.rows}};
}

nlohmann::json toJson(const CalculationReport& report)
{
    return {{"header", report.header}, {"lines", report.lines}};
}

nlohmann::json toJson(const std::optional<BrakingResistor>& resistor)
{
    if (!resistor)
        return nullptr;
    // Any ResistorNeed other than External counts as not needed.
    const bool needed = resistor->need == ResistorNeed::External;
    const auto ifNeeded = [needed](double value) { return needed ? jsonNumber(value) : nlohmann::json(nullptr); };
    return {
        {"needed", needed},
        {"averagePower", jsonNumber(resistor->averagePower)},
        {"peakPower", jsonNumber(resistor->peakPower)},
        {"minPower", ifNeeded(resistor->minPower)},
        {"minOhms", ifNeeded(resistor->minResistance)},
        {"maxOhms", ifNeeded(resistor->maxResistance)},
    };
}

nlohmann::json toJson(const MarginPolicy& policy)
{
    auto object = nlohmann::json::object();
    // key.value is a pointer to the policy member that the key names.
    for (const PolicyKey& key : policyKeys())
        object[std::string(key.name)] = jsonNumber(policy.*key.value);
    return object;
}

nlohmann::json machineJson(const MachineShares& shares)
{
    const auto basisName = [](EnvelopeBasis basis) {
        switch (basis) {
        case EnvelopeBasis::Ratings: return "ratings";
        case EnvelopeBasis::Points: return "points";
        case EnvelopeBasis::Constants: return "constants";
        }
        // Reached only for a value outside the three cases; the basis is then the empty text.
        return "";
    };
    nlohmann::json object = {
        {"envelope", std::isinf(shares.envelope.share) ? nlohmann::json(nullptr) : jsonNumber(shares.envelope.share)},
        {"envelopeBasis", basisName(shares.basis)},
        {"continuous", jsonNumber(shares.continuous.share)},
        {"current", nullptr},
        {"thermal", nullptr},
    };
    if (shares.current) {
        object["current"] = {{"peak", jsonNumber(shares.current->peakCurrent)},
                             {"rms", jsonNumber(shares.current->rmsCurrent)}};
    }
    if (shares.thermal) {
        object["thermal"] = {{"peakTemperature", jsonNumber(shares.thermal->peakTemperature)},
                             {"cyclesToSteady", shares.thermal->cyclesToSteady}};
    }
    return object;
}

nlohmann::json toJson(const LimitShares& shares)
{
    return {
        {"rms", jsonNumber(shares.rms)},
        {"peak", jsonNumber(shares.peak)},
        {"speed", jsonNumber(shares.speed)},
        {"inertia", jsonNumber(shares.inertia)},
    };
}

} // namespace servosel::cli
