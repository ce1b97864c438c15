#pragma once

#include "data/MotorCatalogue.h"

#include <string>
#include <utility>

namespace servosel::test {

// A motor record with the fields a test names and every other field zero or empty:
//     const MotorRecord motor = MotorBuilder("M1").drive("D1").ratedTorque(2).maxTorque(5);
// A builder converts to a record wherever one is expected, so a list is written the same way.
class MotorBuilder {
public:
    explicit MotorBuilder(std::string motorModel = {}) { record_.motorModel = std::move(motorModel); }

    // The catalogue's own columns.
    MotorBuilder& drive(std::string model) { return set(record_.driveModel, std::move(model)); }
    MotorBuilder& motor(std::string model) { return set(record_.motorModel, std::move(model)); }
    MotorBuilder& power(double kW) { return set(record_.power, kW); }
    MotorBuilder& ratedTorque(double Nm) { return set(record_.ratedTorque, Nm); }
    MotorBuilder& maxTorque(double Nm) { return set(record_.maxTorque, Nm); }
    MotorBuilder& ratedSpeed(double rpm) { return set(record_.ratedSpeed, rpm); }
    MotorBuilder& maxSpeed(double rpm) { return set(record_.maxSpeed, rpm); }
    MotorBuilder& rotorInertia(double tenThousandthsKgM2) { return set(record_.rotorInertia, tenThousandthsKgM2); }
    MotorBuilder& capacitorEnergy(double J) { return set(record_.capacitorEnergy, J); }
    MotorBuilder& flange(double mm) { return set(record_.flange, mm); }

    // The per-motor values of a run, as the screening writes them or the database holds them.
    MotorBuilder& Trms(double Nm) { return set(record_.Trms, Nm); }
    MotorBuilder& TA(double Nm) { return set(record_.TA, Nm); }
    MotorBuilder& TD(double Nm) { return set(record_.TD, Nm); }
    MotorBuilder& Pr(double W) { return set(record_.Pr, W); }
    MotorBuilder& EA(double J) { return set(record_.EA, J); }
    MotorBuilder& ED(double J) { return set(record_.ED, J); }
    MotorBuilder& EE(double J) { return set(record_.EE, J); }
    MotorBuilder& ER(double J) { return set(record_.ER, J); }
    MotorBuilder& electrical(MotorElectrical constants) { return set(record_.electrical, std::move(constants)); }
    MotorBuilder& intermittentCurve(TorqueCurve curve) { return set(record_.intermittentCurve, std::move(curve)); }
    MotorBuilder& continuousCurve(TorqueCurve curve) { return set(record_.continuousCurve, std::move(curve)); }

    operator MotorRecord() const { return record_; }

private:
    template <typename Field, typename Value>
    MotorBuilder& set(Field& field, Value&& value)
    {
        field = std::forward<Value>(value);
        return *this;
    }

    MotorRecord record_;
};

} // namespace servosel::test
