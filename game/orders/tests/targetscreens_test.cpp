// The TARGET, RANGE and single-weapon screens of the current unit on the
// fixture map's screen, driven by scripts through the scripted back end:
// side 0's tank with a gun facing side 1's units across open ground.
#include "battle/screens/mapbattleview.h"
#include "combat/rules/combatflags.h"
#include "common/testsupport/tempdir.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/opfire.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "orders/rules/targetlist.h"
#include "orders/screens/targetscreens.h"
#include "platform/backends/scripted_backend.h"
#include "platform/input.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/golden.h"
#include "platform/sal.h"
#include "platform/settings.h"
#include "platform/tests/interfaceclicks.h"
#include "platform/toolkit/buttonmenu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kTank = 3;                 // side 0's tank at (15, 11)
constexpr int kEnemies[] = {5, 9, 7, 6}; // side 1's units in sight
constexpr int kFarEnemy = 6;             // moved 7 hexes east of the tank
constexpr int kGunSlot = 7;              // the tank gun's weapon cache slot
constexpr int kMachineGunSlot = 8;

std::optional<zr::IndexedImage> gChosenPicture;

// The screen as it stood when a button was chosen.
void KeepChosenPicture() {
    if (!gChosenPicture) gChosenPicture = zrtest::BackBufferPicture(0, 0, 640, 480);
}

class TargetScreens : public zrtest::FixtureScreenTest {
  protected:
    void SetUp() override {
        FixtureScreenTest::SetUp();
        InstallMapBattleView();
        // Open, level ground: every unit sees every other.
        for (HexRecord& h : gBlock) {
            h.height = 0;
            h.obstacleHeight = 0;
            h.density = 0;
            h.smoke = 0;
            h.flags = 0;
        }
        gScenario.visibility = 20;
        gScenario.turn = 1;
        gScenario.year = 44;
        gPref[kPrefHit0] = gPref[kPrefHit0 + 1] = 100;
        gActiveSide = 0;
        gRangeCode = 2;
        ClearCombatFlags();
        Gun(kGunSlot, "75mm KwK", 20);
        Gun(kMachineGunSlot, "MG 34", 8);
        UnitRecord& t = gUnit[kTank];
        std::memcpy(t.name, "Panzer IV", 9);
        t.men = 5;
        t.experience = 70;
        t.morale = 70;
        t.status = kStatusReady;
        t.target = -1;
        t.leader = -1;
        t.passenger = -1;
        t.maxFireRange = 3;
        for (int s = 0; s < kWeaponSlots; ++s)
            t.weapon[s] = -1;
        Arm(0, kGunSlot, 20, 10);
        PlaceObject(kFarEnemy, 22, 11);
        for (int e : kEnemies) {
            UnitRecord& r = gUnit[e];
            std::memcpy(r.name, "T-34/76", 7);
            r.men = 5;
            r.experience = 60;
            r.target = -1;
            r.passenger = -1;
            gLoc[e].hidden = 0;
            gLosList[kTank][e] = 1;
        }
    }
    void TearDown() override {
        InstallSilentBattleView();
        gChosenPicture.reset();
        CloseButtonMenu(&gMenu);
        ClearActiveMenus();
        gRangeCode = 0;
        FixtureScreenTest::TearDown();
    }

    static void Gun(int slot, const char* name, int range) {
        WeaponRecord& w = gWeaponCache[slot];
        w = WeaponRecord{};
        std::memcpy(w.name, name, std::strlen(name));
        w.inUse = 1;
        w.weaponClass = 6;
        w.accuracy = 12;
        w.range = uint8_t(range);
        w.warhead = 5;
        w.pen[kAmmoHe] = 20;
        w.pen[kAmmoAp] = 90;
        w.kill[kAmmoHe] = 5;
    }
    static void Arm(int slot, int weapon, int he, int ap) {
        UnitRecord& t = gUnit[kTank];
        t.weapon[slot] = int16_t(weapon);
        t.fireEnabled[slot] = 1;
        t.ammo[slot][kAmmoHe] = uint8_t(he);
        t.ammo[slot][kAmmoAp] = uint8_t(ap);
    }

    // Runs the screen with the script's input; returns the back end's log.
    // Pointer moves go first: they pass with the frames the screen shows
    // before its menu stands, so no key is typed before the menu takes it.
    template <typename Screen> std::string Run(const std::string& script, Screen screen) {
        zrtest::TempDir dir;
        std::ofstream out(dir.path() / "script.txt");
        for (int i = 0; i < 8; ++i)
            out << "move 1 1\n";
        out << script;
        out.close();
        zr::ScriptedOptions options;
        options.script = dir.path() / "script.txt";
        options.log = dir.path() / "log.txt";
        zr::SetBackend(zr::MakeScriptedBackend(options));
        EXPECT_EQ(SalStart("t", nullptr), 1);
        EXPECT_NE(SalCreateMainWindow("t", 640, 480), 0u);
        SalInstallWindowProc(MainWindowProc);
        PollMenuInput(1);
        screen();
        SalShutdown();
        zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
        return zrtest::ReadText(dir.path() / "log.txt");
    }
    std::string Target(const std::string& script, int currentTarget = -1) {
        return Run(script, [&] { TargetScreen(kTank, currentTarget); });
    }
    std::string Range(const std::string& script) {
        return Run(script, [] { FireRangeScreen(kTank); });
    }
    static std::vector<int> List() {
        gHitChancePreview = 1;
        BuildTargetList(kTank);
        gHitChancePreview = 0;
        std::vector<int> list;
        for (int16_t t : gTargetList) {
            if (t < 0) break;
            list.push_back(t);
        }
        return list;
    }
    static bool Has(const std::string& log, const std::string& line) {
        return log.find(line) != std::string::npos;
    }
};

TEST_F(TargetScreens, TheListRunsNearestFirstToTheUnitSevenHexesOff) {
    const std::vector<int> list = List();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.back(), kFarEnemy);
    EXPECT_EQ(UnitDistance(kTank, kFarEnemy), 7);
}

// Stepping round the list and choosing: the target set, its range reached.
TEST_F(TargetScreens, StepsRoundTheListAndSetsTheChosenTarget) {
    const std::vector<int> list = List();
    struct Step {
        const char* script;
        int start;
        std::size_t chosen;
    };
    const Step steps[] = {
        {"key p\nkey t\n", -1, 3},                      // previous from the first: the last
        {"key n\nkey n\nkey n\nkey n\nkey t\n", -1, 0}, // next from the last: the first
        {"key n\nkey t\n", kEnemies[2], 3},             // starts at the current target
        {"press #2\npress #4\n", -1, 3},                // the buttons do as the keys
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.script);
        UnitRecord& t = gUnit[kTank];
        t.target = -1;
        t.maxFireRange = 3;
        t.shotsThisTurn = 4;
        Target(s.script, s.start);
        const int chosen = list[s.chosen];
        EXPECT_EQ(t.target, chosen);
        EXPECT_EQ(+t.shotsThisTurn, 0);
        const int d = UnitDistance(kTank, chosen);
        EXPECT_EQ(+t.maxFireRange, d > 3 ? d + 1 : 3);
    }
    EXPECT_EQ(+gUnit[kTank].maxFireRange, 8); // 7 hexes off with a range of 3
}

TEST_F(TargetScreens, TheCurrentTargetChosenAgainKeepsItsShots) {
    UnitRecord& t = gUnit[kTank];
    t.target = kFarEnemy;
    t.shotsThisTurn = 2;
    t.maxFireRange = 10;
    Target("key t\n", kFarEnemy);
    EXPECT_EQ(t.target, kFarEnemy);
    EXPECT_EQ(+t.shotsThisTurn, 2);
    EXPECT_EQ(+t.maxFireRange, 10);
}

TEST_F(TargetScreens, LeavingChangesNothing) {
    for (const char* script : {"key q\n", "key Escape\n"}) {
        SCOPED_TRACE(script);
        Target(std::string("key n\n") + script);
        EXPECT_EQ(gUnit[kTank].target, -1);
        EXPECT_EQ(+gUnit[kTank].maxFireRange, 3);
        EXPECT_EQ(gCursorX, 15);
        EXPECT_EQ(gCursorY, 11);
    }
}

TEST_F(TargetScreens, NoTargetsShowsANoteAndNoScreen) {
    for (int e : kEnemies)
        gLosList[kTank][e] = 0;
    const std::string log = Target("key t\n");
    EXPECT_TRUE(Has(log, "NO TARGETS ")) << log;
    EXPECT_TRUE(Has(log, "wait 1000\n")) << log;
    EXPECT_FALSE(Has(log, "   TARGET   ")) << log;
    EXPECT_EQ(gUnit[kTank].target, -1);
}

// Fire at once: only with shots in the first slot.
TEST_F(TargetScreens, SelectAndFireNeedsShotsInTheFirstSlot) {
    UnitRecord& t = gUnit[kTank];
    t.weapon[0] = -1; // the gun moved to the second slot
    Arm(1, kGunSlot, 20, 10);
    Target("key f\nkey q\n");
    EXPECT_EQ(t.target, -1);
    Arm(0, kGunSlot, 20, 10);
    const std::vector<int> list = List();
    ASSERT_FALSE(list.empty());
    std::string pad;
    for (int i = 0; i < 20; ++i)
        pad += "key Space\n";
    const std::string log = Target("key f\n" + pad);
    EXPECT_EQ(t.target, list[0]);
    EXPECT_TRUE(Has(log, "Panzer IV firing")) << log;
}

// The side panel's buttons: ids, places, frames' keys and help texts, and
// the range and accuracy of the shown target.
TEST_F(TargetScreens, PanelOffersTheSevenButtons) {
    const std::string log = Target("key q\n");
    // The side panel starts at x 534 of the screen.
    const char* lines[] = {
        "button 3 538 30 568 58 n ",
        "button 2 570 30 600 58 p ",
        "button 4 602 30 632 58 t ",
        "button 6 538 60 568 88 + ",
        "button 7 570 60 600 88 - ",
        "button 8 602 60 632 88 f ",
        "button 9 570 90 600 118 q ",
        "help 2 Go to the Previous Target on List",
        "help 3 Go to the Next Target on List",
        "help 4 Select this Unit as a Target",
        "help 8 Select this Unit as a Target and Fire",
        "help 6 Zoom the Map",
        "help 7 Unzoom the Map",
        "help 9 Exit without Setting Target",
        "Range to Target ",
        "Accuracy ",
    };
    for (const char* line : lines)
        EXPECT_TRUE(Has(log, line)) << line << "\n" << log;
}

TEST_F(TargetScreens, TargetScreenPicture) {
    zrtest::InterfaceClicks clicks(KeepChosenPicture);
    SetZoom(4);
    Target("key q\n", kEnemies[0]);
    ASSERT_TRUE(gChosenPicture.has_value());
    zrtest::ExpectGoldenPicture(*gChosenPicture,
                                zrtest::SourceDir() / "game/orders/tests/golden/target_screen.png");
}

// ---- RANGE ---------------------------------------------------------------

TEST_F(TargetScreens, RangeButtonsAndKeysSetTheFireRange) {
    Arm(1, kMachineGunSlot, 30, 0); // the gun's 20 hexes are the longest
    struct RangeCase {
        const char* script;
        int range;
    };
    const RangeCase cases[] = {
        {"key 0\n", 0},
        {"key 7\n", 7},
        {"press #11\n", 9},
        {"key q\n", 5},
        {"key h\n", 10},
        {"key t\n", 15},
        {"key m\n", 20},
        {"key e\nkey 3\nkey 0\nkey 0\nkey Enter\n", 200},
        {"key e\nkey 1\nkey 2\nkey Enter\n", 12},
        {"key e\nkey Escape\n", 0},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.script);
        gUnit[kTank].maxFireRange = 99;
        OpFireFilterOf(kTank)->active = 1;
        Range(c.script);
        EXPECT_EQ(+gUnit[kTank].maxFireRange, c.range);
        EXPECT_EQ(+OpFireFilterOf(kTank)->active, 0);
    }
}

TEST_F(TargetScreens, QuarterOfSevenIsOneAndNoWeaponGivesTwo) {
    gWeaponCache[kGunSlot].range = 7;
    Range("press #12\n");
    EXPECT_EQ(+gUnit[kTank].maxFireRange, 1);
    // Out of rounds or out of action, a weapon does not count.
    gUnit[kTank].ammo[0][kAmmoHe] = 0;
    gUnit[kTank].ammo[0][kAmmoAp] = 0;
    Range("key m\n");
    EXPECT_EQ(+gUnit[kTank].maxFireRange, 2);
    Arm(0, kGunSlot, 5, 5);
    gUnit[kTank].knockedOut[0] = 1;
    Range("key m\n");
    EXPECT_EQ(+gUnit[kTank].maxFireRange, 2);
}

TEST_F(TargetScreens, QuitLeavesTheRangeAsItWas) {
    for (const char* script : {"key x\n", "key Escape\n", "press #19\n"}) {
        SCOPED_TRACE(script);
        gUnit[kTank].maxFireRange = 6;
        OpFireFilterOf(kTank)->active = 1;
        Range(script);
        EXPECT_EQ(+gUnit[kTank].maxFireRange, 6);
        EXPECT_EQ(+OpFireFilterOf(kTank)->active, 1);
    }
}

// The formation switch copies the range to the formation; FILTR turns it off.
TEST_F(TargetScreens, FormationSwitchCopiesTheRange) {
    gUnit[kTank].formation = 4;
    gUnit[0].formation = 4; // side 0's tank of the same formation
    gUnit[0].maxFireRange = 9;
    gUnit[5].formation = 4; // side 1's
    gUnit[5].maxFireRange = 9;
    gApplyToFormation = 0;
    const std::string log = Range("key a\nkey 5\n");
    EXPECT_TRUE(Has(log, "UNIT ")) << log;
    EXPECT_TRUE(Has(log, "FORM ")) << log;
    EXPECT_EQ(+gUnit[0].maxFireRange, 5);
    EXPECT_EQ(+gUnit[5].maxFireRange, 9);
    gApplyToFormation = 1;
    Range("key ,\nkey Escape\n");
    EXPECT_EQ(+gUnit[0].maxFireRange, 5);
    gApplyToFormation = 0;
}

// ---- FIRE ONLY THE SELECTED WEAPON ---------------------------------------

TEST_F(TargetScreens, WeaponPanelListsTheFourSlotsAndTheTarget) {
    Arm(1, kMachineGunSlot, 30, 0);
    UnitRecord& t = gUnit[kTank];
    t.ammo[0][kAmmoSabot] = 3;
    t.ammo[0][kAmmoHeat] = 2;
    t.target = kFarEnemy;
    const std::string log = Run("", [] { FireSelectedWeaponMenu(kTank); });
    const char* lines[] = {
        "FIRE ONLY THE SELECTED WEAPON",
        "select a weapon to fire (1-4)",
        "1. 75mm KwK ",
        "he:20",
        "ap:15",
        "rg:20",
        "2. MG 34 ",
        "ap:0",
        "rg:8",
        "-                  ",
        "Target: T-34/76",
        "Range:    7 hex",
        "es",
    };
    for (const char* line : lines)
        EXPECT_TRUE(Has(log, line)) << line << "\n" << log;
}

} // namespace
