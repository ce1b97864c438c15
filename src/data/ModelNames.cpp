#include "data/MotorCatalogue.h"

#include <array>

namespace servosel {

namespace {

// The catalogue's model texts are fixed here rather than trusted from the database, so a
// settings file edited with another code page still shows the right names. Rows pair with
// Motor_PARAM row by row; a drive serves the consecutive motors it is rated for.
// Motor text: SMQ-<power in 10 W><L/M/H inertia><flange mm>-<rated speed / 100 rpm>.
constexpr std::array<ModelNames, 41> kModelNames{{
    {"SVD2-01A", "SMQ-005L40-30"},
    {"SVD2-01A", "SMQ-005H40-30"},
    {"SVD2-01A", "SMQ-010L40-30"},
    {"SVD2-01A", "SMQ-010H40-30"},
    {"SVD2-02A", "SMQ-020L60-30"},
    {"SVD2-02A", "SMQ-020H60-30"},
    {"SVD2-04A", "SMQ-040L60-30"},
    {"SVD2-04A", "SMQ-040H60-30"},
    {"SVD2-04A", "SMQ-040M80-30"},
    {"SVD2-08A", "SMQ-060M80-30"},
    {"SVD2-08A", "SMQ-075L80-30"},
    {"SVD2-08A", "SMQ-075H80-30"},
    {"SVD2-10A", "SMQ-100L80-30"},
    {"SVD2-10A", "SMQ-100M130-20"},
    {"SVD2-10A", "SMQ-085M130-15"},
    {"SVD2-15A", "SMQ-150L100-30"},
    {"SVD2-15A", "SMQ-150M130-20"},
    {"SVD2-15A", "SMQ-130M130-15"},
    {"SVD2-20A", "SMQ-200L100-30"},
    {"SVD2-20A", "SMQ-200M130-20"},
    {"SVD2-20A", "SMQ-180M130-15"},
    {"SVD2-25A", "SMQ-250L130-30"},
    {"SVD2-25A", "SMQ-250M130-20"},
    {"SVD2-30A", "SMQ-300L130-30"},
    {"SVD2-30A", "SMQ-300M130-20"},
    {"SVD2-30A", "SMQ-290M180-15"},
    {"SVD2-35A", "SMQ-350L130-30"},
    {"SVD2-40A", "SMQ-400L130-30"},
    {"SVD2-40A", "SMQ-400M180-20"},
    {"SVD2-45A", "SMQ-440M180-15"},
    {"SVD2-45A", "SMQ-450L130-30"},
    {"SVD2-50A", "SMQ-500L130-30"},
    {"SVD2-50A", "SMQ-500M180-20"},
    {"SVD2-55A", "SMQ-550M180-15"},
    {"SVD2-55A", "SMQ-550M180-20"},
    {"SVD2-60A", "SMQ-600L180-30"},
    {"SVD2-60A", "SMQ-600M180-20"},
    {"SVD2-70A", "SMQ-700M180-20"},
    {"SVD2-70A", "SMQ-700M180-15"},
    {"SVD2-75A", "SMQ-750M180-15"},
    {"SVD2-75A", "SMQ-750H180-15"},
}};

} // namespace

std::span<const ModelNames> modelNames()
{
    return kModelNames;
}

} // namespace servosel
