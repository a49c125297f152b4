// Seeded random clicks and keys on the purchase screens over an order of
// battle that fills the tables (999 formations, 1000 unit types): each run
// ends within its script, never reads outside a table, and leaves the other
// side's units as they were.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/random.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/screens/changeunitmenu.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/screens/purchasescreen.h"
#include "purchase/tests/purchasescreentestsupport.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

class RandomInput : public PurchaseScreens {
  protected:
    // Every unit type and every formation slot in use: types of every class
    // (the cheap ones plentiful), formations of one to ten entries, some of
    // them nested.
    void FullTables() {
        for (int u = 0; u < 1000; ++u)
            AddUnit(u, u % 256, 5 + u % 40);
        for (int f = 1; f < 1000; ++f) {
            zr::OobFormationType& form = AddFormation(f, f % 4, {});
            const int n = 1 + f % 10;
            for (int j = 0; j < n; ++j)
                form.subunit[j] = uint16_t(j == 3 && f % 7 == 0 ? 1000 + (f * 13) % 999 + 1
                                                                : 1 + (f * 31 + j * 17) % 999);
            form.buyPage = uint8_t(f % 11 == 0 ? 5 : f % 6);
        }
    }
    // `count` random clicks anywhere on the screen and keys, then the way
    // out of every screen the clicks may have reached.
    static std::string Script(uint32_t seed, int count, const std::string& closing) {
        std::mt19937 draw(seed);
        const char* const keys[] = {"a", "y", "n", "1", "9", "<", ">", "Enter", "Space", "Down"};
        std::string s;
        for (int i = 0; i < count; ++i) {
            if (draw() % 5 == 0)
                s += std::string("key ") + keys[draw() % std::size(keys)] + "\n";
            else
                s += "click " + std::to_string(draw() % 640) + " " + std::to_string(draw() % 480) +
                     "\n";
        }
        for (int i = 0; i < 10; ++i)
            s += closing;
        return s;
    }
    // Side 1's headquarters, bought from its own nation, which no screen
    // of side 0 may touch.
    int OtherSideUnit() {
        gAllowed = 60000;
        BuyHeadquartersFormation(1);
        gSpent = 0;
        return FirstUnitOfSide(1);
    }
};

} // namespace

TEST_F(RandomInput, ThePurchaseScreenEndsWithinItsScript) {
    FullTables();
    for (uint32_t seed : {1u, 2u, 3u}) {
        // Esc leaves the purchase screen and the preferences; the clicks
        // hit the EXIT buttons of the buy list and the allies screen.
        Begin(Script(seed, 150, "key Esc\nclick 150 45\nclick 370 400\n"));
        SetRandomSeed(seed);
        const int other = OtherSideUnit();
        ASSERT_GE(other, 0);
        gAllowed = 3000;
        UnitRecord kept;
        std::memcpy(&kept, &gUnit[other], sizeof kept);
        BuyHeadquartersFormation(0);
        const uint8_t result = PurchaseScreen(0);
        EXPECT_LE(result, 1);
        EXPECT_EQ(std::memcmp(&kept, &gUnit[other], sizeof kept), 0) << seed;
        EXPECT_EQ(+gScenario.nation[0], kFixtureNation);
        EXPECT_LE(gSpent, gAllowed);
        for (int u = 0; u < kMaxUnits; ++u) {
            if (gUnit[u].inUse && gUnit[u].side == 0) {
                EXPECT_TRUE(gUnit[u].formation >= 0 && gUnit[u].formation < 400) << u;
            }
        }
        TearDown();
    }
}

TEST_F(RandomInput, TheChangeMenuEndsWithinItsScript) {
    FullTables();
    for (uint32_t seed : {4u, 5u}) {
        Begin(Script(seed, 150, "click 90 410\n"));
        SetRandomSeed(seed);
        gEditorMode = seed == 4u;
        gMoney = 4000;
        const int other = OtherSideUnit();
        ASSERT_GE(other, 0);
        UnitRecord kept;
        std::memcpy(&kept, &gUnit[other], sizeof kept);
        LoadNationOob(kFixtureNation);
        const int unit = AllocateUnit(0);
        InitUnitFromOob(unit, 12, 0, true);
        gUnit[unit].side = 0;
        ChangeUnitMenu(unit);
        EXPECT_EQ(std::memcmp(&kept, &gUnit[other], sizeof kept), 0) << seed;
        EXPECT_EQ(+gUnit[unit].side, 0);
        gEditorMode = 0;
        TearDown();
    }
}
