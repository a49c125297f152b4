/*
 * Keeps the numeric settings in one constant table and turns what an ini document holds into
 * values a program can use. A lookup by section and name yields a row, and a read takes that row's
 * default, kind and bounds to settle the value. The table has static storage, so the rows and
 * spans handed out stay valid while the program runs.
 */
#include "common/settingskeys.h"

#include "common/textutil.h"

#include <limits>

namespace zr {

namespace {

constexpr int32_t kLow = std::numeric_limits<int32_t>::min();
constexpr int32_t kHigh = std::numeric_limits<int32_t>::max();
constexpr SettingKind F = SettingKind::Flag;
constexpr SettingKind I32 = SettingKind::I32;
constexpr SettingKind I16 = SettingKind::I16;
constexpr SettingKind U16 = SettingKind::U16;
constexpr SettingKind U8 = SettingKind::U8;

// Bounds of kLow..kHigh mean the game takes the value as written.
constexpr SettingKey kKeys[] = {
    {"graphics", "UnitMoveDelay", 50, 5, kHigh, U16},
    {"graphics", "Graphdelay", 20, kLow, kHigh, I32},
    {"graphics", "ShellExpDelayMulti", 3, kLow, kHigh, I16},
    {"graphics", "Defaultspeed", 30, kLow, kHigh, I16},
    {"graphics", "DefaultshotDelay", 5, kLow, kHigh, I16},
    {"graphics", "MissilesSpeed", 7, kLow, kHigh, I16},
    {"graphics", "MGspeed", 45, kLow, kHigh, I16},
    {"graphics", "MGshotDelay", 2, kLow, kHigh, I16},
    {"graphics", "BattleSoundsLevel", -600, kLow, kHigh, I32},
    {"graphics", "UseWindowsCrossHairIcon", 0, 0, 1, F},
    {"screen", "CheckForTaskbar", 1, kLow, kHigh, I32},
    {"screen", "ScreenWidth", 640, kLow, kHigh, I32},
    {"screen", "UseDXInWindows", 0, 0, 1, F},
    {"screen", "LaunchInFullScreen", 0, 0, 1, F},
    {"screen", "ShowIntro", 0, 0, 1, F},
    {"screen", "UseLargeFont", 0, 0, 1, F},
    {"screen", "WindowScale", 0, 0, 8, I32},
    {"debug", "FLAGBuildAllTer", 0, 0, 1, F},
    {"debug", "FLAGDebugFileOn", 0, 0, 1, F},
    {"debug", "FLAGCheatOn", 0, 0, 1, F},
    {"game", "AIAdjustPercent", 0, 0, kHigh, I16},
    {"game", "ShowBlastCircles", 0, 0, 1, F},
    {"game", "ScrollSensitivity", 12, kLow, kHigh, I32},
    {"game", "ScrollSpeed", 500, kLow, kHigh, I32},
    {"game", "ZRQShotgunpercent", 50, kLow, kHigh, I16},
    {"game", "ZRQShowIDNos", 0, 0, 1, F},
    {"game", "ZRQInterfaceClick", 1, kLow, kHigh, I16},
    {"game", "DelayAdjust", 0, kLow, kHigh, I32},
    {"game", "ZRQRangeCode", 0, kLow, kHigh, I16},
    {"game", "ZRQPlayer0", 7, kLow, kHigh, U8},
    {"game", "ZRQPlayer1", 11, kLow, kHigh, U8},
    // The date of a new battle is kept in bytes and then held to its bounds.
    {"game", "ZRQScenarioMonth", 5, 1, 12, U8},
    {"game", "ZRQScenarioYear", 70, 30, 46, U8},
};

} // namespace

std::span<const SettingKey> SettingKeys() {
    return kKeys;
}

// Scans the table from the top and returns a pointer into it, so the caller neither frees nor
// changes the row.
const SettingKey* FindSettingKey(std::string_view section, std::string_view key) {
    for (const SettingKey& k : kKeys)
        if (EqualNoCase(k.section, section) && EqualNoCase(k.key, key)) return &k;
    return nullptr;
}

int32_t ReadSetting(const IniDocument& ini, const SettingKey& key) {
    int32_t v = ini.GetInt(key.section, key.key, key.defaultValue);
    switch (key.kind) {
    case SettingKind::Flag:
        // Flags leave before the bounds are applied: 2 or -1 reads as off, not as the nearest
        // bound.
        return v == 1 ? 1 : 0;
    case SettingKind::I16:
        // 40000 wraps to -25536 here, which a row with a minimum of 0 then raises to 0.
        v = static_cast<int16_t>(v);
        break;
    case SettingKind::U16:
        v = static_cast<uint16_t>(v);
        break;
    case SettingKind::U8:
        // A ZRQScenarioYear of 300 becomes 44 and stays, while 1970 becomes 178 and is cut to 46.
        v = static_cast<uint8_t>(v);
        break;
    case SettingKind::I32:
        break;
    }
    // The bounds must follow the narrowing: holding 300 to 30..46 first would give 46 instead of
    // 44.
    return v < key.min ? key.min : v > key.max ? key.max : v;
}

int32_t ReadSetting(const IniDocument& ini, std::string_view section, std::string_view key) {
    const SettingKey* row = FindSettingKey(section, key);
    // An unknown key gives 0 just as a stored 0 does, so a caller that must tell them apart uses
    // FindSettingKey.
    return row ? ReadSetting(ini, *row) : 0;
}

} // namespace zr
