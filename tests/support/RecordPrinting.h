/*
 * Gives googletest printers for parameter rows, motor records and density records, so that a
 * failed comparison shows their fields. googletest finds each PrintTo by argument-dependent
 * lookup, which is why they sit in namespace servosel beside the record types.
 */
#pragma once

#include "data/MotorCatalogue.h"
#include "data/NumberText.h"
#include "data/ParameterSet.h"

#include <ostream>

namespace servosel {

// Readable records in test failure messages.

inline void PrintTo(const ParamRow& row, std::ostream* out)
{
    *out << "{\"" << row.name << "\", " << formatRoundTrip(row.value) << ", \"" << row.unit << "\", \""
         << row.description << "\"}";
}

inline void PrintTo(const MotorRecord& record, std::ostream* out)
{
    *out << "{\"" << record.driveModel << "\", \"" << record.motorModel << "\"";
    // The sixteen numbers follow the column order of catalogueSql, power first and ER last.
    // Electrical constants and torque curves are not printed, so records that differ only there
    // print alike.
    for (const double value : {record.power, record.ratedTorque, record.maxTorque, record.ratedSpeed,
                               record.maxSpeed, record.rotorInertia, record.capacitorEnergy, record.flange,
                               record.Trms, record.TA, record.TD, record.Pr, record.EA, record.ED, record.EE,
                               record.ER})
        *out << ", " << formatRoundTrip(value);
    *out << "}";
}

inline void PrintTo(const DensityRecord& record, std::ostream* out)
{
    *out << "{\"" << record.material << "\", " << formatRoundTrip(record.density) << ", \"" << record.note << "\"}";
}

} // namespace servosel
