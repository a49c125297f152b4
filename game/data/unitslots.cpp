/*
 * Hands out free slots of gUnit, counts and walks the units of a side, and builds a unit's status
 * text. CountUnits is the one function here that sets gUnitCount, and the two walks stop at that
 * mark, so they find a newly used slot only once the mark lies past it. AllocateUnit calls
 * CountUnits first and so refreshes the mark on its way.
 */
#include "data/unitslots.h"

#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const kStatusWords[10] = {"Ready",       "Pinned",    "Retreating",        "Routed",
                                      "Abandoned",   "Destroyed", "Destroyed-Burning", "Buttoned",
                                      "Immobilised", "Passenger"};

} // namespace

const char* StatusWord(int status) {
    return status >= 0 && status < 10 ? kStatusWords[status] : "";
}

// Clears the first slot with inUse zero and sets its links to -1, since 0 would name slot 0. inUse
// is still 0 on return: until the caller sets it, a second call hands out the same slot. Gives -1
// when the side is full or no slot is free.
int16_t AllocateUnit(int side) {
    if (CountUnits(side) >= kMaxUnitsPerSide) return -1;
    for (int slot = 0; slot < kMaxUnits; ++slot) {
        if (gUnit[slot].inUse) continue;
        UnitRecord& u = gUnit[slot];
        std::memset(&u, 0, sizeof u);
        u.templateSlot = -1;
        for (int i = 0; i < kWeaponSlots; ++i)
            u.reservedWeapon[i] = -1;
        u.passenger = -1;
        u.carrier = -1;
        u.target = -1;
        u.crewLink = -1;
        u.leader = -1;
        u.side = static_cast<uint8_t>(side);
        NoteUnitSlotsWritten();
        return static_cast<int16_t>(slot);
    }
    return -1;
}

// Walks the whole table, not just up to the old mark. With slots 0, 1 and 7 in use the mark
// becomes 8; with none it becomes 0.
int CountUnits(int side) {
    gUnitCount = 0;
    int count = 0;
    for (int slot = 0; slot < kMaxUnits; ++slot) {
        if (!gUnit[slot].inUse) continue;
        if (side < 0 || gUnit[slot].side == side) ++count;
        gUnitCount = static_cast<int16_t>(slot + 1);
    }
    return count;
}

int16_t FirstUnitOfSide(int side) {
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].side == side) return static_cast<int16_t>(u);
    return -1;
}

// The search starts after `from`, so -1 begins at slot 0. With wrap, the second pass includes
// `from` itself, so a side's only unit is found again.
int16_t NextUnitSlotOfSide(int side, int from, bool wrap) {
    const int count = gUnitCount < kMaxUnits ? gUnitCount : kMaxUnits;
    auto qualifies = [side](int u) { return gUnit[u].inUse && gUnit[u].side == side; };
    for (int u = from + 1; u < count; ++u)
        if (u >= 0 && qualifies(u)) return static_cast<int16_t>(u);
    if (!wrap) return -1;
    for (int u = 0; u < count && u <= from; ++u)
        if (qualifies(u)) return static_cast<int16_t>(u);
    return -1;
}

// Speed is rounded by adding half the divisor: 3 hexes moved give (29400 + 2640) / 5280 = 6.
const char* UnitStatusText(int unit, bool withSpeed) {
    static char text[160];
    text[0] = 0;
    if (!IsUnitSlot(unit)) return text;
    UnitRecord& u = gUnit[unit];
    // 1. The base word.
    const char* word;
    if (u.carrier >= 0) {
        word = "Passenger";
    } else if (u.status == kStatusPinned && u.motorised) {
        word = "Buttoned";
    } else if (u.status > kStatusPinned || !u.motorised || u.speed != 0 || u.swimSpeed != 0) {
        word = StatusWord(u.status);
    } else {
        // A Ready vehicle that cannot move; an ammunition carrier built without
        // speed is not broken down.
        const UnitTemplate* t = TemplateAt(u.templateSlot);
        if (u.unitClass == 56 && t && t->speed == 0) {
            word = StatusWord(u.status);
        } else {
            word = "Immobilised";
            // This changes the record itself, and it also keeps step 5 from adding a speed.
            u.hexesMoved = 0;
        }
    }
    std::size_t n = std::snprintf(text, sizeof text, "%s", word);
    auto append = [&](const char* format, auto... values) {
        // snprintf returns the length the full text would have had, so n can pass the buffer's
        // size; the test keeps the unsigned subtraction from wrapping round.
        if (n < sizeof text) n += std::snprintf(text + n, sizeof text - n, format, values...);
    };
    // 2. Dug in.
    if (u.dugIn && u.carrier < 0 && u.status < kStatusDestroyed && !u.offMapNow)
        append("%s", ",Dug In");
    // 3. Auxiliary or fixed, in the editor and before play.
    if (u.auxStatus != 0 && (gEditorMode || gScenario.turn == 0))
        append("%s", u.auxStatus == 1 ? " [Aux]" : " [Fix]");
    // 4. A pending reinforcement.
    if (u.reinforceTurn != 0) {
        if (gEditorMode) {
            append(",Reinforce turn %d at %d:%d %d%%", u.reinforceTurn, u.reinforceX, u.reinforceY,
                   u.reinforceChance);
        } else {
            // Starts the text over, dropping the word and additions above; n is set anew so that
            // step 5 appends after it.
            n = std::snprintf(text, sizeof text, "Reinforce %d ", u.reinforceTurn);
        }
    }
    // 5. Speed.
    if (withSpeed && u.hexesMoved != 0)
        append(", moving at %d mph", (u.hexesMoved * 9800 + 2640) / 5280);
    return text;
}

bool IsArmouredVehicle(int unit) {
    if (!IsUnitSlot(unit)) return false;
    const UnitRecord& u = gUnit[unit];
    // Locations 0, 1 and 3 must all have AP armour; a single zero among them gives false.
    return u.motorised && u.armour[0][kAmmoAp] != 0 && u.armour[1][kAmmoAp] != 0 &&
           u.armour[3][kAmmoAp] != 0;
}

bool IsWaterHex(int x, int y) {
    return (HexAt(x, y).flags & kHexWater) != 0;
}
