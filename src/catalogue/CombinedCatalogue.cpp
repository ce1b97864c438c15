#include "catalogue/CombinedCatalogue.h"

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
    if (user)
        combined.motors.insert(combined.motors.end(), user->begin(), user->end());
    else
        combined.userError = std::move(user).error();
    return combined;
}

} // namespace servosel
