/*
 * Stores the user's own motors in a SQLite file shaped like the settings database: Motor_PARAM
 * rows hold the values, and separate tables hold the electrical constants and torque curves, keyed
 * by the drive and motor model pair. A read opens the file, checks that it belongs to this
 * program, and reads the rows with their machine data attached. Every change runs inside one
 * Change, an immediate transaction that reads the stored motors, checks the new ones against them
 * and the shipped catalogue, writes, and commits; any early return drops the Change and rolls the
 * whole change back.
 */
#include "catalogue/UserCatalogue.h"

#include "data/MachineFields.h"
#include "data/MotorFields.h"
#include "data/SettingsDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace servosel {

namespace {

// The table of the motors' values; an unmarked file that holds only this table still counts as
// ours.
constexpr std::string_view kMotorTable = "Motor_PARAM";
// The settings database's machine tables, of its shape (tools/settings/sysQVT.sql).
constexpr std::string_view kElectricalTable = "Motor_ELECTRICAL";
constexpr std::string_view kCurveTable = "Motor_CURVE";
// "SvMo", in the header of every user catalogue this program makes.
constexpr int kApplicationId = 0x53764D6F;
// Another program writing the file (the window and the command line at once) holds it for
// moments; waiting this long for it is better than refusing a change.
constexpr int kBusyTimeoutMs = 2000;

// Deleters, so that handles close and statements are finalised on every return path.
struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Every helper here fails with a UserCatalogueError.
template <class T>
using Outcome = Result<T, UserCatalogueError>;

// Builds the error for a fault. With a connection, the SQLite code, message and system errno are
// copied from it; without one they stay zero and empty, as for refusals that no SQLite call
// caused.
Failure<UserCatalogueError> refusal(UserCatalogueFault fault, const std::string& path, sqlite3* db = nullptr)
{
    UserCatalogueError error{fault, path, 0, {}, {}, 0, {}};
    if (db != nullptr) {
        error.sqliteCode = sqlite3_errcode(db);
        error.sqliteMessage = sqlite3_errmsg(db);
        error.systemErrno = sqlite3_system_errno(db);
    }
    return Failure(std::move(error));
}

// A failed statement on a file that is no database, or a damaged one, is about reading it;
// anything else while changing it is about writing.
UserCatalogueFault writeFault(sqlite3* db)
{
    const int code = sqlite3_errcode(db);
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? UserCatalogueFault::CannotRead
                                                           : UserCatalogueFault::CannotWrite;
}

Outcome<DatabaseHandle> openFile(const std::string& path, int flags)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    // The handle is owned before the result is checked, so a connection SQLite hands back on
    // failure is still closed, after its error has been read.
    DatabaseHandle db(opened);
    if (result != SQLITE_OK)
        return refusal(UserCatalogueFault::CannotOpen, path, db.get());
    // Makes a locked file wait up to kBusyTimeoutMs before a statement fails as busy.
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    return db;
}

Statement prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    // A failed prepare leaves the statement null; callers test it and read the error from the
    // connection.
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    return Statement(statement);
}

// One number a query gives, or the statement's failure.
std::optional<sqlite3_int64> singleNumber(sqlite3* db, const std::string& sql)
{
    const Statement query = prepare(db, sql);
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int64(query.get(), 0);
}

// The file is this program's catalogue: marked as such, or unmarked with no table but ours.
Outcome<void> checkOwnFile(sqlite3* db, const std::string& path)
{
    // Both numbers must be read; a query that fails counts the file as unreadable rather than
    // foreign.
    const auto id = singleNumber(db, "PRAGMA application_id");
    const auto otherTables = singleNumber(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name <> '" +
                                                  std::string(kMotorTable) + "'");
    if (!id || !otherTables)
        return refusal(UserCatalogueFault::CannotRead, path, db);
    // Accepted when the mark matches, or when there is no mark and no table other than
    // Motor_PARAM, as in a file just made; a zero mark with any other table present is refused as
    // foreign.
    if (*id == kApplicationId || (*id == 0 && *otherTables == 0))
        return {};
    return refusal(UserCatalogueFault::Foreign, path);
}

// The stored motors with their row ids, from a query whose first column is the row id when
// `withRowIds` is set.
struct StoredMotors {
    MotorList motors;
    std::vector<sqlite3_int64> rowIds;
};

Outcome<StoredMotors> readMotors(sqlite3* db, const std::string& path, bool withRowIds)
{
    const Statement query =
        prepare(db, std::string(withRowIds ? "SELECT rowid, * FROM " : "SELECT * FROM ") + std::string(kMotorTable));
    if (!query)
        return refusal(UserCatalogueFault::CannotRead, path, db);
    // With row ids the values start at column 1, and the shape test counts that extra column.
    const int firstCell = withRowIds ? 1 : 0;
    const int columnCount = static_cast<int>(motorFields().size());
    // A table with more or fewer columns than motorFields() is refused before any row is read, so
    // cells are never read past the row's end.
    if (sqlite3_column_count(query.get()) != firstCell + columnCount)
        return refusal(UserCatalogueFault::WrongShape, path);

    StoredMotors stored;
    std::vector<const char*> cells(static_cast<std::size_t>(columnCount));
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW) {
        for (int column = 0; column < columnCount; ++column)
            cells[static_cast<std::size_t>(column)] =
                reinterpret_cast<const char*>(sqlite3_column_text(query.get(), firstCell + column));
        MotorRecord motor = motorFromCells(RowCells(cells.data(), columnCount));
        motor.origin = MotorOrigin::User;
        stored.motors.push_back(std::move(motor));
        // rowIds stays parallel to motors, one id for each row read.
        if (withRowIds)
            stored.rowIds.push_back(sqlite3_column_int64(query.get(), 0));
    }
    // A loop that stopped on anything but SQLITE_DONE, such as a busy or damaged file, fails the
    // whole read.
    if (step != SQLITE_DONE)
        return refusal(UserCatalogueFault::CannotRead, path, db);
    return stored;
}

// An open transaction on the user's file, rolled back unless committed.
class Change {
public:
    static Outcome<std::unique_ptr<Change>> begin(const std::string& path)
    {
        namespace fs = std::filesystem;
        std::error_code ignored;
        const fs::path folder = fs::path(path).parent_path();
        // The folder is made first, since SQLite does not create missing directories; a failure
        // here shows up as the open's failure.
        if (!folder.empty())
            fs::create_directories(folder, ignored);
        // Taken before opening, since the open with SQLITE_OPEN_CREATE makes the file; only a file
        // that already existed is checked for ownership.
        const bool made = !fs::exists(path, ignored);
        auto db = openFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!db)
            return Failure(std::move(db).error());
        auto change = std::unique_ptr<Change>(new Change(path, std::move(*db)));
        // Nothing is written to a file that is not ours, not even the log mode.
        if (!made) {
            if (auto own = checkOwnFile(change->db(), path); !own)
                return Failure(std::move(own).error());
        }
        // The log mode is a property of the file; setting it again costs nothing.
        if (!change->exec("PRAGMA journal_mode=WAL") || !change->exec("BEGIN IMMEDIATE"))
            return change->failed();
        // BEGIN IMMEDIATE above takes the write lock at once, so no other writer can change the
        // motors between the read that follows and the write. open_ is set only once that
        // transaction exists, so the destructor never issues ROLLBACK with none open.
        change->open_ = true;
        // The table and the mark are written inside the transaction, so they are undone with the
        // rest of a failed change.
        if (!change->exec(createTableSql()) ||
            !change->exec("PRAGMA application_id = " + std::to_string(kApplicationId)))
            return change->failed();
        return change;
    }

    ~Change()
    {
        // Runs before the member handle closes the connection, since members are destroyed after
        // this body.
        if (open_)
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    sqlite3* db() const { return db_.get(); }
    const std::string& path() const { return path_; }

    bool exec(const std::string& sql)
    {
        return sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // The error of the last failed statement on this connection, classed by writeFault.
    Failure<UserCatalogueError> failed() const { return refusal(writeFault(db_.get()), path_, db_.get()); }

    Outcome<void> commit()
    {
        // A failed COMMIT leaves open_ set, so the destructor still rolls back.
        if (!exec("COMMIT"))
            return failed();
        open_ = false;
        return {};
    }

private:
    // Only begin makes a Change, so every instance owns an open connection.
    Change(std::string path, DatabaseHandle db) : path_(std::move(path)), db_(std::move(db)) {}

    // The settings database's Motor_PARAM, column by column.
    static std::string createTableSql()
    {
        std::string sql = "CREATE TABLE IF NOT EXISTS " + std::string(kMotorTable) + " (";
        bool first = true;
        for (const MotorField& field : motorFields()) {
            // Columns follow motorFields() order, which insertSql and bindMotor rely on for the
            // placeholder positions.
            sql += first ? "" : ", ";
            sql += std::string(field.column) + (field.text ? " TEXT" : " REAL");
            first = false;
        }
        return sql + ")";
    }

    std::string path_;
    DatabaseHandle db_;
    bool open_ = false;
};

bool hasMachineData(const MotorRecord& motor)
{
    // Any one of the constants, the intermittent curve or the continuous curve is enough to need
    // the machine tables.
    return motor.electrical || motor.intermittentCurve || motor.continuousCurve;
}

std::string electricalTableSql()
{
    std::string sql = "CREATE TABLE IF NOT EXISTS " + std::string(kElectricalTable) + " (drive_model TEXT, motor_model TEXT";
    for (const MachineField& field : machineFields()) {
        // Whole-count constants, bound as int in storeConstants, are stored as INTEGER and the
        // rest as REAL, in machineFields() order, the order storeConstants binds them in.
        if (field.kind == MachineFieldKind::Constant)
            sql += ", " + std::string(field.column) + (field.rule == MachineValueRule::WholeCount ? " INTEGER" : " REAL");
    }
    return sql + ")";
}

std::string curveTableSql()
{
    // One row per curve point; the curve's name and voltage repeat on each row.
    return "CREATE TABLE IF NOT EXISTS " + std::string(kCurveTable) +
           " (drive_model TEXT, motor_model TEXT, curve TEXT, voltage REAL, speed_rpm REAL, torque_Nm REAL)";
}

void bindText(sqlite3_stmt* statement, int parameter, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the binding; the
    // length is passed, so the text need not end in NUL.
    sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Runs `sql` once for each set of values `bind` sets, until it sets none.
template <class Bind>
Outcome<void> runForEach(Change& change, const std::string& sql, Bind bind)
{
    const Statement statement = prepare(change.db(), sql);
    if (!statement)
        return change.failed();
    // `bind` returns false to stop; a step that does not finish fails the change.
    while (bind(statement.get())) {
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            return change.failed();
        // Resetting and clearing the bindings lets the same prepared statement run again with the
        // next values.
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
    }
    return {};
}

bool tableExists(sqlite3* db, std::string_view table)
{
    return singleNumber(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '" +
                                std::string(table) + "'")
               .value_or(0) > 0;
}

// Takes away the constants and curves stored for the pair, those of a motor being replaced or
// removed and those an older program left behind when it removed or renamed a motor.
Outcome<void> removeMachineData(Change& change, const ModelPair& pair)
{
    for (const std::string_view table : {kElectricalTable, kCurveTable}) {
        // A table not yet made has nothing to delete, and a DELETE on it would fail to prepare and
        // fail the change.
        if (!tableExists(change.db(), table))
            continue;
        bool done = false;
        auto removed = runForEach(change, "DELETE FROM " + std::string(table) + " WHERE drive_model = ? AND motor_model = ?",
                                  [&](sqlite3_stmt* statement) {
                                      // The exchange lets the binder run once: the first call
                                      // binds the pair, and the second sees done and stops.
                                      if (std::exchange(done, true))
                                          return false;
                                      bindText(statement, 1, pair.driveModel);
                                      bindText(statement, 2, pair.motorModel);
                                      return true;
                                  });
        if (!removed)
            return removed;
    }
    return {};
}

Outcome<void> storeConstants(Change& change, const MotorRecord& motor)
{
    // Two model placeholders, then one for each constant field.
    std::string sql = "INSERT INTO " + std::string(kElectricalTable) + " VALUES (?, ?";
    for (const MachineField& field : machineFields())
        sql += field.kind == MachineFieldKind::Constant ? ", ?" : "";
    bool done = false;
    return runForEach(change, sql + ")", [&](sqlite3_stmt* statement) {
        if (std::exchange(done, true))
            return false;
        bindText(statement, 1, motor.driveModel);
        bindText(statement, 2, motor.motorModel);
        // Constants start at parameter 3, after the two model texts.
        int parameter = 3;
        for (const MachineField& field : machineFields()) {
            if (field.kind != MachineFieldKind::Constant)
                continue;
            // Reached only when electrical is present, since storeMachineData checks it before
            // calling.
            if (field.rule == MachineValueRule::WholeCount)
                sqlite3_bind_int(statement, parameter++, motor.electrical->polePairs);
            else
                sqlite3_bind_double(statement, parameter++, constantValue(*motor.electrical, field));
        }
        return true;
    });
}

Outcome<void> storeCurve(Change& change, const MotorRecord& motor, const MachineField& field)
{
    const TorqueCurve& curve = *(motor.*field.curve);
    std::size_t point = 0;
    return runForEach(change, "INSERT INTO " + std::string(kCurveTable) + " VALUES (?, ?, ?, ?, ?, ?)",
                      [&](sqlite3_stmt* statement) {
                          // A curve of three points inserts three rows; a curve with no points
                          // inserts none.
                          if (point == curve.points.size())
                              return false;
                          bindText(statement, 1, motor.driveModel);
                          bindText(statement, 2, motor.motorModel);
                          // The field's column name tells the two curves apart in the shared curve
                          // table.
                          bindText(statement, 3, field.column);
                          sqlite3_bind_double(statement, 4, curve.voltage);
                          sqlite3_bind_double(statement, 5, curve.points[point].speed);
                          sqlite3_bind_double(statement, 6, curve.points[point].torque);
                          ++point;
                          return true;
                      });
}

// Stores the motor's constants and curves, making their tables when they are first needed.
Outcome<void> storeMachineData(Change& change, const MotorRecord& motor)
{
    // Old rows for the pair go first, so storing again never leaves duplicate constants or curve
    // points.
    if (auto removed = removeMachineData(change, modelPairOf(motor)); !removed)
        return removed;
    // A motor with no machine data leaves the tables unmade, or untouched beyond the removal
    // above.
    if (!hasMachineData(motor))
        return {};
    if (!change.exec(electricalTableSql()) || !change.exec(curveTableSql()))
        return change.failed();
    if (motor.electrical) {
        if (auto stored = storeConstants(change, motor); !stored)
            return stored;
    }
    for (const MachineField& field : machineFields()) {
        // Only curve-points fields store a curve; the voltage is written on each point's row.
        if (field.kind == MachineFieldKind::CurvePoints && motor.*field.curve) {
            if (auto stored = storeCurve(change, motor, field); !stored)
                return stored;
        }
    }
    return {};
}

// The stored constants and curves, each given to its motor, read with the settings database's
// checks; a file that never stored any has none of the tables.
Outcome<void> attachMachineData(const std::string& path, MotorList& motors)
{
    // The tables are read by path rather than through an open connection.
    MotorMachineTables tables = loadMotorMachineTables(path);
    for (const DatabaseError& unread : tables.faults.unreadTables) {
        // A missing table is normal for a file that never stored machine data; any other
        // unreadable table fails the load.
        if (!isMissingTable(unread))
            return Failure(UserCatalogueError{UserCatalogueFault::CannotRead, path, unread.sqliteCode,
                                              unread.sqliteMessage, {}, unread.systemErrno, {}});
    }
    // Only the first bad stored row is reported.
    if (!tables.faults.badRows.empty())
        return Failure(UserCatalogueError{UserCatalogueFault::BadStoredRow, path, 0, {}, {}, 0,
                                          tables.faults.badRows.front()});
    applyMachineData(motors, tables);
    return {};
}

// Binds the record's values to parameters 1 to 18.
void bindMotor(sqlite3_stmt* statement, const MotorRecord& motor)
{
    int parameter = 1;
    for (const MotorField& field : motorFields()) {
        if (field.text) {
            const std::string& text = motor.*field.text;
            sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_double(statement, parameter, motor.*field.number);
        }
        ++parameter;
    }
}

std::string insertSql()
{
    std::string sql = "INSERT INTO " + std::string(kMotorTable) + " VALUES (";
    // One placeholder per field: three fields would give "VALUES (?, ?, ?)".
    for (std::size_t i = 0; i < motorFields().size(); ++i)
        sql += i == 0 ? "?" : ", ?";
    return sql + ")";
}

std::string updateSql()
{
    std::string sql = "UPDATE " + std::string(kMotorTable) + " SET ";
    bool first = true;
    for (const MotorField& field : motorFields()) {
        sql += first ? "" : ", ";
        sql += std::string(field.column) + " = ?";
        first = false;
    }
    // The row id is the last placeholder, after one for each field.
    return sql + " WHERE rowid = ?";
}

Outcome<void> runStatement(Change& change, const std::string& sql, const MotorRecord* motor,
                           std::optional<sqlite3_int64> rowId)
{
    const Statement statement = prepare(change.db(), sql);
    if (!statement)
        return change.failed();
    if (motor != nullptr)
        bindMotor(statement.get(), *motor);
    // The row id binds to the last placeholder: with 18 fields the update's id is parameter 19,
    // and the delete's, which has no other parameters, is parameter 1.
    if (rowId)
        sqlite3_bind_int64(statement.get(), sqlite3_bind_parameter_count(statement.get()), *rowId);
    // Anything other than SQLITE_DONE, including a returned row, fails the change.
    if (sqlite3_step(statement.get()) != SQLITE_DONE)
        return change.failed();
    return {};
}

Failure<UserCatalogueError> motorsRefused(const std::string& path, std::vector<MotorFault> faults)
{
    return Failure(UserCatalogueError{UserCatalogueFault::MotorsRefused, path, 0, {}, std::move(faults), 0, {}});
}

std::optional<std::size_t> placeOf(const MotorList& motors, const ModelPair& which)
{
    // The first stored motor with the pair; a pair that matches twice is found at its first place.
    for (std::size_t i = 0; i < motors.size(); ++i) {
        if (modelPairOf(motors[i]) == which)
            return i;
    }
    return std::nullopt;
}

} // namespace

ModelPair modelPairOf(const MotorRecord& motor)
{
    return {motor.driveModel, motor.motorModel};
}

Result<MotorList, UserCatalogueError> loadUserMotors(const std::string& path)
{
    std::error_code ignored;
    // A file not yet made is an empty catalogue, not an error.
    if (!std::filesystem::exists(path, ignored))
        return MotorList{};
    // Read-write without creating, so that SQLite can take up a log a crash left behind; a file
    // the user may not write is opened read-only by SQLite itself.
    auto db = openFile(path, SQLITE_OPEN_READWRITE);
    if (!db)
        return Failure(std::move(db).error());
    if (auto own = checkOwnFile(db->get(), path); !own)
        return Failure(std::move(own).error());
    // A file of ours without the table (a first change stopped by a full disk) holds no motors.
    if (singleNumber(db->get(), "SELECT count(*) FROM sqlite_master WHERE name = '" + std::string(kMotorTable) + "'") == 0)
        return MotorList{};
    auto stored = readMotors(db->get(), path, false);
    if (!stored)
        return Failure(std::move(stored).error());
    // The motors are complete only once their constants and curves are joined; a damaged machine
    // table fails the load.
    if (auto attached = attachMachineData(path, stored->motors); !attached)
        return Failure(std::move(attached).error());
    return std::move(stored->motors);
}

Result<void, UserCatalogueError> addUserMotors(const std::string& path, const MotorList& motors,
                                               const MotorList& shipped)
{
    // Motors the checks refuse make no file: the checks need nothing from a file not yet there.
    std::error_code ignored;
    // The check runs against the shipped motors alone, since no stored ones exist yet.
    if (!std::filesystem::exists(path, ignored)) {
        if (auto faults = checkMotors(motors, shipped); !faults.empty())
            return motorsRefused(path, std::move(faults));
    }
    auto change = Change::begin(path);
    if (!change)
        return Failure(std::move(change).error());
    // Read inside the transaction, so the stored motors checked against are the ones the insert
    // will join.
    auto stored = readMotors((*change)->db(), path, false);
    if (!stored)
        return Failure(std::move(stored).error());
    MotorList taken = shipped;
    taken.insert(taken.end(), stored->motors.begin(), stored->motors.end());
    // Each new motor is checked against the shipped motors, the stored ones, and the new ones
    // before it.
    if (auto faults = checkMotors(motors, taken); !faults.empty())
        return motorsRefused(path, std::move(faults));
    const std::string sql = insertSql();
    for (const MotorRecord& motor : motors) {
        // Any failure returns with the Change still open, so every motor inserted so far is rolled
        // back.
        if (auto inserted = runStatement(**change, sql, &motor, std::nullopt); !inserted)
            return inserted;
        if (auto stored = storeMachineData(**change, motor); !stored)
            return stored;
    }
    return (*change)->commit();
}

Result<void, UserCatalogueError> replaceUserMotor(const std::string& path, const ModelPair& which,
                                                  const MotorRecord& motor, const MotorList& shipped)
{
    std::error_code ignored;
    // No file means no stored motor to replace.
    if (!std::filesystem::exists(path, ignored))
        return refusal(UserCatalogueFault::NoSuchMotor, path);
    auto change = Change::begin(path);
    if (!change)
        return Failure(std::move(change).error());
    auto stored = readMotors((*change)->db(), path, true);
    if (!stored)
        return Failure(std::move(stored).error());
    const auto place = placeOf(stored->motors, which);
    if (!place)
        return refusal(UserCatalogueFault::NoSuchMotor, path);
    MotorList taken = shipped;
    // The motor being replaced is left out, so the new record may keep its own pair.
    for (std::size_t i = 0; i < stored->motors.size(); ++i) {
        if (i != *place)
            taken.push_back(stored->motors[i]);
    }
    if (auto faults = checkMotors({motor}, taken); !faults.empty())
        return motorsRefused(path, std::move(faults));
    // The row is updated in place by its row id; rowIds is parallel to motors, so place indexes
    // both.
    if (auto updated = runStatement(**change, updateSql(), &motor, stored->rowIds[*place]); !updated)
        return updated;
    // Removes data under the old pair, which storeMachineData would miss when the pair changes.
    if (auto removed = removeMachineData(**change, which); !removed)
        return removed;
    if (auto storedData = storeMachineData(**change, motor); !storedData)
        return storedData;
    return (*change)->commit();
}

Result<void, UserCatalogueError> removeUserMotor(const std::string& path, const ModelPair& which)
{
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored))
        return refusal(UserCatalogueFault::NoSuchMotor, path);
    auto change = Change::begin(path);
    if (!change)
        return Failure(std::move(change).error());
    auto stored = readMotors((*change)->db(), path, true);
    if (!stored)
        return Failure(std::move(stored).error());
    const auto place = placeOf(stored->motors, which);
    if (!place)
        return refusal(UserCatalogueFault::NoSuchMotor, path);
    // Deletes by the row id of the first row with the pair.
    const std::string sql = "DELETE FROM " + std::string(kMotorTable) + " WHERE rowid = ?";
    if (auto removed = runStatement(**change, sql, nullptr, stored->rowIds[*place]); !removed)
        return removed;
    // The pair's constants and curves go with it, inside the same transaction.
    if (auto removed = removeMachineData(**change, which); !removed)
        return removed;
    return (*change)->commit();
}

} // namespace servosel
