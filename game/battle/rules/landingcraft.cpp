#include "battle/rules/landingcraft.h"

#include "combat/rules/strengthicons.h"
#include "combat/rules/transports.h"
#include "common/oobfile.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/stateservices.h"
#include "data/unitclass.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "purchase/rules/formationbuy.h" // a craft is made as a bought unit is

#include <cctype>
#include <vector>

namespace {

constexpr int kAmphibiousCraftClass = 34, kBargeClass = 41, kAmphibiousTruckClass = 33;
constexpr int kSmallLift = 13, kLargeLift = 248;
constexpr int kCraftBeforeLargeOnly = 40;
constexpr int kCraftPositionStep = 60;
constexpr int kSwimmingSpeed = 6;

// Units that never need a craft: craft, boats, ships and swimmers of their own.
bool IsSeaClass(int unitClass) {
    return ClassIn(unitClass, {33, 34, 35, 41, 42, 43, 44, 46, 50, 53, 134, 135, 197, 198, 199}) ||
           gClassMovement[unitClass & 0xff] == kMobAir;
}

bool NeedsCraft(const UnitRecord& u, int side) {
    return u.inUse && u.side == side && u.offMapClass == 0 && u.swimSpeed < kSwimmingSpeed &&
           !IsSeaClass(u.unitClass);
}

// A type whose dates cover the battle date, first and last month included.
bool AvailableAtBattleDate(const zr::OobUnitType& t) {
    const int year = gScenario.year, month = gScenario.month;
    if (year < t.firstYear || year > t.lastYear) return false;
    if (year == t.firstYear && month < t.firstMonth) return false;
    if (year == t.lastYear && month > t.lastMonth) return false;
    return true;
}

void FaceEdge(int unit, int edge) {
    const int direction = 3 * (edge & 1);
    gLoc[unit].dir[0] = gLoc[unit].dir[1] = int16_t(direction);
    gUnit[unit].hullFacing = gUnit[unit].turretFacing = int16_t(DirectionBearing(direction));
}

bool IsLargeBarge(const UnitRecord& c) {
    return c.unitClass == kBargeClass && c.liftCapacity >= kLargeLift;
}

// Loads into the craft the units of `needing` after position `from` of the
// craft's formation that still wait for a craft, until one does not fit.
// Amphibious units wait for the next wave; crewed vehicles go only into a
// large barge.
void LoadLaterUnits(int craft, const std::vector<int>& needing, std::size_t from) {
    const UnitRecord& c = gUnit[craft];
    for (std::size_t k = from; k < needing.size(); ++k) {
        const UnitRecord& u = gUnit[needing[k]];
        if (u.carrier >= 0 || u.formation != c.formation) continue;
        if (gClassMovement[u.unitClass] == kMobAmphibious) continue;
        if (u.vehicle != 0 && !IsLargeBarge(c)) continue;
        if (CanLoadUnit(craft, needing[k]) < 0) return;
    }
}

// A new craft of the type for the unit, in its formation and on its hex;
// -1 when the side has no free unit slot.
int MakeCraft(int type, int unit, int side) {
    const int craft = AllocateUnit(side);
    if (craft < 0) return -1;
    InitUnitFromOob(craft, type, side, false);
    UnitRecord& c = gUnit[craft];
    const UnitRecord& u = gUnit[unit];
    c.coreUnit = 0;
    c.side = uint8_t(side);
    NoteUnitSlotsWritten();
    c.formation = u.formation;
    c.formPosition = uint8_t(u.formPosition + kCraftPositionStep);
    c.offMapNow = 0;
    gLoc[craft].side = int16_t(side);
    PlaceObject(craft, gLoc[unit].x, gLoc[unit].y);
    FaceEdge(craft, gScenario.mapEdge[side]);
    SetUnitSideAndIcons(side, craft);
    UpdateUnitDamageIcon(int16_t(craft));
    return craft;
}

// The scenario editor asks before it buys craft for a side; n cancels.
bool EditorWantsCraft(int side) {
    view::FillPane(kViewMessagePane, 0);
    view::SetTextPane(kViewMessagePane);
    view::ShowText(5, 5, "Buy Landing Craft for %s (Y/N)?", NationName(gScenario.nation[side]));
    view::Refresh();
    const int key = std::tolower(view::WaitForKey() & 0xff);
    return key != 'n';
}

} // namespace

LandingCraftTypes FindLandingCraftTypes(const uint8_t* oobImage) {
    LandingCraftTypes found;
    if (oobImage == nullptr) return found;
    for (int n = 1; n < zr::kOobUnitTypes; ++n) {
        const zr::OobUnitType t = zr::ReadOobUnitType(oobImage, n);
        // A type marked with a last digit 3 in the column before its first
        // year is never sent ashore as a craft.
        if (t.radioChance % 10 == 3 || !AvailableAtBattleDate(t)) continue;
        if (t.unitClass == kAmphibiousCraftClass && t.liftCapacity >= kSmallLift)
            found.amphibious = n;
        if (t.unitClass == kBargeClass && t.liftCapacity >= kLargeLift) found.largeBarge = n;
        if (t.unitClass == kBargeClass && t.liftCapacity >= kSmallLift) found.smallBarge = n;
    }
    return found;
}

void BuyLandingCraft(int side) {
    if (side < 0 || side > 1) return;
    if (gBeach != 1 || gScenario.mission[side] != kMissionAssault) return;
    if (gEditorMode == 1 && !EditorWantsCraft(side)) return;
    MountUnitsIntoTransports(side, false, false);

    // Every unit that cannot swim lines up on the side's landing column.
    const int edge = gScenario.mapEdge[side] & 1;
    const int column = edge == 1 ? gMaxX - 2 : 1;
    int row = 1;
    std::vector<int> needing;
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int unit = 0; unit < count; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (!NeedsCraft(u, side)) continue;
        needing.push_back(unit);
        u.offMapNow = 0;
        if (u.carrier < 0) {
            PlaceObject(unit, column, row);
            row = row + 1 > gMaxY - 2 ? 1 : row + 1;
        }
        FaceEdge(unit, edge);
        u.status = kStatusReady;
        UpdateUnitDamageIcon(int16_t(unit));
    }

    const LandingCraftTypes types = FindLandingCraftTypes(LoadNationOob(gScenario.nation[side]));
    const int small = types.amphibious != 0 ? types.amphibious : types.smallBarge;
    int made = 0;
    for (std::size_t k = 0; k < needing.size(); ++k) {
        const int unit = needing[k];
        if (gUnit[unit].carrier >= 0) continue;
        const bool large = gUnit[unit].vehicle != 0 || made >= kCraftBeforeLargeOnly;
        const int type = large ? types.largeBarge : small;
        if (type == 0) continue;
        const int craft = MakeCraft(type, unit, side);
        if (craft < 0) break;
        ++made;
        CanLoadUnit(craft, unit);
        LoadLaterUnits(craft, needing, k + 1);
    }

    // Craft already with the side take the units still waiting.
    MountUnitsIntoTransports(side, false, false);
    for (int craft = 0; craft < std::min<int>(gUnitCount, kMaxUnits); ++craft) {
        const UnitRecord& c = gUnit[craft];
        if (!c.inUse || c.side != side || c.carrier >= 0 ||
            !ClassIn(c.unitClass, {kAmphibiousTruckClass, kAmphibiousCraftClass, kBargeClass}))
            continue;
        LoadLaterUnits(craft, needing, 0);
    }
}

void SetReinforcement(int unit, int column, int row, int turn) {
    if (!IsUnitSlot(unit) || unit >= gUnitCount) return;
    UnitRecord& u = gUnit[unit];
    u.reinforceTurn = uint8_t(turn);
    u.reinforceX = uint8_t(column);
    u.reinforceY = uint8_t(row);
    u.reinforceChance = 100;
}
