// Swimming and snorkelling tanks change their map sprites in deep water.
#include "battle/rules/amphibioussprites.h"

#include "battle/rules/battleopening.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/tests/unittestsupport.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "platform/backend.h"
#include "platform/backends/scripted_backend.h"
#include "platform/mapmodel/mapobjects.h"

#include <functional>

namespace {

constexpr int kDdTank = 134, kSnorkelTank = 135;
constexpr int kOwnSprite = 700, kOwnTurret = 701;

class AmphibiousSprites : public BattleTest {
  protected:
    // A tank of the class on a water hex of the height at (10, 10).
    int TankInWater(int unitClass, int height) {
        HexRecord& hex = MutableHex(10, 10);
        hex.flags = kHexWater;
        hex.height = int16_t(height);
        const int u = MakeUnit(0, unitClass, 10, 10);
        // Set after MakeUnit, so both slots hold known numbers and the tests can tell a kept
        // sprite from a changed one.
        gLoc[u].sprite[0] = kOwnSprite;
        gLoc[u].sprite[1] = kOwnTurret;
        return u;
    }
};

// Each case looks once at a newly made tank. In deep water a single picture, 3900 or 3901, takes
// slot 0, and slot 1 with the turret becomes -1.
TEST_F(AmphibiousSprites, DeepWaterStartsBelowHeightMinusTwo) {
    struct Case {
        const char* what;
        int unitClass, height;
        bool waterFlag; // else the hex is water by its terrain id
        int state, sprite, second;
    };
    const Case cases[] = {
        {"DD tank at -2 does not swim", kDdTank, -2, true, 0, kOwnSprite, kOwnTurret},
        {"DD tank at -3 swims", kDdTank, -3, true, kSwimmingState, 3900, -1},
        {"water by terrain id alone", kDdTank, -3, false, kSwimmingState, 3900, -1},
        {"snorkel tank submerges", kSnorkelTank, -4, true, kSubmergedState, 3901, -1},
        {"other tanks are left alone", 13, -4, true, 0, kOwnSprite, kOwnTurret},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        const int u = TankInWater(c.unitClass, c.height);
        if (!c.waterFlag) {
            // Removes the flag TankInWater set but leaves the height at -3, so terrain id 40 is
            // what marks the hex as water.
            MutableHex(10, 10).flags = 0;
            gTerId[HexIndex(10, 10)] = 40;
        }
        UpdateAmphibiousSprites();
        EXPECT_EQ(+gUnit[u].landingState, c.state);
        EXPECT_EQ(+gLoc[u].sprite[0], c.sprite);
        EXPECT_EQ(+gLoc[u].sprite[1], c.second);
    }
}

TEST_F(AmphibiousSprites, LeavingTheWaterGivesTheOwnSpritesBack) {
    const int u = TankInWater(kDdTank, -3);
    UpdateAmphibiousSprites();
    UpdateAmphibiousSprites(); // a second call must not put the swimming sprite aside
    // Had the second call saved again, these would hold 3900 and -1, and the tank would take those
    // ashore.
    EXPECT_EQ(+gUnit[u].keptSprite[0], kOwnSprite);
    EXPECT_EQ(+gUnit[u].keptSprite[1], kOwnTurret);
    PlaceObject(u, 11, 10); // dry land
    UpdateAmphibiousSprites();
    EXPECT_EQ(+gUnit[u].landingState, 0);
    EXPECT_EQ(+gLoc[u].sprite[0], kOwnSprite);
    EXPECT_EQ(+gLoc[u].sprite[1], kOwnTurret);
    // Giving the sprites back also empties the kept slots.
    EXPECT_EQ(+gUnit[u].keptSprite[0], 0);
    EXPECT_EQ(+gUnit[u].keptSprite[1], 0);
}

TEST_F(AmphibiousSprites, ADestroyedSwimmerKeepsTheSwimmingSprite) {
    const int u = TankInWater(kDdTank, -3);
    UpdateAmphibiousSprites();
    // The move ashore is the same as in the test before; the destroyed status is what stops the
    // update from giving the tank's own sprites back.
    gUnit[u].status = kStatusDestroyed;
    PlaceObject(u, 11, 10);
    UpdateAmphibiousSprites();
    EXPECT_EQ(+gLoc[u].sprite[0], 3900);
    EXPECT_EQ(+gUnit[u].landingState, kSwimmingState);
}

// A tank that becomes a DD tank after the sprites were looked at once,
// with no unit added: the next look must find it whichever rule wrote its
// class.
TEST_F(AmphibiousSprites, ATankThatBecomesASwimmerLaterSwims) {
    constexpr int kNation = 12, kType = 10;
    struct Case {
        const char* what;
        std::function<void(int unit)> write;
    };
    const Case cases[] = {
        {"rebuilt from its order of battle",
         [](int unit) {
             // Nation and type go in before the rebuild, which takes the class from the entry they
             // name: type 10 of nation 12, written below with class 134.
             gUnit[unit].nation = kNation;
             gUnit[unit].oobType = kType;
             RebuildUnitFromOob(unit, true, true);
         }},
        {"written before a step of the battle's course",
         [](int unit) {
             gUnit[unit].unitClass = kDdTank;
             // The backend is set for the logging call alone and cleared straight after, so the
             // sprite update that follows runs without it.
             zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
             LogBattleCourse("continues", 1);
             zr::SetBackend(nullptr);
         }},
    };
    auto oob = TankAndSquadOob();
    oob->units[kType].unitClass = kDdTank;
    WriteOob(kNation, *oob);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        // The first look happens while the one unit is of class 13, so anything remembered from it
        // would say that there is no swimmer to handle.
        const int u = TankInWater(13, -3);
        UpdateAmphibiousSprites();
        ASSERT_EQ(+gLoc[u].sprite[0], kOwnSprite);
        c.write(u);
        // Makes sure the write really changed the class; otherwise a failure below would say
        // nothing about the sprite update.
        ASSERT_EQ(+gUnit[u].unitClass, kDdTank);
        // The write may have touched the sprite, so it is set back to 700 and the 3900 expected
        // below has to come from the second look.
        gLoc[u].sprite[0] = kOwnSprite;
        UpdateAmphibiousSprites();
        EXPECT_EQ(+gUnit[u].landingState, kSwimmingState);
        EXPECT_EQ(+gLoc[u].sprite[0], 3900);
    }
}

} // namespace
