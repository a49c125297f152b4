// The HQ menu and the unit list on the scripted back end in a copy of the
// starter installation: a German force of a battle group, a company with
// two platoons and a battery, side 0 giving orders before the first turn.
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/stateservices.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/screens/companystructure.h"
#include "orders/screens/hqmenu.h"
#include "orders/screens/unitlistscreen.h"
#include "platform/mapview/mapcursor.h"
#include "platform/mapview/mapunits.h"
#include "shell/tests/shelltestsupport.h"
#include "tests/layoutfaults.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace {

class HqScreens : public ShellGame {
  protected:
    void Begin(const std::string& script) {
        Start(script);
        ClearBattleState();
        gScenario.nation[0] = 16;
        gScenario.nation[1] = 12;
        gScenario.month = 6;
        gScenario.year = 44;
        gScenario.turn = 0;
        gActiveSide = 0;
        PollMenuInput(1); // the script paces itself on the menus' polls
    }
    // Formation f of side 0 at the level with the named units; the first is
    // its headquarters, led by a leader of the rank.
    void Formation(int f, int level, const char* name, std::initializer_list<const char*> units,
                   int unitClass = 13, int rank = 4) {
        FormationRecord& r = gForm[f];
        r.inUse = 1;
        r.side = 0;
        r.level = uint8_t(level);
        r.number = int16_t(f);
        r.higherHq = -1;
        std::snprintf(r.name, sizeof r.name, "%s", name);
        int position = 0;
        for (const char* unitName : units) {
            const int u = AllocateUnit(0);
            UnitRecord& rec = gUnit[u];
            rec.inUse = 1;
            rec.side = 0;
            rec.unitClass = uint8_t(unitClass);
            rec.formation = int16_t(f);
            rec.formPosition = uint8_t(position);
            rec.speed = 10;
            rec.radio = uint8_t(position == 0);
            rec.commandLink = uint8_t(position % 3);
            rec.damage = int16_t(position * 4);
            rec.leader = int16_t(u);
            std::memcpy(rec.name, unitName, strnlen(unitName, 15));
            gLoc[u].side = 0;
            gLoc[u].x = int16_t(5 + f);
            gLoc[u].y = int16_t(5 + position);
            LeaderRecord& l = gLeader[u];
            std::snprintf(l.name, sizeof l.name, "Leader %d", u);
            l.titleNation = 16;
            l.rank = uint8_t(position == 0 ? rank : 2);
            l.rally = 6;
            l.infantryCommand = 3;
            l.artilleryCommand = 1;
            l.armourCommand = 2;
            if (position == 0) {
                r.designatedHq = int16_t(u);
                r.hq = int16_t(u);
            }
            ++position;
            CountUnits(-1);
        }
    }
    // A battle group (0), a company (1) with platoons 2 and 3, a battery (4).
    void GermanForce() {
        Formation(0, 3, "Kampfgruppe", {"Sd.Kfz. 251/6"}, 2, 7);
        Formation(1, 1, "1. Kompanie", {"PzKpfw IV H", "PzKpfw IV H"}, 13, 6);
        Formation(2, 0, "1. Zug", {"PzKpfw IV H", "PzKpfw IV H", "PzKpfw IV H"});
        Formation(3, 0, "2. Zug", {"Panzergrenadier", "Panzergrenadier", "MG 42 Team"}, 4);
        Formation(4, 0, "Batterie", {"leFH 18", "leFH 18"}, 10);
        gForm[1].higherHq = gForm[0].designatedHq;
        gForm[2].higherHq = gForm[3].higherHq = gForm[1].designatedHq;
        gForm[4].higherHq = gForm[0].designatedHq;
        gUnit[gForm[3].designatedHq + 1].status = kStatusPinned;
        gUnit[gForm[3].designatedHq + 2].status = kStatusDestroyed;
    }
};

TEST_F(HqScreens, OutsideTheTableShowsNothing) {
    Begin("");
    GermanForce();
    EXPECT_EQ(HqMenu(400), 0);
    EXPECT_EQ(gHqMenuUnit, FirstUnitOfSide(0));
    EXPECT_EQ(HqMenu(-1), 0);
    gActiveSide = 1;
    EXPECT_EQ(HqMenu(400), 0); // a side without units
    EXPECT_EQ(gHqMenuUnit, -1);
    EXPECT_EQ(Log().find("button "), std::string::npos);
}

// Units are taken in slot order: the battle group's 0, the company's 1 and
// 2, the platoons' 3 to 5 and 6 to 8, the battery's 9 and 10.
constexpr int kGrenadier = 7;

TEST_F(HqScreens, MenuShowsTheForceAndTogglesControl) {
    const std::filesystem::path shot = dir_.path() / "hqmenu.png";
    Begin("shot " + shot.string() + "\npress #2002\npress #3002\npress #2003\npress #2004\n" +
          "press #" + std::to_string(5000 + kGrenadier) + "\npress EXIT\n");
    GermanForce();
    gCurrentFormation = -1;
    EXPECT_EQ(HqMenu(1), 3); // the grenadier's formation, chosen last
    EXPECT_EQ(gHqMenuUnit, kGrenadier);
    EXPECT_EQ(gCurrentFormation, 3);
    EXPECT_EQ(+gFormCon[2], 0); // to the computer and back
    EXPECT_EQ(+gFormCon[3], 1);
    EXPECT_EQ(+gFormCon[4], 0); // a battery stays under the player
    EXPECT_NE(Log().find("help 2004 not available"), std::string::npos);
    EXPECT_NE(Log().find("help 3003 Toggle to Human Control"), std::string::npos);
    auto picture = zr::ReadPng(shot);
    ASSERT_TRUE(picture.has_value());
    zrtest::ExpectGoldenPicture(*picture,
                                zrtest::SourceDir() / "game/orders/tests/golden/hqmenu.png");
}

// A platoon of six with a reaction turn: the detail panel leaves out as
// many of its blank lines as it must for its last line, the company
// commander's name, to stand above the display's lower frame at y 310 (a
// line's letters reach 10 pixels below its y).
TEST_F(HqScreens, ALongPlatoonsPanelEndsAboveTheDisplaysFrame) {
    Begin("press EXIT\n");
    GermanForce();
    Formation(5, 0, "3. Zug", {"Tiger", "Tiger", "Tiger", "Tiger", "Tiger", "Tiger"});
    gForm[5].higherHq = gForm[1].designatedHq;
    gForm[5].reactTurn = 4;
    HqMenu(5);
    // The panel's texts: from its heading to the first command button's caption.
    const std::string log = Log();
    const size_t from = log.find("FORMATION F (Platoon)");
    ASSERT_NE(from, std::string::npos) << log;
    const size_t to = log.rfind('\n', log.find("Show Company Details", from));
    std::istringstream panel(log.substr(from, to - from));
    int lowest = 0;
    std::string line, last;
    while (std::getline(panel, line)) {
        int x = 0, y = 0;
        if (std::sscanf(line.c_str(), "text 5 %d %d", &x, &y) == 2 && x >= 266 && x < 455 &&
            y >= lowest) {
            lowest = y;
            last = line;
        }
    }
    EXPECT_EQ(lowest, 297) << last;
    EXPECT_NE(last.find("Leader 1"), std::string::npos) << last;
}

// The Information button opens the full order-of-battle page of the unit's
// type, the one the buy list and the encyclopaedia show, and the unit
// information screen comes back after a key.
TEST_F(HqScreens, InformationShowsTheUnitsFullTypePage) {
    Begin("press #25\nkey Esc\npress #9999\n");
    GermanForce();
    const int tank = gForm[2].designatedHq;
    gUnit[tank].nation = 16;
    gUnit[tank].templateSlot = -1;
    gUnit[tank].oobType = 1;
    UnitInfoScreen(tank);
    const std::string page = LogAfter("press #25");
    // The full page's ammunition table and the type's description.
    EXPECT_NE(page.find("Ammo loadout:"), std::string::npos) << page;
    EXPECT_NE(page.find("text 6 0 0 Schuetzengruppe"), std::string::npos) << page;
    EXPECT_NE(LogAfter("key Esc").find("button 9999"), std::string::npos);
}

// 26 units of one formation in the last slots of the table, 999 included:
// its row never answers for FIRST, NEXT or EXIT.
class UnitListScreenTest : public HqScreens {
  protected:
    void LastSlots() {
        gForm[0].inUse = 1;
        gForm[0].side = 0;
        gForm[0].number = 0;
        for (int u = kMaxUnits - 26; u < kMaxUnits; ++u) {
            gUnit[u].inUse = 1;
            gUnit[u].side = 0;
            gUnit[u].formation = 0;
            gUnit[u].formPosition = uint8_t(u - (kMaxUnits - 26));
            gUnit[u].weapon[0] = gUnit[u].weapon[1] = gUnit[u].weapon[2] = gUnit[u].weapon[3] = -1;
            std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "Unit %hu", uint16_t(u));
            gLoc[u].side = 0;
        }
        CountUnits(-1);
    }
};

TEST_F(UnitListScreenTest, PagesDoNotPickTheLastSlot) {
    Begin("press NEXT\npress FIRST\npress EXIT\n");
    LastSlots();
    EXPECT_EQ(UnitListScreen(0, 1), -1);
    const std::string log = Log();
    EXPECT_NE(log.find("help 2999 Goto Unit 999"), std::string::npos);
    EXPECT_NE(log.find("help 1000 First page of units"), std::string::npos);
}

TEST_F(UnitListScreenTest, TheLastSlotIsPickedByItsRow) {
    Begin("press NEXT\npress #2999\n");
    LastSlots();
    EXPECT_EQ(UnitListScreen(0, 1), 999);
}

TEST_F(UnitListScreenTest, DestroyedRowsAreIgnoredAndAbsentUnitsGiveNone) {
    Begin("press #2974\npress #2975\n");
    LastSlots();
    gUnit[974].status = kStatusDestroyed;
    gUnit[975].offMapNow = 1;
    EXPECT_EQ(UnitListScreen(0, 1), -1);
    EXPECT_NE(Log().find("input press #2975"), std::string::npos);
}

// A company of twenty platoons lists them a page at a time: its page
// buttons stand side by side, neither over the other, and no text of the
// page leaves its place.
TEST_F(HqScreens, ACompanyOfManyPlatoonsPagesWithButtonsApart) {
    Begin("press Next Page\npress EXIT\n");
    Formation(1, 1, "1. Kompanie", {"PzKpfw IV H"}, 13, 6);
    for (int f = 2; f < 22; ++f) {
        Formation(f, 0, "Zug", {"Panzergrenadier"}, 4);
        gForm[f].higherHq = gForm[1].designatedHq;
    }
    CompanyStructureScreen(1, 0);
    EXPECT_NE(Log().find("input press Next Page"), std::string::npos);
    EXPECT_EQ(zrtest::LayoutFaults(Log()), "");
}

} // namespace
