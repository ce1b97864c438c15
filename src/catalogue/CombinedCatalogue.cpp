#include "catalogue/CombinedCatalogue.h"

#include "data/MachineTables.h"

namespace servosel {

CombinedCatalogue loadCombinedCatalogue(const std::string& settingsPath, const std::string& userPath)
{
    CombinedCatalogue combined;
    auto shipped = loadMotorCatalogue(settingsPath);
    if (shipped)
        combined.motors = std::move(*shipped);
    else
        combined.shippedError = std::move(shipped).error();
    combined.shippedCount = combined.motors.size();
    if (userPath.empty())
        return combined;
    auto user = loadUserMotors(userPath);
    if (!user) {
        combined.userError = std::move(user).error();
        return combined;
    }
    const std::vector<MotorFault> faults = checkMotors(*user, combined.motors);
    // Faults come record by record, so the first of a record is the one its motor is named for.
    auto fault = faults.begin();
    for (std::size_t record = 0; record < user->size(); ++record) {
        if (fault != faults.end() && fault->record == record) {
            combined.ignoredUserMotors.push_back({(*user)[record].motorModel, *fault});
            while (fault != faults.end() && fault->record == record)
                ++fault;
            continue;
        }
        combined.motors.push_back(std::move((*user)[record]));
    }
    // A user's motor is paired with a drive by its model name, as a shipped one is.
    joinDriveCurrents(std::span(combined.motors).subspan(combined.shippedCount), loadDriveCurrentTable(settingsPath));
    return combined;
}

} // namespace servosel
