// Ammunition carriers and dumps refilling the units beside them.
#include "battle/rules/ammoresupply.h"

#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/mapobjects.h"

namespace {

class AmmoResupply : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (int w : {1, 2}) {
            gWeaponCache[w].inUse = 1;
            gWeaponCache[w].warhead = uint8_t(w == 1 ? 4 : 10); // a round costs 3 or 9
        }
        // Template 1: a carrier (crew 3, speed 20); 2: a small dump (1 man,
        // speed 0); 3: a large dump (6 men, speed 0); 4: a gun with 30 HE
        // and 10 AP in slot 0 and 6 sabot, 20 HE in slot 1.
        const int crews[] = {0, 3, 1, 6, 4}, speeds[] = {0, 20, 0, 0, 10};
        for (int t = 1; t <= 4; ++t) {
            gTemplateCache[t].inUse = 1;
            gTemplateCache[t].crew = uint8_t(crews[t]);
            gTemplateCache[t].speed = uint8_t(speeds[t]);
        }
        gTemplateCache[4].rounds[0][0] = 30;
        gTemplateCache[4].rounds[0][1] = 10;
        gTemplateCache[4].sabotRounds = 6;
        gTemplateCache[4].rounds[1][0] = 20;
    }
    int Carrier(int templateSlot, int loadCost, int x, int y) {
        const int c = MakeUnit(0, kAmmoCarrierClass, x, y);
        gUnit[c].templateSlot = int16_t(templateSlot);
        gUnit[c].loadCost = uint8_t(loadCost);
        gUnit[c].carrier = -1;
        for (int s = 0; s < kWeaponSlots; ++s)
            gUnit[c].weapon[s] = -1;
        return c;
    }
    // A gun at (x, y) with slot 0 of weapon `w` and slot 1 of weapon 1, all empty.
    int Gun(int x, int y, int w = 1) {
        const int g = MakeUnit(0, 3, x, y);
        gUnit[g].templateSlot = 4;
        gUnit[g].carrier = -1;
        gUnit[g].weapon[0] = int16_t(w);
        gUnit[g].weapon[1] = 1;
        gUnit[g].weapon[2] = gUnit[g].weapon[3] = -1;
        return g;
    }
};

TEST_F(AmmoResupply, EachKindOfCarrierHandsOutItsPoints) {
    struct Case {
        const char* what;
        int templateSlot, loadCost, gunX, weapon;
        int he0, ap0, sabot0, he1;
    };
    // A carrier at (10, 10). Costs: weapon 1 3 points a round (warhead 4),
    // weapon 2 9 points (warhead 10).
    const Case cases[] = {
        // 40 points: 40/3 + 1 = 14 HE for 56 points, none left.
        {"a carrier next to the gun", 1, 0, 11, 1, 14, 0, 0, 0},
        // Large dump, 60 points, two hexes away: (20 + 1) / 2 = 10 HE for 40,
        // then 20 left: (6 + 1) / 2 = 3 AP for 12, then 8: (2 + 1) / 2 = 1 sabot
        // for 4, then 4: (1 + 1) / 2 = 1 HE of slot 1.
        {"a large dump two hexes off", 3, 50, 12, 1, 10, 3, 1, 1},
        // A small dump never hands out rounds costing more than 5.
        {"a small dump and a heavy round", 2, 0, 11, 2, 0, 0, 0, 6},
        // Too far for a carrier of reach 1.
        {"out of reach", 1, 0, 12, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int carrier = Carrier(c.templateSlot, c.loadCost, 10, 10);
        const int gun = Gun(c.gunX, 10, c.weapon);
        ResupplyFromAmmoCarriers(0);
        EXPECT_EQ(+gUnit[gun].ammo[0][0], +c.he0);
        EXPECT_EQ(+gUnit[gun].ammo[0][1], +c.ap0);
        EXPECT_EQ(+gUnit[gun].ammo[0][2], +c.sabot0);
        EXPECT_EQ(+gUnit[gun].ammo[1][0], +c.he1);
        gUnit[carrier].inUse = gUnit[gun].inUse = 0;
        PlaceObject(carrier, -1, -1);
        PlaceObject(gun, -1, -1);
    }
}

TEST_F(AmmoResupply, OnlyReadyUnmovedUnitsGiveAndTake) {
    struct Case {
        const char* what;
        void (*spoil)(int carrier, int gun);
    };
    const Case cases[] = {
        {"the carrier moved 3 hexes", [](int c, int) { gUnit[c].hexesMoved = 3; }},
        {"the carrier is carried", [](int c, int) { gUnit[c].carrier = 0; }},
        {"the carrier is pinned", [](int c, int) { gUnit[c].status = kStatusPinned; }},
        {"the gun flies", [](int, int g) { gUnit[g].flightState = 1; }},
        {"the gun's slot is knocked out", [](int, int g) { gUnit[g].knockedOut[0] = 1; }},
        {"the gun is the enemy's", [](int, int g) { gUnit[g].side = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int carrier = Carrier(1, 0, 10, 10);
        const int gun = Gun(11, 10);
        c.spoil(carrier, gun);
        ResupplyFromAmmoCarriers(0);
        EXPECT_EQ(+gUnit[gun].ammo[0][0], 0);
        gUnit[carrier].inUse = gUnit[gun].inUse = 0;
        PlaceObject(carrier, -1, -1);
        PlaceObject(gun, -1, -1);
    }
}

} // namespace
