// Fire on the fixture map's screen. A fire order: the squad east of the
// bridge fires its rifles at the enemy squad north of it; the picture of the
// shot bursting shows the fire report in the message pane and the hit chance
// on the top line. A blast with ShowBlastCircles: its circle of radius 2.
#include "battle/screens/mapbattleview.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/explosions.h"
#include "combat/rules/firecommand.h"
#include "combat/tests/fixturebattle.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/golden.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/toolkit/waits.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kSquad = 4; // side 0's infantry at (15, 13)
constexpr int kEnemy = 9; // side 1's infantry at (17, 10)
constexpr int kRifle = 5;

class FireReportScreen : public zrtest::FixtureScreenTest {
  protected:
    void SetUp() override {
        FixtureScreenTest::SetUp();
        InstallMapBattleView();
        zrtest::SetFixtureBattleRules();
        zrtest::PutWeapon(kRifle, "Rifle", 1, 20, 8, 1, 5);
        Squad(kSquad, "Rifle Squad", 10);
        Squad(kEnemy, "Grenadiers", 9);
        UnitRecord& f = gUnit[kSquad];
        f.weapon[0] = kRifle;
        f.fireEnabled[0] = 1;
        f.ammo[0][kAmmoHe] = 10;
        f.rateOfFire = 6;
        f.target = kEnemy;
        f.leader = kSquad;
        LeaderRecord& l = gLeader[kSquad];
        l.inUse = 1;
        l.unit = kSquad;
        l.infantryCommand = l.artilleryCommand = l.armourCommand = 60;
        gLoc[kEnemy].hidden = 0;
        SetRandomSeed(21);
    }
    void TearDown() override {
        InstallSilentBattleView();
        StopAllAnimations();
        gAnimationFrameHook = nullptr;
        ClearCombatFlags();
        FixtureScreenTest::TearDown();
    }
    static void Squad(int unit, const char* name, int men) {
        UnitRecord& u = gUnit[unit];
        std::memset(u.name, 0, sizeof u.name);
        std::memcpy(u.name, name, std::strlen(name));
        u.unitClass = 1;
        u.men = uint8_t(men);
        u.size = 1;
        u.experience = 70;
        u.morale = 80;
        u.leader = -1;
        u.passenger = -1;
        u.target = -1;
        for (int s = 0; s < kWeaponSlots; ++s)
            u.weapon[s] = -1;
    }
};

TEST_F(FireReportScreen, ASquadsShotBurstsOnTheEnemySquad) {
    CentreMapOn(16, 12, 0, 0);
    RedrawMap(1, 0);
    static std::vector<zr::IndexedImage> frames;
    frames.clear();
    gAnimationFrameHook = [](uint32_t) {
        frames.push_back(zrtest::BackBufferPicture(0, 0, 640, 480));
    };
    EXPECT_EQ(FireUnitWeapons(kSquad, -1), 2);
    EXPECT_EQ(gFiredThisOrder, 1);
    ASSERT_GE(frames.size(), 6u);
    zrtest::ExpectGoldenPicture(frames[frames.size() - 3],
                                zrtest::SourceDir() /
                                    "game/combat/tests/golden/fire_report_rifle_burst.png");
}

TEST_F(FireReportScreen, ABlastOfRadiusTwoShowsItsCircle) {
    CentreMapOn(12, 16, 0, 0);
    RedrawMap(1, 0);
    // A heavy shell (warhead 10) fired by the stack at the crossing lands in
    // the open south of the woods.
    WeaponRecord& w = gWeaponCache[kRifle];
    w.warhead = 10;
    w.kill[kAmmoHe] = 20;
    gShowBlastCircles = 1;
    ApplyBlastAroundHex(12, 19, -1, 0, kRifle, kAmmoHe);
    gShowBlastCircles = 0;
    zrtest::ExpectGoldenPicture(zrtest::MapPanePicture(),
                                zrtest::SourceDir() /
                                    "game/combat/tests/golden/blast_circle_radius2.png");
}

} // namespace
