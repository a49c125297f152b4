// The unit panels of the battle screens on the fixture map's screen: the
// status panel's lines read from the texts the panel prints, the turn
// header, the status word, the caption schemes, the fire-order markers, and
// the panel with the header as a picture.
#include "battle/rules/commandlinks.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/opfire.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "orders/rules/mapmarkers.h"
#include "orders/screens/unitpanels.h"
#include "platform/backends/scripted_backend.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/maptextinks.h"
#include "platform/mapview/tests/golden.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttoninks.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// These are slots the base fixture has already filled: SetUp below changes names and states but
// sets no side, hex or sighting, so the tests depend on the fixture map for those.
constexpr int kPanelTank = 3; // side 0 at (15, 11)
constexpr int kSquad = 4;     // side 0 at (15, 13)
constexpr int kEnemy = 5;     // side 1 at (17, 12), seen
constexpr int kHidden = 8;    // side 1 at (19, 15), not seen

// One text the panel printed with the ink it was printed in; the ink is -1 when the call passed no
// colour table.
struct Printed {
    std::string text;
    int ink;
};
// The text hook is a plain function, so its record has to live outside the fixture. It grows with
// each draw, and a test that draws again clears it first when older lines could satisfy or spoil
// its next check.
std::vector<Printed> gPrinted;

// Entry 9 of the colour table counts as the ink, the same entry the caption scheme test reads from
// gTextColourTables. Null and empty texts are dropped.
void Collect(const GfxPane*, int32_t, int32_t, const uint8_t* table, const char* text) {
    if (text && *text) gPrinted.push_back({text, table ? table[9] : -1});
}

class UnitPanels : public zrtest::FixtureScreenTest {
  protected:
    // The base fixture comes first because it provides the units and panes changed here. The hook
    // goes in last, after the record is emptied, so nothing drawn during set-up is taken for panel
    // output.
    void SetUp() override {
        FixtureScreenTest::SetUp();
        gScenario.turn = 3;
        gScenario.visibility = 12;
        gScenario.gameLength = 15;
        gActiveSide = 0;
        gApplyToFormation = 0;
        gRangeCode = 2;
        // Each unit gets a neutral name and state first, so a distinctive name such as Panther or
        // Tiger can come from one unit alone.
        for (int u = 0; u < gUnitCount; ++u)
            Ready(u, "Unit");
        Ready(kPanelTank, "Panther");
        Ready(kSquad, "Rifle Squad");
        Ready(kEnemy, "Sherman");
        gPrinted.clear();
        SetTextHook(Collect);
    }
    // The hook is taken out before the base fixture closes down, so nothing printed from then on
    // reaches Collect.
    void TearDown() override {
        SetTextHook(nullptr);
        FixtureScreenTest::TearDown();
    }
    // Puts a unit into a known idle state: no weapons, target, passenger or carrier, and 10 - 3 =
    // 7 moves left, the 7 of the MOVES lines below. It overwrites earlier settings, so a test
    // calls it before setting its own fields.
    static void Ready(int unit, const char* name) {
        UnitRecord& u = gUnit[unit];
        std::memset(u.name, 0, sizeof u.name);
        std::strncpy(u.name, name, sizeof u.name);
        for (int s = 0; s < kWeaponSlots; ++s)
            u.weapon[s] = -1;
        u.status = kStatusReady;
        u.target = -1;
        u.passenger = -1;
        u.carrier = -1;
        u.speed = 10;
        u.movesUsed = 3;
        // Taken from the class at the time of the call. A test that changes unitClass later leaves
        // this flag as it was unless it sets it too.
        u.motorised = gUnit[unit].unitClass != 0;
    }
    // Looks for the text inside one printed string at a time, so words the panel prints in
    // separate calls can't be matched as one text.
    static bool Shows(const std::string& text) {
        for (const Printed& p : gPrinted)
            if (p.text.find(text) != std::string::npos) return true;
        return false;
    }
    // Gives the ink of the first match. A result of -1 means either no match or a text printed
    // without a table.
    static int InkOf(const std::string& text) {
        for (const Printed& p : gPrinted)
            if (p.text.find(text) != std::string::npos) return p.ink;
        return -1;
    }
};

struct RangeCase {
    const char* name;
    int rangeCode;
    bool filtered;
    const char* shown;
};

// A range of 4 hexes reads as 200 in both yards and metres, 50 to a hex, while code 2 prints the
// hexes themselves. The filtered row keeps code 1 and still shows no distance, so an active filter
// wins over the units.
TEST_F(UnitPanels, RangeLineFollowsTheRangeUnitsAndTheFilter) {
    const RangeCase cases[] = {
        {"yards", 0, false, "RANGE: 200 yards"},
        {"metres", 1, false, "RANGE: 200 metres"},
        {"hexes", 2, false, "RANGE: 4 hexes"},
        {"filtered", 1, true, "RANGE: - Filtered"},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        gRangeCode = int16_t(c.rangeCode);
        gUnit[kPanelTank].maxFireRange = 4;
        // Written in each round, off as well as on, so one row's filter can't carry over to the
        // next.
        OpFireFilterOf(kPanelTank)->active = c.filtered ? 1 : 0;
        gPrinted.clear();
        ShowUnitStatusLine(kPanelTank, 0);
        EXPECT_TRUE(Shows(c.shown));
        if (c.filtered) {
            EXPECT_EQ(InkOf(c.shown), 14);
        }
    }
}

struct MovesCase {
    const char* name;
    int unitClass;
    uint8_t status;
    const char* shown;
};

// Pinning puts a dash in place of the moves for infantry but not for the tank or the motorcycle,
// so the foot movement kind alone doesn't decide it. Retreating gives the dash even to a tank.
TEST_F(UnitPanels, MovesLineByMovementKindAndStatus) {
    // Class 1 Infantry moves on foot, 13 Medium Tank on tracks, 49 is a
    // motorcycle (foot kind), 11 an armoured car on wheels.
    const MovesCase cases[] = {
        {"ready foot", 1, kStatusReady, "MOVES: 7 :"},
        {"pinned foot", 1, kStatusPinned, "MOVES: - :"},
        {"pinned tank", 13, kStatusPinned, "MOVES: 7 :"},
        {"pinned motorcycle", 49, kStatusPinned, "MOVES: 7 :"},
        {"retreating tank", 13, kStatusRetreating, "MOVES: - :"},
    };
    for (const MovesCase& c : cases) {
        SCOPED_TRACE(c.name);
        gUnit[kSquad].unitClass = uint8_t(c.unitClass);
        gUnit[kSquad].status = c.status;
        gPrinted.clear();
        ShowUnitStatusLine(kSquad, 0);
        EXPECT_TRUE(Shows(c.shown));
    }
}

// With speed 10 and 12 moves used the difference is -2; the panel has to print 0 and not a
// negative number.
TEST_F(UnitPanels, MovesUsedUpShowNoneLeft) {
    gUnit[kPanelTank].movesUsed = 12;
    ShowUnitStatusLine(kPanelTank, 0);
    EXPECT_TRUE(Shows("MOVES: 0 :"));
}

// Drawing the panel also writes to the unit: an unusable target becomes -1 and the shots counted
// against it go back to 0. One row fails on sight (Ready but not seen), the other on status (seen
// but Abandoned).
TEST_F(UnitPanels, DrawingThePanelDropsATargetItCannotFireAt) {
    struct Case {
        const char* name;
        int target;
        uint8_t status;
    } cases[] = {{"hidden", kHidden, kStatusReady}, {"abandoned", kEnemy, kStatusAbandoned}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gUnit[c.target].status = c.status;
        gUnit[kPanelTank].target = int16_t(c.target);
        gUnit[kPanelTank].shotsThisTurn = 2;
        ShowUnitStatusLine(kPanelTank, 0);
        EXPECT_EQ(+gUnit[kPanelTank].target, -1);
        EXPECT_EQ(+gUnit[kPanelTank].shotsThisTurn, 0);
        EXPECT_FALSE(Shows("TARGET:"));
        // Puts the status back so the target of one row doesn't stay Abandoned for the rest of the
        // test.
        gUnit[c.target].status = kStatusReady;
    }
}

// Target values such as 1001 and 1003 are missions against a hex and not unit slots; the hex is
// then read from missionX and missionY.
TEST_F(UnitPanels, OrderLineShowsMissionHexes) {
    gUnit[kPanelTank].target = 1001;
    gUnit[kPanelTank].missionX = 20;
    gUnit[kPanelTank].missionY = 7;
    // Weapon 0 is a real weapon and -1 an empty slot, so this arms the first slot alone, which
    // gives one X and three dashes.
    gUnit[kPanelTank].weapon[0] = 0;
    ShowUnitStatusLine(kPanelTank, 0);
    EXPECT_TRUE(Shows("BOMBARD: 20,7"));
    // A planned mission marks every armed slot with X.
    EXPECT_TRUE(Shows("SHOTS: X:-:-:-"));
    gPrinted.clear();
    gUnit[kPanelTank].target = 1003;
    ShowUnitStatusLine(kPanelTank, 0);
    EXPECT_TRUE(Shows("SMOKE HEX: 20,7"));
}

TEST_F(UnitPanels, WithoutATargetTheOrderLineCountsTheEnemiesSeen) {
    // Seen: a Ready enemy and one still Routed; not counted: an Abandoned
    // enemy, an own unit, and an enemy off the map. The panel first drops
    // sightings the tank can no longer make, so the Routed enemy stands
    // beside it.
    gUnit[6].status = kStatusRouted;
    PlaceObject(6, 16, 11);
    gUnit[7].status = kStatusAbandoned;
    // Five sightings are set and two count: kEnemy and unit 6. The first index is the unit that
    // sees, the second the one seen.
    for (int seen : {kEnemy, 6, 7, kSquad, 9})
        gLosList[kPanelTank][seen] = 1;
    // Unit 9 is marked as seen yet stands on no hex, which shows that the sighting mark alone is
    // not enough to be counted.
    PlaceObject(9, -1, -1);
    ShowUnitStatusLine(kPanelTank, 0);
    EXPECT_TRUE(Shows("ENEMY SEEN: 2"));
}

// Turn 0 stands for the time before the battle; the SHOTS, RANGE and MOVES lines must be missing
// although the tank has moves left.
TEST_F(UnitPanels, BeforeTheFirstTurnOnlyNameStatusAndLoad) {
    gScenario.turn = 0;
    ShowUnitStatusLine(kPanelTank, 0);
    EXPECT_TRUE(Shows("Panther"));
    EXPECT_TRUE(Shows("Ready"));
    EXPECT_FALSE(Shows("SHOTS:"));
    EXPECT_FALSE(Shows("RANGE:"));
    EXPECT_FALSE(Shows("MOVES:"));
}

// The chain runs from slot 4 to 2 to 3. A panel that looked up one carrier and stopped would print
// Halftrack instead of Panther.
TEST_F(UnitPanels, CarriedUnitNamesItsOutermostCarrier) {
    // The squad rides in unit 2, which rides in the tank.
    gUnit[kSquad].carrier = 2;
    gUnit[2].carrier = kPanelTank;
    Ready(2, "Halftrack");
    // Ready has just reset this carrier to -1, so the link is made again; without it the chain
    // would end at the Halftrack.
    gUnit[2].carrier = kPanelTank;
    ShowUnitStatusLine(kSquad, 0);
    EXPECT_TRUE(Shows("CARRIED BY: Panther"));
    EXPECT_FALSE(Shows("SHOTS:"));
}

TEST_F(UnitPanels, EnemyGetsTheShortPanelOnlyWhenSeen) {
    ShowUnitStatusLine(kEnemy, 0);
    EXPECT_TRUE(Shows("Sherman"));
    EXPECT_FALSE(Shows("SHOTS:"));
    gPrinted.clear();
    // The hidden unit gets a name no other unit has, so finding it in the record could only mean
    // that its panel was drawn.
    Ready(kHidden, "Tiger");
    ShowUnitStatusLine(kHidden, 0);
    EXPECT_FALSE(Shows("Tiger"));
}

// The word beside the name is the unit's command link to its headquarters
// ("In Contact" only for a unit the command links gave contact), in an ink
// of its own; an enemy's panel shows no link at all.
TEST_F(UnitPanels, CommandLinkWordFollowsTheUnitsLink) {
    struct Case {
        uint8_t link;
        const char* shown;
        int ink;
    };
    const Case cases[] = {{kInContact, "In Contact", kPanelInContactInk},
                          {kRadioContact, "Radio Contact", kPanelWarningInk},
                          {kOutOfContact, "Out of Contact", kPanelAlarmInk}};
    // None of these texts is contained in another, so the substring search in Shows can tell them
    // apart.
    const char* const words[] = {"In Contact", "Radio Contact", "Out of Contact"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        gUnit[kPanelTank].commandLink = c.link;
        gPrinted.clear();
        ShowUnitStatusLine(kPanelTank, 0);
        for (const char* word : words)
            EXPECT_EQ(Shows(word), std::string(word) == c.shown) << word;
        EXPECT_EQ(InkOf(c.shown), c.ink);
    }
    // The enemy gets the link that would print a word for an own unit, so the missing word comes
    // from its side and not from an unset link.
    gUnit[kEnemy].commandLink = kInContact;
    gPrinted.clear();
    ShowUnitStatusLine(kEnemy, 0);
    for (const char* word : words)
        EXPECT_FALSE(Shows(word)) << word;
}

TEST_F(UnitPanels, TurnHeaderShowsTurnVisibilityAndLength) {
    ShowTurnHeader();
    EXPECT_TRUE(Shows(" Turn 3 "));
    EXPECT_TRUE(Shows(" Visibility 12 "));
    EXPECT_TRUE(Shows(" Length 15 "));
    EXPECT_EQ(InkOf(" Turn 3 "), 13);
    // The turn is printed in ink 13, but the header leaves ink 10 in the first table; text printed
    // afterwards through that table starts from it.
    EXPECT_EQ(+gTextColourTables[0][9], 10);
    gPrinted.clear();
    gEditorMode = 1;
    std::strcpy(gScenario.locationName, "Kursk salient");
    ShowTurnHeader();
    // The editor flag is global, so it is put back right after the draw and before the checks.
    gEditorMode = 0;
    EXPECT_TRUE(Shows("Location: Kursk salient"));
    EXPECT_FALSE(Shows(" Turn "));
    // A battle not named yet (a new region's map in MAP EDIT) shows its map
    // region's place, not a bare label.
    gPrinted.clear();
    gEditorMode = 1;
    gScenario.locationName[0] = '\0';
    gScenario.location = 62;
    ShowTurnHeader();
    gEditorMode = 0;
    EXPECT_TRUE(Shows("Location: Normandy"));
}

// Being carried hides the status, and being motorised turns Pinned into Buttoned. The
// reinforcement turn is added in two digits, 3 as R[03], when the caller asks for it.
TEST_F(UnitPanels, StatusWordTable) {
    struct Case {
        const char* name;
        int carrier;
        uint8_t status, motorised, speed, reinforce;
        int withReinforcement;
        const char* word;
    } cases[] = {
        {"passenger", 2, kStatusReady, 0, 4, 0, 0, "Passenger"},
        {"buttoned", -1, kStatusPinned, 1, 4, 0, 0, "Buttoned"},
        {"pinned foot", -1, kStatusPinned, 0, 4, 0, 0, "Pinned"},
        {"immobilised", -1, kStatusReady, 1, 0, 0, 0, "Immobilised"},
        {"reinforcement", -1, kStatusReady, 0, 4, 3, 1, "Ready,R[03]"},
        {"reinforcement unasked", -1, kStatusReady, 0, 4, 3, 0, "Ready"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitRecord& u = gUnit[kSquad];
        u.carrier = int16_t(c.carrier);
        u.status = c.status;
        u.motorised = c.motorised;
        u.speed = c.speed;
        // Immobilised is tested with both speeds at 0, so the swimming speed is cleared here and
        // can't supply movement of its own.
        u.swimSpeed = 0;
        u.reinforceTurn = c.reinforce;
        // Set to 5 so the reset can be seen: asking for the word of an immobilised unit also
        // clears the hexes it has moved.
        u.hexesMoved = 5;
        EXPECT_STREQ(UnitStatusWord(kSquad, c.withReinforcement), c.word);
        if (std::strcmp(c.word, "Immobilised") == 0) {
            EXPECT_EQ(+u.hexesMoved, 0);
        }
    }
}

// A scheme's result is read from the shared text colour tables: inks[t] is what entry 9 of table t
// must hold after the call. The schemes are called without a button.
TEST(CaptionColours, EachSchemeSetsTheSixInks) {
    struct Case {
        void (*scheme)(MenuButton*);
        uint8_t inks[6];
    } cases[] = {
        {SetCaptionColours1, {11, 10, 14, 15, 13, 118}},
        {SetCaptionColours2, {13, 13, 14, 15, 11, 118}},
        {SetUnitListTextColours, {243, 242, 241, 0, 118, 15}},
        {SetCaptionColours4, {11, 11, 14, 15, 13, 118}},
        {SetCaptionColours5, {99, 99, 40, 118, 241, 14}},
        {SetCaptionColours6, {40, 40, 99, 118, 241, 14}},
        {SetCaptionColours7, {118, 118, 240, 125, 241, 14}},
        {SetCaptionColours8, {240, 240, 241, 243, 118, 15}},
    };
    for (const Case& c : cases) {
        c.scheme(nullptr);
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(+gTextColourTables[t][9], +c.inks[t]) << t;
    }
}

// Both corners belong to the rectangle: columns 2 to 5 and rows 3 to 8, so 4 x 6 = 24 of the 144
// pixels filled with 7 turn to 0.
TEST_F(UnitPanels, ClearPaneRectWipesOnlyTheRectangle) {
    const GfxPane* map = gPaneTable[0];
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            GfxSetPixel(map, x, y, 7);
    ClearPaneRect(0, 2, 3, 5, 8);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 2 && x <= 5 && y >= 3 && y <= 8;
            EXPECT_EQ(GfxGetPixel(map, x, y), inside ? 0 : 7) << x << "," << y;
        }
    // A pane that is not in the table is left alone.
    ClearPaneRect(kPaneCount, 0, 0, 4, 4);
    // kPaneCount and -1 lie just outside the two ends of the pane table. Nothing is checked after
    // these calls; they have to return without touching a pane.
    ClearPaneRect(-1, 0, 0, 4, 4);
}

// The marker of unit u is object 3221 + u. Its sprite depends on the unit's class as well as the
// mission: classes 13 and 50 both have mission 1001 but show 1800 and 1817.
TEST_F(UnitPanels, FireOrderMarkersShowPlannedMissions) {
    struct Case {
        int unit, unitClass, target, sprite;
    } cases[] = {{kPanelTank, 13, 1001, 1800},
                 {kSquad, 47, 1006, 1816},
                 {2, 50, 1001, 1817},
                 {1, 5, 1002, 1803}};
    int x = 5;
    for (const Case& c : cases) {
        gUnit[c.unit].unitClass = uint8_t(c.unitClass);
        gUnit[c.unit].target = int16_t(c.target);
        // The missions go to columns 5, 6, 7 and 8, so a marker placed for the wrong unit would be
        // noticed. The checks below restart at 5 and take the rows in the same order.
        gUnit[c.unit].missionX = uint8_t(x++);
        gUnit[c.unit].missionY = 20;
    }
    // A mission of the other side and a stale marker of a unit without one.
    gUnit[kEnemy].target = 1001;
    gUnit[kEnemy].missionX = 30;
    // Unit 0 has no mission, so showing the markers must take this one off the map again and not
    // merely add new ones.
    PlaceObject(3221 + 0, 7, 7);
    ShowMissionMarkers(0);
    x = 5;
    for (const Case& c : cases) {
        const ObjectLocation& m = gLoc[3221 + c.unit];
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(+m.x, x++);
        EXPECT_EQ(+m.y, 20);
        EXPECT_EQ(+m.sprite[0], c.sprite);
        EXPECT_EQ(+m.sprite[1], -1);
        EXPECT_EQ(+m.hidden, 1);
        EXPECT_EQ(+m.dir[0], 5);
        EXPECT_EQ(+m.side, 0);
    }
    // A column of -1 means off the map: side 0's markers must not reveal the enemy's mission, and
    // the stale one is gone.
    EXPECT_EQ(+gLoc[3221 + kEnemy].x, -1);
    EXPECT_EQ(+gLoc[3221 + 0].x, -1);
    // Showing the markers also marks the side's priority targets as shown, and clearing them below
    // undoes both.
    for (const PriorityTarget& p : gPri[0])
        EXPECT_EQ(+p.shown, 1);
    ClearMissionMarkers(0);
    EXPECT_EQ(+gLoc[3221 + kPanelTank].x, -1);
    for (const PriorityTarget& p : gPri[0])
        EXPECT_EQ(+p.shown, 0);
}

// The script supplies the key press for the quick data screen, so the backend must be in place
// before the screen is opened.
TEST_F(UnitPanels, QuickDataOfAHiddenEnemyShowsOnlyTheFrame) {
    zrtest::TempDir dir;
    zr::ScriptedOptions options;
    options.script = dir.Write("script.txt", "key Space\n");
    options.idleLimitMs = 600000;
    zr::SetBackend(zr::MakeScriptedBackend(options));
    Ready(kHidden, "Tiger");
    ShowUnitQuickData(kHidden);
    EXPECT_FALSE(Shows("Tiger"));
    EXPECT_FALSE(Shows("Press I for more info"));
    EXPECT_FALSE(Shows("WEAPON"));
}

// Numbers are padded, so 9 men are looked for with the blanks around them; a bare 9 could match
// some other figure. Class 1 gives the Foot movement text.
TEST_F(UnitPanels, QuickDataOfOwnUnitListsItsData) {
    zrtest::TempDir dir;
    zr::ScriptedOptions options;
    options.script = dir.Write("script.txt", "key Space\n");
    options.idleLimitMs = 600000;
    zr::SetBackend(zr::MakeScriptedBackend(options));
    gUnit[kSquad].unitClass = 1;
    gUnit[kSquad].men = 9;
    ShowUnitQuickData(kSquad);
    EXPECT_TRUE(Shows("Rifle Squad"));
    EXPECT_TRUE(Shows("  9 "));
    EXPECT_TRUE(Shows(" Foot "));
    EXPECT_TRUE(Shows("Press I for more info"));
}

// The target is seen and Ready, so drawing the panel keeps it. The header is drawn before the pane
// is copied from the back buffer, so a change to the look of either one alters the compared
// picture.
TEST_F(UnitPanels, PanelWithTurnHeaderPicture) {
    gRangeCode = 1;
    UnitRecord& u = gUnit[kPanelTank];
    u.maxFireRange = 8;
    u.suppression = 3;
    u.damage = 1;
    u.commandLink = 1;
    u.weapon[0] = 0;
    u.target = kEnemy;
    ShowUnitStatusLine(kPanelTank, 1);
    ShowTurnHeader();
    const PaneRect& r = gPaneRect[kMessagePane];
    zrtest::ExpectGoldenPicture(zrtest::BackBufferPicture(r.x0, r.y0, r.x1, r.y1),
                                zrtest::SourceDir() / "game/orders/tests/golden/unit_panel.png");
}

} // namespace
