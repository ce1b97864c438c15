/*
 * Holds the duty-cycle window's editing rules: the columns it shows for a kind, what each cell
 * holds, how a typed text becomes a stored value, and the defaults for new segments. Each column
 * key is looked up by name in the key tables of moves, dwells or the axis. editKey is the single
 * write path for all three: it checks the kind, handles a blank, parses the number strictly,
 * checks its bound, then writes either a value that can follow the table or a plain value. Both
 * edit functions work on a copy and change the caller's cycle or axis only when editKey reports no
 * error.
 */
#include "appcore/CycleEditing.h"

#include "cycle/CycleKeys.h"
#include "data/NumberText.h"
#include "i18n/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace servosel {

namespace {

// The columns appear in this order in the segment list. The type column's empty key matches no
// key, so it is never filtered out, and the titles are only marked for translation here.
constexpr SegmentColumn kColumns[] = {
    {QT_TRANSLATE_NOOP("CycleEditing", "类型"), ""},
    {QT_TRANSLATE_NOOP("CycleEditing", "移动距离(mm)"), "move"},
    {QT_TRANSLATE_NOOP("CycleEditing", "停留时间(s)"), "dwell"},
    {QT_TRANSLATE_NOOP("CycleEditing", "速度(m/min)"), "speed"},
    {QT_TRANSLATE_NOOP("CycleEditing", "加速时间(s)"), "accel"},
    {QT_TRANSLATE_NOOP("CycleEditing", "减速时间(s)"), "decel"},
    {QT_TRANSLATE_NOOP("CycleEditing", "S曲线比例(0-1)"), "smoothing"},
    {QT_TRANSLATE_NOOP("CycleEditing", "负载(kg)"), "payload"},
    {QT_TRANSLATE_NOOP("CycleEditing", "外力(N)"), "force"},
};

// The table's stroke S is in metres: S = 0.3 gives a move of 300 mm.
constexpr double kMillimetresPerMetre = 1000;
// A move when the table's stroke is no length to go: a stroke the ball screw's default takes.
constexpr double kStandInDistance = 300; // mm

template <typename Record>
const CycleKey<Record>* findKey(std::span<const CycleKey<Record>> keys, std::string_view name)
{
    // A linear search for an exact name; an unknown or empty name gives nullptr.
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return key.name == name; });
    return found != keys.end() ? &*found : nullptr;
}

// The whole text as a decimal number, blanks around it allowed; none for anything else, so
// that "12abc" is not taken for 12.
std::optional<double> wholeNumber(std::string_view text)
{
    // Only spaces count as blanks, not tabs: "  1.5 " is trimmed to "1.5".
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // A leading '+' is dropped because from_chars does not accept one.
    if (text.front() == '+')
        text.remove_prefix(1);
    // from_chars would take "inf" and "nan"; a cell holds a decimal number only.
    const bool decimal = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
    });
    if (!decimal)
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "1.5.2" stops at its second dot and is refused.
    if (end != text.data() + text.size())
        return std::nullopt;
    // Beyond the range of a double: infinity or zero, as a file's number reads, so that the
    // range check names it.
    if (error == std::errc::result_out_of_range)
        return readNumber(text);
    if (error != std::errc())
        return std::nullopt;
    return value;
}

// An empty text or one of only spaces.
bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Writes `text` into the record's key, or says why not, naming `place`.
template <typename Record>
std::optional<CycleError> editKey(Record& record, const CycleKey<Record>& key, std::string_view text,
                                  MechanismKind kind, const std::string& place)
{
    // The kind is checked before anything else, so even a blank is refused for a key its kind
    // lacks.
    if (key.linearAxisOnly && !isLinearAxis(kind))
        return cycleError(CycleFault::NotForKind, place);
    if (isBlank(text)) {
        // A required key cannot be blank; otherwise a blank either follows the table again or
        // becomes 0.
        if (key.required)
            return cycleError(CycleFault::Missing, place);
        // Only a move has keys that follow the table; GCC warns about the access in the others.
        if constexpr (std::is_same_v<Record, CycleMove>) {
            if (key.fromTable) {
                record.*key.fromTable = std::nullopt;
                return std::nullopt;
            }
        }
        record.*key.value = 0.0;
        return std::nullopt;
    }
    const std::optional<double> value = wholeNumber(text);
    // A text that is not a number is reported as a wrong type at this place.
    if (!value)
        return wrongType(place, JsonType::Number);
    if (auto problem = checkBound(*value, key.bound, key.scale, kind)) {
        // The place is set here so that the bound error names the edited cell.
        problem->place = place;
        return problem;
    }
    if constexpr (std::is_same_v<Record, CycleMove>) {
        if (key.fromTable) {
            record.*key.fromTable = *value;
            return std::nullopt;
        }
    }
    record.*key.value = *value;
    return std::nullopt;
}

template <typename Record>
SegmentCell cellOf(const Record& record, const CycleKey<Record>& key, const SizingInputs& table)
{
    // Found keys are always editable; a key the segment lacks gives a default cell, which is not
    // editable.
    SegmentCell cell;
    cell.editable = true;
    if constexpr (std::is_same_v<Record, CycleMove>) {
        if (key.fromTable) {
            cell.value = record.*key.fromTable;
            // The segment's own value may be empty, while the table's value is always filled in so
            // the cell can show what it follows.
            cell.tableValue = key.tableValue(table);
            return cell;
        }
    }
    cell.value = record.*key.value;
    return cell;
}

template <typename Record>
std::span<const CycleKey<Record>> keysOf()
{
    // Picks the move or the dwell key table at compile time.
    if constexpr (std::is_same_v<Record, CycleMove>)
        return moveKeys();
    else
        return dwellKeys();
}

} // namespace

std::vector<SegmentColumn> segmentColumns(MechanismKind kind)
{
    std::vector<SegmentColumn> columns;
    for (const SegmentColumn& column : kColumns) {
        const CycleKey<CycleMove>* moveKey = findKey(moveKeys(), column.key);
        // A column is dropped only when it is a move key marked linearAxisOnly and the kind is not
        // a linear axis; dwell keys and the type column always stay.
        if (moveKey == nullptr || !moveKey->linearAxisOnly || isLinearAxis(kind))
            columns.push_back(column);
    }
    return columns;
}

SegmentCell segmentCell(const CycleSegment& segment, std::string_view key, const SizingInputs& table)
{
    // Dispatches on whether the segment is a move or a dwell.
    return std::visit(
        [&](const auto& record) {
            using Record = std::decay_t<decltype(record)>;
            const CycleKey<Record>* found = findKey(keysOf<Record>(), key);
            return found != nullptr ? cellOf(record, *found, table) : SegmentCell{};
        },
        segment);
}

std::optional<CycleError> editSegmentCell(DutyCycle& cycle, std::size_t index, std::string_view key,
                                          std::string_view text, MechanismKind kind)
{
    // An index past the end is ignored and reports no error.
    if (index >= cycle.segments.size())
        return std::nullopt;
    const std::string place = joinPlace(segmentPlace(index), key);
    return std::visit(
        [&](auto record) -> std::optional<CycleError> {
            using Record = std::decay_t<decltype(record)>;
            const CycleKey<Record>* found = findKey(keysOf<Record>(), key);
            // A key outside this segment type's table is an unknown key, even if the other type
            // has it.
            if (found == nullptr)
                return cycleError(CycleFault::UnknownKey, place);
            if (auto problem = editKey(record, *found, text, kind, place))
                return problem;
            cycle.segments[index] = record;
            return std::nullopt;
        },
        cycle.segments[index]);
}

std::optional<CycleError> editAxisValue(CycleAxis& axis, std::string_view key, std::string_view text,
                                        MechanismKind kind)
{
    const std::string place = joinPlace(std::string(kAxisKey), key);
    const CycleKey<CycleAxis>* found = findKey(axisNumberKeys(), key);
    if (found == nullptr)
        return cycleError(CycleFault::UnknownKey, place);
    // The same copy-then-commit order keeps the axis unchanged on a refusal.
    CycleAxis edited = axis;
    if (auto problem = editKey(edited, *found, text, kind, place))
        return problem;
    axis = edited;
    return std::nullopt;
}

double axisValue(const CycleAxis& axis, std::string_view key)
{
    const CycleKey<CycleAxis>* found = findKey(axisNumberKeys(), key);
    // An unknown key reads as 0.
    return found != nullptr ? axis.*found->value : 0.0;
}

CycleMove newMove(const DutyCycle& cycle, std::size_t index, MechanismKind kind, const SizingInputs& table)
{
    const double stroke = table.S * kMillimetresPerMetre;
    CycleMove move;
    // A non-finite, zero or negative stroke falls back to 300 mm.
    move.distance = std::isfinite(stroke) && stroke > 0 ? stroke : kStandInDistance;
    if (isLinearAxis(kind)) {
        // Walks back from just before `index`, clamped to the segment count, skipping dwells, to
        // the nearest move. If that move went forward (for example +300), the new one goes back
        // (−300); after a backward or zero move it goes forward.
        for (std::size_t i = std::min(index, cycle.segments.size()); i-- > 0;) {
            if (const auto* previous = std::get_if<CycleMove>(&cycle.segments[i])) {
                if (previous->distance > 0)
                    move.distance = -move.distance;
                break;
            }
        }
    }
    return move;
}

CycleDwell newDwell(const SizingInputs& table)
{
    // A non-finite or negative tS gives a dwell of 0.
    return {std::isfinite(table.tS) && table.tS >= 0 ? table.tS : 0.0};
}

} // namespace servosel
