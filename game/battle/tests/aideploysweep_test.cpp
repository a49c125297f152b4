// The computer deploys both sides of forces bought by the nations' purchase
// scripts, over map sizes from 20 x 20 to 160 x 200, every pair of missions
// and mixed ground: every run ends, every unit stands inside the map's
// inner hexes or is off the map by rule, no ground unit stands on a mine,
// wire or teeth, the force headquarters stands in its edge band, and
// passengers and carriers point at each other.
#include "battle/rules/computerdeployment.h"
#include "battle/rules/deploymenthexes.h"

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/tests/starteroobs.h"
#include "data/tests/unittestsupport.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/autodeploy.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Width goes by run % 4 and height by (run / 4) % 4, so sixteen runs in a row meet every
// combination once.
constexpr int kWidths[] = {20, 41, 80, 160};
constexpr int kHeights[] = {20, 26, 80, 200};
constexpr int kSeeds = 200;

// Battle sets up one whole game from a run number and leaves the result in the globals that the
// test and Where read. Both random generators are seeded from that number, so a failing run can be
// repeated.
class AiDeploySweep : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        nations_ = CopyStarterOobs(dir_.path());
    }

    // Mixed ground from the seed; a wide river down the middle or a sea on
    // the assaulting side's edge for those battle kinds.
    static void Ground(std::mt19937& rng) {
        for (int x = 0; x < gMaxX; ++x)
            for (int y = 0; y < gMaxY; ++y) {
                const unsigned roll = rng() % 100;
                uint32_t flags = kHexGrass;
                if (roll < 4)
                    flags = kHexImpassable;
                else if (roll < 20)
                    flags = kHexTrees;
                else if (roll < 28)
                    flags = kHexFields;
                else if (roll < 32)
                    flags = kHexStoneBuilding;
                else if (roll < 36)
                    flags = kHexSecondaryRoad;
                else if (roll < 39)
                    flags = kHexWater;
                else if (roll < 41)
                    flags = kHexStream;
                // Three columns of water, 9 to 11 on a map 20 wide, with a bridge on every ninth
                // row (0, 9, 18) to join the banks.
                if (gWideRiver == 1 && std::abs(x - gMaxX / 2) <= 1)
                    flags = y % 9 == 0 ? kHexWater | kHexStoneBridge : kHexWater;
                if (gBeach == 1 && (gScenario.mapEdge[0] == 0 ? x < 3 : x > gMaxX - 4))
                    flags = kHexWater;
                gTerrain[HexIndex(x, y)] = 1;
                HexRecord& hex = MutableHex(x, y);
                hex.flags = flags;
                // Bridge hexes carry the water flag too, so they also lie at -2. Other hexes draw
                // a height of 0 to 2; water skips that draw, so changing the ground shifts the
                // run's later random numbers.
                hex.height = int16_t(flags & kHexWater ? -2 : int(rng() % 3));
            }
        for (int k = 0; k < kObjectiveCount; ++k) {
            // Objectives keep off the outermost hexes: a width of 20 gives 1 to 18. The largest
            // possible values, 158 and 198, still fit a uint8_t.
            gScenario.objectiveX[k] = uint8_t(1 + rng() % (gMaxX - 2));
            gScenario.objectiveY[k] = uint8_t(1 + rng() % (gMaxY - 2));
        }
    }

    void Battle(int run) {
        ClearBattleState();
        std::mt19937 rng(uint32_t(run) * 7919u + 1u);
        gMaxX = kWidths[run % 4];
        gMaxY = kHeights[(run / 4) % 4];
        // Every pair of missions comes round every 48 runs, on changing sizes.
        const int pair = (run / 3) % 16;
        const int m0 = pair % 4, m1 = pair / 4;
        gScenario.mission[0] = uint8_t(m0);
        gScenario.mission[1] = uint8_t(m1);
        // Of the three runs in a row that share a mission pair, the first puts side 0 on edge 1
        // and the other two on edge 0, so each pair is played both ways round.
        gScenario.mapEdge[0] = uint8_t(run % 3 == 0);
        gScenario.mapEdge[1] = uint8_t(1 - gScenario.mapEdge[0]);
        gScenario.gameLength = uint8_t(10 + rng() % 30);
        gScenario.year = 44;
        gScenario.month = 6;
        gScenario.visibility = 20;
        gScenario.season = 1;
        gBeach = run % 7 == 3 && m0 == kMissionAssault;
        gWideRiver = run % 5 == 2;
        gRandomRiver = 0;
        gCompSide = 3;
        gCompDeploy[0] = gCompDeploy[1] = 1;
        gAIAdjustPercent = 0;
        // Ground reads the map size, side 0's edge and the beach and river flags, so all of them
        // must be set by now.
        Ground(rng);
        for (int side = 0; side < 2; ++side) {
            // With six nations, run 4 gives side 0 entry 4 and side 1 entry 7 % 6 = 1. Both
            // nations are set before either side buys.
            const int nation = nations_[(run + side * 3) % nations_.size()];
            gScenario.nation[side] = gOwnNation[side] = uint8_t(nation);
        }
        for (int side = 0; side < 2; ++side) {
            gAirControl[side] = 1;
            gAllowed = uint16_t(400 + rng() % 1200);
            // These are single globals, not one per side, so they are reset before each purchase
            // to keep side 0's values out of side 1's.
            gSpent = 0;
            gMineBuy = 0;
            gBuyGarrison = 0;
            SetRandomSeed(uint32_t(run * 2 + side + 1));
            AiPurchase(side);
            // Written after the purchase, so it replaces whatever that left here: 0 to 149 for a
            // defender, otherwise 0.
            gMineBuy2[side] = int16_t(gScenario.mission[side] == kMissionDefend ? rng() % 150 : 0);
        }
        AutoDeployBothSides(-1);
        AiDeploySide(0);
        AiDeploySide(1);
    }

    static std::string Where(int run, int unit) {
        std::ostringstream s;
        s << "run " << run << " (" << gMaxX << " x " << gMaxY << ", missions "
          << +gScenario.mission[0] << "/" << +gScenario.mission[1] << ") unit " << unit << " class "
          << +gUnit[unit].unitClass << " at " << gLoc[unit].x << "," << gLoc[unit].y;
        return s.str();
    }

    std::vector<int> nations_;
};

bool BandHasRoom(int edge, int hq) {
    for (int x = HqBandFirst(edge); x <= HqBandLast(edge); ++x)
        for (int y = 1; y <= gMaxY - 2; ++y)
            if (CanStandAt(x, y, hq)) return true;
    return false;
}

// One reason is enough. Carrier 0 is a real unit, so a negative number means none, and the status
// test relies on the order of the status constants.
bool OffTheMapByRule(const UnitRecord& u) {
    return u.offMapNow != 0 || u.offMapClass != 0 || u.reinforceTurn != 0 || u.carrier >= 0 ||
           u.status >= kStatusAbandoned || u.men == 0;
}

TEST_F(AiDeploySweep, EveryUnitStandsWhereTheRulesAllow) {
    ASSERT_GE(nations_.size(), 2u);
    // Stops the sweep after ten failures or more; the run that reaches the limit is still checked
    // to its end.
    int failures = 0;
    for (int run = 0; run < kSeeds && failures < 10; ++run) {
        Battle(run);
        ASSERT_GT(gUnitCount, 0) << run;
        for (int side = 0; side < 2; ++side) {
            const int hq = FirstUnitOfSide(side);
            // The test for a missing headquarters comes first because the others index with hq.
            // One that rides or is off the map is left to the unit loop below.
            if (hq < 0 || gUnit[hq].carrier >= 0 || gLoc[hq].x < 0) continue;
            const int edge = gScenario.mapEdge[side];
            if (!BandHasRoom(edge, hq)) continue; // a sea assault's band is all water
            const bool inBand = gLoc[hq].x >= HqBandFirst(edge) && gLoc[hq].x <= HqBandLast(edge);
            if (!inBand) ++failures;
            EXPECT_TRUE(inBand) << "force headquarters, " << Where(run, hq);
        }
        for (int u = 0; u < gUnitCount; ++u) {
            const UnitRecord& unit = gUnit[u];
            if (unit.inUse == 0) continue;
            const int x = gLoc[u].x, y = gLoc[u].y;
            // Gathers the results of the checks below, so a unit adds at most one to failures
            // while each broken rule still prints its own message.
            bool sound = true;
            if (x < 0) {
                sound = OffTheMapByRule(unit);
                EXPECT_TRUE(sound) << "off the map without a rule, " << Where(run, u);
            } else {
                sound = IsInnerHex(x, y);
                EXPECT_TRUE(sound) << "outside the inner hexes, " << Where(run, u);
                // Testing sound first means the hex arrays are read just for inner hexes. Flying
                // and carried units are exempt.
                if (sound && unit.airborne == 0 && unit.carrier < 0) {
                    const int i = HexIndex(x, y);
                    sound = gMine[i] != 1 && gWire[i] != 1 && gDragon[i] != 1;
                    EXPECT_TRUE(sound) << "on a mine, wire or teeth, " << Where(run, u);
                }
            }
            if (unit.carrier >= 0) {
                // If units 5 and 6 both name carrier 9, whose passenger is 5, unit 6 fails here.
                // The check below catches the reverse, a carrier naming a passenger that does not
                // name it back.
                const bool linked = unit.carrier < kMaxUnits && gUnit[unit.carrier].passenger == u;
                sound = sound && linked;
                EXPECT_TRUE(linked) << "carrier does not carry it, " << Where(run, u);
            }
            if (unit.passenger >= 0) {
                const bool linked =
                    unit.passenger < kMaxUnits && gUnit[unit.passenger].carrier == u;
                sound = sound && linked;
                EXPECT_TRUE(linked) << "passenger rides another, " << Where(run, u);
            }
            if (!sound) ++failures;
        }
    }
}

} // namespace
