/*
 * Applies the side effects of a step to the unit records, the map objects and the hex layers, and
 * reports them on the map view. Bogging runs in three stages: CanBogDown rules out units and
 * hexes, BogDownChance weighs the rest, and CheckBogDown draws against that weight and immobilises
 * the unit. Immobilised means speed, swimSpeed and movesUsed all set to 0, which building collapse
 * uses too. Once a step has such an effect, gUndoMoveUnit is set to -1. The outcomes hang on
 * random draws, so adding, dropping or reordering calls changes results.
 */
#include "orders/rules/movehazards.h"

#include <algorithm>

#include "combat/rules/callforfire.h"
#include "combat/rules/destruction.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/smoke.h"
#include "combat/rules/strengthicons.h"
#include "combat/rules/suppression.h"
#include "combat/rules/terraindamage.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/hexflags.h"
#include "orders/rules/moveclasses.h"
#include "orders/rules/movemessages.h"
#include "orders/rules/moveunit.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

namespace {

constexpr int kMessageInk = kMoveMessageInk;
constexpr int kWireInk = 11;
constexpr int kImmobilisedSprite = 1483;
constexpr int kCollapseSound = 47;
constexpr int kCollapseSmoke = 10;
constexpr int kCollapseAnimMs = 1500;
constexpr int kHalftrack = 24;
constexpr int kMineclearTank = 36;
constexpr int kEngineerTank = 37;
// A wire object keeps this base plus its standing strands in dir[1], so 1003 means three strands.
constexpr int kWireStrandBase = 1000;
constexpr uint32_t kAnyRoad =
    kHexSecondaryRoad | kHexWoodenBridge | kHexStoneBridge | kHexPavedRoad;

bool IsLightMover(int unitClass) {
    return ClassIn(unitClass, {49, 187, 188, 172, 179, 109});
}

bool IsVehicleKind(int kind) {
    return kind > kMoveFoot && kind != kMoveAir;
}

int KindOf(int unit) {
    const int kind = gUnit[unit].moveClass;
    return kind == kMoveSnowmobile ? kMoveTrack : kind;
}

// Multiplies in floating point and truncates, as every factor of the rules does.
int Times(int p, double factor) {
    // The fraction is dropped at each call, so 7 times 1.5 is 10, and reordering factors can shift
    // a result.
    return int(p * factor);
}

// The immobilised vehicle shows its wreck marker on its own hex.
void ShowImmobilisedMarker(int unit) {
    ObjectLocation& fx = gLoc[kEffectObjectBase + unit];
    fx.sprite[0] = fx.sprite[1] = kImmobilisedSprite;
    fx.dir[0] = fx.dir[1] = 5;
    fx.hidden = 0;
    fx.side = 2;
    PlaceObject(kEffectObjectBase + unit, gLoc[unit].x, gLoc[unit].y);
}

void CollapseAnimation(int x, int y) {
    view::SetShotSound(kCollapseSound);
    view::AnimateUnitAction(x, y, x, y, 1, kCollapseAnimMs, -1);
    AddSmokeToHex(x, y, kCollapseSmoke);
    WaitMessageDelay();
}

// The first wire object standing in the hex; -1 none.
int WireObjectAt(int x, int y) {
    // The strand test picks wire out of the other objects in this range; wire already flattened
    // has dir[1] at -1 and is passed over.
    for (int i = kMineObjectBase; i < kDecorationBase; ++i)
        if (gLoc[i].x == x && gLoc[i].y == y && gLoc[i].dir[1] > kWireStrandBase) return i;
    return -1;
}

// Why a hex can bog a vehicle down, in the order its message names it.
enum BogReason {
    kBogNone,
    kBogSwamp,
    kBogRiver,
    kBogMud,
    kBogDitch,
    kBogSnowdrift,
    kBogSoftSand,
    kBogHedgerow,
    kBogWater,
    kBogVolcanic,
    kBogPaddy,
    kBogWire,
    kBogRough,
};

// Indexed by BogReason, so a text added or moved here needs the same change in the enum.
const char* const kBogText[] = {
    "",
    ">>> Stuck in swamp <<<",
    ">>> Stuck in river <<<",
    ">>> Stuck in the mud <<<",
    ">>> Stuck in ditch <<<",
    ">>> Stuck in snowdrift <<<",
    ">>> Stuck in soft sand <<<",
    ">>> Stuck in hedgerow <<<",
    ">>> Bogged down in shallow water <<<",
    ">>> Stuck in volcanic sand <<<",
    ">>> Stuck in Paddy Field <<<",
    ">>> Tangled in Barbed Wire <<<",
    ">>> Disabled on rough slope <<<",
};

bool IsPaddy(int i) {
    return gTerId[i] >= 230 && gTerId[i] <= 245;
}

// Needs three hexes already moved, so a unit just starting out can enter a slope that may stop it
// later in its move.
bool IsRoughSlope(int unit, uint32_t flags) {
    return (flags & kHexRough) && (flags & kHexSlope) && gUnit[unit].hexesMoved >= 3;
}

// The first match wins: a muddy hex with wire reports mud. CanBogDown takes kBogNone to mean that
// the hex is harmless.
BogReason ReasonOfHex(int unit, int x, int y) {
    const int i = HexIndex(x, y);
    const uint32_t f = gBlock[i].flags;
    if (f & kHexSwamp) return kBogSwamp;
    if (f & kHexStream) return kBogRiver;
    if (f & kHexMud) return kBogMud;
    if (f & kHexTrench) return kBogDitch;
    if (f & kHexSnowdrifts) return kBogSnowdrift;
    if (f & kHexSoftSand) return kBogSoftSand;
    if (f & kHexHedgerow) return kBogHedgerow;
    if ((f & kHexWater) && gUnit[unit].swimSpeed == 0) return kBogWater;
    if (f & kHexVolcanicSand) return kBogVolcanic;
    if (IsPaddy(i)) return kBogPaddy;
    if (gWire[i]) return kBogWire;
    if (IsRoughSlope(unit, f)) return kBogRough;
    return kBogNone;
}

// Whether the step into the hex can bog the unit down at all.
bool CanBogDown(int unit, int x, int y) {
    const UnitRecord& u = gUnit[unit];
    const int i = HexIndex(x, y);
    // Speed 0 also covers a unit that has already bogged down, so it cannot bog a second time.
    if (!IsVehicleKind(KindOf(unit)) || IsMotorcycleClass(u.unitClass) || u.speed == 0)
        return false;
    // Any road takes the hex out of the rule, whatever ground lies under it.
    if (gRoad[i] != -1 || (gBlock[i].flags & kAnyRoad)) return false;
    if (!u.motorised || gPref[kPrefBreakdowns] == 0) return false;
    return ReasonOfHex(unit, x, y) != kBogNone;
}

} // namespace

// Makes fresh experience draws on each call, so the same arguments can give different values. The
// result is no percentage: CheckBogDown divides it by 60 and clamps it. A wheeled unit of size 5
// that has moved 4 hexes starts at (5 + 12 + 25) * 100 = 4200, which would be a threshold of 70
// before any factor.
int BogDownChance(int unit, int x, int y, int reversing) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits || !IsHexInTables(x, y)) return 0;
    if (!CanBogDown(unit, x, y)) return 0;
    const UnitRecord& u = gUnit[unit];
    const int kind = KindOf(unit);
    const bool snow = IsSnowVehicle(unit);
    const int i = HexIndex(x, y);
    const HexRecord& h = gBlock[i];
    const uint32_t f = h.flags;
    const auto byKind = [&](double atWheel, double wheel, double other) {
        return kind == kMoveAtWheel ? atWheel : kind == kMoveWheel ? wheel : other;
    };
    int p = kind == kMoveWheel     ? (u.size + 3 * u.hexesMoved + 25) * 100
            : kind == kMoveAtWheel ? (u.size + 2 * u.hexesMoved + 12) * 100
                                   : (u.size + u.hexesMoved + 7) * 100;
    // The cap of 90 keeps the penalty possible for the most experienced units. The halving is
    // drawn only when the penalty missed, so the two never combine.
    if (Random(100) > std::min<int>(u.experience, 90))
        p = Times(p, 1.5);
    else if (Random(100) < std::max(u.experience / 10, 5))
        p /= 2;
    if (u.status == kStatusPinned) p = Times(p, 1.2);
    if (u.status == kStatusRouted) p = Times(p, 1.75);
    // Only the first matching ground of this chain counts; a hex with both drifts and mud is
    // priced as drifts.
    if (f & (kHexSnowdrifts | kHexSoftSand)) {
        p = Times(p, byKind(0.35, 0.55, 0.2));
        // Zero here does not rule bogging out, because wire may still add to it and CheckBogDown
        // raises the threshold to at least 2.
        if (snow) p = 0;
    } else if (f & (kHexMud | kHexTrench)) {
        p = Times(p, snow ? 0.5 : byKind(1.4, 1.55, 1.3));
        // Mud multiplies on top of the line above: a snow vehicle ends at a quarter, a wheeled one
        // at 1.55 * 1.33, about double.
        if (f & kHexMud) p = Times(p, snow ? 0.5 : 1.33);
        if ((f & kHexCrater) && (f & kHexTrench)) p = Times(p, 0.75);
    } else if (f & kHexVolcanicSand) {
        p = Times(p, byKind(1.1, 1.4, 0.8));
    } else if (f & kHexHedgerow) {
        p = Times(p, kind == kMoveAtWheel ? 1.45 : kind == kMoveWheel ? 1.75 : snow ? 0.5 : 1.25);
        if (f & kHexCrater) p = Times(p, 0.5);
    } else if (IsRoughSlope(unit, f)) {
        p = Times(p, byKind(1.0, 1.25, 0.75));
    }
    // Of a ford, shallow water and a swamp only the first counts.
    if ((f & kHexStream) && h.height == -1) {
        // Applies on top of the ground factors: 4200 shrinks to about 126, which is a threshold of
        // 2.
        p = Times(p, 0.03);
        if (snow) p = Times(p, 0.333);
    } else if ((f & kHexWater) && h.height == -1) {
        p = Times(p, 0.18);
        if (snow) p = Times(p, 0.333);
    } else if ((f & kHexSwamp) && snow) {
        p = Times(p, 0.333);
    }
    if (IsComputerActive() && u.status == kStatusReady) p = Times(p, 0.15);
    // Added after the ground and status factors, so only reversing still scales it.
    if (gWire[i]) {
        p += int(byKind(5, 10, 3));
        if (u.unitClass == kHalftrack) p += 3;
    }
    if (reversing) p = Times(p, 1.5);
    return p;
}

bool CheckBogDown(int unit, int x, int y, int fromX, int fromY, int reversing) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits || !IsHexInTables(x, y)) return false;
    if (!CanBogDown(unit, x, y)) return false;
    UnitRecord& u = gUnit[unit];
    const int i = HexIndex(x, y);
    const uint32_t f = gBlock[i].flags;
    // The clamp leaves every hex that can bog some risk and no hex certain: 8400 / 60 = 140
    // becomes 90.
    int threshold = std::clamp(BogDownChance(unit, x, y, reversing) / 60, 2, 90);
    int roll = RollDie(100);
    // A computer unit about to bog usually has its roll replaced by 99. The threshold drops to 2
    // as well, so the roll still clears it if the winter swamp rule cuts 99 to 29.
    if (roll < threshold && IsComputerActive()) {
        if (Random(100) < 80) roll = 99;
        threshold = 2;
    }
    // A unit able to swim keeps a small risk in a paddy, never above 10.
    if (IsPaddy(i) && u.swimSpeed) threshold = std::min(threshold, 10);
    if (gScenario.season == 2 && gScenario.climate != 3 &&
        (gScenario.month == 1 || gScenario.month == 2)) {
        const bool iceLeft =
            IsHexInTables(fromX, fromY) && gTerId[HexIndex(fromX, fromY)] == kTerIdThickIce;
        // 200 lies above the highest threshold of 90, so a stream, or a step off thick ice, cannot
        // bog in these months. In a swamp the roll shrinks instead: 41 becomes 12, which fails a
        // threshold of 20 that 41 would have passed.
        if ((f & kHexStream) || iceLeft)
            roll = 200;
        else if ((f & kHexSwamp) && roll < 199)
            roll = Times(roll, 0.3);
    }
    if (roll >= threshold) return false;
    gUndoMoveUnit = -1;
    // movesUsed goes to 0 with the speeds, so that speed less moves used comes out as 0 and not
    // negative.
    u.speed = u.swimSpeed = u.movesUsed = 0;
    if (!IsComputerActive()) {
        view::CentreMapOn(x, y, 0, gActiveSide);
        view::ClearMessages();
        ShowMoveMessage(12, 4, kMessageInk, "%.15s IMMOBILISED ", u.name);
        ShowMoveMessage(12, 14, kMessageInk, "%s", kBogText[ReasonOfHex(unit, x, y)]);
        view::Refresh();
        view::Wait(2000);
        WaitMessageDelay();
    }
    return true;
}

void CollapseBuildingUnderVehicle(int unit, int x, int y, int cost) {
    UnitRecord& u = gUnit[unit];
    const int i = HexIndex(x, y);
    const HexRecord& h = gBlock[i];
    const int kind = KindOf(unit);
    // A gRoad value of -1 means no road; a unit with a road through the hex leaves the building
    // standing.
    if (!IsVehicleKind(kind) || IsLightMover(u.unitClass) || gRoad[i] != -1) return;
    if (!(h.flags & (kHexWoodenBuilding | kHexStoneBuilding))) return;
    CollapseBridgeOrCrater(x, y, 99);
    gRoad[i] = gPaved[i];
    // h refers to the live record, so this keeps any flag changes made by the collapse call above
    // and then turns the building into rough ground.
    MutableHexAt(i).flags =
        (h.flags & ~uint32_t(kHexWoodenBuilding | kHexStoneBuilding)) | kHexRough;
    BuildingCollapseCasualties(x, y, (h.flags & kHexFields) ? 2 : 4);
    gUndoMoveUnit = -1;
    // Classes 36 and 37 run a third of the risk: a step priced 12 gives 12 for others and 4 for
    // them. The floor of 2 keeps cheap steps from being free of risk.
    int chance = (u.unitClass == kEngineerTank || u.unitClass == kMineclearTank) ? cost / 3 : cost;
    chance = std::max(chance, 2);
    // With breakdowns switched off the draw is skipped and the building still falls, but the
    // vehicle is not caught.
    const bool caught = gPref[kPrefBreakdowns] != 0 && Random(20) < chance;
    if (caught) {
        u.speed = u.swimSpeed = u.movesUsed = 0;
        u.damage = int16_t(u.damage + 1);
        gLoc[unit].hidden = 0;
        ShowImmobilisedMarker(unit);
        if (IsComputerActive()) return;
        view::CentreMapOn(x, y, 0, gActiveSide);
        view::ClearMessages();
        ShowMoveMessage(12, 4, kMessageInk, "%.15s IMMOBILISED ", u.name);
        ShowMoveMessage(12, 14, kMessageInk, ">>>> Structure Collapses <<<<<");
    } else {
        view::CentreMapOn(x, y, 0, gActiveSide);
        view::ClearMessages();
        ShowMoveMessage(18, 4, kMessageInk, "**** Structure Collapses ****");
    }
    view::Refresh();
    CollapseAnimation(x, y);
}

void FlattenWire(int unit, int x, int y) {
    UnitRecord& u = gUnit[unit];
    const int i = HexIndex(x, y);
    if (!gWire[i] || !u.motorised || u.airborne) return;
    // Comes before the draw, so merely trying the wire ends the undo even if no strand falls.
    gUndoMoveUnit = -1;
    const int kind = KindOf(unit);
    const int divisor = kind == kMoveAtWheel ? 2 : kind == kMoveWheel ? 5 : 1;
    // Heavier units flatten more easily and wheels do worse: a loadCost of 40 gives 60 for tracks,
    // 30 for AT-Wheel and 12 for Wheel.
    const int chance = std::clamp(int(u.loadCost * 1.5 / divisor), 10, 90);
    if (Random(99) >= chance) return;
    const int wire = WireObjectAt(x, y);
    if (wire < 0) return;
    int cut = 1;
    // The extra strands are drawn on the full loadCost without the divisor, for one to three
    // strands in all.
    if (Random(99) < u.loadCost) ++cut;
    if (Random(99) < u.loadCost) ++cut;
    // The more strands go down, the likelier the enemy hears it.
    AiCallArtillery(x, y, 4 * cut + 5, gActiveSide);
    ObjectLocation& w = gLoc[wire];
    w.dir[1] = int16_t(w.dir[1] - cut);
    // The cut may exceed what stands: 1002 less 3 is 999, hence a test for the base or below and
    // not for equality.
    const bool gone = w.dir[1] <= kWireStrandBase;
    if (gone) {
        // The layer and the object must change together: the layer is what the bogging rules and
        // this method test first, and the object holds the strands.
        SetHexLayer(gWire, i, 0);
        w.dir[1] = -1;
        RemoveObject(wire);
    }
    if (IsComputerActive()) return;
    view::CentreMapOn(x, y, 0, gActiveSide);
    view::ClearMessages();
    if (gone)
        ShowMoveMessage(12, 4, kWireInk, "%.15s FLATTENS THE WIRE", u.name);
    else if (cut == 1)
        ShowMoveMessage(12, 4, kWireInk, "%.15s FLATTENS 1 STRAND OF WIRE", u.name);
    else
        ShowMoveMessage(12, 4, kWireInk, "%.15s FLATTENS %d STRAND OF WIRE", u.name, cut);
    view::Refresh();
    view::Wait(2000);
    WaitMessageDelay();
}

void RaiseDust(int unit, int x, int y) {
    const UnitRecord& u = gUnit[unit];
    // Needs at least four hexes moved.
    if (KindOf(unit) == kMoveFoot || u.hexesMoved <= 3 || u.airborne) return;
    const int visibility = gScenario.visibility;
    if (visibility <= 75 || !IsHexInTables(x, y)) return;
    const uint32_t f = gBlock[HexIndex(x, y)].flags;
    if (f & (kHexStream | kHexWater | kHexSwamp)) return;
    const bool road = (f & kHexSecondaryRoad) != 0;
    const int month = gScenario.month;
    int dust = 0;
    if (gScenario.climate == 0) {
        // Climate 0 raises dust in any month: on a secondary road at visibility 95 it is 20 + 10 +
        // 4 = 34.
        dust = 20 + (road ? 10 : 0) + (visibility > 90 ? 4 : 0);
    } else if (gScenario.climate == 2 && month >= 6 && month <= 8 && visibility > 80) {
        dust = 16 + (road ? 9 : 0) + (visibility > 90 ? 4 : 0);
    } else if (gScenario.climate == 2 && (month == 4 || month == 5 || month == 9 || month == 10)) {
        // In these months dust needs both a secondary road and visibility above 90, with no extras
        // added.
        if (visibility > 90 && road) dust = 16;
    } else if (gScenario.climate == 3 && visibility > 90 && road) {
        dust = 16;
    }
    if (dust == 0) return;
    AddSmokeToHex(x, y, dust);
    // The further the unit has moved, the larger the figure passed on: six hexes give 11.
    AiCallArtillery(x, y, u.hexesMoved + 5, gActiveSide);
    gUndoMoveUnit = -1;
}

// Clears the undo for any valid unit, even one whose category then suffers nothing.
void WireCrossingCasualties(int chance, int unit) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return;
    gUndoMoveUnit = -1;
    UnitRecord& u = gUnit[unit];
    const int category = ClassCategoryOf(u.unitClass);
    if (category != kCatInfantry && category != kCatSupport) return;
    // Suppression is added before the halving, so training softens it too: a chance of 20 at
    // suppression 30 becomes 25, then 12.
    chance += u.suppression / 6;
    if (IsWireTrainedClass(u.unitClass)) chance /= 2;
    chance = std::max(chance, 0);
    if (gPref[kPrefMines] == 0) return;
    // Crossing suppresses the unit even when nobody is hit. The chance is already fixed, so this
    // does not raise it.
    AddSuppression(unit, Random(15) + 5);
    if (Random(100) >= chance) return;
    int lost = 1;
    if (Random(99) > u.experience && Random(99) > 75) lost = 2;
    if (Random(250) < u.suppression) ++lost;
    // Losses reach three at most and are held to the men left, since men is unsigned and would
    // wrap below zero.
    lost = std::min<int>(lost, u.men);
    u.men = uint8_t(u.men - lost);
    u.damage = int16_t(u.damage + lost);
    u.menLost = uint8_t(u.menLost + lost);
    if (u.landingState != 1) UpdateUnitDamageIcon(int16_t(unit));
    view::ShowCursorHex();
    view::ClearMessages();
    ShowMoveMessage(300, 24, kMessageInk,
                    lost < 2 ? "%d CASUALTY CROSSING WIRE (%d) "
                             : "%d CASUALTIES CROSSING WIRE (%d) ",
                    lost, int(u.damage));
    view::Refresh();
    AddSuppression(unit, Random(5) + 5 * lost);
    view::Wait(3000);
    WaitMessageDelay();
    if (u.men > 0) return;
    // Passengers are dealt with and the name is shown while the record still stands; DestroyUnit
    // comes last, and u should not be used after it.
    SuppressPassengersOfDestroyed(unit);
    ShowMoveMessage(18, 14, kMessageInk, "%.15s DESTROYED ", u.name);
    view::Refresh();
    view::Wait(3000);
    WaitMessageDelay();
    RemoveObject(unit);
    DestroyUnit(unit, 1, -1);
}
