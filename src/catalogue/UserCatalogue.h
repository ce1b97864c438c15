#pragma once

#include "catalogue/MotorChecks.h"
#include "data/MachineTables.h"
#include "data/MotorCatalogue.h"
#include "data/Result.h"

#include <string>
#include <vector>

namespace servosel {

// The user's own motors: a SQLite file holding a Motor_PARAM table of the settings database's
// shape, beside which the shipped settings file is never written. The file is made by the
// first change the motor checks let through, marked as this program's (SQLite's application_id), kept in
// write-ahead-log mode, and every change is one transaction, so that a change that fails or is
// cut short by a crash leaves the motors as they were. A file of another program is neither read
// nor written: one marked with another id, or unmarked and holding other tables than
// Motor_PARAM (an unmarked file with Motor_PARAM alone was made before the mark existed).
// A motor's constants and curves, when it has them, are kept in tables of the settings
// database's shape beside it, Motor_ELECTRICAL and Motor_CURVE, made by the first change that
// stores such data: a file that never had them is as before, and a program that knows only
// Motor_PARAM still reads and changes every file (its motors then lose nothing but the data it
// does not know; rows left for a pair no motor has are not read, and are replaced when a motor of
// that pair is stored again).

enum class UserCatalogueFault {
    CannotOpen,    // the file or its folder cannot be opened or made
    CannotRead,    // not a database, damaged, or its Motor_PARAM cannot be queried
    Foreign,       // another program's database (or the settings database): left as it is
    WrongShape,    // Motor_PARAM has another number of columns than the settings database's
    CannotWrite,   // a change could not be written (full disk, read-only, locked by another writer)
    NoSuchMotor,   // the model pair to change or remove is not in the file
    MotorsRefused, // the motors break the rules of motor values (motorFaults says which)
    BadStoredRow,  // a stored constant or curve point breaks the rules of its values (storedRow says where)
};

struct UserCatalogueError {
    UserCatalogueFault fault = UserCatalogueFault::CannotRead;
    std::string path;
    int sqliteCode = 0;            // SQLite's result code when SQLite refused, else 0
    std::string sqliteMessage;     // SQLite's message when SQLite refused
    std::vector<MotorFault> motorFaults; // for MotorsRefused
    int systemErrno = 0;           // the system's error number behind SQLite's refusal (storageFailure), else 0
    MachineRowFault storedRow{};   // for BadStoredRow

    bool operator==(const UserCatalogueError&) const = default;
};

// Identifies a motor of the user's file: no two of its motors share the pair.
struct ModelPair {
    std::string driveModel;
    std::string motorModel;

    bool operator==(const ModelPair&) const = default;
};

ModelPair modelPairOf(const MotorRecord& motor);

// The motors of the file, in stored order, marked as the user's. A file that does not exist
// holds no motors (and is not made).
Result<MotorList, UserCatalogueError> loadUserMotors(const std::string& path);

// Adds `motors` at the end, all or none. They are checked (checkMotors) against the shipped
// motors and the file's own; a fault refuses them all, each fault naming its place in `motors`.
Result<void, UserCatalogueError> addUserMotors(const std::string& path, const MotorList& motors,
                                               const MotorList& shipped);

// Puts `motor` in the place of the motor with the pair `which`, checked as addUserMotors checks
// (against every other motor).
Result<void, UserCatalogueError> replaceUserMotor(const std::string& path, const ModelPair& which,
                                                  const MotorRecord& motor, const MotorList& shipped);

Result<void, UserCatalogueError> removeUserMotor(const std::string& path, const ModelPair& which);

} // namespace servosel
