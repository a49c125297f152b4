/*
 * Moves the keyed preferences between gPref and a text file, with kPrefKeys as the one table that
 * ties a slot to its key, default and reading rule. Loading runs every number, defaults included,
 * through ApplyPrefRule; saving writes the slots as they stand, without applying the rules again.
 * Points are unsigned numbers kept in signed 16-bit slots, so both directions convert them
 * separately. After a load has replaced gPref, MergeLoadedPreferences puts the player's own values
 * back, and IsBattlePrefSlot decides which slots may stay as loaded.
 */
#include "data/preferences.h"

#include "common/ini.h"
#include "data/pbempassword.h"
#include "platform/filefailure.h"
#include "platform/gamefolder.h"

#include <string>

// Must not exceed 65535: ApplyPrefRule cuts the capped number to 16 bits.
int32_t gPrefPointsCap = 65000;

// clang-format off
const PrefKey kPrefKeys[42] = {
    {0, "PREF_MUSIC", 1, PrefRule::Switch, 0, 0},
    {1, "PREF_OBJ_FLAGS", 1, PrefRule::Switch, 0, 0},
    {2, "PREF_SOUND", 1, PrefRule::Switch, 0, 0},
    {3, "PREF_ID_TAG", 0, PrefRule::Switch, 0, 0},
    {4, "PREF_HEX_SIDE", 0, PrefRule::Switch, 0, 0},
    {5, "PREF_AUTO_RALLY", 1, PrefRule::Switch, 0, 0},
    {6, "PREF_ANIMATION", 1, PrefRule::Switch, 0, 0},
    {7, "PREF_MOVE_RADIUS", 1, PrefRule::Switch, 0, 0},
    {8, "PREF_USER_PREF", 1, PrefRule::Switch, 0, 0},
    {9, "PREF_BREAK", 0, PrefRule::Switch, 0, 0},
    {10, "PREF_AMMO", 1, PrefRule::Switch, 0, 0},
    {11, "PREF_COMMAND", 1, PrefRule::Switch, 0, 0},
    {12, "PREF_MORALE", 1, PrefRule::Switch, 0, 0},
    {13, "PREF_SPOTTER", 1, PrefRule::Switch, 0, 0},
    {14, "PREF_MOVE_SHOOT", 1, PrefRule::Switch, 0, 0},
    {15, "PREF_MINES", 1, PrefRule::Switch, 0, 0},
    {16, "PREF_COUNTRY_EXP", 1, PrefRule::Switch, 0, 0},
    {17, "PREF_SOUND_VOL", 2, PrefRule::NotNegative, 0, 0},
    {18, "PREF_ANIM_LEVEL", 4, PrefRule::NotNegative, 0, 0},
    {19, "PREF_DELAY", 0, PrefRule::Clamp, 0, 4},
    {20, "PREF_SPOT0", 100, PrefRule::AtLeastOne, 0, 0},
    {21, "PREF_SPOT1", 100, PrefRule::AtLeastOne, 0, 0},
    {22, "PREF_HIT0", 100, PrefRule::AtLeastOne, 0, 0},
    {23, "PREF_HIT1", 100, PrefRule::AtLeastOne, 0, 0},
    {24, "PREF_ROUT0", 100, PrefRule::AtLeastOne, 0, 0},
    {25, "PREF_ROUT1", 100, PrefRule::AtLeastOne, 0, 0},
    {26, "PREF_TROOP_QUAL0", 70, PrefRule::AtLeastOne, 0, 0},
    {27, "PREF_TROOP_QUAL1", 70, PrefRule::AtLeastOne, 0, 0},
    {28, "PREF_TANK_TOUGH0", 100, PrefRule::AtLeastOne, 0, 0},
    {29, "PREF_TANK_TOUGH1", 100, PrefRule::AtLeastOne, 0, 0},
    {30, "PREF_INF_TOUGH0", 100, PrefRule::AtLeastOne, 0, 0},
    {31, "PREF_INF_TOUGH1", 100, PrefRule::AtLeastOne, 0, 0},
    {32, "PREF_ARTY_EFFECT", 100, PrefRule::AtLeastOne, 0, 0},
    {33, "PREF_MAP_WIDTH", 100, PrefRule::Clamp, 20, 160},
    {34, "PREF_FAST_ART", 0, PrefRule::Switch, 0, 0},
    {35, "PREF_HIDDEN_FIRE", 1, PrefRule::Switch, 0, 0},
    {38, "PREF_AIR0", -1, PrefRule::Clamp, -1, 50},
    {39, "PREF_AIR1", -1, PrefRule::Clamp, -1, 50},
    {40, "PREF_AITKHVY", 0, PrefRule::Switch, 0, 0},
    {41, "PREF_MAP_HEIGHT", 80, PrefRule::Clamp, 20, 200},
    {80, "PREF_POINT0", 10000, PrefRule::Points, 0, 0},
    {81, "PREF_POINT1", 0, PrefRule::Points, 0, 0},
};
// clang-format on

namespace {

// Searches by slot number because the numbers have gaps and are no index into the table: slot 38
// sits at index 36. A slot without a key, such as 36, gives null.
const PrefKey* KeyOfSlot(int slot) {
    for (const PrefKey& k : kPrefKeys)
        if (k.slot == slot) return &k;
    return nullptr;
}

} // namespace

int16_t ApplyPrefRule(const PrefKey& key, int32_t raw) {
    if (key.rule == PrefRule::Points) {
        // Read as an unsigned 32-bit number, then capped: a negative number
        // is a huge one and reads as the cap.
        uint32_t v = static_cast<uint32_t>(raw);
        if (v > static_cast<uint32_t>(gPrefPointsCap)) v = static_cast<uint32_t>(gPrefPointsCap);
        // 65000 is stored as -536; PrefPoints casts it back to 65000.
        return static_cast<int16_t>(static_cast<uint16_t>(v));
    }
    // The cut comes before the rule: 70000 becomes 4464, which PREF_MAP_WIDTH then clamps to 160,
    // and 65537 becomes 1, a switch turned on.
    int16_t v = static_cast<int16_t>(raw); // values are read as 16-bit numbers
    switch (key.rule) {
    case PrefRule::Switch:
        return v == 1 ? 1 : 0;
    case PrefRule::NotNegative:
        return v < 0 ? 0 : v;
    case PrefRule::AtLeastOne:
        return v <= 0 ? 1 : v;
    case PrefRule::Clamp:
        return v < key.low ? key.low : v > key.high ? key.high : v;
    case PrefRule::Points:
        break;
    }
    return v;
}

void LoadPreferences() {
    // With a password set, gPref keeps what it holds; not even the defaults are applied.
    if (PbemPasswordSet(0) || PbemPasswordSet(1)) return;
    zr::IniDocument ini = zr::IniLoad(GamePath(kPreferencesFile));
    // A key with an empty value counts as missing: its slot takes the default.
    for (const PrefKey& k : kPrefKeys)
        gPref[k.slot] = ApplyPrefRule(k, ini.GetInt(kPreferencesSection, k.key, k.defaultValue));
}

bool SavePreferences() {
    auto path = GamePath(kPreferencesFile);
    zr::IniDocument ini = zr::IniLoad(path);
    auto put = [&](int slot) {
        // The pointer is used unchecked, so put takes keyed slots only. The calls below pass over
        // 36 and 37 and reach each of the 42 keys once.
        const PrefKey* k = KeyOfSlot(slot);
        int32_t v = gPref[slot];
        // Written signed, 40000 would appear as -25536, and the next load would read that as the
        // cap.
        if (k->rule == PrefRule::Points) v = static_cast<uint16_t>(gPref[slot]);
        ini.Set(kPreferencesSection, k->key, std::to_string(v));
    };
    put(35);
    for (int slot = 0; slot <= 34; ++slot)
        put(slot);
    for (int slot : {80, 81, 38, 39, 40, 41})
        put(slot);
    std::error_code ec;
    // The error code keeps a failure here from throwing; the result of IniSave decides what is
    // reported.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (zr::IniSave(path, ini)) return true;
    ReportFileNotWritten(kPreferencesFile);
    return false;
}

bool IsBattlePrefSlot(int slot) {
    // The keyed slots left out, 0 to 8, 17 to 19, 34 and 40, remain the player's own after a
    // merge.
    return (slot >= 9 && slot <= 16) || (slot >= 20 && slot <= 33) || slot == 35 || slot == 38 ||
           slot == 39 || slot == 41 || slot == 80 || slot == 81;
}

// Here `own` must hold kPrefSlots values, since slots without a key are put back too.
void MergeLoadedPreferences(const int16_t* own, bool keepBattleSlots) {
    for (int slot = 0; slot < kPrefSlots; ++slot)
        if (!keepBattleSlots || !IsBattlePrefSlot(slot)) gPref[slot] = own[slot];
}
