/*
 * Lays out small groups of carriers and squads for side 0, runs AiPairTransports once or twice and
 * reads the result back from pickupPartner. A pair counts only when the two units name each other,
 * so the tests check the links at both ends, and -1 stands for no partner. The fixture sets the
 * side and mission under which pairing happens, and single tests then change one condition at a
 * time. Units are told apart by the index that Mover returns, which is also the value stored in a
 * partner's link.
 */
#include "ai/rules/transportpairs.h"
#include "ai/tests/aitestsupport.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "data/unitrecord.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kPairsInfantry = 1;
constexpr int kHalftrack = 24;
constexpr int kMotorcycle = 49;
constexpr int kLightSpMortar = 133;
constexpr int kGlider = 47;

// The computer plays side 0 on an Assault.
class TransportPairsTest : public AiTest {
  protected:
    // The side and mission are set after the base SetUp, so nothing done there can override them.
    void SetUp() override {
        AiTest::SetUp();
        gCompSide = 0;
        gScenario.mission[0] = kMissionAssault;
    }

  public:
    // A unit of side 0 that can move, unpaired.
    int Mover(int unitClass, int x, int y) {
        const int u = AiUnit(0, unitClass, x, y);
        gUnit[u].speed = 4;
        // Unpaired has to be written as -1, because 0 is itself an index into gUnit.
        gUnit[u].pickupPartner = -1;
        return u;
    }
    // Writes both ends of the link directly, without clearing any earlier partner of either unit.
    static void Pair(int a, int b) {
        gUnit[a].pickupPartner = int16_t(b);
        gUnit[b].pickupPartner = int16_t(a);
    }
    static int PartnerOf(int u) { return gUnit[u].pickupPartner; }
};

TEST_F(TransportPairsTest, CarrierTakesTheNearestFreeSquadAndBothPointAtEachOther) {
    const int carrier = Mover(kHalftrack, 10, 10);
    const int far = Mover(kPairsInfantry, 13, 10);
    const int near = Mover(kPairsInfantry, 12, 10);
    // This squad is 2 hexes away, just as the one at column 12 is; the tie goes to the squad
    // created earlier.
    const int asNear = Mover(kPairsInfantry, 10, 12);
    AiPairTransports(0);
    EXPECT_EQ(PartnerOf(carrier), near);
    EXPECT_EQ(PartnerOf(near), carrier);
    // The carrier is taken: the other squads find none.
    EXPECT_EQ(PartnerOf(far), -1);
    EXPECT_EQ(PartnerOf(asNear), -1);
}

TEST_F(TransportPairsTest, SquadSeekingFirstTakesTheNearestCarrier) {
    const int squad = Mover(kPairsInfantry, 10, 10);
    const int far = Mover(kHalftrack, 14, 10);
    const int near = Mover(kHalftrack, 11, 10);
    AiPairTransports(0);
    EXPECT_EQ(PartnerOf(squad), near);
    EXPECT_EQ(PartnerOf(near), squad);
    EXPECT_EQ(PartnerOf(far), -1);
}

struct PairCase {
    const char* name;
    // Runs once both units exist, as it needs their indices, and changes either a unit or a global
    // setting.
    std::function<void(int carrier, int squad)> setUp;
    bool paired;
};

TEST_F(TransportPairsTest, WhoTakesPart) {
    const PairCase cases[] = {
        {"a carrier and a squad", [](int, int) {}, true},
        {"a Pinned carrier still seeks", [](int c, int) { gUnit[c].status = kStatusPinned; }, true},
        {"a Retreating carrier does not", [](int c, int) { gUnit[c].status = kStatusRetreating; },
         false},
        {"a Pinned squad is not taken", [](int, int s) { gUnit[s].status = kStatusPinned; }, false},
        {"a carrier with a passenger", [](int c, int) { gUnit[c].passenger = 900; }, false},
        {"motorcycle troops", [](int, int s) { gUnit[s].unitClass = kMotorcycle; }, false},
        {"a self-propelled mortar carrier", [](int c, int) { gUnit[c].unitClass = kLightSpMortar; },
         false},
        {"a glider", [](int c, int) { gUnit[c].unitClass = kGlider; }, false},
        {"a river crossing leaves a carrier on land out", [](int, int) { gWideRiver = 1; }, false},
        {"a river crossing takes a carrier on the water",
         [](int c, int) {
             gWideRiver = 1;
             gUnit[c].boatBorne = 2;
         },
         true},
        {"a defending side pairs nothing", [](int, int) { gScenario.mission[0] = kMissionDefend; },
         false},
        {"an Advance pairs", [](int, int) { gScenario.mission[0] = kMissionAdvance; }, true},
        {"a side the player commands pairs nothing", [](int, int) { gCompSide = 1; }, false},
        {"both sides to the computer", [](int, int) { gCompSide = 3; }, true},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp for this test, so each row tears down first; the
        // last row is left to the framework's own TearDown.
        TearDown();
        SetUp();
        const int carrier = Mover(kHalftrack, 10, 10);
        const int squad = Mover(kPairsInfantry, 11, 10);
        c.setUp(carrier, squad);
        AiPairTransports(0);
        // Both ends are checked in the unpaired rows too, so a link left on one side only fails
        // the case.
        EXPECT_EQ(PartnerOf(carrier), c.paired ? squad : -1);
        EXPECT_EQ(PartnerOf(squad), c.paired ? carrier : -1);
    }
}

TEST_F(TransportPairsTest, ValidPartnerIsKeptAndAnUnfitOneReplaced) {
    const int carrier = Mover(kHalftrack, 10, 10);
    const int far = Mover(kPairsInfantry, 15, 10);
    const int near = Mover(kPairsInfantry, 11, 10);
    // The existing partner is 5 hexes off and a free squad only 1, so distance alone would change
    // the pair.
    Pair(carrier, far);
    AiPairTransports(0);
    EXPECT_EQ(PartnerOf(carrier), far);
    EXPECT_EQ(PartnerOf(far), carrier);
    EXPECT_EQ(PartnerOf(near), -1);

    // Pinned, the far squad no longer suits a carrier: it is let go.
    gUnit[far].status = kStatusPinned;
    // Works on the links left by the first call, so the old pair must be dissolved and the new one
    // made in a single pass.
    AiPairTransports(0);
    EXPECT_EQ(PartnerOf(carrier), near);
    EXPECT_EQ(PartnerOf(near), carrier);
    EXPECT_EQ(PartnerOf(far), -1);
}

TEST_F(TransportPairsTest, CarrierLeavingThePairingFreesItsPartner) {
    // The squad (first) keeps its carrier; then the carrier, which has taken
    // a passenger, drops out: the squad must not point at it any more and is
    // free for the next carrier.
    const int squad = Mover(kPairsInfantry, 10, 10);
    const int loaded = Mover(kHalftrack, 11, 10);
    const int other = Mover(kHalftrack, 14, 10);
    Pair(squad, loaded);
    gUnit[loaded].passenger = 900;
    AiPairTransports(0);
    EXPECT_EQ(PartnerOf(loaded), -1);
    // The carrier 4 hexes away is taken within the same call that drops the loaded one 1 hex away.
    EXPECT_EQ(PartnerOf(squad), other);
    EXPECT_EQ(PartnerOf(other), squad);
}

TEST_F(TransportPairsTest, PartnerOutsideTheUnitTableIsDropped) {
    const int carrier = Mover(kHalftrack, 10, 10);
    const int squad = Mover(kPairsInfantry, 11, 10);
    // Only the carrier's end is set: the squad still holds -1, so no unit points back, and the bad
    // index must not keep the carrier from pairing in this call.
    gUnit[carrier].pickupPartner = 4000;
    AiPairTransports(0);
    EXPECT_EQ(PartnerOf(carrier), squad);
    EXPECT_EQ(PartnerOf(squad), carrier);
}

} // namespace
