// The rebuild menu on a saved campaign state: a unit button repairs in Fix
// mode, opens the unit's information in Review mode and the change unit menu
// in Change mode, Continue leaves, and the screen shows the list with the fix
// costs and the points.
#include "battle/screens/rebuildmenu.h"

#include "common/testsupport/goldenpicture.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/random.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/tests/purchasescreentestsupport.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class Rebuild : public PurchaseScreens {
  protected:
    // Side 0's core force: a headquarters and three units in one formation,
    // the second with 100 damage points at cost 50, the third with 1.
    void Prepare(const std::string& script) {
        AddUnit(10, 1, 40);
        AddUnit(11, 4, 50);
        Begin(script);
        LoadNationOob(kFixtureNation);
        SetRandomSeed(5);
        gCampNum = 1;
        gScenario.resultLevel[0] = 0;
        const int16_t f = AllocateFormation(0);
        gForm[f].inUse = 1;
        gForm[f].side = 0;
        for (int i = 0; i < 4; ++i) {
            const int u = AllocateUnit(0);
            InitUnitFromOob(u, i == 0 ? 10 : 11, 0, i == 0);
            gUnit[u].side = 0;
            gUnit[u].formation = f;
            gUnit[u].formPosition = uint8_t(i);
            gUnit[u].coreUnit = 1;
            gUnit[u].cost = 50;
            units_.push_back(u);
        }
        gUnit[units_[1]].damage = 100;
        gUnit[units_[2]].damage = 1;
        // The points the battle earns (20 % of 300 raised to 150, + 100) make 290.
        gMoney = 40;
    }
    std::vector<int> units_;
};

// The damaged unit's button in each mode, seen in its record and the points
// left: Review opens the unit's information and changes nothing; Change
// opens the change unit menu, where the first unit type offered (type 10,
// 37 points for the side) replaces the unit, repaired, or Exit keeps it as
// it was.
TEST_F(Rebuild, ModesDecideWhatAUnitButtonDoes) {
    constexpr const char* kInfoHelp = "Exit this screen.";
    constexpr const char* kChangeHelp = "Exit Change unit screen";
    struct Case {
        const char* script;
        int damageAfter, moneyAfter, typeAfter;
        const char* opened; // the help of the screen the button opened
    } cases[] = {
        {"press #2\npress #102\n", 0, 265, 11, nullptr}, // Fix: 25 points
        {"press #202\npress #2\npress #9999\npress #102\n", 100, 290, 11, kInfoHelp},
        {"press #201\npress #2\npress #2\npress #2099\npress #102\n", 0, 253, 10, kChangeHelp},
        {"press #201\npress #2\npress #2099\npress #102\n", 100, 290, 11, kChangeHelp},
        {"press #101\npress #102\n", 0, 264, 11, nullptr}, // Fix All: 25 + 1
        {"press #202\npress #200\npress #2\npress #102\n", 0, 265, 11, nullptr},
    };
    for (const Case& c : cases) {
        units_.clear();
        Prepare(c.script);
        RebuildMenu(0);
        const UnitRecord& u = gUnit[units_[1]];
        EXPECT_EQ(+u.damage, c.damageAfter) << c.script;
        EXPECT_EQ(gMoney, c.moneyAfter) << c.script;
        EXPECT_EQ(+u.oobType, c.typeAfter) << c.script;
        for (const char* help : {kInfoHelp, kChangeHelp})
            EXPECT_EQ(Shows(help), c.opened == help) << c.script << " / " << help;
        TearDown();
    }
}

// 30 listed units: the first page holds 25 and offers Next Unit; the second
// holds the other 5 and offers First Unit. Crews are never listed.
TEST_F(Rebuild, TheListIsPagedByTwentyFive) {
    Prepare("press #300\nmove 300 200\npress #301\nmove 300 200\npress #102\n");
    const int16_t f = gUnit[units_[0]].formation;
    for (int i = 4; i < 31; ++i) {
        const int u = AllocateUnit(0);
        InitUnitFromOob(u, 11, 0, false);
        gUnit[u].side = 0;
        gUnit[u].formation = f;
        gUnit[u].formPosition = uint8_t(i);
        gUnit[u].coreUnit = 1;
        if (i == 30) gUnit[u].oobType = kCrewUnitType;
    }
    RebuildMenu(0);
    const std::string log = Log();
    const auto next = log.rfind("input press #300"), first = log.rfind("input press #301");
    ASSERT_NE(next, std::string::npos);
    ASSERT_NE(first, std::string::npos);
    const std::string pageOne = log.substr(0, next), pageTwo = log.substr(next, first - next);
    EXPECT_NE(pageOne.find("help 25 Type 11"), std::string::npos);
    EXPECT_NE(pageOne.find("help 300 Go to the next unit"), std::string::npos);
    EXPECT_NE(pageTwo.find("help 5 Type 11"), std::string::npos);
    EXPECT_EQ(pageTwo.find("help 6 "), std::string::npos);
    EXPECT_EQ(pageTwo.find("help 300 "), std::string::npos);
    EXPECT_NE(pageTwo.find("help 301 Go to the first unit"), std::string::npos);
    EXPECT_NE(log.substr(first).find("help 300 Go to the next unit"), std::string::npos);
}

TEST_F(Rebuild, GoldenRebuildMenuAfterOneFix) {
    const std::string shot = (dir_.path() / "rebuild_menu.png").string();
    Prepare("press #2\nmove 10 470\nmove 10 470\nshot " + shot + "\npress #102\n");
    RebuildMenu(0);
    EXPECT_TRUE(Shows("SELECT UNIT TO REBUILD     Points: 265"));
    const auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    // The timed objectives' button keeps inside the strip: the strip's
    // frame at its foot runs unbroken under it.
    EXPECT_EQ(zrtest::BreaksInLine(*picture, 445, 446, 40, 280), "");
    zrtest::ExpectGoldenPicture(*picture,
                                zrtest::SourceDir() / "game/battle/tests/golden/rebuild_menu.png");
}

} // namespace
