// The services the programs install: generated saved-game titles name both
// sides' nations by the nation name table; the targeting cursor's area fire.
#include "data/campaigntables.h"
#include "data/commentfile.h"
#include "data/scenario.h"
#include "data/stateservices.h"
#include "gameservices.h"
#include "platform/toolkit/statusline.h"

#include <gtest/gtest.h>
#include <string>

TEST(GameServices, SavedGameTitlesNameTheNations) {
    InstallGameServices();
    struct Case {
        int nation0, nation1;
        const char* title;
    } cases[] = {
        {16, 11, "T5, Ger vs Rus, 6/1944\x01"},
        {7, 12, "T5,  GB vs USA, 6/1944\x01"}, // the names stand in three places
        {4, 41, "T5, RSI vs Tha, 6/1944\x01"},
        {21, 14, "T5, Nat vs Chi, 6/1944\x01"},
        {43, 40, "T5, Red vs Gre, 6/1944\x01"},
        {1, 13, "T5, Slo vs USM, 6/1944\x01"},
        {10, 60, "T5, Unu vs  60, 6/1944\x01"}, // no nation; outside the table
    };
    gScenario.turn = 5;
    gScenario.month = 6;
    gScenario.year = 44;
    gSpecialBattle = 0;
    for (const Case& c : cases) {
        gScenario.nation[0] = uint8_t(c.nation0);
        gScenario.nation[1] = uint8_t(c.nation1);
        char title[64];
        MakeSaveGameName(title, sizeof title);
        EXPECT_EQ(std::string(title), +c.title) << c.nation0 << " vs " << c.nation1;
    }
    InstallStateServices({});
}

// The targeting cursor's area-fire hooks ask the bombardment rules by hex and
// by unit; a hex of column 0 lies off the map and is never in range (negated,
// it would name unit 0).
TEST(GameServices, AreaFireHooksAskByHexAndByUnit) {
    InstallGameServices();
    ASSERT_NE(+gStatusLineRules.areaFireRangeHex, nullptr);
    ASSERT_NE(+gStatusLineRules.areaFireRangeUnit, nullptr);
    EXPECT_EQ(gStatusLineRules.areaFireRangeHex(0, 0, 5), 999);
    EXPECT_EQ(gStatusLineRules.areaFireRangeHex(1000, 5, 5), 999);
    EXPECT_EQ(gStatusLineRules.areaFireRangeUnit(1000, 0), 999);
    InstallStateServices({});
}
