/*
 * Builds a small order of battle in memory, saves it into the started installation and sets the
 * global battle state to fixed values for the purchase screen tests. AddUnit and AddFormation fill
 * slots of oob_ and return references, so a test can change single fields before Begin saves the
 * whole table. Edits made after Begin stay in memory until it runs again.
 */
#include "purchase/tests/purchasescreentestsupport.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"

#include <cstdio>
#include <filesystem>

zr::OobUnitType& PurchaseScreens::AddUnit(int n, int unitClass, int cost) {
    zr::OobUnitType& u = oob_->units[n];
    std::snprintf(u.name, sizeof u.name, "Type %d", n);
    u.unitClass = uint8_t(unitClass);
    u.cost = uint16_t(cost);
    u.firstYear = 30;
    u.lastYear = 49;
    u.firstMonth = 1;
    u.lastMonth = 12;
    u.nation = kFixtureNation;
    u.crew = 5;
    u.picture = uint16_t(2000 + kFixtureNation * 10);
    return u;
}

zr::OobFormationType& PurchaseScreens::AddFormation(int n, int formType,
                                                    std::initializer_list<int> entries,
                                                    int buyPage) {
    zr::OobFormationType& f = oob_->formations[n];
    std::snprintf(f.name, sizeof f.name, "Form %d", n);
    f.country = kFixtureNation;
    f.formType = uint8_t(formType);
    f.buyPage = uint8_t(buyPage);
    f.firstYear = 30;
    f.lastYear = 49;
    f.firstMonth = 1;
    f.lastMonth = 12;
    int j = 0;
    // Entries fill the places from 0 in list order, so {1, 3} puts unit 3 in the second place.
    for (int e : entries)
        f.subunit[j++] = uint16_t(e);
    return f;
}

void PurchaseScreens::Begin(const std::string& script, int mission0) {
    Start(script);
    char name[64];
    std::snprintf(name, sizeof name, "game data/oobs/zrob%.3d.obf", kFixtureNation);
    ASSERT_TRUE(zr::SaveOobFile(dir_.path() / name, *oob_));
    // With no nation marked as loaded, the file just written is read instead of tables kept from
    // an earlier run.
    gOobNation = -1;
    ClearBattleState();
    gScenario.year = 43;
    gScenario.month = 6;
    gScenario.nation[0] = kFixtureNation;
    gScenario.nation[1] = 16;
    gScenario.mission[0] = uint8_t(mission0);
    // Mission 3 for side 0 gives side 1 mission 0; missions 0, 1 and 2 give it 1.
    gScenario.mission[1] = uint8_t(mission0 == 3 ? 0 : 1);
    gOwnNation[0] = kFixtureNation;
    gOwnNation[1] = 16;
    gAllowed = 5000;
    gSpent = 0;
    gMineBuy = 0;
    gAirControl[0] = gAirControl[1] = 2;
    gCamp = 0;
    gCampNum = 0;
    gEditorMode = 0;
    gBeach = 0;
    gNoPurchaseExit = gExpandCoreMode = gBuyingCoreForce = 0;
    gCapturedMode = 0;
    PollMenuInput(1);
}

int PurchaseScreens::CountInLog(const std::string& line) const {
    const std::string log = Log();
    int n = 0;
    // Searching on from the next character counts overlapping matches too: "aa" is found twice in
    // "aaa".
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++n;
    return n;
}
