// The mission planner's lists of gliders, transports and light aircraft on
// the fixture map's screen, laid out as the planner lays it (the map pane
// narrowed by 200 pixels, the side panel widened by as much). What a list
// offers is read from the scripted back end's log of buttons and help
// texts; the marks of its buttons from the menu.
#include "combat/rules/airpickrules.h"
#include "combat/screens/airpickers.h"
#include "common/testsupport/tempdir.h"
#include "data/airmissions.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/filehelpers.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/golden.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kScreenUnit = 3; // side 0's tank: the planner's spotting unit
// SetUp and the cases that loop set gUnitCount back to this slot, so the next units added get
// slots 20, 21 and so on again.
constexpr int kFirstAir = 20;  // the air units take the slots from here
// The landing list takes classes 47, 60, 61 and 255, the observation list takes 50. Class 44
// stands for an aircraft that the landing list has to leave out.
constexpr int kGlider = 47, kParaTransport = 60, kTransport = 61, kLightAircraft = 50,
              kHeavyGlider = 255, kFighterBomber = 44;

using Picker = int16_t (*)(int16_t, uint8_t, int16_t, int16_t);

// A test adds units with AddAirUnit, calls Draw to run one picker, and then asks Offered, Place,
// Helped and Style what came of it. The first three read the log from logMark_ on, Style reads
// gMenu, so their answers hold for the latest Draw alone.
class AirPickers : public zrtest::FixtureScreenTest {
  protected:
    void SetUp() override {
        FixtureScreenTest::SetUp();
        // Turn 3 lies past the early turns in which a side's mission can empty the lists, so a
        // test that isn't about that rule gets its units listed.
        gScenario.turn = 3;
        gScenario.mission[0] = 0;
        gScenario.mission[1] = 3;
        gEditorMode = 0;
        // Both zones must be saved before the two assignments below, since TearDown writes these
        // copies back to the globals.
        savedZones_[0] = gAirEntryZone;
        savedZones_[1] = gAirExitZone;
        gAirEntryZone = 2;
        gAirExitZone = 6;
        // The planner's layout: the map pane narrowed, the side panel widened.
        SetPane(0, 0, 18, 334, 438);
        SetPane(1, 334, 0, 640, 480);
        SetZoom(3);
        CentreMapOn(18, 14, 0, 0);
        // The lists are drawn for this unit, so its side decides whose aircraft are offered: a
        // ready glider of side 1 has to stay out.
        gLoc[kScreenUnit].side = 0;
        gUnitCount = kFirstAir;
    }
    // The menu made by Draw is closed and the globals are put back first; the base class takes
    // down its own part last, mirroring the order in SetUp.
    void TearDown() override {
        gButtonStyleTemplate.inUse = 0;
        CloseButtonMenu(&gMenu);
        ClearActiveMenus();
        gEditorMode = 0;
        gAirEntryZone = savedZones_[0];
        gAirExitZone = savedZones_[1];
        FixtureScreenTest::TearDown();
    }

    // An air unit of the class and side that may take a mission now.
    static int AddAirUnit(int unitClass, int side, const char* name = "Ju 52") {
        // The old count is the new unit's slot, so the first call after gUnitCount = kFirstAir
        // returns 20 and leaves the count at 21. The raised count is what brings the unit within
        // the table in use.
        const int u = gUnitCount++;
        UnitRecord& r = gUnit[u];
        // Slots are used again from case to case. Clearing the whole record keeps damage, a
        // reinforcement turn or a longer name from an earlier case out of this one.
        r = UnitRecord{};
        // The copy stops at the size of the field and adds no terminator. A shorter name is ended
        // by the zeros of the cleared record.
        std::memcpy(r.name, name, std::min<std::size_t>(std::strlen(name), sizeof r.name));
        r.inUse = 1;
        r.unitClass = uint8_t(unitClass);
        r.side = uint8_t(side);
        r.status = kStatusReady;
        r.commandLink = 1;
        // Zero is a valid unit slot, so the cleared record would tie the aircraft to unit 0; -1
        // stands for no unit.
        r.carrier = r.passenger = r.leader = -1;
        r.formation = -1;
        r.formPosition = 1;
        // A target of -1 means that no mission is plotted. PlanLanding replaces it, and setting it
        // back to -1 cancels the mission.
        r.target = -1;
        gLoc[u].side = int16_t(side);
        gLoc[u].x = gLoc[u].y = -1;
        return u;
    }

    // The planner's side panel cleared and its menu made, then the list.
    int16_t Draw(Picker picker, uint8_t showZones = 0, int16_t shifted = -1, int16_t first = 0) {
        // Everything the picker draws on has to be ready before it is called: the current pane,
        // the font, the button sheet and a fresh gMenu. Marks left by an earlier list go with the
        // old menu.
        GfxFill(gPaneTable[1], 2);
        gCurrentPane = 1;
        SetCurrentFont(gFontButton);
        UseButtonSheet("newbut.shp");
        CreateButtonMenu(&gMenu, 14, 395, -1, "");
        ShowSoleMenu(&gMenu);
        // The mark is taken after the menu is set up and just before the picker runs, so lines
        // logged by the preparation or by an earlier list don't count as this list's.
        logMark_ = Log().size();
        // The result is the number of rows listed, which the tests compare with the buttons found
        // in the log.
        return picker(kScreenUnit, showZones, shifted, first);
    }

    std::string Log() const { return zrtest::ReadText(dir_->path() / "log.txt"); }
    // The log lines written by the last list.
    std::vector<std::string> LastLines() const {
        std::vector<std::string> lines;
        // The mark is an offset into the log's text, so this relies on the log growing at its end
        // and not being started afresh between Draw and the query.
        std::istringstream in(Log().substr(logMark_));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The caption of the button with the id the last list logged, or none.
    std::optional<std::string> Offered(int id) const {
        // The closing space makes the id match as a whole; without it, a search for button 12
        // would also accept button 120.
        const std::string head = "button " + std::to_string(id) + " ";
        for (const std::string& line : LastLines()) {
            if (line.rfind(head, 0) != 0) continue;
            // id x1 y1 x2 y2 hotkey caption
            std::size_t at = 0;
            // Seven spaces are stepped over: the one after "button" and those after the id, the
            // four coordinates and the hotkey. The caption is everything behind the seventh, so
            // its own spaces, including the padding at the end, are kept.
            for (int field = 0; field < 7 && at != std::string::npos; ++field)
                at = line.find(' ', at + 1);
            // A button logged without a caption gives an empty string, which still counts as
            // offered; a button that wasn't logged gives no value at all.
            return at == std::string::npos ? "" : line.substr(at + 1);
        }
        return std::nullopt;
    }
    // The screen rectangle the last list logged for the button.
    std::vector<int> Place(int id) const {
        const std::string head = "button " + std::to_string(id) + " ";
        for (const std::string& line : LastLines())
            if (line.rfind(head, 0) == 0) {
                std::istringstream in(line.substr(head.size()));
                int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                in >> x1 >> y1 >> x2 >> y2;
                return {x1, y1, x2, y2};
            }
        // A missing button gives an empty vector. Callers that index the result directly must know
        // that the button was logged, or check the size first.
        return {};
    }
    // The whole line has to match, so a help text with anything before or after the expected words
    // doesn't pass.
    bool Helped(int id, const std::string& text) const {
        const std::string line = "help " + std::to_string(id) + " " + text;
        for (const std::string& l : LastLines())
            if (l == line) return true;
        return false;
    }
    // The unit's landing mission at the hex, with the map cursor there.
    static void PlanLanding(int unit, int x, int y, int delay) {
        // What marks the unit as busy is that the target is no longer -1. The hex and the delay
        // are stored in bytes, so they must lie between 0 and 255.
        gUnit[unit].target = 1001;
        gUnit[unit].missionX = uint8_t(x);
        gUnit[unit].missionY = uint8_t(y);
        gUnit[unit].missionDelay = uint8_t(delay);
        gCursorX = int16_t(x);
        gCursorY = int16_t(y);
    }
    // The mark is read from the live menu and not from the log. A button that isn't in the menu
    // gives -1.
    static int32_t Style(int id) {
        const MenuButton* b = FindButton(&gMenu, int16_t(id));
        return b ? b->state : -1;
    }

    std::size_t logMark_ = 0;
    // Element 0 holds the entry zone and element 1 the exit zone.
    int16_t savedZones_[2] = {};
};

// One reason for a unit to be left out: make spoils a unit that is otherwise ready. Where make
// does nothing, the class alone has to keep the unit off the list.
struct Unlisted {
    const char* what;
    int unitClass;
    std::function<void(UnitRecord&)> make;
};

// A ready glider stands beside the unit under test in each case. The expected count of 1 therefore
// shows that the list was drawn and left out just the other unit, and not that it was empty for
// some other reason. The reinforcement is due on turn 4 while the scenario stands at turn 3.
TEST_F(AirPickers, UnitsThatCannotFlyAMissionNowAreNotListed) {
    const Unlisted cases[] = {
        {"damaged glider", kGlider, [](UnitRecord& u) { u.damage = 1; }},
        {"Retreating transport", kTransport, [](UnitRecord& u) { u.status = kStatusRetreating; }},
        {"Routed paratroop transport", kParaTransport,
         [](UnitRecord& u) { u.status = kStatusRouted; }},
        {"reinforcement not arrived", kParaTransport, [](UnitRecord& u) { u.reinforceTurn = 4; }},
        {"heavy glider out of contact", kHeavyGlider, [](UnitRecord& u) { u.commandLink = 0; }},
        {"glider of the other side", kGlider, [](UnitRecord& u) { u.side = 1; }},
        {"glider not in use", kGlider, [](UnitRecord& u) { u.inUse = 0; }},
        {"fighter-bomber", kFighterBomber, [](UnitRecord&) {}},
        {"light aircraft", kLightAircraft, [](UnitRecord&) {}},
    };
    for (const Unlisted& c : cases) {
        SCOPED_TRACE(c.what);
        gUnitCount = kFirstAir;
        const int ready = AddAirUnit(kGlider, 0);
        const int u = AddAirUnit(c.unitClass, 0);
        c.make(gUnit[u]);
        EXPECT_EQ(Draw(PickLandingZones), 1);
        EXPECT_TRUE(Offered(kGotoUnitHexId + ready));
        EXPECT_FALSE(Offered(kGotoUnitHexId + u));
        EXPECT_FALSE(Offered(kBombardPickId + u));
        // The unary plus turns the value into an int, so that a byte is printed as a number and
        // not as a character when the check fails.
        EXPECT_EQ(+gCanBombard[u], 0);
    }
}

TEST_F(AirPickers, ListsEveryClassThatLandsOrObserves) {
    const struct {
        Picker picker;
        int unitClass;
        bool listed;
    } cases[] = {
        {PickLandingZones, kGlider, true},         {PickLandingZones, kParaTransport, true},
        {PickLandingZones, kTransport, true},      {PickLandingZones, kHeavyGlider, true},
        {PickLandingZones, kLightAircraft, false}, {PickObservationAreas, kLightAircraft, true},
        {PickObservationAreas, kGlider, false},    {PickObservationAreas, kTransport, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unitClass);
        gUnitCount = kFirstAir;
        const int u = AddAirUnit(c.unitClass, 0);
        // Unlike a retreating or routed unit, a pinned one may still fly, so each class is tried
        // in this state.
        gUnit[u].status = kStatusPinned;
        EXPECT_EQ(Draw(c.picker), c.listed ? 1 : 0);
        EXPECT_EQ(Offered(kGotoUnitHexId + u).has_value(), c.listed);
        EXPECT_EQ(+gCanBombard[u], c.listed ? 1 : 0);
    }
}

// The two aircraft differ in the carrier field alone, so the count of 1 can only come from that
// field.
TEST_F(AirPickers, ACarriedLightAircraftIsNotAmongTheSpotters) {
    const int carried = AddAirUnit(kLightAircraft, 0, "Storch");
    const int flying = AddAirUnit(kLightAircraft, 0, "Storch");
    gUnit[carried].carrier = int16_t(kScreenUnit);
    EXPECT_EQ(Draw(PickObservationAreas), 1);
    EXPECT_FALSE(Offered(kGotoUnitHexId + carried));
    EXPECT_TRUE(Offered(kGotoUnitHexId + flying));
    EXPECT_TRUE(Helped(kGotoUnitHexId + flying, "Goto Observation Area of Storch"));
    EXPECT_TRUE(Helped(kBombardPickId + flying, "1> Storch pick an area to Observe"));
    EXPECT_TRUE(Helped(kCancelMissionId + flying, "1> Storch Cancel this Observation Pass"));
}

// Before turn 2 a side that delays or defends, or has the enemy's mission,
// plots no air mission; the scenario editor may always plot.
TEST_F(AirPickers, EarlyTurnsOfADefenceOrOfEqualMissionsListNothing) {
    // What counts is the side's own mission against the enemy's, not the pair as such: on turn 1,
    // mission 0 against 3 is listed, while 3 against 0 is not. Equal missions are refused on turns
    // 0 and 1 and accepted from turn 2.
    const struct {
        int turn, own, enemy, editor;
        bool listed;
    } cases[] = {
        {0, 2, 0, 0, false}, {1, 3, 0, 0, false}, {0, 0, 0, 0, false},
        {1, 1, 1, 0, false}, {1, 0, 3, 0, true},  {0, 1, 2, 0, true},
        {2, 3, 0, 0, true},  {2, 1, 1, 0, true},  {0, 3, 0, 1, true},
    };
    for (const auto& c : cases) {
        for (Picker picker : {PickLandingZones, PickObservationAreas}) {
            SCOPED_TRACE(::testing::Message() << "turn " << c.turn << " missions " << c.own << "/"
                                              << c.enemy << " editor " << c.editor);
            gUnitCount = kFirstAir;
            gScenario.turn = uint8_t(c.turn);
            gScenario.mission[0] = uint8_t(c.own);
            gScenario.mission[1] = uint8_t(c.enemy);
            gEditorMode = uint8_t(c.editor);
            const int glider = AddAirUnit(kGlider, 0);
            const int spotter = AddAirUnit(kLightAircraft, 0);
            // Both kinds of aircraft are present for either picker, so a count of 1 also shows
            // that the other kind was left out.
            const int listed = picker == PickLandingZones ? glider : spotter;
            EXPECT_EQ(Draw(picker), c.listed ? 1 : 0);
            EXPECT_EQ(Offered(kGotoUnitHexId + listed).has_value(), c.listed);
            EXPECT_EQ(+gCanBombard[listed], c.listed ? 1 : 0);
        }
    }
}

TEST_F(AirPickers, TwentyFiveTransportsFillAPageOfTwentyOneRows) {
    std::vector<int> units;
    for (int k = 0; k < 25; ++k)
        units.push_back(AddAirUnit(kTransport, 0, "C-47"));
    // A page holds 21 rows. From row 0 it shows units 0 to 20, and units 21 to 24 call for "Next
    // page". From row 20 it shows units 20 to 24, five rows. Starting at 25, just past the last
    // unit, it has no rows but still offers the way back.
    const struct {
        int16_t firstRow;
        int rows;
        int firstShown;
        bool firstPage, nextPage;
    } pages[] = {
        {0, 21, 0, false, true},
        {20, 5, 20, true, false},
        {24, 1, 24, true, false},
        {25, 0, 25, true, false},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.firstRow);
        EXPECT_EQ(Draw(PickLandingZones, 0, -1, p.firstRow), p.rows);
        // Each of the 25 units is checked, so a row from before or after the page fails the test
        // just as a missing one does.
        for (int k = 0; k < 25; ++k)
            EXPECT_EQ(Offered(kGotoUnitHexId + units[k]).has_value(),
                      k >= p.firstShown && k < p.firstShown + p.rows)
                << k;
        // Comparing optional values checks two things at once: whether the button is there and, if
        // so, its caption.
        EXPECT_EQ(Offered(kFirstPageId),
                  p.firstPage ? std::optional<std::string>("First page") : std::nullopt);
        EXPECT_EQ(Offered(kNextPageId),
                  p.nextPage ? std::optional<std::string>("Next page") : std::nullopt);
    }
    // The page buttons sit directly below the rows: "First page" on the row
    // after the last, "Next page" one row further down.
    Draw(PickLandingZones, 0, -1, 20);
    // The height of a row is measured as the distance between the tops of two neighbouring rows,
    // so the test doesn't depend on the font's size.
    const int rowHeight =
        Place(kGotoUnitHexId + units[21])[1] - Place(kGotoUnitHexId + units[20])[1];
    EXPECT_GT(rowHeight, 0);
    EXPECT_EQ(Place(kFirstPageId)[1], Place(kGotoUnitHexId + units[24])[1] + rowHeight);
    // Place sees the latest list alone, so the first page has to be drawn again before its "Next
    // page" button can be found. Unit 20 has the last row there, and the row left free below it is
    // the place of "First page".
    Draw(PickLandingZones);
    EXPECT_EQ(Place(kNextPageId)[1], Place(kGotoUnitHexId + units[20])[1] + 2 * rowHeight);
}

TEST_F(AirPickers, RowTextIsCutOrPaddedToNineteenCharacters) {
    // Formation numbers count from 0 and turn into letters: 0 is A, 3 is D, and 27 runs past Z to
    // AB. "AB12> Horsa Glider Mk" has 21 characters and is cut to 19, which leaves a space at its
    // end. Without a formation the position stands alone, as in "0>".
    const struct {
        const char* name;
        int formationNumber; // -1: no formation
        int position;
        const char* text;
    } cases[] = {
        {"Ju 52", 0, 1, "A1> Ju 52          "},
        {"Horsa Glider Mk", 27, 12, "AB12> Horsa Glider"},
        {"Hamilcar Glider", -1, 0, "0> Hamilcar Glider "},
        {"Waco CG-4A", 3, 7, "D7> Waco CG-4A     "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gUnitCount = kFirstAir;
        const int u = AddAirUnit(kGlider, 0, c.name);
        if (c.formationNumber >= 0) {
            gForm[5].inUse = 1;
            gForm[5].number = int16_t(c.formationNumber);
            gUnit[u].formation = 5;
        }
        gUnit[u].formPosition = uint8_t(c.position);
        // The padding fills up texts written without their trailing spaces. The subtraction is
        // unsigned, so a text in the table must not be longer than 19 characters.
        const std::string expected = std::string(c.text).append(19 - std::strlen(c.text), ' ');
        ASSERT_EQ(expected.size(), 19u);
        char text[kAirRowTextLength + 1];
        AirRowText(u, text);
        EXPECT_EQ(std::string(text), expected);
        Draw(PickLandingZones);
        // The caption must agree with what AirRowText returned for the same unit, so the row is
        // checked both by itself and as drawn.
        EXPECT_EQ(Offered(kGotoUnitHexId + u), expected);
        gForm[5] = FormationRecord{};
    }
}

// The unit with a mission stays on the list, hence the count of 2, but its buttons are marked and
// its gCanBombard flag is 0. The free glider beside it shows the opposite state in the same list.
TEST_F(AirPickers, AUnitWithAMissionTakesNoSecondOneUntilItIsCancelled) {
    const int planned = AddAirUnit(kParaTransport, 0, "Ju 52");
    const int free = AddAirUnit(kGlider, 0, "DFS 230");
    PlanLanding(planned, 12, 14, 13);
    EXPECT_EQ(Draw(PickLandingZones), 2);
    EXPECT_EQ(Style(kBombardPickId + planned), kButtonSelected);
    EXPECT_EQ(Style(kGotoUnitHexId + planned), kButtonSelected);
    EXPECT_EQ(+gCanBombard[planned], 0);
    EXPECT_EQ(Style(kBombardPickId + free), kButtonNormal);
    EXPECT_EQ(Style(kGotoUnitHexId + free), kButtonNormal);
    EXPECT_EQ(+gCanBombard[free], 1);
    // The mission's delay in turns and sixths beside the row.
    const std::vector<int> shift = Place(kShiftMissionId + planned);
    ASSERT_EQ(shift.size(), 4u);
    bool delayShown = false;
    // A delay of 13 sixths is 2 turns and 1 sixth, since 13 = 2 x 6 + 1, and so it is shown as
    // 2.1. The test looks at the end of the logged text lines, whatever their position.
    for (const std::string& line : LastLines())
        if (line.rfind("text ", 0) == 0 && line.size() > 4 &&
            line.substr(line.size() - 4) == " 2.1")
            delayShown = true;
    EXPECT_TRUE(delayShown);

    // Cancelled, the unit may be given a mission again.
    gUnit[planned].target = -1;
    // The marks and the flag are set while the list is drawn, so a change in the unit's target
    // shows up only after another Draw.
    Draw(PickLandingZones);
    EXPECT_EQ(Style(kBombardPickId + planned), kButtonNormal);
    EXPECT_EQ(+gCanBombard[planned], 1);
}

TEST_F(AirPickers, TheShiftedUnitsShiftButtonIsMarked) {
    const int shifted = AddAirUnit(kGlider, 0, "Horsa");
    const int other = AddAirUnit(kGlider, 0, "Hamilcar");
    // The shifted unit is named by its slot, not by its row. Its button alone is marked, and its
    // help text offers to cancel where the other unit's offers to shift.
    Draw(PickLandingZones, 0, int16_t(shifted));
    EXPECT_EQ(Style(kShiftMissionId + shifted), kButtonSelected);
    EXPECT_EQ(Style(kShiftMissionId + other), kButtonNormal);
    EXPECT_TRUE(Helped(kShiftMissionId + shifted, "1> Horsa press to cancel shift fire mission"));
    EXPECT_TRUE(Helped(kShiftMissionId + other, "1> Hamilcar press to shift the fire mission"));
    EXPECT_TRUE(Helped(kBombardPickId + other, "1> Hamilcar pick a Landing Zone"));
}

TEST_F(AirPickers, ZoneButtonsRingTheMapPaneAndMarkTheCurrentZones) {
    AddAirUnit(kGlider, 0);
    Draw(PickLandingZones, 0);
    for (int d = 0; d < kAirZones; ++d) {
        EXPECT_FALSE(Offered(kAirEntryZoneId + d));
        EXPECT_FALSE(Offered(kAirExitZoneId + d));
    }
    // These zones differ from the ones set in SetUp, so the marks can only be right if the list
    // reads the zones at the time it is drawn.
    gAirEntryZone = 5;
    gAirExitZone = 1;
    Draw(PickLandingZones, 1);
    const PaneRect& map = gPaneRect[0];
    for (int d = 0; d < kAirZones; ++d) {
        SCOPED_TRACE(d);
        // Zones 0 and 4 have no buttons; the other zones each have one for entry and one for exit.
        const bool buttons = d != 0 && d != 4;
        EXPECT_EQ(Offered(kAirEntryZoneId + d).has_value(), buttons);
        EXPECT_EQ(Offered(kAirExitZoneId + d).has_value(), buttons);
        if (!buttons) continue;
        EXPECT_EQ(Style(kAirEntryZoneId + d), d == 5 ? kButtonSelected : kButtonNormal);
        EXPECT_EQ(Style(kAirExitZoneId + d), d == 1 ? kButtonSelected : kButtonNormal);
        EXPECT_TRUE(Helped(kAirEntryZoneId + d, d == 5 ? "Current air entry zone"
                                                       : "Choose this to be the air entry zone"));
        EXPECT_TRUE(Helped(kAirExitZoneId + d, d == 1 ? "Current air exit zone"
                                                      : "Choose this to be the air exit zone"));
        // Both buttons lie inside the map pane, on its left or right edge.
        for (int id : {kAirEntryZoneId + d, kAirExitZoneId + d}) {
            const std::vector<int> r = Place(id);
            ASSERT_EQ(r.size(), 4u);
            EXPECT_GE(r[0], map.x0);
            EXPECT_LE(r[2], map.x1);
            EXPECT_GE(r[1], map.y0);
            EXPECT_LE(r[3], map.y1);
        }
    }
    // Zones 5 to 7 start on the left edge, 1 to 3 end on the right.
    EXPECT_EQ(Place(kAirEntryZoneId + 6)[0], map.x0);
    // Zone 7 lies at the top of the pane, and the button of zone 3 starts 15 pixels above the
    // bottom edge.
    EXPECT_EQ(Place(kAirEntryZoneId + 7)[1], map.y0);
    EXPECT_EQ(Place(kAirEntryZoneId + 3)[1], map.y1 - 15);
}

// The pickers are called directly because Draw passes kScreenUnit. The slots tried are one below
// the table, the first one past its end and one far beyond. The ready glider makes sure that a
// result of 0 isn't merely due to a lack of aircraft.
TEST_F(AirPickers, AScreenUnitOutsideTheTableListsNothing) {
    AddAirUnit(kGlider, 0);
    GfxFill(gPaneTable[1], 2);
    gCurrentPane = 1;
    CreateButtonMenu(&gMenu, 14, 395, -1, "");
    for (int16_t unit : {int16_t(-1), int16_t(kMaxUnits), int16_t(32000)}) {
        EXPECT_EQ(PickLandingZones(unit, 0, -1, 0), 0);
        EXPECT_EQ(PickObservationAreas(unit, 0, -1, 0), 0);
    }
}

// The two lists as the planner shows them, for a person to look at: the
// landing list with its zone buttons around the map, and the spotters.
TEST_F(AirPickers, PicturesOfBothLists) {
    gForm[2].inUse = 1;
    gForm[2].number = 2;
    const char* const names[] = {"C-47 Skytrain", "Waco CG-4A", "Waco CG-4A", "C-47 Skytrain"};
    const int classes[] = {kParaTransport, kGlider, kGlider, kParaTransport};
    for (int k = 0; k < 4; ++k) {
        const int u = AddAirUnit(classes[k], 0, names[k]);
        gUnit[u].formation = 2;
        gUnit[u].formPosition = uint8_t(k + 1);
    }
    // The first transport gets a delay of 9 sixths, which is 1 turn and 3 sixths, so the picture
    // includes a row with a mission.
    PlanLanding(kFirstAir, 18, 14, 9);
    for (int k : {0, 1, 2}) {
        const int u = AddAirUnit(kLightAircraft, 0, k == 0 ? "L-4 Grasshopper" : "L-5 Sentinel");
        gUnit[u].formation = 2;
        gUnit[u].formPosition = uint8_t(k + 5);
    }
    gUnit[kFirstAir + 5].carrier = int16_t(kFirstAir); // flown in: not listed
    RedrawMap(0, 0);
    EXPECT_EQ(Draw(PickLandingZones, 1, int16_t(kFirstAir + 2)), 4);
    zrtest::ExpectGoldenPicture(zrtest::BackBufferPicture(0, 0, 640, 480),
                                zrtest::SourceDir() /
                                    "game/combat/tests/golden/landing_zone_list.png");
    // Draw clears the side panel and not the map pane, so without this the zone buttons of the
    // landing list would still stand around the map in the second picture.
    RedrawMap(0, 0);
    EXPECT_EQ(Draw(PickObservationAreas), 2);
    zrtest::ExpectGoldenPicture(zrtest::BackBufferPicture(0, 0, 640, 480),
                                zrtest::SourceDir() /
                                    "game/combat/tests/golden/observation_area_list.png");
}

} // namespace
