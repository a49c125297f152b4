// Fire on the fixture map's screen. A fire order: the squad east of the
// bridge fires its rifles at the enemy squad north of it; the picture of the
// shot bursting shows the fire report in the message pane and the hit chance
// on the top line; the order's recording, the same whichever view showed it,
// replays those texts where the player saw them. A blast with
// ShowBlastCircles: its circle of radius 2.
#include "battle/rules/turnrecorder.h"
#include "battle/screens/mapbattleview.h"
#include "battle/screens/turnreplay.h"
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
#include "data/recordertables.h"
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

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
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
        SetTextHook(nullptr);
        InstallRecorder(RecorderService{});
        CloseRecorderChannel(0);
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

// A text drawn on one of the panes a recording keeps (1 to 9), in its ink.
struct PaneText {
    int pane, x, y, ink;
    std::string text;
    bool operator==(const PaneText&) const = default;
};

void PrintTo(const PaneText& t, std::ostream* os) {
    *os << "pane " << t.pane << " (" << t.x << ", " << t.y << ") ink " << t.ink << " \"" << t.text
        << "\"";
}

std::vector<PaneText>* gPaneTexts = nullptr;

void CollectPaneText(const GfxPane* pane, int32_t x, int32_t y, const uint8_t* table,
                     const char* text) {
    const int index = FindPaneIndex(pane);
    if (index >= 1 && index < kRecordedPanes && text && *text)
        gPaneTexts->push_back({index, int(x), int(y), table ? table[9] : 0, text});
}

// Fires the squad's order with channel 0 recording from its start, the texts
// drawn collected into `shown`; the bytes recorded.
std::vector<uint8_t> RecordFireOrder(std::vector<PaneText>& shown) {
    InstallRecorder(TurnRecorderService());
    CloseRecorderChannel(0);
    EXPECT_TRUE(OpenRecorderChannel(kRecorderBufferSize, 0, 1));
    gPaneTexts = &shown;
    SetTextHook(CollectPaneText);
    EXPECT_EQ(FireUnitWeapons(kSquad, -1), 2);
    SetTextHook(nullptr);
    PauseRecording(0);
    return {gRecBuffer[0], gRecBuffer[0] + gRecChannel[0].writePos};
}

// The map view draws more than the rules ask (its mini-map brought to the
// screen, a text continued where the font's widths end the text before it),
// the silent view nothing; the recording holds what the rules showed, the
// same bytes on either, and its replay draws the texts the player saw.
TEST_F(FireReportScreen, AFireOrdersRecordingReplaysWhatThePlayerSawWhicheverViewShowedIt) {
    CentreMapOn(16, 12, 0, 0);
    RedrawMap(1, 0);
    const std::vector<UnitRecord> units(gUnit, gUnit + kMaxUnits);
    const std::vector<ObjectLocation> locations(gLoc, gLoc + kMaxObjects);
    const std::vector<LeaderRecord> leaders(gLeader, gLeader + kMaxLeaders);
    std::vector<PaneText> seen, unseen, replayed;
    const std::vector<uint8_t> onMap = RecordFireOrder(seen);
    // The firer line with the target after it, the range line, and the
    // weapon on the top line.
    for (const char* text : {"Rifle Squad firing", " at Grenadiers", "range ", "firing Rifle ::"})
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const PaneText& t) {
            return t.text.find(text) == 0;
        })) << text;
    std::copy(units.begin(), units.end(), gUnit);
    std::copy(locations.begin(), locations.end(), gLoc);
    std::copy(leaders.begin(), leaders.end(), gLeader);
    SetRandomSeed(21);
    InstallSilentBattleView();
    const std::vector<uint8_t> silent = RecordFireOrder(unseen);
    EXPECT_TRUE(onMap == silent) << onMap.size() << " bytes on the map view, " << silent.size()
                                 << " on the silent view";
    InstallMapBattleView();
    SetRecorderPositions(0, -1, 0);
    gPaneTexts = &replayed;
    SetTextHook(CollectPaneText);
    EXPECT_GT(ReplayEvents(0, kRecorderBufferSize), 0);
    SetTextHook(nullptr);
    EXPECT_EQ(replayed, seen);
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
