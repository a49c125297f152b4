/*
 * Checks what follows a hit: the crew bailing out, the effect sprite over a unit, a burning
 * vehicle sinking and the blast of exploding ammunition. A test places units in the global tables,
 * scripts the random draws, calls one rule and reads the records back. DrawScript lists the draws
 * a call takes, while DrawPrefix lists the first ones and answers the rest with a fixed value. A
 * script has to be alive during the call it serves, hence the inner blocks around many calls.
 */
#include "combat/rules/combatmath.h"
#include "combat/rules/hiteffects.h"
#include "combat/rules/penetration.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>
#include <vector>

using zrtest::DrawPrefix;
using zrtest::DrawScript;
using zrtest::ScriptedDraw;

namespace {

constexpr int kEffectTank = 13;
constexpr int kEffectRifles = 1;

// Global because the recorder is handed a plain function, which cannot carry a list of its own. A
// test clears it before counting.
std::vector<int> gEffectEvents;

// Keeps the values of type 11 events and drops the others, so the list holds effect events only.
int32_t CollectEffect(int type, int32_t value) {
    if (type == 11) gEffectEvents.push_back(value);
    return 0;
}

class HitEffectsTest : public CombatScreenTest {
  protected:
    // A crewed tank of four men on open ground in the middle of the map.
    int Tank(int survivability, int experience) {
        const int t = Unit(0, kEffectTank, 10, 10, experience);
        gUnit[t].vehicle = 1;
        gUnit[t].men = 4;
        gUnit[t].survivability = uint8_t(survivability);
        return t;
    }
    // Replaces the hex's flags instead of adding to them, so the hex is water and the given
    // bridge, nothing else. Pass 0 for no bridge; a negative height is the depth.
    static void Water(int x, int y, int height, uint32_t bridge) {
        MutableHex(x, y).flags = kHexWater | bridge;
        MutableHex(x, y).height = int16_t(height);
    }
};

// No order of battle is installed, so the crew that gets out cannot become a
// unit of its own: the tank keeps the men who escaped and nothing else changes.
TEST_F(HitEffectsTest, TheCrewEscapesByItsSurvivabilityTheBlastAndItsExperience) {
    // Draws in order: below 20 against the threshold; for a poor survivability, below 150 for the
    // second chance; below 10 against survivability + 2; below 5 for the number of men out. If
    // nobody is out, a draw below 100 under experience - 50 drags out one man: at 80 the limit is
    // 30, so 29 saves him, and at 90 it is 40, so 39 does and 40 does not. When even he is lost
    // the record stays as it was, so 4 men and 0 lost can mean a full escape or none.
    struct Case {
        const char* name;
        int survivability, experience, blast;
        std::vector<ScriptedDraw> draws;
        int men, menLost;
    } cases[] = {
        {"survivability 20, blast below 10: all, even at the top draw",
         20,
         60,
         9,
         {{20, 19}},
         4,
         0},
        {"blast 50 lowers the threshold to 10: all at 10", 20, 60, 50, {{20, 10}}, 4, 0},
        {"blast 50, drawn 11: part of the crew", 20, 60, 50, {{20, 11}, {10, 0}, {5, 2}}, 2, 2},
        {"second chance missed: one man dragged out by experience 80",
         0,
         80,
         0,
         {{20, 5}, {150, 149}, {100, 29}},
         1,
         3},
        {"experience 50 never saves the one man", 0, 50, 0, {{20, 5}, {150, 149}, {100, 0}}, 4, 0},
        {"a poor crew's second chance by experience: none out, then one dragged out",
         1,
         90,
         0,
         {{20, 5}, {150, 0}, {10, 2}, {5, 0}, {100, 39}},
         1,
         3},
        {"a poor crew's second chance missed at survivability + 2",
         1,
         90,
         0,
         {{20, 5}, {150, 0}, {10, 3}, {100, 40}},
         4,
         0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        const int t = Tank(c.survivability, c.experience);
        // The count is also the index of the next free slot, the one a new crew unit would take,
        // and is used for that below.
        const int before = gUnitCount;
        {
            DrawPrefix script(c.draws, 0);
            CrewBailOut(t, c.blast);
            // The listed draws must all have been used. The men alone would not tell a full escape
            // from a failed one.
            EXPECT_TRUE(script.Done()) << c.name;
        }
        // The plus sign turns a byte into an int, so that a failure prints a number and not a
        // character.
        EXPECT_EQ(+gUnit[t].men, +c.men) << c.name;
        EXPECT_EQ(+gUnit[t].menLost, +c.menLost) << c.name;
        // The crew unit could not be made: its slot is free again.
        EXPECT_EQ(gUnitCount, before) << c.name;
        EXPECT_EQ(+gUnit[before].inUse, 0) << c.name;
    }
}

// The draws serve as evidence: a crew that the place itself holds back never gets as far as a
// roll. Water at -3 holds it and -2 does not, and a bridge over the deep water lets it roll again.
TEST_F(HitEffectsTest, NoCrewGetsOutOfASunkenVehicleOrOffTheMap) {
    struct Case {
        const char* name;
        int x, height;
        uint32_t bridge;
        bool drawn;
    } cases[] = {
        {"deep water", 10, -3, 0, false},
        {"deep water under a wooden bridge", 10, -3, kHexWoodenBridge, true},
        {"shallower water", 10, -2, 0, true},
        {"the map border", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        const int t = Tank(20, 60);
        PlaceObject(t, c.x, 10);
        // The border case keeps its dry hex, so that only the position can be what stops the crew.
        if (c.height < 0) Water(c.x, 10, c.height, c.bridge);
        DrawPrefix script({}, 19);
        CrewBailOut(t, 0);
        // The prefix is empty, so Extra() counts every draw the call made.
        EXPECT_EQ(script.Extra() > 0, +c.drawn) << c.name;
    }
    // Out of the table: nothing read, nothing drawn.
    DrawScript none({});
    CrewBailOut(-1, 0);
    CrewBailOut(gUnitCount, 0);
}

TEST_F(HitEffectsTest, TheEffectObjectShowsTheSpriteOverTheUnit) {
    InstallRecorder(RecorderService{CollectEffect});
    gEffectEvents.clear();
    const int t = Tank(20, 60);
    {
        // The burning sprite spreads over 1467..1469, drawn for each sprite.
        DrawScript script({{3, 0}, {3, 2}});
        SetUnitFxSprite(t, kBurningWreckSprite, 3);
    }
    // A unit's effect object sits in the same table as the unit, at a fixed distance from it:
    // kEffectObjectBase plus the unit's index.
    const ObjectLocation& fx = gLoc[kEffectObjectBase + t];
    EXPECT_EQ(+fx.sprite[0], 1467);
    // Each of the two sprites has its own draw below 3, added to 1467: 0 gives 1467 and 2 gives
    // 1469.
    EXPECT_EQ(+fx.sprite[1], 1469);
    EXPECT_EQ(+fx.dir[0], 5);
    EXPECT_EQ(+fx.dir[1], 5);
    EXPECT_EQ(+fx.hidden, 0);
    // Neither 0 nor 1, the sides the units in these tests belong to.
    EXPECT_EQ(+fx.side, 2);
    EXPECT_EQ(+fx.x, 10);
    EXPECT_EQ(+fx.y, 10);
    EXPECT_EQ(+HexAt(10, 10).smoke, 102); // the wreck burns
    EXPECT_EQ(gEffectEvents, std::vector<int>{t});

    // Any other sprite, without spread, takes no draw and lights no fire.
    const int other = Tank(20, 60);
    // Moved away because the first tank's hex already smokes, which would hide whether this sprite
    // lights a fire.
    PlaceObject(other, 12, 10);
    {
        DrawScript script({});
        SetUnitFxSprite(other, 1483, 0);
    }
    EXPECT_EQ(+gLoc[kEffectObjectBase + other].sprite[0], 1483);
    EXPECT_EQ(+HexAt(12, 10).smoke, 0);

    // Out of range: checked before the hex is read.
    DrawScript none({});
    SetUnitFxSprite(-1, kBurningWreckSprite, 3);
    SetUnitFxSprite(gUnitCount, kBurningWreckSprite, 3);
    // One event for each of the two good calls, and none for the two refused indices.
    EXPECT_EQ(gEffectEvents.size(), 2u);
}

// Depth 2 is enough to sink a burning vehicle, though a crew can still get out there; depth 1 is
// not, and a bridge carries it.
TEST_F(HitEffectsTest, ABurningVehicleInDeepWaterSinks) {
    struct Case {
        const char* name;
        int height;
        uint32_t bridge;
        bool sinks;
    } cases[] = {{"height -2", -2, 0, true},
                 {"height -1", -1, 0, false},
                 {"height -2 under a stone bridge", -2, kHexStoneBridge, false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        const int t = Tank(20, 60);
        Water(10, 10, c.height, c.bridge);
        DrawPrefix script({}, 0);
        SetUnitFxSprite(t, kBurningWreckSprite, 3);
        EXPECT_EQ(+gLoc[t].x, c.sinks ? -1 : 10) << c.name;
        // The effect object has to leave the map with its vehicle, or the fire would go on showing
        // over empty water.
        EXPECT_EQ(+gLoc[kEffectObjectBase + t].x, c.sinks ? -1 : 10) << c.name;
    }
}

TEST_F(HitEffectsTest, TheBlastSparesItsSourceAndFixedWingAircraftButNotHelicopters) {
    const int carrier = Unit(0, 56, 10, 10);
    const int near = Unit(0, kEffectRifles, 12, 10);   // 2 hexes: suppression 1
    const int steady = Unit(1, kEffectRifles, 12, 11); // 2 hexes, the draw spares it
    const int plane = Unit(1, 44, 10, 10);             // in flight over the hex
    const int helicopter = Unit(1, 53, 11, 11);        // in flight, 2 hexes away
    const int far = Unit(0, kEffectRifles, 14, 10);    // 4 hexes
    gUnit[plane].airborne = gUnit[helicopter].airborne = 1;
    // Equal morale for all six, so that distance, flight and the draws make the difference.
    for (int u : {carrier, near, steady, plane, helicopter, far})
        gUnit[u].morale = 50;
    {
        // Draws fall in the order the units were created. The near squad and the helicopter take
        // two each, and the steady squad one, since its 33 spares it and ends its turn. The
        // carrier, the plane and the squad 4 hexes away take none, so a draw for any of them would
        // upset the sequence.
        DrawScript script({{99, 98}, {300, 299}, {99, 33}, {99, 98}, {300, 299}});
        AmmoExplosionBlast(10, 10, carrier);
    }
    const struct {
        int unit, suppression;
    } expected[] = {{carrier, 0}, {near, 1}, {steady, 0}, {plane, 0}, {helicopter, 1}, {far, 0}};
    for (const auto& e : expected)
        EXPECT_EQ(+gUnit[e.unit].suppression, +e.suppression) << e.unit;
}

TEST_F(HitEffectsTest, AHardUnitIsHitByTheBlastsOwnWeaponWhateverTheCacheHolds) {
    // Emptied first, so that the blast cannot lean on a weapon some earlier setup left in the
    // cache.
    ClearOobCaches();
    const int carrier = Unit(0, 56, 10, 10);
    const int tank = Tank(20, 60);
    // One hex from the blast; Tank() had put it on the carrier's own hex.
    PlaceObject(tank, 11, 10);
    gLoc[tank].hidden = 0;
    gUnit[tank].morale = 50;
    for (auto& location : gUnit[tank].armour)
        for (uint8_t& a : location)
            a = 5; // armoured all round: a hard target
    {
        DrawPrefix script({{99, 67}, {300, 299}}, 0);
        AmmoExplosionBlast(10, 10, carrier);
        // The two listed draws belong to the blast's effect on morale, so any further ones come
        // from working out the hit on the armour.
        EXPECT_GT(script.Extra(), 0u); // the hit was resolved
    }
    EXPECT_GE(+gUnit[tank].suppression, 2);
    EXPECT_TRUE(Printed("Ammo Blast"));
    // The blast's weapon has penetration of its own although the caches were cleared above.
    EXPECT_GT(PenetrationAtRange(kAmmoBlastWeapon, 99, kAmmoHe), 0);
}

} // namespace
