// What smoke and shells leave on the fixture map's screen: a smoke screen
// after it has drifted once, thick where it was laid and thin at its edges;
// a cratered, burning hex and the wooden bridge fallen into the river; a
// drawn fire mission's bursts as the player is shown them.
#include "battle/screens/mapbattleview.h"
#include "combat/rules/bombardment.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/destruction.h"
#include "combat/rules/hiteffects.h"
#include "combat/rules/smoke.h"
#include "combat/rules/terraindamage.h"
#include "combat/tests/drawscript.h"
#include "common/testsupport/byvalue.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/hexorders.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/golden.h"
#include "platform/random.h"
#include "platform/toolkit/waits.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kHeavyShell = 6;
constexpr int kSmokeGun = 7;

class BombardScreen : public zrtest::FixtureScreenTest {
  protected:
    void SetUp() override {
        FixtureScreenTest::SetUp();
        InstallMapBattleView();
        ClearCombatFlags();
        gDisplayDelays = 1;
        gScenario.turn = 3;
        gScenario.wind = 0; // smoke drifts east
        gEditorMode = 0;
        SetRandomSeed(7);
    }
    void TearDown() override {
        InstallSilentBattleView();
        StopAllAnimations();
        ClearCombatFlags();
        FixtureScreenTest::TearDown();
    }
    // A gun's weapon in cache slot `slot`.
    static WeaponRecord& Gun(int slot, int warhead, int range) {
        WeaponRecord& w = gWeaponCache[slot];
        w = WeaponRecord{};
        w.inUse = 1;
        w.weaponClass = 2;
        w.warhead = uint8_t(warhead);
        w.range = uint8_t(range);
        return w;
    }
    // Unit `unit` ready to fire a mission of heavy shells, its own spotter.
    static void MissionGun(int unit) {
        Gun(kHeavyShell, 12, 30);
        UnitRecord& u = gUnit[unit];
        u.weapon[0] = kHeavyShell;
        u.fireEnabled[0] = 1;
        u.ammo[0][kAmmoHe] = 10;
        u.rateOfFire = 4;
        u.experience = 70;
        u.spotter = int16_t(unit);
        u.target = int16_t(kOrderBombard);
    }
    static void Expect(const char* name, int x, int y) {
        CentreMapOn(x, y, 0, 0);
        RedrawMap(1, 0);
        zrtest::ExpectGoldenPicture(zrtest::MapPanePicture(),
                                    zrtest::SourceDir() / "game/combat/tests/golden" / name);
    }
};

TEST_F(BombardScreen, SmokeScreenAfterOneDrift) {
    // The hidden tank south of the village screens itself: three slots of
    // smoke rounds at the open ground to its south-east, the first on the
    // hex and the others on the hexes above and below it.
    constexpr int kTank = 8;
    Gun(kSmokeGun, 5, 20).accuracy = 20;
    UnitRecord& u = gUnit[kTank];
    for (int s = 0; s < 3; ++s) {
        u.weapon[s] = kSmokeGun;
        u.fireEnabled[s] = 1;
    }
    u.smokeRounds = 3;
    u.experience = 70;
    u.spotter = kTank;
    u.target = 1003;
    gFiredThisOrder = 0;
    for (int s = 0; s < 3; ++s)
        FireSmokeMission(kTank, s, 22, 19);
    const int x = gFirstImpactX, y = gFirstImpactY;
    // The dust of the bursts, lighter, round the hexes the rounds struck.
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {0, 2}})
        AddSmokeToHex(x + dx, y + dy, 30);
    DriftSmoke();
    EXPECT_GE(+HexAt(x, y).smoke, 30) << "thick where it was laid";
    EXPECT_GE(+HexAt(x, y + 2).smoke, 15) << "thin at the edge";
    EXPECT_LT(+HexAt(x, y + 2).smoke, 30);
    Expect("smoke_screen_drifted.png", x, y);
}

TEST_F(BombardScreen, CrateredBurningHexAndFallenBridge) {
    Gun(kHeavyShell, 48, 30);
    {
        // The bridge does not escape (50 above 1) and falls (0 below 4).
        zrtest::DrawPrefix draws({{100, 50}, {10, 0}}, 0);
        ApplyShellToTerrain(14, 12, kHeavyShell, true);
    }
    EXPECT_EQ(HexAt(14, 12).flags & kHexWoodenBridge, 0u);
    // A fire bomb on the field north of the road leaves a crater in flames.
    {
        zrtest::DrawPrefix draws({{100, 50}}, 1);
        ApplyShellToTerrain(16, 10, kFireImpact, false);
    }
    EXPECT_NE(HexAt(16, 10).flags & kHexCrater, 0u);
    EXPECT_EQ(+HexAt(16, 10).smoke, kSmokeFireLevel);
    Expect("crater_fire_fallen_bridge.png", 15, 11);
}

// A tank knocked out in the village burns: the fire over its wreck shows on
// the map, seen by both sides, and its hex burns.
TEST_F(BombardScreen, BurningWreckInTheVillage) {
    constexpr int kTank = 7;
    gUnit[kTank].status = kStatusDestroyed;
    SetUnitFxSprite(kTank, kBurningWreckSprite, 3);
    const ObjectLocation& fire = gLoc[kEffectObjectBase + kTank];
    EXPECT_EQ(zrtest::ByValue(fire.x), zrtest::ByValue(gLoc[kTank].x));
    EXPECT_GE(+fire.sprite[0], kBurningWreckSprite);
    EXPECT_LT(+fire.sprite[0], kBurningWreckSprite + 3);
    EXPECT_GT(+HexAt(fire.x, fire.y).smoke, 100) << "the wreck's hex burns";
    Expect("burning_wreck.png", fire.x, fire.y);
}

// The picture last shown to the player (what the back end received), in
// the installation's palette.
zr::IndexedImage ShownPicture() {
    const zr::ScreenPixels shown = zr::Backend().ShownPixels();
    zr::IndexedImage image{
        shown.width,
        shown.height,
        std::vector<uint8_t>(shown.pixels,
                             shown.pixels + std::size_t(shown.width) * std::size_t(shown.height)),
        {}};
    image.palette.assign(gPaletteTable, gPaletteTable + 256);
    return image;
}

// A gun at the crossing fires a mission at the village with the animations
// on: without a spotter's sight the round falls blind, and its bursts play
// frame by frame over the map. A frame mid-burst, the frame shown last,
// once the bursts have died away, and the picture the player is left with
// are the ones every earlier version showed; each frame shown is the whole
// picture drawn.
TEST_F(BombardScreen, DrawnFireMissionShowsItsLastBurstAndTheMapAfter) {
    constexpr int kGun = 0, kTarget = 7;
    MissionGun(kGun);
    gLoc[kTarget].hidden = 0;
    gPref[kPrefAnimations] = 1;
    gActiveSide = 0;
    gFiredThisOrder = 0;
    CentreMapOn(16, 12, 0, 0);
    RedrawMap(1, 0);
    static std::vector<zr::IndexedImage> frames;
    frames.clear();
    // Each frame the player is shown is the whole picture drawn for it.
    static int shownApart;
    shownApart = 0;
    gAnimationFrameHook = [](uint32_t) {
        frames.push_back(ShownPicture());
        if (frames.back().pixels != gBackBufferWindow->pixels) ++shownApart;
    };
    StartBombardment(kGun, 0, gLoc[kTarget].x, gLoc[kTarget].y);
    gAnimationFrameHook = nullptr;
    ASSERT_GE(frames.size(), 2u) << "the bursts were drawn frame by frame";
    EXPECT_EQ(shownApart, 0) << "frames shown otherwise than drawn";
    zrtest::ExpectGoldenPicture(frames[frames.size() / 2],
                                zrtest::SourceDir() /
                                    "game/combat/tests/golden/fire_mission_mid_burst.png");
    zrtest::ExpectGoldenPicture(frames.back(),
                                zrtest::SourceDir() /
                                    "game/combat/tests/golden/fire_mission_last_burst.png");
    zrtest::ExpectGoldenPicture(
        ShownPicture(), zrtest::SourceDir() / "game/combat/tests/golden/fire_mission_after.png");
}

// A stretch of the computer's turn as the player watches it, the view not
// moving: a fire mission's bursts, a smoke mission, a crater, a tank
// knocked out and a gun stepping to the next hex, each shown by bringing its
// hex into view; then the view leaves and comes back. Each time only the
// parts that changed are drawn, and they leave the picture that drawing
// the whole map leaves.
TEST_F(BombardScreen, ShowingChangedHexesLeavesThePictureOfTheWholeMap) {
    Gun(kSmokeGun, 5, 20).accuracy = 20;
    constexpr int kGun = 5, kTarget = 4, kSmoker = 8, kWreck = 7;
    MissionGun(kGun);
    UnitRecord& smoker = gUnit[kSmoker];
    smoker.weapon[0] = kSmokeGun;
    smoker.fireEnabled[0] = 1;
    smoker.smokeRounds = 3;
    smoker.experience = 70;
    smoker.spotter = kSmoker;
    smoker.target = 1003;
    gLoc[kTarget].hidden = 0;
    gPref[kPrefAnimations] = 1;
    gActiveSide = 0;
    gFiredThisOrder = 0;
    gCursorX = 17;
    gCursorY = 13;
    CentreMapOn(17, 13, 0, 0);
    RedrawMap(1, 0);
    gMapRedrawCheck = {true, 0, 0};
    StartBombardment(kGun, 0, gLoc[kTarget].x, gLoc[kTarget].y);
    FireSmokeMission(kSmoker, 0, 18, 14);
    {
        zrtest::DrawPrefix draws({{100, 50}}, 1);
        ApplyShellToTerrain(16, 14, kFireImpact, false);
    }
    gCursorX = 16;
    gCursorY = 14;
    view::ShowCursorHex();
    DestroyUnit(kWreck, 1, kTarget);
    // The gun steps a hex south and is shown there.
    gLoc[kGun].y = int16_t(gLoc[kGun].y + 2);
    gCursorX = gLoc[kGun].x;
    gCursorY = gLoc[kGun].y;
    view::ShowCursorHex();
    // The view goes to the crossing, where the gun is seen to step on, and
    // comes back to the village, where the smoke has drifted meanwhile.
    view::CentreMapOn(9, 12, 1, 0);
    gLoc[kGun].y = int16_t(gLoc[kGun].y + 2);
    DriftSmoke();
    view::CentreMapOn(17, 13, 1, 0);
    const MapRedrawCheck check = gMapRedrawCheck;
    gMapRedrawCheck = {};
    EXPECT_GE(check.partDrawings, 5) << "the changed parts alone were drawn";
    EXPECT_EQ(check.pixelsOtherwise, 0) << "pixels left otherwise than the whole map";
}

} // namespace

// The view scrolled by a few hexes at a time, at every zoom, as the
// computer's turn moves it from one unit to the next: by odd and even
// columns and rows, across and back, with place names all over the map
// (some slid in against the pane's edge in one view and not in the next),
// a gun stepping on meanwhile and a box drawn over the map. Each view
// starts from the picture before it moved along and draws what it shows
// new and what changed; that leaves the picture drawing the whole map
// leaves.
TEST_F(BombardScreen, ScrolledViewsLeaveThePictureOfTheWholeMap) {
    constexpr int kGun = 5;
    std::strcpy(reinterpret_cast<char*>(gMapText) + 2 * 64, "Wenbury Mill");
    for (int x = 1; x < 50; x += 6)
        for (int y = 1; y < 60; y += 7)
            gBlock[x * kMapMaxY + y].mapText = 2;
    struct Step {
        int dx, dy;   // the view's centre moved by, in hexes
        bool gunOn;   // the gun steps a hex meanwhile
        bool overMap; // a box is drawn over the map before
    };
    const Step steps[] = {
        {1, 0, false, false},  {0, 1, false, false}, {1, 1, true, false},   {-2, 0, false, true},
        {0, -2, false, false}, {3, 2, true, false},  {-3, -3, false, true}, {2, -1, false, false},
        {-1, 3, true, true},   {4, 0, false, false}, {0, 4, false, false},  {-5, -5, true, false},
    };
    const long scrolledBefore = gMapRedrawCounts.scrolled;
    for (int zoom = 0; zoom < kZoomCount; ++zoom) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        SetZoom(zoom);
        int x = 22, y = 26;
        CentreMapOn(x, y, 0, 0);
        RedrawMap(1, 0);
        gMapRedrawCheck = {true, 0, 0};
        for (const Step& s : steps) {
            SCOPED_TRACE("to " + std::to_string(x + s.dx) + "," + std::to_string(y + s.dy));
            if (s.gunOn) gLoc[kGun].y = int16_t(gLoc[kGun].y >= 50 ? 10 : gLoc[kGun].y + 1);
            if (s.overMap) {
                GfxPane* over =
                    GfxCreatePane(gBackBufferWindow, gPaneRect[0].x0 + 40, gPaneRect[0].y0 + 30,
                                  gPaneRect[0].x0 + 140, gPaneRect[0].y0 + 90);
                GfxFill(over, 15);
                GfxDestroyPane(over);
            }
            x += s.dx;
            y += s.dy;
            CentreMapOn(x, y, 1, 0);
            EXPECT_EQ(gMapRedrawCheck.pixelsOtherwise, 0) << "pixels left otherwise";
            gMapRedrawCheck.pixelsOtherwise = 0;
        }
        gMapRedrawCheck = {};
    }
    EXPECT_GE(gMapRedrawCounts.scrolled - scrolledBefore, 30)
        << "views drawn from the picture they scrolled from";
}
