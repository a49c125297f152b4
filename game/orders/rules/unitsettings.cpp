/*
 * Writes a player's changes straight into the shared unit and leader tables, so a caller must pass
 * valid slots.
 */
#include "orders/rules/unitsettings.h"

#include <cstring>

#include "data/leader.h"
#include "data/rules/unitedits.h"
#include "data/unitrecord.h"

namespace {

// A leader's name: its first 15 bytes (the 16th is kept).
constexpr size_t kNameBytes = 15;

void WriteName(char* name, const char* text) {
    // Clearing first leaves zeros behind a shorter name: "Otto" gives 4 letters and 11 zeros, and
    // strnlen cuts a longer text at 15.
    std::memset(name, 0, kNameBytes);
    std::memcpy(name, text, strnlen(text, kNameBytes));
}

} // namespace

void RenameUnit(int unit, const char* text) {
    SetUnitName(int16_t(unit), text);
}

void RenameLeader(int unit, const char* text) {
    WriteName(gLeader[unit].name, text);
}

void ToggleWeaponFire(int unit, int slot) {
    UnitRecord& u = gUnit[unit];
    u.fireEnabled[slot] = !u.fireEnabled[slot];
}

void ToggleDischargerReaction(int unit) {
    gUnit[unit].reactionSwitch = !gUnit[unit].reactionSwitch;
}

void SettleImmobileVehicle(int unit) {
    gUnit[unit].hexesMoved = 0;
}
