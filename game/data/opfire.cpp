/*
 * Places each unit slot's reaction-fire filter inside the battle work block and moves the rules
 * between a filter and the schemes of the settings file. One key table drives both reading and
 * writing, tying each key to a byte of the filter, so the two directions cannot disagree about
 * where a value lives. The active byte and the overwatch fields have no key, so a scheme does not
 * carry them.
 */
#include "data/opfire.h"

#include "common/ini.h"
#include "data/battleworkblock.h"
#include "platform/gamefolder.h"

#include <cstring>
#include <string>

namespace {

constexpr int kFilterBase = 2;
constexpr int kFilterSlots = 1000;
// Slot 999 starts at byte 2 + 999 * 25 = 24977, so the block must hold at least 25002 bytes.
static_assert(kFilterBase + kFilterSlots * sizeof(OpFireFilter) <= kExtraBlockSize);

// The keys of a scheme in the order they are written, each with its default
// and the byte of the filter that holds it.
struct OpFireKey {
    const char* name;
    int defaultValue;
    std::size_t offset;
    bool flag;
};
constexpr OpFireKey kKeys[] = {
    {"AFVArmourMin", 0, offsetof(OpFireFilter, armourMin), false},
    {"AFVArmourMax", 255, offsetof(OpFireFilter, armourMax), false},
    {"AFVEngagementRange", 66, offsetof(OpFireFilter, range) + 0, false},
    {"InfEngagementRange", 9, offsetof(OpFireFilter, range) + 1, false},
    {"SoftVehicleEngagementRange", 11, offsetof(OpFireFilter, range) + 2, false},
    {"ATGEngagementRange", 0, offsetof(OpFireFilter, range) + 3, false},
    {"CircleEngageAFV", 0, offsetof(OpFireFilter, engage) + 0, true},
    {"CircleEngageInfantry", 0, offsetof(OpFireFilter, engage) + 1, true},
    {"CircleEngageSoftVehicles", 0, offsetof(OpFireFilter, engage) + 2, true},
    {"CircleEngageATG", 0, offsetof(OpFireFilter, engage) + 3, true},
    {"AAAHold", 0, offsetof(OpFireFilter, antiAircraftHold), true},
};

std::string Section(int scheme) {
    return "opfire" + std::to_string(scheme);
}

std::filesystem::path OpFireFile() {
    return GamePath("\\game data\\opfire.INI");
}

} // namespace

OpFireFilter* OpFireFilterOf(int unit) {
    if (unit < 0 || unit >= kFilterSlots) return nullptr;
    // This points into the block itself, not at a copy. Slot 1 starts at odd byte 27, which works
    // because the struct is packed.
    return reinterpret_cast<OpFireFilter*>(gExtraBlock + kFilterBase +
                                           std::size_t(unit) * sizeof(OpFireFilter));
}

void ClearUnitOpFireFilter(int unit) {
    OpFireFilter* filter = OpFireFilterOf(unit);
    if (!filter) return;
    uint8_t reserved[sizeof filter->rest];
    std::memcpy(reserved, filter->rest, sizeof reserved);
    *filter = OpFireFilter{};
    std::memcpy(filter->rest, reserved, sizeof reserved);
    // The reset above left 0 here, which would name a hex instead of none.
    filter->overwatchX = -1;
    filter->overwatchY = -1;
}

void ClearAllOpFireFilters() {
    for (int unit = 0; unit < kFilterSlots; ++unit)
        ClearUnitOpFireFilter(unit);
}

void ReadOpFireSettings(int scheme, OpFireFilter& filter) {
    if (scheme < 1 || scheme > 3) return;
    const zr::IniDocument ini = zr::IniLoad(OpFireFile());
    const std::string section = Section(scheme);
    auto* bytes = reinterpret_cast<uint8_t*>(&filter);
    for (const OpFireKey& k : kKeys) {
        const int32_t v = ini.GetInt(section, k.name, k.defaultValue);
        // A flag is on only for exactly 1, so 2 reads as off. Other values keep their low byte:
        // 300 becomes 44 and -1 becomes 255.
        bytes[k.offset] = k.flag ? uint8_t(v == 1) : uint8_t(v);
    }
    filter.overwatchRadius = 0;
    filter.overwatchX = -1;
    filter.overwatchY = -1;
    filter.active = 0;
}

bool WriteOpFireSettings(int scheme, const OpFireFilter& filter) {
    if (scheme < 1 || scheme > 3) return false;
    const std::filesystem::path file = OpFireFile();
    // The file is loaded first so that saving keeps the other schemes' sections.
    zr::IniDocument ini = zr::IniLoad(file);
    const std::string section = Section(scheme);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&filter);
    for (const OpFireKey& k : kKeys) {
        const uint8_t v = bytes[k.offset];
        ini.Set(section, k.name, k.flag ? (v ? "1" : "0") : std::to_string(v));
    }
    // The whole scheme goes to disk at once: the file never holds half a scheme.
    return zr::IniSave(file, ini);
}
