// The keys that stay live while the computer plays, on the fixture map with
// the message pane of the battle screen: each key as the window procedure
// records it, then one call.
#include "ai/rules/phasestate.h"
#include "ai/screens/battlehotkeys.h"
#include "battle/screens/mapbattleview.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/preferences.h"
#include "orders/tests/ordermapscreen.h"
#include "platform/framebuffer.h"
#include "platform/input.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapunits.h"
#include "platform/mapview/mapview.h"
#include "platform/sal.h"

#include <string>
#include <vector>

namespace {

constexpr int kPrefSound = 2;
constexpr int kVkLeft = 0x25; // the low byte an arrow key leaves

int gPreferencesCalls = 0;
int gPreferencesArgs = -1;
void FakePreferences(int editing, int mapSize) {
    ++gPreferencesCalls;
    // Both arguments go into one number, editing in the tens and mapSize in the units, so a single
    // comparison checks the pair: (0, 0) gives 0, which differs from the starting -1.
    gPreferencesArgs = editing * 10 + mapSize;
}

std::string gPanelsDrawn;
// Each call appends "side:mission " to the string, so one comparison checks the number of calls,
// their order and their arguments.
void FakeMissionPanel(int16_t side, int16_t mission) {
    gPanelsDrawn += std::to_string(side) + ":" + std::to_string(mission) + " ";
}

class BattleHotkeys : public zrtest::OrderMapScreen {
  protected:
    void SetUp() override {
        Begin("");
        // The fixture's opening input is used up before the first key.
        for (int k = 0; k < 6; ++k) {
            PresentBackBuffer();
            SalServeQueue();
        }
        // Cleared only after the loop, so that nothing the opening input left in them counts as
        // the first key's doing.
        gLastKey = 0;
        gMenuRequested = 0;
        gBattleHotkeyScreens = {};
        gBattleHotkeyScreens.preferences = FakePreferences;
        gPreferencesCalls = 0;
    }
    void TearDown() override {
        // The fakes are taken out before the base class tears down, so none stays installed for a
        // later test.
        gBattleHotkeyScreens = {};
        zrtest::OrderMapScreen::TearDown();
    }
    static void Press(int key) {
        gLastKey = int16_t(key);
        ServeBattleHotkeys();
    }
    // The key, and whether the message pane showed `text` meanwhile.
    bool PressShows(int key, const std::string& text) {
        // The search starts at the log's length before the press, so the same message from an
        // earlier press cannot satisfy this one.
        const std::size_t before = Log().size();
        Press(key);
        return Log().find(text, before) != std::string::npos;
    }
};

TEST_F(BattleHotkeys, DelayStepsRoundAndShowsEachValue) {
    for (int key : {'y', ','}) {
        gPref[kPrefDelay] = 0;
        std::string shown;
        // Five presses from 0 pass through 1, 2, 3, 4 and back to 0: at k = 4 the expected value
        // is (4 + 1) % 5 = 0.
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(PressShows(key, "Delay Length " + std::to_string((k + 1) % 5)));
            shown += std::to_string(gPref[kPrefDelay]);
        }
        EXPECT_EQ(shown, "12340") << char(key);
        // The call uses the key up; left in place, it would be served again by the next call.
        EXPECT_EQ(gLastKey, 0);
    }
    EXPECT_EQ(+gMenuRequested, 0);
}

TEST_F(BattleHotkeys, UnassignedKeysAskForTheMenuAndChangeNothing) {
    // The capitals show that case matters, since y, a and s are live keys. Delay starts at 2 and
    // both switches at 1, so a step as well as a flip would show.
    for (int key : {int('Y'), int('A'), int('S'), kVkLeft, int('5'), int('q')}) {
        gMenuRequested = 0;
        gPref[kPrefDelay] = 2;
        gPref[kPrefSound] = 1;
        gPref[kPrefAnimations] = 1;
        Press(key);
        EXPECT_EQ(+gMenuRequested, 1) << key;
        EXPECT_EQ(gPref[kPrefDelay], 2) << key;
        EXPECT_EQ(gPref[kPrefSound], 1) << key;
        EXPECT_EQ(gPref[kPrefAnimations], 1) << key;
    }
}

TEST_F(BattleHotkeys, NoKeyOnlyServesTheQueue) {
    gPref[kPrefDelay] = 2;
    const int16_t zoom = gZoom;
    Press(0);
    EXPECT_EQ(+gMenuRequested, 0);
    EXPECT_EQ(gPref[kPrefDelay], 2);
    EXPECT_EQ(gZoom, zoom);
}

TEST_F(BattleHotkeys, SwitchesFlipWithTheirMessages) {
    struct Case {
        int key;
        // The first and third rows tell following from flipping: music stays 0 when sound goes off
        // and stays 1 when it comes on, where a flip would change it.
        int16_t soundBefore, musicBefore;
        int16_t soundAfter, musicAfter;
        const char* message;
    } cases[] = {
        // Music follows sound, whatever it was before.
        {'s', 1, 0, 0, 0, "Sound Off"},
        {'s', 1, 1, 0, 0, "Sound Off"},
        {'s', 0, 1, 1, 1, "SOUND ON"},
        {'s', 0, 0, 1, 1, "SOUND ON"},
    };
    for (const Case& c : cases) {
        gPref[kPrefSound] = c.soundBefore;
        gPref[kPrefMusic] = c.musicBefore;
        EXPECT_TRUE(PressShows(c.key, c.message)) << c.message;
        EXPECT_EQ(gPref[kPrefSound], c.soundAfter) << c.message;
        EXPECT_EQ(gPref[kPrefMusic], c.musicAfter) << c.message;
    }
    gPref[kPrefAnimations] = 1;
    // The second press starts from the state the first one left, so the pair covers both
    // directions of the switch.
    EXPECT_TRUE(PressShows('a', "Animations Off"));
    EXPECT_EQ(gPref[kPrefAnimations], 0);
    EXPECT_TRUE(PressShows('a', "ANIMATIONS ON"));
    gSmoothMove = 1;
    EXPECT_TRUE(PressShows('m', "Smooth Move Off"));
    EXPECT_EQ(+gSmoothMove, 0);
    EXPECT_TRUE(PressShows('m', "SMOOTH MOVE ON"));
    EXPECT_EQ(+gSmoothMove, 1);
    gShowSmoke = 0;
    Press('u');
    EXPECT_EQ(+gShowSmoke, 1);
    gPref[kPrefIdTags] = 0;
    Press(']');
    EXPECT_EQ(gPref[kPrefIdTags], 1);
    // Fast artillery is only ever switched on here.
    for (int k = 0; k < 2; ++k) {
        // The second press tells switching on from flipping, which would bring the value back to
        // 0.
        Press('[');
        EXPECT_EQ(gPref[kPrefFastArt], 1);
    }
    EXPECT_EQ(+gMenuRequested, 0);
}

TEST_F(BattleHotkeys, ZoomComesRoundToNoneAndCentresOnTheCursor) {
    // Each press adds one step, and 5 is the last level before the zoom returns to 0.
    const struct { int16_t before, after; } cases[] = {{5, 0}, {2, 3}, {0, 1}};
    gCursorX = 30;
    gCursorY = 40;
    for (const auto& c : cases) {
        SetZoom(c.before);
        // The view is first moved away from the cursor, so that the centring found afterwards is
        // the key's own work.
        CentreMapOn(1, 1, 0, 0);
        Press('z');
        EXPECT_EQ(gZoom, c.after);
        // The view is where centring on the cursor hex puts it.
        const int x = gViewOriginX, y = gViewOriginY;
        // The expected origin comes from the real centring at the zoom the key has just set, so
        // the test needs no fixed pixel values.
        CentreMapOn(30, 40, 0, 0);
        EXPECT_EQ(gViewOriginX, x);
        EXPECT_EQ(gViewOriginY, y);
    }
}

TEST_F(BattleHotkeys, PreferencesThenTheMapCentresOnItsMiddle) {
    SetZoom(4);
    gCursorX = 5;
    gCursorY = 13;
    CentreMapOn(gCursorX, gCursorY, 0, 0);
    ASSERT_EQ(gLastKey, 0);
    Press('p');
    EXPECT_EQ(gPreferencesCalls, 1);
    EXPECT_EQ(gPreferencesArgs, 0);
    // The origin is saved first, because the reference call below overwrites it.
    const int x = gViewOriginX, y = gViewOriginY;
    CentreMapOn(gMaxX / 2, gMaxY / 2, 0, 0);
    EXPECT_EQ(gViewOriginX, x);
    EXPECT_EQ(gViewOriginY, y);
    EXPECT_EQ(gCursorX, 5); // the cursor stays where it was
    EXPECT_EQ(+gMenuRequested, 0);
}

TEST_F(BattleHotkeys, EveryTenthUnitRedrawsTheMissionPanel) {
    InstallMapBattleView();
    gBattleHotkeyScreens.missionPanel = FakeMissionPanel;
    gPanelsDrawn.clear();
    // Units 0, 10 and 20 of the 25 redraw the panel, which makes three entries; unit 0 counts as a
    // tenth unit too.
    for (int u = 0; u < 25; ++u)
        AiRefreshEveryTenUnits(u, 1, 3);
    EXPECT_EQ(gPanelsDrawn, "1:3 1:3 1:3 ");
    gBattleHotkeyScreens.missionPanel = nullptr; // without the screens nothing is drawn
    // 30 is again a multiple of ten, so only the null function can be what stops the drawing.
    AiRefreshEveryTenUnits(30, 1, 3);
    EXPECT_EQ(gPanelsDrawn, "1:3 1:3 1:3 ");
    // The silent view draws no panel.
    gBattleHotkeyScreens.missionPanel = FakeMissionPanel;
    InstallSilentBattleView();
    AiRefreshEveryTenUnits(40, 1, 3);
    EXPECT_EQ(gPanelsDrawn, "1:3 1:3 1:3 ");
    gBattleHotkeyScreens.missionPanel = nullptr;
}

} // namespace
