// Motor files as spreadsheets, other tools or a damaged disk might leave them. Input: one byte
// choosing the encoding, then the file. The reader must refuse with a message for every fault or
// take the file; the motors it takes must pass the motor checks, and their export must read back
// to the same motors.

#include "catalogue/MotorChecks.h"
#include "presentation/MotorCsv.h"
#include "presentation/UserCatalogueText.h"
#include "FuzzChecks.h"

#include <cstdint>
#include <string_view>

using namespace servosel;
using servosel::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const CsvEncoding encodings[] = {CsvEncoding::Detect, CsvEncoding::Utf8, CsvEncoding::Gbk};
    const CsvEncoding encoding = encodings[data[0] % 3];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto read = readMotorCsv(bytes, {}, encoding);
    if (!read) {
        require(!read.error().empty(), "a refusal without a fault");
        for (const MotorCsvFault& fault : read.error())
            require(!motorCsvFaultText(fault).empty(), "a fault without a message");
        return 0;
    }
    require(read->motors.size() == read->lines.size(), "a motor without its line");
    require(checkMotors(read->motors, {}).empty(), "a motor taken that breaks the rules");
    for (const MotorRecord& motor : read->motors)
        require(fuzz::isUtf8(motor.driveModel) && fuzz::isUtf8(motor.motorModel), "a model that is not UTF-8");

    const std::string written = motorCsv(read->motors);
    const auto again = readMotorCsv(written, {}, CsvEncoding::Utf8);
    require(again.has_value(), "the reader refuses what the export wrote");
    require(again->motors.size() == read->motors.size(), "the export lost motors");
    for (std::size_t i = 0; i < read->motors.size(); ++i) {
        const MotorRecord& before = read->motors[i];
        const MotorRecord& after = again->motors[i];
        require(after.driveModel == before.driveModel && after.motorModel == before.motorModel,
                "a model changed on its way through the export");
        require(fuzz::sameDouble(after.ratedTorque, before.ratedTorque) &&
                    fuzz::sameDouble(after.rotorInertia, before.rotorInertia) &&
                    fuzz::sameDouble(after.maxSpeed, before.maxSpeed),
                "a value changed on its way through the export");
    }
    return 0;
}
