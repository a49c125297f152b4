#include "orders/rules/unitsettings.h"

#include <cstring>

#include "data/leader.h"
#include "data/unitrecord.h"

namespace {

constexpr size_t kNameBytes = 15;

void WriteName(char* name, const char* text) {
    std::memset(name, 0, kNameBytes);
    std::memcpy(name, text, strnlen(text, kNameBytes));
}

} // namespace

void RenameUnit(int unit, const char* text) {
    WriteName(gUnit[unit].name, text);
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
