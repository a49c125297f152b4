// The mission planner and its artillery list on the fixture map: a barrage
// plotted before the battle and the message saying so, the rows and pages of the list, the time a
// row shows, and the pick of an area-fire hex.
#include "orders/screens/missionplanner.h"

#include "combat/rules/targetrules.h"
#include "combat/screens/airpickers.h"
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "data/airmissions.h"
#include "data/battleworkblock.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/screens/artillerymenu.h"
#include "orders/screens/widepanel.h"
#include "orders/tests/plannerscreentestsupport.h"
#include "platform/filehelpers.h"
#include "platform/mapview/mapview.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "shell/screens/shellscreens.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

constexpr int kSpotter = 3; // side 0's tank at (15, 11)
constexpr int kGun = 2;     // side 0's unit at the crossing (9, 12)
// An index into gWeaponCache, not a unit number like the two above.
constexpr int kHowitzer = 1;

// Order matters in each test: Begin first, because it restarts the screen and resets the battle,
// then MakeBattery and the test's own changes, then the screen call that plays the script.
class PlannerScreen : public PlannerScreens {
  protected:
    // Nothing starts here because the script has to be complete before the window opens, and each
    // test writes its own; those that need the screen call Begin.
    void SetUp() override {}
    // The battle before its first turn: side 0 assaults a defender.
    void Begin(const std::string& script) {
        // The pointer rests on the message pane, away from the scrolling edges.
        Start("move 200 460\n" + script);
        // These settings follow Start because Start clears the battle state and builds the fixture
        // anew.
        gScenario.turn = 0;
        gScenario.year = 44;
        gScenario.gameLength = 15;
        gScenario.mission[0] = 0;
        gScenario.mission[1] = 3;
        // The plotting turn starts from 0, so a test can tell the chosen turn by counting its
        // button presses.
        gBombardTurn = 0;
        gEntryTurn = 1;
        // The entry is blanked first so that just the range and class given here are set;
        // MakeBattery arms its units with this entry.
        gWeaponCache[kHowitzer] = WeaponRecord{};
        gWeaponCache[kHowitzer].range = 150;
        gWeaponCache[kHowitzer].weaponClass = 7;
    }
    void TearDown() override {
        // The weapon cache is global and outlives the test, so the invented howitzer is taken out
        // again before the base class stops the screen.
        gWeaponCache[kHowitzer] = WeaponRecord{};
        PlannerScreens::TearDown();
    }
    // Unit u made a howitzer battery of side 0 in contact.
    static void MakeBattery(int u) {
        UnitRecord& r = gUnit[u];
        r.inUse = 1;
        r.side = 0;
        r.unitClass = 7;
        r.indirectFire = 1;
        r.carrier = -1;
        r.weapon[0] = kHowitzer;
        r.ammo[0][0] = 30;
        r.commandLink = 2;
        r.rateOfFire = 4;
        // No order is pending at the start, so a kOrderBombard found here later must come from the
        // plot.
        r.target = -1;
        r.status = 0;
        r.hexesMoved = 0;
        r.reinforceTurn = 0;
    }
};

TEST_F(PlannerScreen, ABarragePlottedBeforeTheBattleIsProgrammedForTheChosenTurn) {
    const std::string shot = ShotPath("planner_barrage.png").string();
    // The script clicks hex (33, 12), presses button 9000 three times to raise the bombardment
    // turn from 0 to 3, then presses 2002, the bombard button in unit 2's row (2000 plus the unit
    // number).
    Begin("move 200 460\nclick " + HexPoint(33, 12, 32, 12) +
          "\nmove 200 460\npress #9000\npress #9000\n" + "press #9000\npress #" +
          std::to_string(2000 + kGun) + "\nmove 201 460\nshot " + shot + "\nkey x\n");
    MakeBattery(kGun);
    // Exactly 15 characters are copied, padded with spaces and without the terminating zero; the
    // message expected below shows the name with its padding trimmed.
    std::memcpy(gUnit[kGun].name, "Wespe 105mm    ", 15);
    std::memcpy(gUnit[kSpotter].name, "Observer Tank  ", 15);
    // The spotter's mission hex must equal the centre given to HexPoint, (32, 12), or the scripted
    // click would land on another hex.
    gUnit[kSpotter].missionX = 32;
    gUnit[kSpotter].missionY = 12;
    EXPECT_EQ(MissionPlannerScreen(kSpotter, 1), 2000);
    const UnitRecord& g = gUnit[kGun];
    EXPECT_EQ(+g.target, kOrderBombard);
    EXPECT_EQ(+g.missionDelay, 0);
    EXPECT_EQ(+g.missionX, 33);
    // Each unit has 961 bytes of programme, so unit 2's begin at 25002 + 1922 = 26924. After one
    // leading byte come 20-byte entries indexed by turn: turn 3 starts at offset 1 + 60 = 61, with
    // the target's x and y in its second and third bytes.
    const uint8_t* programme = gExtraBlock + 25002 + 961 * kGun;
    // The unary plus widens the byte to an int, so a failure prints a number and not a character.
    EXPECT_EQ(+programme[0], 1);
    EXPECT_EQ(+programme[1 + 20 * 3 + 0], 3);
    EXPECT_EQ(+programme[1 + 20 * 3 + 1], 33);
    EXPECT_EQ(+programme[1 + 20 * 3 + 2], 12);
    EXPECT_EQ(+programme[1 + 20 * 3 + 3], 1);
    EXPECT_NE(Log().find("Bombardment Turn: 3"), std::string::npos);
    // The plot answers on the message pane with the unit and its hex.
    EXPECT_NE(Log().find("text 3 16 22 Fire mission plotted: Wespe 105mm at 33,12"),
              std::string::npos)
        << Log();
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture, zrtest::SourceDir() /
                                              "game/orders/tests/golden/planner_barrage.png");
}

// A mission plotted at the target hex is marked there on the map: the hex
// shows the mark once the row's bombard button is pressed, and did not
// before.
TEST_F(PlannerScreen, APlottedMissionIsMarkedOnItsTargetHex) {
    // Both shots are taken after the click on the target, so apart from a one-pixel pointer move
    // only the button press lies between them.
    const std::string before = ShotPath("planner_target_before.png").string();
    const std::string after = ShotPath("planner_target_marked.png").string();
    const std::string target = HexPoint(33, 12, 32, 12);
    Begin("move 200 460\nclick " + target + "\nmove 200 460\nshot " + before + "\npress #" +
          std::to_string(2000 + kGun) + "\nmove 201 460\nshot " + after + "\nkey x\n");
    MakeBattery(kGun);
    gUnit[kSpotter].missionX = 32;
    gUnit[kSpotter].missionY = 12;
    EXPECT_EQ(MissionPlannerScreen(kSpotter, 1), 2000);
    ASSERT_EQ(+gUnit[kGun].target, kOrderBombard);
    const auto a = zr::ReadPng(before), b = zr::ReadPng(after);
    ASSERT_TRUE(a.has_value());
    ASSERT_TRUE(b.has_value());
    // The loop below uses one index for both pictures, which holds only if their rows are equally
    // long.
    ASSERT_EQ(a->width, b->width);
    int cx = 0, cy = 0;
    std::sscanf(target.c_str(), "%d %d", &cx, &cy);
    // Around the hex's centre (the map cursor stands there in both).
    int changed = 0;
    // Compares a square of 45 by 45 pixels without clipping, so the target must lie at least 22
    // pixels inside the picture.
    for (int y = cy - 22; y <= cy + 22; ++y)
        for (int x = cx - 22; x <= cx + 22; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(a->width) + std::size_t(x);
            changed += a->pixels[i] != b->pixels[i];
        }
    EXPECT_GT(changed, 20);
}

// The labels of the widened side panel, before the battle and during it:
// each keeps inside the panel and clear of every button, and the
// programme's label and Cancel button keep clear of the mini-map.
TEST_F(PlannerScreen, ThePanelsLabelsStayInsideItClearOfButtonsAndTheMiniMap) {
    // The right and bottom edges are exclusive: rectangles that merely touch, one ending at x 100
    // and the other starting there, do not meet.
    struct Rect {
        int x0, y0, x1, y1;
        bool Meets(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    const char* labels[] = {"Air Entry", "Exit", "Clear dark",      "hexes",  "Switch to:",
                            "Priority",  "hex",  "Blast Radius On", "On/Off", "Programme"};
    for (int turn : {0, 1}) {
        SCOPED_TRACE(turn);
        Begin("press #9999\n");
        // Set after Begin, which puts the turn back to 0.
        gScenario.turn = int16_t(turn);
        EXPECT_EQ(MissionPlannerScreen(kSpotter, 1), 2000);
        // The wide layout is put back just long enough to copy the two rectangles, which stay
        // valid after the restore.
        UseWideSidePanel();
        const PaneRect panel = gPaneRect[1];
        const PaneRect miniMap = gPaneRect[7];
        RestoreSidePanel();
        SetCurrentFont(GameFont(kFontZr8));
        const int lineHeight = GfxFontLineHeight(gCurrentFont);
        std::vector<Rect> buttons, shown;
        std::vector<std::string> texts;
        Rect cancel{};
        std::istringstream lines(Log());
        std::string line;
        while (std::getline(lines, line)) {
            Rect r{};
            int id = 0, used = 0;
            // The %n is not counted in the result, so 5 means the id and all four edges were read.
            if (std::sscanf(line.c_str(), "button %d %d %d %d %d %n", &id, &r.x0, &r.y0, &r.x1,
                            &r.y1, &used) == 5) {
                buttons.push_back(r);
                if (id == 87) cancel = r;
                continue;
            }
            int x = 0, y = 0;
            // Here two conversions are a full match, and used holds the offset at which the drawn
            // text begins.
            if (std::sscanf(line.c_str(), "text 1 %d %d %n", &x, &y, &used) < 2 || used == 0)
                continue;
            std::string text = line.substr(std::size_t(used));
            // Trailing padding would widen the measured label and could report a false overlap.
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            // A search with rfind at position 0 matches only the start of the text, so "hex" also
            // accepts "hexes"; the break keeps a line from being added twice.
            for (const char* label : labels)
                if (text.rfind(label, 0) == 0) {
                    // Logged text positions are relative to the panel, so its corner is added to
                    // compare them with the buttons and the mini-map.
                    shown.push_back({panel.x0 + x, panel.y0 + y,
                                     panel.x0 + x + TextWidth(text.c_str()),
                                     panel.y0 + y + lineHeight});
                    texts.push_back(text);
                    break;
                }
        }
        // Without a recognised label the checks in the loop below would pass without testing
        // anything.
        ASSERT_FALSE(shown.empty());
        const Rect mini{miniMap.x0, miniMap.y0, miniMap.x1, miniMap.y1};
        EXPECT_FALSE(cancel.Meets(mini));
        for (std::size_t k = 0; k < shown.size(); ++k) {
            SCOPED_TRACE(texts[k]);
            EXPECT_GE(shown[k].x0, panel.x0);
            EXPECT_LE(shown[k].x1, panel.x1);
            for (const Rect& b : buttons)
                EXPECT_FALSE(shown[k].Meets(b)) << b.x0 << "," << b.y0;
            for (std::size_t j = k + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[k].Meets(shown[j])) << texts[j];
            if (texts[k] == "Programme") {
                EXPECT_FALSE(shown[k].Meets(mini));
            }
        }
        // The first round's screen is stopped before Begin starts another; the fixture's own
        // TearDown ends the second.
        if (turn == 0) TearDown();
    }
}

TEST_F(PlannerScreen, TwentyOneBatteriesFillAPageAndTheNextRepeatsTheLastRow) {
    Begin("");
    // Units 20 to 41 make 22 batteries, one more than a page holds; row ids are 1000 plus the unit
    // number, so the first page ends at 1040.
    for (int u = 20; u < 42; ++u) {
        MakeBattery(u);
        gLoc[u].x = 5;
        gLoc[u].y = 5;
        gLoc[u].side = 0;
    }
    gUnitCount = 42;
    gUnit[kSpotter].missionX = 40;
    gUnit[kSpotter].missionY = 40;
    gUnit[20].target = kOrderSmokeMission;
    gUnit[20].missionDelay = 9;
    // The list is called directly, without the planner screen, so the test prepares the panel,
    // button sheet and menu itself.
    UseWideSidePanel();
    UseButtonSheet("newbut.shp");
    CreateButtonMenu(&gMenu, 14, 395, 0, "");
    gMenu.pane = 1;
    EXPECT_EQ(ArtilleryMissionMenu(kSpotter, 0, -1, 0), 21);
    EXPECT_NE(FindButton(&gMenu, kNextPageId), nullptr);
    EXPECT_EQ(FindButton(&gMenu, kFirstPageId), nullptr);
    EXPECT_NE(FindButton(&gMenu, 1040), nullptr);
    EXPECT_EQ(FindButton(&gMenu, 1041), nullptr);
    EXPECT_NE(Log().find(" 1.3"), std::string::npos) << "the smoke mission's time";
    // Unit 20's smoke button, 3000 plus the unit number, shows as pressed because its smoke
    // mission is already set.
    EXPECT_EQ(FindButton(&gMenu, 3020)->state, kButtonSelected);

    CreateButtonMenu(&gMenu, 14, 395, 0, "");
    // The last argument is the first row to show: row 20, counted from 0, is unit 40, so units 40
    // and 41 give two rows.
    EXPECT_EQ(ArtilleryMissionMenu(kSpotter, 0, -1, 20), 2);
    EXPECT_NE(FindButton(&gMenu, 1040), nullptr) << "the last row of the first page comes again";
    EXPECT_NE(FindButton(&gMenu, kFirstPageId), nullptr);
    CloseButtonMenu(&gMenu);
    RestoreSidePanel();
}

TEST_F(PlannerScreen, MissionTimesAreTurnsAndSixths) {
    // The digit after the point counts sixths, not tenths: 9 is one turn and 3 sixths, and 255 is
    // 42 turns (252) and 3 sixths.
    const struct {
        int sixths;
        const char* text;
    } cases[] = {{9, "1.3"}, {0, "0.0"}, {6, "1.0"}, {255, "42.3"}};
    for (const auto& c : cases) {
        char text[16];
        MissionTimeText(c.sixths, text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(PlannerScreen, AreaFireReturnsTheDistanceToAHexTheUnitCanReach) {
    Begin("move 200 460\nclick " + HexPoint(17, 11, 15, 11) + "\nkey x\n");
    gScenario.turn = 3;
    gUnit[kSpotter].vision = 30;
    gUnit[kSpotter].missionX = 15;
    gUnit[kSpotter].missionY = 11;
    UseWideSidePanel(); // area fire keeps the caller's layout
    // The same centre as in HexPoint above, so the click falls on (17, 11).
    CentreMapOn(15, 11, 0, 0);
    const int result = MissionPlannerScreen(kSpotter, 0);
    RestoreSidePanel();
    // From (15, 11) to (17, 11) along the row is two hexes.
    EXPECT_EQ(result, 2);
    EXPECT_EQ(+gUnit[kSpotter].missionX, 17);
    EXPECT_EQ(Log().find("button 77 "), std::string::npos) << "area fire has no lists to switch";
}

} // namespace
