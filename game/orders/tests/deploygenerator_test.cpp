// The purchase screen's map view hands over to the MAP GENERATOR screen: a
// map generated there with a typed variable is the battle's map when the
// player comes back.
#include <gtest/gtest.h>
#include <string>

#include "battle/tests/battlemenustest.h"
#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "mapgen/rules/mapgenstate.h"
#include "orders/screens/deploymentscreen.h"
#include "purchase/screens/purchasemode.h"

namespace {

class DeployToGenerator : public BattleMenus {
  protected:
    static std::string Press(int id) {
        return "move 3 3\nmove 4 4\nmove 5 5\npress #" + std::to_string(id) + "\n";
    }
};

TEST_F(DeployToGenerator, TheRandomMapGeneratorButtonOpensTheGeneratorScreen) {
    // "001" (the season's value) is shown by the generator screen only; the
    // pointer moves over its map let each input wait for the screen.
    const std::string pace = "move 300 200\nmove 301 200\n";
    Begin(Press(207) + "await 001\npress #14\n" + pace + Typed("0") + pace + "key g\n" + pace +
          "key q\n" + Press(21));
    gScenario.turn = 0;
    gScenario.phase = 2;
    gScenario.mission[0] = 3;
    gScenario.location = 0;
    gOfferMapGenerator = 1;
    gTreeLevel = 55;
    DeploymentScreen(2);
    EXPECT_TRUE(Shows("MAP GENERATOR"));
    EXPECT_TRUE(Shows("Enter new Tree level : "));
    EXPECT_TRUE(Shows("Generating map"));
    EXPECT_FALSE(Shows("not available yet"));
    EXPECT_EQ(gTreeLevel, 0) << "the map was generated with the typed tree level";
    EXPECT_TRUE(Shows("button 207 ")) << "back on the map view";
}

} // namespace
