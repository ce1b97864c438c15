#pragma once

#include "data/MotorCatalogue.h"
#include "data/Result.h"
#include "data/SettingsDatabase.h"

#include <string>
#include <vector>

namespace servosel {

// One planetary reducer of Reducer_PARAM.
struct ReducerRecord {
    std::string model;
    double frame = 0.0;           // mm, the motor flange it mounts on
    double ratio = 0.0;           // motor speed over output speed
    int stages = 0;
    double efficiency = 0.0;      // 0 to 1
    double inputInertia = 0.0;    // 10^-4 kg·m², at the motor, as the catalogue gives rotors
    double ratedTorque = 0.0;     // N·m at the output, for the RMS torque
    double emergencyTorque = 0.0; // N·m at the output, never to be exceeded
    double maxInputSpeed = 0.0;   // rpm
    double backlash = 0.0;        // arcmin

    bool operator==(const ReducerRecord&) const = default;
};

using ReducerList = std::vector<ReducerRecord>;

// A reducer fits a motor when its frame is the motor's flange: the catalogue names every
// motor's flange in millimetres, and the reducers' frames are made for those flanges.
bool reducerFits(const ReducerRecord& reducer, const MotorRecord& motor);

// The rows of Reducer_PARAM as stored. A settings file made before the table existed gives
// the failure of a query on a table it does not have (see isMissingTable).
Result<ReducerList, DatabaseError> loadReducerCatalogue(const std::string& databasePath);

} // namespace servosel
