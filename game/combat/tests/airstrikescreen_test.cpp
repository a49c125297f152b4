// An air strike on the fixture map's screen: a fighter-bomber of side 0 is
// sent at the enemy tank east of the bridge and comes in from the east
// along the road; on the way it spots a tank in the village and fires its
// rockets at it. The picture of its first pass shows the aircraft and its
// shadow, the rockets in flight and the firing report.
#include "battle/screens/mapbattleview.h"
#include "combat/rules/airstrike.h"
#include "combat/rules/combatflags.h"
#include "combat/tests/fixturebattle.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/tests/golden.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/toolkit/waits.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kAircraft = 11;
constexpr int kEnemyTank = 5; // side 1's tank at (17, 12)
constexpr int kRockets = 6;
constexpr int kStrikeScreenAircraftIcon = 4000;

std::vector<zr::IndexedImage> gFrames;
bool gAttacking = false;

void FollowLines(const GfxPane*, int32_t, int32_t, const uint8_t*, const char* text) {
    if (!text) return;
    const std::string line = text;
    if (line.find("attacking") != std::string::npos) gAttacking = true;
    if (line.find("climbing away") != std::string::npos) gAttacking = false;
}

class AirStrikeScreen : public zrtest::FixtureScreenTest {
  protected:
    void SetUp() override {
        FixtureScreenTest::SetUp();
        InstallMapBattleView();
        savedTurnSide_ = gActiveSide;
        savedViewingSide_ = gViewingSide;
        savedDesertLook_ = gDesertLook;
        zrtest::SetFixtureBattleRules();
        gViewingSide = 0;
        zrtest::PutWeapon(kRockets, "Rockets", 6, 40, 8, 5, 30);

        UnitRecord& a = gUnit[kAircraft];
        a = UnitRecord{};
        std::memcpy(a.name, "Typhoon", 8);
        a.inUse = 1;
        a.unitClass = 44;
        a.side = 0;
        a.carrier = a.passenger = a.formation = a.leader = -1;
        a.men = 1;
        a.size = 1;
        a.speed = 20;
        a.experience = 90;
        a.morale = 90;
        a.fireControl = 20;
        a.airborne = 1;
        a.offMapNow = 1;
        a.cost = 60;
        a.armour[0][kAmmoHe] = 10;
        for (int s = 0; s < kWeaponSlots; ++s)
            a.weapon[s] = -1;
        a.weapon[0] = kRockets;
        a.fireEnabled[0] = 1;
        a.slotShots[0] = 4;
        a.ammo[0][kAmmoHe] = 8;
        a.rateOfFire = 4;
        a.missionX = 17;
        a.missionY = 12;
        a.entryDir = 2; // in from the east along row 12
        ObjectLocation& l = gLoc[kAircraft];
        l.sprite[0] = int16_t(zrtest::FixtureSprite(7));
        l.sprite[1] = -1;
        l.side = 0;
        gUnitCount = kAircraft + 1;
        PlaceObject(kAircraft, -1, -1);

        // The fixture's units get men, or the spotting of the strike would
        // clear them off the map as empty.
        for (int u = 0; u < kAircraft; ++u)
            gUnit[u].men = 4;
        const char* const names[] = {"Panzer IV", "Grenadiers", "Panther", "Tiger", "Pioneers"};
        for (int u = 5; u <= 9; ++u)
            std::memcpy(gUnit[u].name, names[u - 5], std::strlen(names[u - 5]));
        // The aircraft's icon shows the fixture's aircraft sprite.
        savedIcon_ = gIconSlotTable[kStrikeScreenAircraftIcon][0];
        gIconSlotTable[kStrikeScreenAircraftIcon][0] = int16_t(zrtest::FixtureSprite(7));
        a.icon = kStrikeScreenAircraftIcon;
        // Building an aircraft from its order of battle marks its class as flying.
        savedMobility_ = UnitClassMobility[44];
        UnitClassMobility[44] = kMobAir;
        UnitRecord& t = gUnit[kEnemyTank];
        t.men = 4;
        t.size = 2;
        t.experience = 60;
        t.morale = 70;
        t.passenger = t.leader = -1;
        t.armour[0][kAmmoHe] = 20;
        t.cost = 100;
        for (int s = 0; s < kWeaponSlots; ++s)
            t.weapon[s] = -1;
        gFrames.clear();
        gAttacking = false;
        SetTextHook(FollowLines);
        SetRandomSeed(44);
    }
    void TearDown() override {
        InstallSilentBattleView();
        StopAllAnimations();
        gAnimationFrameHook = nullptr;
        SetTextHook(nullptr);
        ClearCombatFlags();
        UnitClassMobility[44] = savedMobility_;
        gIconSlotTable[kStrikeScreenAircraftIcon][0] = savedIcon_;
        // The strike shows the map from the defender's side.
        gActiveSide = savedTurnSide_;
        gViewingSide = savedViewingSide_;
        gDesertLook = savedDesertLook_;
        FixtureScreenTest::TearDown();
    }
    uint8_t savedMobility_ = 0;
    int16_t savedIcon_ = 0;
    uint8_t savedTurnSide_ = 0, savedDesertLook_ = 0;
    int16_t savedViewingSide_ = 0;
};

TEST_F(AirStrikeScreen, TheDiveOnATankInTheVillage) {
    gAnimationFrameHook = [](uint32_t) {
        if (gAttacking && gFrames.size() < 12)
            gFrames.push_back(zrtest::BackBufferPicture(0, 0, 640, 480));
    };
    RunAirAttack(kAircraft);
    EXPECT_EQ(+gUnit[kAircraft].offMapNow, 1);
    EXPECT_EQ(gAirAttackUnderway, 0);
    ASSERT_GE(gFrames.size(), 3u);
    zrtest::ExpectGoldenPicture(gFrames[2], zrtest::SourceDir() /
                                                "game/combat/tests/golden/air_strike_dive.png");
}

} // namespace
