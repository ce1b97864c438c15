/*
 * Maps each mechanism kind to its caption, settings table and picture through one array indexed by
 * kindNumber(kind) - 1, and turns a number back into a kind. None and numbers outside 1 to 4 give
 * empty texts.
 */
#include "data/MechanismKind.h"

#include "i18n/Translate.h"

#include <array>

namespace servosel {

namespace {

struct KindTexts {
    const char* caption;
    std::string_view table;
    std::string_view picture;
};

// Entries must follow the enum values 1 to 4. The captions are only marked here; kindCaption
// translates them on each call, in the same "MechanismKind" context.
constexpr std::array<KindTexts, kKindCount> kKindTexts{{
    {QT_TRANSLATE_NOOP("MechanismKind", "滚珠导螺"), "SYS_USERSET_MODE1", "Data/1.JPG"},
    {QT_TRANSLATE_NOOP("MechanismKind", "齿条传动"), "SYS_USERSET_MODE2", "Data/2.JPG"},
    {QT_TRANSLATE_NOOP("MechanismKind", "滚筒装置"), "SYS_USERSET_MODE3", "Data/3.jpg"},
    {QT_TRANSLATE_NOOP("MechanismKind", "传送带运输"), "SYS_USERSET_MODE4", "Data/4.JPG"},
}};

} // namespace

MechanismKind kindFromNumber(int number)
{
    const auto kind = static_cast<MechanismKind>(number);
    return isMechanism(kind) ? kind : MechanismKind::None;
}

std::string kindCaption(MechanismKind kind)
{
    return isMechanism(kind) ? translate("MechanismKind", kKindTexts[kindNumber(kind) - 1].caption) : std::string{};
}

std::string_view kindTable(MechanismKind kind)
{
    return isMechanism(kind) ? kKindTexts[kindNumber(kind) - 1].table : std::string_view{};
}

std::string_view kindPicture(MechanismKind kind)
{
    return isMechanism(kind) ? kKindTexts[kindNumber(kind) - 1].picture : std::string_view{};
}

} // namespace servosel
