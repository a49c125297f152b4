// The computer's whole orders phase on battles in contact of 50 to 500 units
// a side (the forces of the orders-phase benchmark on a generated map): the
// battle it leaves behind, every saved table and the state of the random
// draws, must be the one recorded below (by the phase before it kept any
// path; the 250 and 500 battles again when the starter forces' demolition
// charges stopped being charges their carriers set off, with every kept path
// checked against a fresh search; all four again when armour and carriers
// asked how near an obstacle lies ahead before their passenger test), so
// that work the phase saves never changes what the computer orders. Every
// battle is built anew, so the cases give the same battles in one program, in
// any order, as in a program each.
#include "ai/bench/contactforces.h"
#include "ai/rules/aipath.h"
#include "ai/rules/goalhex.h"
#include "ai/rules/ordersphase.h"
#include "ai/rules/phasestate.h"
#include "data/savechunks.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr int kActingSide = 0;
constexpr uint32_t kSeed = 2026;

// The battle of the benchmark with the goal hexes unchosen and the draws
// at their start.
void BuildBattle(int perSide) {
    BuildContactBattle(kSeed, perSide);
    ResetGoalHexes();
    SetRandomSeed(kSeed);
}

// FNV-1a over every saved table of the battle, the unit count and the next
// draw of the random generator.
uint64_t BattleDigest() {
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (std::size_t i = 0; i < size; ++i)
            h = (h ^ bytes[i]) * 1099511628211ull;
    };
    for (const SaveChunkDescriptor& row : gSaveChunkTable)
        if (row.id != 0 && row.address) add(row.address, ChunkLoadCapacity(row));
    add(&gUnitCount, sizeof gUnitCount);
    const int32_t next = RandomDraw();
    add(&next, sizeof next);
    return h;
}

struct PhaseCase {
    int perSide;
    int rounds;      // the move rounds the phase runs
    uint64_t digest; // BattleDigest after the phase
};

class ContactPhaseTest : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(ContactPhaseTest, LeavesTheBattleItAlwaysLeft) {
    const PhaseCase& c = GetParam();
    BuildBattle(c.perSide);
    SetAiPathMemoCheck(false);
    AiOrdersPhase(kActingSide);
    EXPECT_EQ(gAiPhase.round, c.rounds);
    EXPECT_EQ(BattleDigest(), c.digest);
}

// Every path the phase would give back unsearched is searched as well and
// is the path the search finds.
TEST_P(ContactPhaseTest, GivesBackOnlyThePathsTheSearchFinds) {
    const PhaseCase& c = GetParam();
    BuildBattle(c.perSide);
    SetAiPathMemoCheck(true);
    AiOrdersPhase(kActingSide);
    const AiPathMemoCounts counts = AiPathMemoCountsSoFar();
    SetAiPathMemoCheck(false);
    EXPECT_GT(counts.kept, 0);
    EXPECT_EQ(counts.wrong, 0);
    EXPECT_EQ(BattleDigest(), c.digest);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ContactPhaseTest,
                         ::testing::Values(PhaseCase{50, 6, 0xe562e67826140d98ull},
                                           PhaseCase{100, 8, 0x3e45827a6702ed1eull},
                                           PhaseCase{250, 13, 0xa8f99a6d61103f87ull},
                                           PhaseCase{500, 14, 0x606ade979ad833caull}),
                         [](const ::testing::TestParamInfo<PhaseCase>& info) {
                             return "PerSide" + std::to_string(info.param.perSide);
                         });

} // namespace
