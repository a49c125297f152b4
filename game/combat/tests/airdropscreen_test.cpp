// Airborne landings on the fixture map's screen: a transport of side 0
// drops four sticks of paratroops west of the bridge, and two gliders come
// down in the fields there, one landing well with its troops climbing out,
// the other crashing. The pictures show the parachutes hanging over the
// drop zone after the transport has turned for home, and the whole glider
// with its troops beside the broken one.
#include "battle/screens/mapbattleview.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/gliderlanding.h"
#include "combat/rules/paradrop.h"
#include "combat/tests/fixturebattle.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/golden.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/toolkit/waits.h"

#include <cstring>
#include <string>

namespace {

constexpr int kFirstAirborne = 11;
constexpr int kAircraftIcon = 4000, kTroopIcon = 4001, kGliderIcon = 4002;
constexpr int kGlider = 47, kTransport = 60, kParatroops = 96;

class AirDropScreen : public zrtest::FixtureScreenTest {
  protected:
    void SetUp() override {
        FixtureScreenTest::SetUp();
        InstallMapBattleView();
        turnSide_ = gActiveSide;
        viewingSide_ = gViewingSide;
        desertLook_ = gDesertLook;
        zrtest::SetFixtureBattleRules();
        gViewingSide = 0;
        for (int u = 0; u < kFirstAirborne; ++u)
            gUnit[u].men = 4;
        icons_[0] = gIconSlotTable[kAircraftIcon][0];
        icons_[1] = gIconSlotTable[kTroopIcon][0];
        icons_[2] = gIconSlotTable[kGliderIcon][0];
        gIconSlotTable[kGliderIcon][0] = int16_t(zrtest::FixtureSprite(8));
        gIconSlotTable[kAircraftIcon][0] = int16_t(zrtest::FixtureSprite(7));
        gIconSlotTable[kTroopIcon][0] = int16_t(zrtest::FixtureSprite(5));
        SetRandomSeed(24);
    }
    void TearDown() override {
        InstallSilentBattleView();
        StopAllAnimations();
        SetTextHook(nullptr);
        ClearCombatFlags();
        gIconSlotTable[kAircraftIcon][0] = icons_[0];
        gIconSlotTable[kTroopIcon][0] = icons_[1];
        gIconSlotTable[kGliderIcon][0] = icons_[2];
        gActiveSide = turnSide_;
        gViewingSide = viewingSide_;
        gDesertLook = desertLook_;
        FixtureScreenTest::TearDown();
    }

    // A unit of side 0 in slot u waiting off the map.
    static UnitRecord& Airborne(int u, int unitClass, const char* name, int icon) {
        UnitRecord& r = gUnit[u];
        r = UnitRecord{};
        std::memcpy(r.name, name, std::strlen(name));
        r.inUse = 1;
        r.unitClass = uint8_t(unitClass);
        r.carrier = r.passenger = r.formation = r.leader = r.target = -1;
        for (int s = 0; s < kWeaponSlots; ++s)
            r.weapon[s] = -1;
        r.men = 8;
        r.size = 2;
        r.speed = 20;
        r.experience = 70;
        r.morale = 80;
        r.offMapNow = 1;
        r.icon = int16_t(icon);
        gLoc[u].side = 0;
        gLoc[u].hidden = 0;
        if (u >= gUnitCount) gUnitCount = int16_t(u + 1);
        SetUnitSideAndIcons(0, u);
        PlaceObject(u, -1, -1);
        return r;
    }
    static void Aircraft(UnitRecord& a, int mx, int my) {
        a.airborne = 1;
        a.men = 2;
        a.cost = 50;
        a.armour[0][kAmmoHe] = 10;
        a.missionX = uint8_t(mx);
        a.missionY = uint8_t(my);
        a.entryDir = 6; // in from the west
        a.exitDir = 3;
    }
    static void Load(int carrier, int passenger) {
        int last = carrier;
        while (gUnit[last].passenger >= 0)
            last = gUnit[last].passenger;
        gUnit[last].passenger = int16_t(passenger);
        gUnit[passenger].carrier = int16_t(last);
    }

    int16_t icons_[3] = {0, 0, 0};
    uint8_t turnSide_ = 0, desertLook_ = 0;
    int16_t viewingSide_ = 0;
};

TEST_F(AirDropScreen, ParachutesOverTheDropZone) {
    UnitRecord& t = Airborne(kFirstAirborne, kTransport, "Dakota", kAircraftIcon);
    Aircraft(t, 8, 14);
    t.experience = 0; // no scatter
    const char* const sticks[] = {"1st Stick", "2nd Stick", "3rd Stick", "4th Stick"};
    for (int k = 0; k < 4; ++k) {
        Airborne(kFirstAirborne + 1 + k, kParatroops, sticks[k], kTroopIcon);
        Load(kFirstAirborne, kFirstAirborne + 1 + k);
    }
    FlyParadrop(kFirstAirborne);
    // The sticks hang one hex behind where the transport let them go, 2 and
    // then 1 + 1 hexes apart, until they land at the end of the turn.
    const int expectedX[4] = {7, 8, 11, 12};
    for (int k = 0; k < 4; ++k) {
        const int j = kFirstAirborne + 1 + k;
        EXPECT_EQ(+gUnit[j].landingState, 1);
        EXPECT_EQ(+gLoc[j].x, expectedX[k]);
        EXPECT_EQ(+gLoc[j].y, 14);
        EXPECT_GE(+gLoc[j].sprite[0], 2129);
    }
    CentreMapOn(10, 14, 0, 0);
    RedrawMap(1, 0);
    zrtest::ExpectGoldenPicture(zrtest::BackBufferPicture(0, 0, 640, 480),
                                zrtest::SourceDir() /
                                    "game/combat/tests/golden/paradrop_parachutes.png");
}

TEST_F(AirDropScreen, ALandedGliderBesideACrashedOne) {
    UnitRecord& good = Airborne(kFirstAirborne, kGlider, "Horsa 1", kGliderIcon);
    Aircraft(good, 7, 13);
    good.experience = 0; // on its point
    UnitRecord& bad = Airborne(kFirstAirborne + 1, kGlider, "Horsa 2", kGliderIcon);
    Aircraft(bad, 8, 15);
    bad.experience = 0;
    bad.damage = 10; // shot up on the way in: going down, it crash-lands
    Airborne(kFirstAirborne + 2, kParatroops, "Ox and Bucks", kTroopIcon);
    Load(kFirstAirborne, kFirstAirborne + 2);
    Airborne(kFirstAirborne + 3, kParatroops, "Glider Pilots", kTroopIcon);
    Load(kFirstAirborne + 1, kFirstAirborne + 3);
    {
        // The first lands well, the second crashes on its roll.
        zrtest::SetFixtureBattleRules();
        SetRandomSeed(5);
        FlyGliderLanding(kFirstAirborne);
        FlyGliderLanding(kFirstAirborne + 1);
    }
    EXPECT_EQ(+gUnit[kFirstAirborne].status, +kStatusAbandoned);
    EXPECT_GE(+gUnit[kFirstAirborne + 1].status, +kStatusDestroyed);
    EXPECT_EQ(+gLoc[kFirstAirborne + 2].x, 7);
    RedrawMap(1, 0);
    zrtest::ExpectGoldenPicture(zrtest::BackBufferPicture(0, 0, 640, 480),
                                zrtest::SourceDir() /
                                    "game/combat/tests/golden/glider_landings.png");
}

} // namespace
