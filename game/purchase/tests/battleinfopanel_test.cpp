// The mission line of the battle's particulars: a meeting of equal missions,
// the attacker of a landing or a river crossing, else the side's mission.
#include "purchase/screens/battleinfopanel.h"

#include "data/battlestate.h"
#include "data/scenario.h"

#include <gtest/gtest.h>
#include <string>

TEST(BattleInfoPanel, MissionLineFollowsTheMissionsAndTheBattleKind) {
    struct Case {
        int mission0, mission1, beach, river, side;
        const char* text;
    } cases[] = {
        {1, 1, 0, 0, 0, "Meeting Engagement"},
        {0, 3, 0, 0, 0, "Assault"},
        {0, 3, 0, 0, 1, "Defend"},
        {0, 3, 1, 0, 0, "Amphibious Landing"},
        {0, 3, 1, 0, 1, "Defend"},
        {1, 2, 0, 1, 0, "River Crossing"},
        {1, 1, 1, 0, 1, "Amphibious Landing"},
        {2, 2, 0, 1, 1, "Delay"},
    };
    for (const Case& c : cases) {
        gScenario.mission[0] = uint8_t(c.mission0);
        gScenario.mission[1] = uint8_t(c.mission1);
        gBeach = uint8_t(c.beach);
        gWideRiver = uint8_t(c.river);
        EXPECT_EQ(std::string(BattleMissionText(c.side)), c.text)
            << c.mission0 << "/" << c.mission1 << " side " << c.side;
    }
    gBeach = gWideRiver = 0;
}
