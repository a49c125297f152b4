/*
 * Resolves what minefields and demolition charges do to units, and the work by which units remove
 * mines, dragon's teeth and wire. An obstacle is kept twice: as a mark in a hex layer and as a map
 * object whose dir[1] holds the count left, so clearing one has to end both. The clearing passes
 * walk a side's units, let WorkedHex choose the hex, and take down the count by random draws
 * against a work figure. A mine pass that lifts nothing can end in MinefieldEffects, which also
 * decides detection and blasts.
 */
#include "orders/rules/mines.h"

#include <algorithm>

#include "combat/rules/abandon.h"
#include "combat/rules/callforfire.h"
#include "combat/rules/destruction.h"
#include "combat/rules/explosions.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/strengthicons.h"
#include "combat/rules/suppression.h"
#include "combat/rules/transports.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/moveunit.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

namespace {

constexpr int kMessageInk = kMoveMessageInk;
constexpr int kMineSprites = 1426;
constexpr int kTeethSprites = 1421;
constexpr int kBurningSprites = 1467;
constexpr int kImmobilisedSprite = 1483;
// A wire object stores its strands on top of this base: 1003 means three strands left, and 1000 or
// less means the wire is gone.
constexpr int kWireStrandBase = 1000;
constexpr int kTeethObjectBase = kMarkerBase; // 2021..2220
constexpr int kTeethObjectEnd = kMarkerBase + 200;
constexpr int kDemolitionClass = 228;
constexpr int kMineclearTank = 36;
constexpr int kEngineerTank = 37;
constexpr int kMineBlastMs = 1548;
constexpr int kMineImpactSound = 24;
constexpr int kDestroyedSound = 72;
constexpr int kAlertSound = 1;

bool IsFootEngineer(int unitClass) {
    return IsEngineerClass(unitClass) && unitClass != kMineclearTank && unitClass != kEngineerTank;
}

// The first obstacle object of 5221..6220 standing in the hex for which
// `want` holds of its count; -1 none.
template <typename Want> int ObstacleAt(int x, int y, Want want) {
    for (int i = kMineObjectBase; i < kDecorationBase; ++i)
        if (gLoc[i].x == x && gLoc[i].y == y && want(gLoc[i].dir[1])) return i;
    return -1;
}

// Counts up to 1000 are taken as mines and counts from 1001 as wire, so this search and
// WireObjectAt cannot return the same object.
int MinefieldObjectAt(int x, int y) {
    return ObstacleAt(x, y, [](int count) { return count < kWireStrandBase + 1; });
}

int WireObjectAt(int x, int y) {
    return ObstacleAt(x, y, [](int count) { return count > kWireStrandBase; });
}

int TeethObjectAt(int x, int y) {
    for (int i = kTeethObjectBase; i < kTeethObjectEnd; ++i)
        if (gLoc[i].x == x && gLoc[i].y == y) return i;
    return -1;
}

} // namespace

// Gives 0 when no teeth object stands in the hex; the gDragon layer is not consulted.
int DragonTeethStrengthAt(int x, int y) {
    const int teeth = TeethObjectAt(x, y);
    return teeth >= 0 ? gLoc[teeth].dir[1] : 0;
}

namespace {

// Both marks go together. EngineersClearMines picks its hexes by gMineDetect, so a detection mark
// left behind would keep drawing units to an empty hex.
void ClearMineMarks(int i) {
    SetHexLayer(gMine, i, 0);
    SetHexLayer(gMineDetect, i, 0);
}

// The step is held to 0..3, which keeps the sprite within 1426..1429 however large the field is. A
// step of 2 gives 1428. The object is also unhidden.
void SetMinefieldSprite(int object, int step) {
    gLoc[object].sprite[0] = int16_t(kMineSprites + std::clamp(step, 0, 3));
    gLoc[object].hidden = 0;
}

void CentreOnWork(int x, int y) {
    view::CentreMapOn(x, y, 0, IsComputerActive() ? 2 : gViewingSide);
}

// The hex a unit works: an engineer without the obstacle in its own hex
// works the hex in front of it.
void WorkedHex(int unit, bool obstacleHere, int* x, int* y) {
    *x = gLoc[unit].x;
    *y = gLoc[unit].y;
    // Other units work only the hex they stand in. The step can lead off the map, so callers check
    // the result before they read a layer with it.
    if (IsEngineerClass(gUnit[unit].unitClass) && !obstacleHere)
        StepHex(gLoc[unit].dir[0], 1, x, y);
}

// The test for x below 0 matters to the callers, which index a layer with the unit's location
// straight after this returns true.
bool Works(int unit, int side) {
    const UnitRecord& u = gUnit[unit];
    return u.inUse && gLoc[unit].side == side && gLoc[unit].x >= 0 && u.status <= kStatusPinned;
}

// A unit has one effect object, so a new marker replaces the one it had.
void ShowEffectMarker(int unit, int sprite0, int sprite1) {
    ObjectLocation& fx = gLoc[kEffectObjectBase + unit];
    fx.sprite[0] = int16_t(sprite0);
    fx.sprite[1] = int16_t(sprite1);
    fx.dir[0] = fx.dir[1] = 5;
    fx.hidden = 0;
    fx.side = 2;
    PlaceObject(kEffectObjectBase + unit, gLoc[unit].x, gLoc[unit].y);
}

// The loss is capped at the men present, or the byte would wrap below zero. With 3 men and a loss
// of 5, men falls to 0 and damage and menLost rise by 3.
void LoseMen(UnitRecord& u, int lost) {
    lost = std::min<int>(lost, u.men);
    u.men = uint8_t(u.men - lost);
    u.damage = int16_t(u.damage + lost);
    u.menLost = uint8_t(u.menLost + lost);
}

void MineHitsVehicle(int unit) {
    UnitRecord& u = gUnit[unit];
    // The slot number is kept in a local so the passenger can still be reached after
    // UnloadPassenger, whatever that does to the carrier's record.
    const int passenger = u.passenger;
    if (IsBattleUnit(passenger)) {
        UnloadPassenger(unit, false, 25, 10, -1);
        UnitRecord& p = gUnit[passenger];
        LoseMen(p, Random(10));
        p.status = kStatusPinned;
        p.movesUsed = 99;
        UpdateUnitDamageIcon(int16_t(passenger));
    }
    // The larger of size and this armour value is the threshold. With 4, a draw of 4 or less
    // immobilises the vehicle and a higher one destroys it.
    const int armour = std::max<int>(u.size, u.armour[1][0]);
    if (Random(9) > armour) {
        // The move is made before the unit is destroyed. The marker and the smoke below read the
        // location afresh, so they follow the unit if it has shifted.
        if (Random(110) < u.experience) RetreatMove(unit, 1, 99);
        DestroyUnit(unit, 1, -1);
        // The first draw has its own statement because C++ does not fix the order in which
        // function arguments are evaluated; this way the draws keep their order.
        const int first = kBurningSprites + Random(3);
        ShowEffectMarker(unit, first, kBurningSprites + Random(3));
        if (IsHexInTables(gLoc[unit].x, gLoc[unit].y))
            MutableHex(gLoc[unit].x, gLoc[unit].y).smoke = 101;
        ShowMoveMessage(18, 14, kMessageInk, "%.15s DESTROYED by MINE", u.name);
        view::PlaySound(kDestroyedSound);
        WaitMessageDelay();
        SuppressPassengersOfDestroyed(unit);
        return;
    }
    // A speed of 0 is what immobilises the vehicle: RetreatOrExitMap, for one, refuses a unit
    // without speed.
    u.speed = u.swimSpeed = 0;
    AddSuppression(unit, 10);
    u.damage = int16_t(u.damage + 1);
    gLoc[unit].hidden = 0;
    ShowEffectMarker(unit, kImmobilisedSprite, kImmobilisedSprite);
    ShowMoveMessage(18, 14, kMessageInk, "%.15s IMMOBILISED by MINE", u.name);
    WaitMessageDelay();
}

void MineHitsFootUnit(int unit) {
    UnitRecord& u = gUnit[unit];
    if (IsMotorcycleClass(u.unitClass) && IsBattleUnit(u.passenger))
        UnloadPassenger(unit, false, 25, 10, -1);
    // Capped here as well as in LoseMen, since the message and the suppression need the real
    // number. Two casualties add 6 suppression. A unit with no men is pinned but gets no message.
    const int lost = std::min<int>(Random(2) + 1, u.men);
    LoseMen(u, lost);
    u.status = kStatusPinned;
    u.movesUsed = 99;
    if (lost <= 0) return;
    UpdateUnitDamageIcon(int16_t(unit));
    ShowMoveMessage(18, 14, kMessageInk,
                    lost > 1 ? " %d CASUALTIES in MINEFIELD" : " %d CASUALTY in MINEFIELD", lost);
    WaitMessageDelay();
    AddSuppression(unit, 3 * lost);
    if (u.men == 0) {
        DestroyUnit(unit, 1, -1);
        RemoveObject(unit);
    }
}

// Progress on the obstacle is what brings the AiCallArtillery call on the hex; work without result
// is only shown. A waitMs of 0 skips the fixed pause but not the message delay.
void ShowClearedAndWait(int x, int y, bool cleared, int waitMs) {
    if (cleared) AiCallArtillery(x, y, 75, gActiveSide);
    view::Refresh();
    if (waitMs > 0) view::Wait(waitMs);
    WaitMessageDelay();
}

} // namespace

void MinefieldEffects(int x, int y, int unit) {
    if (gPref[kPrefMines] == 0 || IsOffMap(x, y) || !IsBattleUnit(unit)) return;
    const int i = HexIndex(x, y);
    UnitRecord& u = gUnit[unit];
    const int field = MinefieldObjectAt(x, y);
    // Without a minefield object, or with wire in the hex, the mine marks are wiped and nothing
    // can go off.
    if (field < 0 || gWire[i]) {
        ClearMineMarks(i);
        return;
    }
    // From here no unit is left in the undo slot, even if no mine explodes, so the move into the
    // field stands.
    gUndoMoveUnit = -1;
    const int mines = std::max<int>(gLoc[field].dir[1], 0);
    const bool known = gMineDetect[i] != 0;
    // The risk is the number of mines plus the hexes moved, and in an undetected field also the
    // men when the unit moved more than one hex. With 20 mines, 3 hexes and 10 men that is 33, and
    // a draw from Random(50) up to 33 sets off a mine.
    int h = mines + u.hexesMoved;
    if (!known && u.hexesMoved > 1) h += u.men;
    const bool clearer = u.unitClass == kMineclearTank || u.unitClass == kEngineerTank ||
                         ClassCategoryOf(u.unitClass) == kCatInfantry;
    // The two reductions exclude each other. A clearer that has not used any movement in a known
    // field gets a tenth, and an engineer in any other case a fifth: 33 becomes 6.
    if (u.movesUsed == 0 && clearer && known)
        h /= 10;
    else if (IsEngineerClass(u.unitClass))
        h /= 5;
    // A known field takes 5 off the risk and caps it at 30. The floor of 1 below keeps some danger
    // even when the subtraction goes negative.
    if (known) h = std::min(h - 5, 30);
    h = std::max(h, 1);
    if (Random(50) > h) {
        // No explosion. Other units pass without learning of the field, while an engineer uncovers
        // it.
        if (!IsEngineerClass(u.unitClass)) return;
        gLoc[field].hidden = 0;
        if (known) return;
        // Finding the field costs the engineer its whole movement allowance.
        u.movesUsed = u.speed;
        view::PlaySound(kAlertSound);
        SetHexLayer(gMineDetect, i, 1);
        view::CentreMapOn(x, y, 0, gActiveSide);
        ShowMoveMessage(12, 14, kMessageInk, "%.15s detects MINEFIELD", u.name);
        view::Refresh();
        WaitMessageDelay();
        return;
    }
    SetHexLayer(gMineDetect, i, 1);
    view::ClearMessages();
    // A blast uses up one mine.
    const int left = std::max(mines - 1, 0);
    gLoc[field].dir[1] = int16_t(left);
    // A field worn down to a few mines may vanish altogether, which also takes back the detection
    // mark set above. The fewer are left, the likelier this is.
    if (Random(5) >= left) {
        ClearMineMarks(i);
        RemoveObject(field);
    } else {
        SetMinefieldSprite(field, left / 10 - 1);
    }
    view::SetShotSound(kMineImpactSound);
    view::CentreMapOn(x, y, 0, gActiveSide);
    view::AnimateUnitAction(x, y, x, y, 1, kMineBlastMs, -1);
    // Motorcycles are counted with the foot units although their movement class may be higher;
    // MineHitsFootUnit unloads their passenger itself.
    const bool vehicle = gClassMovement[u.unitClass] > kMobFoot && !IsMotorcycleClass(u.unitClass);
    if (vehicle)
        MineHitsVehicle(unit);
    else
        MineHitsFootUnit(unit);
}

int DemolitionChance(int unit, int charge) {
    if (!IsBattleUnit(unit) || !IsBattleUnit(charge)) return 0;
    const UnitRecord& u = gUnit[unit];
    // A unit that moved 2 hexes has a chance of 82 against a hidden charge and 41 against a
    // visible one. For the classes listed below, 82 becomes 65.
    int chance = u.hexesMoved * 6 + 70;
    if (!gLoc[charge].hidden) chance /= 2;
    if (ClassIn(u.unitClass, {20, 36, 37, 140, 141, 145, 166, 170, 195, 219})) {
        if (u.hexesMoved >= 2) {
            chance = int(chance * 0.8);
        } else {
            chance = int(chance * 0.5);
            // A ready unit of these classes that moved less than 2 hexes drops to 2, the lowest
            // chance the final clamp allows.
            if (u.status == kStatusReady) chance = 2;
        }
    }
    return std::clamp(chance, 2, 95);
}

// The unit's state is read once: every live charge in its hex is tried,
// even after an earlier one has gone off under it.
int CheckDemolitions(int, int, int unit) {
    // The coordinates passed in are ignored; the hex is the one in the unit's own location entry.
    if (!IsBattleUnit(unit) || gUnit[unit].status >= kStatusAbandoned) return 0;
    const UnitRecord& u = gUnit[unit];
    const ObjectLocation& at = gLoc[unit];
    if (at.x < 0) return 0;
    int result = 0;
    for (int c = 0; c < gUnitCount && c < kMaxUnits; ++c) {
        const UnitRecord& charge = gUnit[c];
        if (!charge.inUse || charge.unitClass != kDemolitionClass ||
            charge.status >= kStatusAbandoned)
            continue;
        if (charge.reinforceTurn != 0 || charge.offMapClass != 0 || charge.side == u.side) continue;
        if (gLoc[c].x != at.x || gLoc[c].y != at.y) continue;
        // The charge is detonated only when the draw succeeds, because the second test is skipped
        // otherwise. A detonation that returns 0 or less counts as none and gives no message.
        if (Random(100) >= DemolitionChance(unit, c) || DetonateExplosiveLoad(c) <= 0) continue;
        view::CentreMapOn(at.x, at.y, 0, gActiveSide);
        ShowMoveMessage(18, 4, kMessageInk, "%.15s TRIGGERS A DEMOLITION!", u.name);
        view::Refresh();
        WaitMessageDelay();
        AiCallArtillery(at.x, at.y, 75, gActiveSide);
        result = 1;
    }
    return result;
}

int MineClearingWork(int unit) {
    if (!IsBattleUnit(unit)) return 0;
    const UnitRecord& u = gUnit[unit];
    // Ten men with experience 50 give 50, and foot engineers 200. The two tanks replace this with
    // fixed figures. Having moved, or not being ready, then halves the work for all of them, so
    // 250 becomes 125.
    int work = u.men * u.experience / 10;
    if (IsFootEngineer(u.unitClass)) work *= 4;
    if (u.unitClass == kMineclearTank) work = 250;
    if (u.unitClass == kEngineerTank) work = 150;
    if (u.hexesMoved > 0 || u.status != kStatusReady) work /= 2;
    return work;
}

void EngineersClearMines(int side) {
    view::ClearMessages();
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        if (!Works(unit, side)) continue;
        UnitRecord& u = gUnit[unit];
        int x, y;
        WorkedHex(unit, gMine[HexIndex(gLoc[unit].x, gLoc[unit].y)] != 0, &x, &y);
        // Only detected fields are worked, so an undetected one has to be found through
        // MinefieldEffects first. The map test comes before the layer is read.
        if (IsOffMap(x, y) || !gMineDetect[HexIndex(x, y)]) continue;
        if (u.unitClass != kMineclearTank && u.unitClass != kEngineerTank &&
            ClassCategoryOf(u.unitClass) != kCatInfantry)
            continue;
        // Without a minefield object there is nothing to lift, but the
        // engineers still look and the map still centres on the hex.
        const int field = MinefieldObjectAt(x, y);
        int work = MineClearingWork(unit);
        int left = field >= 0 ? std::max<int>(gLoc[field].dir[1], 0) : 0, lifted = 0;
        bool gone = false;
        // The work halves after each try, which bounds the loop: 100 allows at most seven tries,
        // at 100, 50, 25, 12, 6, 3 and 1.
        while (work > 0 && left > 0 && !gone) {
            // Lifting a mine takes three successes in a row: on work, on morale and on
            // suppression. A failed try still costs half the work.
            if (Random(work + 1) > Random(50) && Random(80) < u.morale &&
                Random(100) > u.suppression) {
                ++lifted;
                gLoc[field].dir[1] = int16_t(--left);
                SetMinefieldSprite(field, left / 10);
                // When few mines remain, the rest go with the one just lifted. Marks, count and
                // object are all cleared here, and setting left to 0 selects the message about a
                // clear path.
                if (Random(10) >= left) {
                    ClearMineMarks(HexIndex(x, y));
                    gLoc[field].dir[1] = 0;
                    RemoveObject(field);
                    left = 0;
                    gone = true;
                }
            }
            work /= 2;
        }
        // The more mines remain, the likelier a fruitless attempt is to set one off, and
        // experience protects against it. Because lifted must be 0, the count in the messages
        // below is not made stale by a blast.
        if (Random(200) < left && Random(100) > u.experience && lifted == 0)
            MinefieldEffects(x, y, unit);
        CentreOnWork(x, y);
        view::ClearMessages();
        if (lifted > 0) {
            if (left == 0)
                ShowMoveMessage(18, 4, kMessageInk, "%.15s CLEARS A PATH THROUGH THE MINES",
                                u.name);
            else if (lifted > 1)
                ShowMoveMessage(18, 4, kMessageInk, "%.15s CLEARS %d MINES (%d)", u.name, lifted,
                                left);
            else
                ShowMoveMessage(18, 4, kMessageInk, "%.15s CLEARS 1 MINE (%d)", u.name, left);
        }
        ShowClearedAndWait(x, y, lifted > 0, 2000);
        view::ClearMessages();
    }
}

void EngineersClearDragonTeeth(int side) {
    view::ClearMessages();
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        if (!Works(unit, side)) continue;
        UnitRecord& u = gUnit[unit];
        int x, y;
        WorkedHex(unit, gDragon[HexIndex(gLoc[unit].x, gLoc[unit].y)] != 0, &x, &y);
        if (!IsHexInTables(x, y) || !gDragon[HexIndex(x, y)] || !IsEngineerClass(u.unitClass))
            continue;
        // The figures differ from MineClearingWork: foot engineers get no multiplier, and the
        // engineer tank is the stronger of the two tanks here.
        int work = u.men * u.experience / 10;
        if (u.unitClass == kEngineerTank) work = 300;
        if (u.unitClass == kMineclearTank) work = 100;
        if (u.hexesMoved > 0 || u.status != kStatusReady) work /= 2;
        const int teeth = TeethObjectAt(x, y);
        int cleared = 0;
        if (teeth >= 0) {
            int left = gLoc[teeth].dir[1];
            while (work > 0 && left > 0) {
                // Unlike mine clearing, this asks for no morale draw.
                if (Random(work + 1) > Random(50) && Random(100) > u.suppression) {
                    ++cleared;
                    gLoc[teeth].dir[1] = int16_t(--left);
                    // Below ten teeth the sprite comes from the first pair, otherwise from the one
                    // two higher, with a draw choosing within the pair. Twelve teeth start from
                    // 1423.
                    gLoc[teeth].sprite[0] =
                        int16_t(kTeethSprites + (left < 10 ? 0 : 2) + Random(2));
                    // The few teeth left when the obstacle falls go with it.
                    if (left < Random(5) + 5) {
                        SetHexLayer(gDragon, HexIndex(x, y), 0);
                        RemoveObject(teeth);
                        break;
                    }
                }
                work /= 2;
            }
        }
        CentreOnWork(x, y);
        view::ClearMessages();
        if (cleared > 1)
            ShowMoveMessage(18, 4, kMessageInk, "%.15s CLEARS %d DRAGON TEETH", u.name, cleared);
        else if (cleared == 1)
            ShowMoveMessage(18, 4, kMessageInk, "%.15s CLEARS 1 DRAGONS TOOTH", u.name);
        ShowClearedAndWait(x, y, cleared > 0, 0);
    }
}

void EngineersClearWire(int side) {
    view::ClearMessages();
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        if (!Works(unit, side)) continue;
        UnitRecord& u = gUnit[unit];
        int x, y;
        WorkedHex(unit, gWire[HexIndex(gLoc[unit].x, gLoc[unit].y)] != 0, &x, &y);
        if (!IsHexInTables(x, y) || !gWire[HexIndex(x, y)]) continue;
        const bool engineer = IsEngineerClass(u.unitClass);
        if (!engineer && ClassCategoryOf(u.unitClass) != kCatInfantry) continue;
        // The bonuses are added rather than multiplied, so a small engineer squad still gets at
        // least 40 before any halving. Other infantry work at half strength.
        int work = u.men * u.experience / 10;
        if (u.unitClass == kEngineerTank)
            work += 85;
        else if (u.unitClass == kMineclearTank)
            work += 60;
        else if (engineer)
            work += 40;
        else
            work /= 2;
        if (Random(80) < u.experience) work += 20;
        // One hex of movement is allowed here without loss, where mines and dragon's teeth halve
        // the work after any move.
        if (u.hexesMoved > 1 || u.status != kStatusReady) work /= 2;
        work = std::max(work, 1);
        const int wire = WireObjectAt(x, y);
        // A marked hex without a wire object is passed over before the map is centred or a message
        // shown.
        if (wire < 0) continue;
        int cut = 0;
        // There is one try per unit and call, with no halving loop. Success cuts one strand, and
        // further draws can raise that to three for the engineer tank and two for other engineers
        // and the mineclearing tank.
        if (Random(work + 1) > Random(50)) {
            cut = 1;
            if (u.unitClass == kEngineerTank) {
                if (Random(99) > 25) {
                    ++cut;
                    if (Random(99) < u.experience) ++cut;
                }
            } else if (u.unitClass == kMineclearTank) {
                if (Random(99) > 50) ++cut;
            } else if (engineer && Random(99) < u.experience / 2) {
                ++cut;
            }
        }
        // Cutting 2 strands from 1002 leaves 1000, which counts as gone. The layer mark and the
        // object then go together, and the message reports the path instead of the strands.
        gLoc[wire].dir[1] = int16_t(gLoc[wire].dir[1] - cut);
        const bool gone = gLoc[wire].dir[1] <= kWireStrandBase;
        if (gone) {
            SetHexLayer(gWire, HexIndex(x, y), 0);
            gLoc[wire].dir[1] = -1;
            RemoveObject(wire);
        }
        CentreOnWork(x, y);
        view::ClearMessages();
        if (gone)
            ShowMoveMessage(18, 4, kMessageInk, "%.15s CLEARS A PATH THROUGH THE WIRE", u.name);
        else if (cut == 1)
            ShowMoveMessage(18, 4, kMessageInk, "%.15s CLEARS 1 STRAND OF WIRE", u.name);
        else if (cut > 1)
            ShowMoveMessage(18, 4, kMessageInk, "%.15s CLEARS %d STRANDS OF WIRE", u.name, cut);
        ShowClearedAndWait(x, y, cut > 0, 2000);
    }
}
