// The choice among a slot's HE, AP, SABOT and HEAT rounds.
#include "combat/rules/ammochoice.h"
#include "combat/tests/combattestsupport.h"
#include "combat/tests/drawscript.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"

namespace {

constexpr int kAmmoInfantry = 1, kAmmoMediumTank = 13;

// A tank firing at another from 5 hexes east of it, straight at its front:
// the strike draws 0, 0 land on the hull front (location 0, face 0).
class AmmoChoice : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        gun_ = Weapon(1, 5, 10, 20, 3);
        gWeaponCache[gun_].pen[kAmmoAp] = 24; // 20 at 5 hexes
        firer_ = Unit(0, kAmmoMediumTank, 15, 10);
        target_ = Unit(1, kAmmoMediumTank, 10, 10);
        gUnit[target_].vehicle = 1;
        for (auto& location : gUnit[target_].armour)
            for (auto& a : location)
                a = 9;
    }
    int gun_ = 0, firer_ = 0, target_ = 0;
};

} // namespace

TEST_F(AmmoChoice, ApAgainstGivenArmourScoresAndSetsTheFlag) {
    Arm(firer_, 0, gun_, 0, 5);
    uint8_t penetrates = 7;
    zrtest::DrawScript script({{90, 0}, {100, 0}, {5, 0}, {6, 0}});
    EXPECT_EQ(ChooseAmmoType(firer_, 0, target_, &penetrates, 0), kAmmoAp);
    EXPECT_EQ(penetrates, 1); // 20 x 100 / (9 + 1) = 200
}

TEST_F(AmmoChoice, GivenLocationIgnoresTheSlope) {
    Arm(firer_, 0, gun_, 0, 5);
    gUnit[target_].slope[0] = 70; // 9 at 70 degrees meets as 26
    uint8_t penetrates = 0;
    {
        zrtest::DrawScript script({{90, 0}, {100, 0}, {5, 0}, {6, 0}});
        EXPECT_EQ(ChooseAmmoType(firer_, 0, target_, &penetrates, -1), kAmmoAp);
        EXPECT_EQ(penetrates, 0); // 20 x 100 / 27 = 74
    }
    zrtest::DrawScript script({{90, 0}, {100, 0}, {5, 0}, {6, 0}});
    EXPECT_EQ(ChooseAmmoType(firer_, 0, target_, &penetrates, 0), kAmmoAp);
    EXPECT_EQ(penetrates, 1);
}

TEST_F(AmmoChoice, EqualApAndSabotScoresKeepAp) {
    gWeaponCache[gun_].pen[kAmmoSabot] = 24;
    gWeaponCache[gun_].sabotRange = 20;
    Arm(firer_, 0, gun_, 0, 5, 5);
    zrtest::DrawScript script({{90, 0}, {100, 0}, {5, 0}, {6, 0}});
    EXPECT_EQ(ChooseAmmoType(firer_, 0, target_, nullptr, 0), kAmmoAp);
}

TEST_F(AmmoChoice, ShapedChargeMarkerMeetsTheHeatArmour) {
    gWeaponCache[gun_].pen[kAmmoAp] = 222;
    gWeaponCache[gun_].pen[kAmmoHeat] = 30;
    Arm(firer_, 0, gun_, 0, 5);
    for (auto& location : gUnit[target_].armour)
        location[kAmmoHeat] = 39;
    uint8_t penetrates = 1;
    zrtest::DrawScript script({{90, 0}, {100, 0}, {5, 0}, {6, 0}});
    EXPECT_EQ(ChooseAmmoType(firer_, 0, target_, &penetrates, 0), kAmmoAp);
    EXPECT_EQ(penetrates, 0); // 30 x 100 / 40, not against the steel 9
}

TEST_F(AmmoChoice, SoftTargetsAndHexes) {
    const int squad = Unit(1, kAmmoInfantry, 12, 10);
    Arm(firer_, 0, gun_, 3, 5);
    {
        // HE with no draw beyond the strike's two.
        zrtest::DrawScript script({{90, 10}, {100, 10}});
        EXPECT_EQ(ChooseAmmoType(firer_, 0, squad, nullptr, -1), kAmmoHe);
    }
    gUnit[firer_].ammo[0][kAmmoHe] = 0;
    {
        // Only AP: its score stays -1 and the first type with rounds stands.
        zrtest::DrawScript script({{90, 10}, {100, 10}, {5, 0}});
        EXPECT_EQ(ChooseAmmoType(firer_, 0, squad, nullptr, -1), kAmmoAp);
    }
    // A hex, a negative target, a slot without rounds: no draws.
    EXPECT_EQ(ChooseAmmoType(firer_, 0, gUnitCount, nullptr, -1), kAmmoNone);
    EXPECT_EQ(ChooseAmmoType(firer_, 0, -5, nullptr, -1), kAmmoNone);
    gUnit[firer_].ammo[0][kAmmoHe] = 1;
    EXPECT_EQ(ChooseAmmoType(firer_, 0, 1000, nullptr, -1), kAmmoHe);
    EXPECT_EQ(ChooseAmmoType(firer_, 5, squad, nullptr, -1), kAmmoNone);
    gUnit[firer_].weapon[1] = 500;
    zrtest::DrawScript script({{90, 10}, {100, 10}});
    EXPECT_EQ(ChooseAmmoType(firer_, 1, squad, nullptr, -1), kAmmoNone);
}

TEST_F(AmmoChoice, SabotIsSavedWhenApOrHeatWillDo) {
    gWeaponCache[gun_].pen[kAmmoSabot] = 60;
    gWeaponCache[gun_].sabotRange = 20;
    gWeaponCache[gun_].pen[kAmmoHeat] = 30;
    Arm(firer_, 0, gun_, 0, 5, 5, 5);
    // SABOT scores 500, AP 200: AP does the work.
    {
        zrtest::DrawScript script({{90, 0}, {100, 0}, {5, 0}, {6, 0}});
        EXPECT_EQ(ChooseAmmoType(firer_, 0, target_, nullptr, 0), kAmmoAp);
    }
    // Without AP rounds HEAT (300) takes SABOT's place, and no more draws.
    gUnit[firer_].ammo[0][kAmmoAp] = 0;
    zrtest::DrawScript script({{90, 0}, {100, 0}, {5, 0}});
    EXPECT_EQ(ChooseAmmoType(firer_, 0, target_, nullptr, 0), kAmmoHeat);
}
