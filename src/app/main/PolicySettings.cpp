/*
 * Reads and writes the margin policy in one settings group, one entry per policy key under the
 * key's name. A fixed organisation and application name are passed, so the store does not depend
 * on the application object's names.
 */
#include "app/main/PolicySettings.h"

#include "widgets/Utf8Text.h"

#include <QSettings>

namespace servosel {

namespace {

// The settings are the program's own, whatever the application object is called.
constexpr const char* kOrganization = "NORDA";
constexpr const char* kApplication = "servosel";
constexpr const char* kGroup = "marginPolicy";

QString keyText(const PolicyKey& key)
{
    return toQString(key.name);
}

} // namespace

MarginPolicy storedPolicy()
{
    QSettings settings(kOrganization, kApplication);
    settings.beginGroup(kGroup);
    MarginPolicy policy;
    for (const PolicyKey& key : policyKeys()) {
        bool isNumber = false;
        const double value = settings.value(keyText(key)).toDouble(&isNumber);
        // A stored value is taken only when it reads as a number and checkPolicyValue reports
        // nothing for it; otherwise the default from MarginPolicy stays.
        if (isNumber && !checkPolicyValue(key, value))
            policy.*key.value = value;
    }
    return policy;
}

void storePolicy(const MarginPolicy& policy)
{
    QSettings settings(kOrganization, kApplication);
    settings.beginGroup(kGroup);
    // Every key is written, defaults included.
    for (const PolicyKey& key : policyKeys())
        settings.setValue(keyText(key), policy.*key.value);
}

} // namespace servosel
