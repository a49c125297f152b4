// The unit data editor on the fixture battle, driven by scripted prompts:
// choosing a weapon, the cost's bound, the armour faces, the radio and the
// miscellaneous values, the name, cloning the hardware, and Esc keeping
// every value.
#include "shell/screens/unitdataeditor.h"

#include "data/leader.h"
#include "data/oobcache.h"
#include "shell/tests/editortestsupport.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using zrtest::Answer;
using zrtest::Count;
using zrtest::kTank;
using zrtest::Times;
using zrtest::Typed;

// A cached weapon's key is the nation times 1000 plus its number: 12001 for the weapon the tank
// starts with, 12003 after weapon 3 is chosen.
constexpr int kNation = 12;
constexpr int16_t kTemplate = 7;

// Run begins a new battle, gives the tank known values and returns when the script has left the
// editor, so a test reads the results from gUnit and the log afterwards. A test may call it many
// times: the battle before is closed and the values are set anew, so what one case entered doesn't
// reach the next.
class UnitEditor : public zrtest::OrderMapScreen {
  protected:
    // The tank (side 0) with known hardware, its formation and leader; then
    // the editor for it with the script, which ends by leaving.
    void Run(const std::string& script, const std::function<void()>& more = {}) {
        if (begun_) TearDown();
        Begin(script + "press #24\n");
        begun_ = true;
        gScenario.nation[0] = kNation;
        gScenario.nation[1] = kNation;
        UnitRecord& u = gUnit[kTank];
        std::snprintf(u.name, sizeof u.name, "%s", "Tiger");
        u.templateSlot = kTemplate;
        // weapon holds the slot of the cached record, which WeaponAt turns back into the record;
        // weaponNation and weaponNumber name the weapon in the order of battle.
        u.weapon[0] = CacheOobWeapon(kNation, 1);
        u.weaponNation[0] = kNation;
        u.weaponNumber[0] = 1;
        u.fireEnabled[0] = 1;
        for (int w = 1; w < kWeaponSlots; ++w)
            u.weapon[w] = -1;
        // Each location gets its own value, 10 for location 0 and 15 for location 5, so a value
        // written to the wrong location shows.
        for (int l = 0; l < kArmourLocations; ++l)
            for (int t = 0; t < 4; ++t)
                u.armour[l][t] = uint8_t(10 + l);
        u.radio = 0;
        u.cost = 250;
        u.experience = 70;
        u.morale = 60;
        u.speed = 12;
        u.picture = 16;
        u.leader = kTank;
        // The test's own changes come after the known values, so they win, and before the editor
        // opens, so it sees them.
        if (more) more();
        EditUnitData(kTank);
    }
    void TearDown() override {
        // Run calls this between cases and the test framework calls it once more at the end; the
        // flag keeps a battle from being closed twice.
        if (begun_) OrderMapScreen::TearDown();
        begun_ = false;
    }
    bool begun_ = false;
};

TEST_F(UnitEditor, WeaponNumbersListAskAgainOrEmptyTheSlot) {
    struct Case {
        const char* what;
        std::string script;
        int16_t weaponNumber; // -1: the slot is empty
        int lists;            // how often the list was shown
    } cases[] = {
        {"-2 lists from 100, 0 empties", "press #3\n" + Answer("-2") + Answer("0"), -1, 2},
        {"600 asks again, Esc keeps", "press #3\n" + Answer("600") + "key Esc\n", 1, 2},
        {"250 is beyond the order of battle", "press #3\n" + Answer("250") + "key Esc\n", 1, 2},
        {"-7 empties", "press #3\n" + Answer("-7"), -1, 1},
        {"3 with its rounds",
         "press #3\n" + Answer("3") + Typed("20") + Typed("7") + Times(4, "key Esc\n"), 3, 1},
    };
    for (const Case& c : cases) {
        Run(c.script);
        const UnitRecord& u = gUnit[kTank];
        const std::string log = Log();
        // The prompt is logged once for each showing of the list: paging with -2 and refusing 600
        // or 250 both bring it up again, while -7 empties the slot at the first showing.
        EXPECT_EQ(Count(log, "Enter -1,-2 or -3 to change List Start"), c.lists) << c.what;
        if (c.weaponNumber < 0) {
            EXPECT_EQ(u.weapon[0], -1) << c.what;
            EXPECT_EQ(+u.fireEnabled[0], 0) << c.what;
        } else {
            EXPECT_EQ(+u.weaponNumber[0], c.weaponNumber) << c.what;
            EXPECT_EQ(+u.weaponNation[0], kNation) << c.what;
            EXPECT_EQ(+u.fireEnabled[0], 1) << c.what;
            const WeaponRecord* w = WeaponAt(u.weapon[0]);
            ASSERT_NE(w, nullptr) << c.what;
            EXPECT_EQ(w->key, kNation * 1000 + c.weaponNumber) << c.what;
        }
    }
    // The list of the second page starts at weapon 100.
    Run("press #3\n" + Answer("-2") + "key Esc\n");
    EXPECT_NE(Log().find("Showing up to 120 weapons starting at 100"), std::string::npos);
    // The rounds of the chosen weapon, Esc keeping the rest.
    Run("press #3\n" + Answer("3") + Typed("20") + Typed("7") + Times(4, "key Esc\n"));
    EXPECT_EQ(+gUnit[kTank].ammo[0][kAmmoHe], 20);
    EXPECT_EQ(+gUnit[kTank].ammo[0][kAmmoAp], 7);
    EXPECT_EQ(+gUnit[kTank].edited, 1);
}

TEST_F(UnitEditor, CostIsHeldTo999AndEscKeepsIt) {
    struct Case {
        std::string script;
        int cost;
    } cases[] = {
        {Typed("1200"), 999},
        {Typed("-5"), 999}, // taken as unsigned: a large number
        {Typed("480"), 480},
        {"key 9\nkey Esc\n", 250},
    };
    for (const Case& c : cases) {
        // Run puts the cost back to 250 each time, so the last case shows that Esc drops the 9
        // already typed.
        Run("press #20\n" + c.script);
        EXPECT_EQ(gUnit[kTank].cost, c.cost) << c.script;
    }
}

TEST_F(UnitEditor, ArmourFacesSetTheirLocationsHeldToAByte) {
    struct Case {
        const char* what;
        std::string script;
        int face; // button id
        std::vector<int> changed;
        int steel, heat; // -1: unchanged
    } cases[] = {
        {"side hull 40, HEAT kept", "press #12\n" + Typed("40") + "key Esc\n", 12, {1, 2}, 40, -1},
        {"front hull -5 and 300", "press #11\n" + Typed("-5") + Typed("300"), 11, {0}, 0, 255},
        {"side turret kept, HEAT 9", "press #15\nkey Esc\n" + Typed("9"), 15, {5, 6}, -1, 9},
        {"top 77", "press #17\n" + Typed("77") + Typed("3"), 17, {8}, 77, 3},
    };
    for (const Case& c : cases) {
        // The limits are those of a byte and respect the sign, unlike the cost: -5 ends at 0 here
        // but at 999 there, and 300 ends at 255.
        Run(c.script);
        const UnitRecord& u = gUnit[kTank];
        for (int l = 0; l < kArmourLocations; ++l) {
            const bool changed =
                std::find(c.changed.begin(), c.changed.end(), l) != c.changed.end();
            // A face's first prompt sets HE, AP and sabot alike, its second HEAT alone. For the
            // side hull, 40 and then Esc give 40 in those three at locations 1 and 2 and leave
            // HEAT at 11 and 12; the other locations keep 10 plus their number.
            for (int t : {kAmmoHe, kAmmoAp, kAmmoSabot})
                EXPECT_EQ(+u.armour[l][t], changed && c.steel >= 0 ? c.steel : 10 + l)
                    << c.what << " location " << l;
            EXPECT_EQ(+u.armour[l][kAmmoHeat], changed && c.heat >= 0 ? c.heat : 10 + l)
                << c.what << " location " << l;
        }
    }
}

TEST_F(UnitEditor, RadioStaysAsEnteredUntilMiscellaneous) {
    Run("press #9\n" + Typed("5"));
    EXPECT_EQ(+gUnit[kTank].radio, 5);
    // Esc at each of the nine values keeps them; the radio becomes 1.
    Run("press #9\n" + Typed("5") + "press #27\n" + Times(9, "key Esc\n"));
    const UnitRecord& u = gUnit[kTank];
    EXPECT_EQ(+u.radio, 1);
    EXPECT_EQ(u.picture, 16);
    EXPECT_EQ(u.icon, 0);
    // Enter keeps what is typed: the carry cost.
    Run("press #27\n" + Typed("33") + Times(8, "key Esc\n"));
    EXPECT_EQ(+gUnit[kTank].loadCost, 33);
    // Run set the radio to 0, and going through the miscellaneous values leaves a 0 alone, where
    // it turned the 5 above into 1.
    EXPECT_EQ(+gUnit[kTank].radio, 0);
}

TEST_F(UnitEditor, EscAtAValuePromptKeepsTheValue) {
    struct Case {
        int id;
        int presses; // prompts the command asks
    } cases[] = {{7, 2}, {8, 1}, {10, 1}, {18, 1}, {19, 1}, {23, 5}};
    for (const Case& c : cases) {
        // A 1 is typed before each Esc, so a prompt that stored the typed text instead of dropping
        // it could show below. Button 23 asks five times and so gets five such pairs.
        Run("press #" + std::to_string(c.id) + "\n" + Times(c.presses, "key 1\nkey Esc\n"));
        const UnitRecord& u = gUnit[kTank];
        EXPECT_EQ(+u.speed, 12) << c.id;
        EXPECT_EQ(+u.experience, 70) << c.id;
        EXPECT_EQ(+u.morale, 60) << c.id;
        EXPECT_EQ(+u.size, 0) << c.id;
        EXPECT_EQ(+u.men, 0) << c.id;
        EXPECT_EQ(+u.fireControl, 0) << c.id;
    }
    Run("press #18\n" + Typed("300") + "press #19\n" + Typed("85"));
    EXPECT_EQ(+gUnit[kTank].experience, 255);
    EXPECT_EQ(+gUnit[kTank].morale, 85);
}

TEST_F(UnitEditor, TheNameKeepsItsFifteenCharactersAndEscKeepsIt) {
    Run("press #2\nkey Esc\n");
    EXPECT_EQ(std::string(gUnit[kTank].name, strnlen(gUnit[kTank].name, 15)), "Tiger");
    Run("press #2\n" + Answer(" Ausf E the Long Name"));
    // The prompt opens with the old name and the text is added to it: the five letters of Tiger
    // and the first ten characters typed make fifteen, and the rest is cut.
    EXPECT_EQ(std::string(gUnit[kTank].name, 15), "Tiger Ausf E th");
}

TEST_F(UnitEditor, CloneCopiesHardwareToItsTypeOnItsSide) {
    // 2: same side and type; 5: same type, other side; 0: side 0, another type.
    static auto prepare = [] {
        // These values differ from the tank's, 40 against 70 in experience and 3 against 12 in
        // speed, so a copied field can be told from a kept one. Unit 0 gets template 8, the others
        // 7.
        for (int u : {0, 2, 5}) {
            gUnit[u].templateSlot = u == 0 ? kTemplate + 1 : kTemplate;
            gUnit[u].formation = 4;
            gUnit[u].formPosition = 2;
            gUnit[u].experience = 40;
            gUnit[u].morale = 45;
            gUnit[u].leader = int16_t(u);
            gUnit[u].speed = 3;
            gUnit[u].damage = 6;
        }
    };
    for (const char* key : {"y", "n"}) {
        // The cost is changed before cloning, so 480 in the copy shows that the value just entered
        // is passed on, not the 250 the editor opened with. The last key answers the clone
        // button's question.
        Run("press #20\n" + Typed("480") + "press #30\nkey " + key + "\n", [] {
            prepare();
            gUnit[kTank].armour[1][kAmmoAp] = 80;
        });
        const bool copied = key[0] == 'y';
        const UnitRecord& same = gUnit[2];
        EXPECT_EQ(same.cost, copied ? 480 : 0) << key;
        EXPECT_EQ(+same.speed, copied ? 12 : 3) << key;
        EXPECT_EQ(+same.armour[1][kAmmoAp], copied ? 80 : 0) << key;
        EXPECT_EQ(std::string(same.name, strnlen(same.name, 15)), copied ? "Tiger" : "") << key;
        EXPECT_EQ(+same.edited, copied ? 1 : 0) << key;
        // What stays the unit's own.
        EXPECT_EQ(same.formation, 4);
        EXPECT_EQ(+same.formPosition, 2);
        EXPECT_EQ(+same.experience, 40);
        EXPECT_EQ(+same.morale, 45);
        EXPECT_EQ(same.leader, 2);
        EXPECT_EQ(same.damage, 6);
        // The place on the map isn't copied either: the unit stays where the fixture put it.
        EXPECT_EQ(gLoc[2].x, 9);
        EXPECT_EQ(gLoc[2].y, 12);
        // Another side, another type: untouched.
        EXPECT_EQ(+gUnit[5].speed, 3) << key;
        EXPECT_EQ(gUnit[5].cost, 0) << key;
        EXPECT_EQ(+gUnit[0].speed, 3) << key;
        EXPECT_EQ(gUnit[0].cost, 0) << key;
    }
}

TEST_F(UnitEditor, TheLeaderButtonsOpenALeaderOnlyWhereThereIsOne) {
    // The tank's own leader, and through its platoon's headquarters (the
    // squad) the squad's; without leader or formation the buttons do nothing.
    using zrtest::kSquad;
    struct Case {
        const char* what;
        std::string script;
        bool withLeaders;
        int ralliedLeader; // -1: no leader page opened
    } cases[] = {
        {"unit leader", "press #21\npress #4\n" + Answer("77") + "press #25\n", true, kTank},
        {"formation leader", "press #22\npress #4\n" + Answer("77") + "press #25\n", true, kSquad},
        {"none", "press #21\npress #22\n", false, -1},
    };
    for (const Case& c : cases) {
        // Button 25 leaves only the leader page, so the press of 24 that Run adds is still needed
        // to close the editor behind it.
        Run(c.script, [&c] {
            gUnit[kTank].formation = int16_t(c.withLeaders ? 2 : -1);
            gUnit[kTank].leader = int16_t(c.withLeaders ? kTank : -1);
            gUnit[kSquad].leader = kSquad;
            // Both leaders start at 10, so the 77 tells whose page was opened.
            gLeader[kTank].rally = gLeader[kSquad].rally = 10;
        });
        EXPECT_EQ(Log().find("EDIT LEADER DATA") != std::string::npos, c.ralliedLeader >= 0)
            << c.what;
        EXPECT_EQ(+gLeader[kTank].rally, c.ralliedLeader == kTank ? 77 : 10) << c.what;
        EXPECT_EQ(+gLeader[kSquad].rally, c.ralliedLeader == kSquad ? 77 : 10) << c.what;
    }
}

TEST_F(UnitEditor, ASlotWithoutAUnitReturnsAtOnce) {
    Begin("");
    // Begin was called directly, so the flag is set by hand; without it TearDown would leave the
    // battle open.
    begun_ = true;
    // The script is empty, so it holds no press to close a page: the calls must return by
    // themselves and the page's title must not reach the log.
    EditUnitData(40);
    EditUnitData(-1);
    EditUnitData(1000);
    EXPECT_EQ(Log().find("EDIT UNIT DATA"), std::string::npos);
}

TEST_F(UnitEditor, ThePageMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "unitdata.png";
    // The picture is taken with the page open, before the press that Run adds to leave, and
    // compared after the editor has closed.
    Run("shot " + shot.string() + "\n");
    zrtest::ExpectShotMatchesGolden(shot, "unit_data_editor.png");
}

} // namespace

namespace {

TEST_F(UnitEditor, TheWeaponListMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "weapons.png";
    // The shot is taken while the list waits for a number; Esc then keeps the weapon and goes back
    // to the page, where the added press can leave.
    Run("press #3\nshot " + shot.string() + "\nkey Esc\n");
    zrtest::ExpectShotMatchesGolden(shot, "weapon_pick_list.png");
}

} // namespace
