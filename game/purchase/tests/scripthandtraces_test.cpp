// The first two rounds of four nations' purchases, worked by hand from the
// scripts' text with every draw answering high (Random (n) = n - 1, RollDie
// (n) = n): every "above" test of a draw holds, every "below" test fails.
// Each battle: 6/43, side 0 advancing against a defending side 1, 2000
// points, visibility 5 (no anti-aircraft; the skip-anti-aircraft flag is
// set), no air, no special terrain; nothing is bought, so the points stay
// at 2000.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/scenario.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/tests/scripttracefixture.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kBritain = 7, kTraceRussia = 11, kUsa = 12, kTraceGermany = 16;
constexpr int kTraceAdvance = 1, kTraceDefend = 3;

using ScriptHandTraceTest = ScriptTraceTest;

// Draws taken up to the first attempt of `round`.
uint64_t DrawsBefore(const std::vector<BuyAttempt>& trace, const std::vector<uint64_t>& draws,
                     int round) {
    for (size_t i = 0; i < trace.size(); ++i)
        if (trace[i].round == round) return draws[i];
    return 0;
}

// Russia against Germany.
// Opening: small-force draw (1); slot 31 -> 105 (draw 2) -> 32 (era 10/39-
// 12/46, draw 3); 214; 19 (over 1500); 86 -> 49 (draw 4); 77 (over 1500,
// draw 5); 2000 is not above 2500 nor 2000, so neither 15 nor 92; 98
// (advancing: draw 6 above 25); no General Support (not above 3000).
// Round 0: block 2's garrison draw (7); main slot 6 (draws 8, 9 below 50
// and 15 fail; 1943 is outside 11/41-7/42; the heavy slot needs over
// 3000), again in round 0; Random (3) = 2 skips block 10; block 11
// advancing in rounds 0-1: 64; block 13: 103 -> 17 -> 10 (after 1941,
// over 1000), then 107 (attacking, 301-9999, after 1940); block 15: 90 ->
// 370 (5/43-12/45); block 16: 31 -> 32 -> 37 -> 38 (missions differ, round
// below 3, over 1500); block 17: 90 (round 0 keeps 91 away); block 18:
// Direct Support 49 -> 55 (50 needs round 2 on); block 23: the draw 499 +
// 1000 < 2000, 67 -> 4 (after 1941; round 0 is not above 1), then 107;
// block 24: 49 (1943, missions differ); block 25: 23 (round 0, over
// 1000), then 94 (over 1750) -> 87 (3/43-12/49); block 32: 11; block 36:
// 42; block 37: 10 (round 0, over 1750, after 1941).
// Round 1: the same but one buy of the main slot, 102 in block 25 and no
// round-0 tanks or slot 10.
TEST_F(ScriptHandTraceTest, RussiaFirstTwoRounds) {
    NewBattle(43, 6, kTraceAdvance, kTraceDefend);
    HighDraws draws;
    Run(kTraceRussia, kTraceGermany, 2000);
    EXPECT_EQ(SlotsOfRound(-1), std::vector<int>({1, 32, 214, 19, 49, 77, 98}));
    EXPECT_EQ(SlotsOfRound(0), std::vector<int>({6, 6, 64, 10, 107, 370, 38, 90, 55, 4, 107, 49, 23,
                                                 87, 11, 42, 10}));
    EXPECT_EQ(SlotsOfRound(1),
              std::vector<int>({6, 64, 10, 107, 370, 38, 90, 55, 4, 107, 49, 102, 11, 42}));
    EXPECT_EQ(DrawsBefore(trace_, draws_, 0), 9u);
    EXPECT_EQ(DrawsBefore(trace_, draws_, 1), 36u);
    for (size_t i = 0; i < trace_.size(); ++i)
        EXPECT_EQ(discount_[i], trace_[i].slot == 55 && trace_[i].round >= 0 ? 1 : 0) << i;
}

// Britain against Germany.
// Opening: small-force draw (1); 94 -> 133 (draw 2) -> over 1000: RollDie
// (6) = 6 gives 44 (draws 3, 4) -> over 1999: 48 (draw 5; 53 needs over
// 4999); 159; 22. The main pair: 79 and 17 (1/35-12/46, draw 6), then 81
// and 92 (10/42-12/43, draw 7); no General Support (not above 4000).
// Round 0: block 1: 84 (garrison draw 8), again in round 0; Random (3) = 2
// buys no slot 6; advancing with count 0: 145. Block 4: Random (125) + 300
// is below 2000: 11 -> 112 (1/41-12/43). Block 9: 94 -> 21 -> 44 -> 48
// (Random (5) = 4, Random (4) = 3), then General Support: Random (250) +
// 1500 < 2000: 53 -> 49. Block 11: the second slot in round 0, 92. Block
// 13: 26 -> 72 -> 142 -> 45 -> 102 -> 25 (Random (1000) + 4750 is not
// below 2000). Block 15: a draw above 80 lets an attacker in: the default
// slot 1006 (no slot), 31 (not 33: attacking), 133 (7/42 on). Block 16:
// 85 (5/44-12/45 not yet), 69 (before 1944). Block 18: 56 -> 44. Block 19:
// 98. Block 20: 2000 is not below Random (200) + 120. Block 21: 43.
// Round 1: block 1: 84 -> 331 -> 2 (rounds 1-2, 1/42-12/43, Random (300) +
// 900 < 2000) bought once; 145 (count 1). Block 11: Random (500) + 1250 <
// 2000, not defending: the first slot, 81. Block 13 does not buy 25 again
// in an odd round.
TEST_F(ScriptHandTraceTest, BritainFirstTwoRounds) {
    NewBattle(43, 6, kTraceAdvance, kTraceDefend);
    HighDraws draws;
    Run(kBritain, kTraceGermany, 2000);
    EXPECT_EQ(SlotsOfRound(-1), std::vector<int>({1, 48, 159, 22}));
    EXPECT_EQ(SlotsOfRound(0), std::vector<int>({84, 84, 145, 112, 48, 49, 92, 25, 1006, 31, 133,
                                                 85, 69, 44, 98, 43}));
    EXPECT_EQ(SlotsOfRound(1),
              std::vector<int>({2, 145, 112, 48, 49, 81, 25, 1006, 31, 133, 85, 69, 44, 98, 43}));
    EXPECT_EQ(DrawsBefore(trace_, draws_, 0), 8u);
    EXPECT_EQ(DrawsBefore(trace_, draws_, 1), 37u);
    for (size_t i = 0; i < trace_.size(); ++i)
        if (trace_[i].round <= 1) {
            EXPECT_EQ(discount_[i], trace_[i].slot == 49 ? 2 : 0) << i;
        }
}

// The USA against Germany.
// Opening: small-force draw (1) before the HQ; Random (250) + 600 < 2000:
// 46 (after 6/42; draw 2); the 223 slot stays 223 (draw 3 above 80, but
// 6/43 is before 7/43); 65 (from 1943); 15 (attacking, draw 4); 121 (over
// 1000); no air; the 194 slot (draw 5 above 25).
// Round 0: block 2: RollDie (4) = 4 keeps the garrison flag, the 223 slot
// again 223, Random (6) = 5 keeps 209 and 323 away, an attacker with a
// draw above 70 and over 1250: 350 (230 from 9/43). Block 8: Direct
// Support 47 -> 48 (over 1500; not over 2000). Block 10: 46 -> 47 -> 51.
// Block 12: no delay or defence. Block 13: its count is 0, so the second
// branch: the 194 slot. Block 15: 103 -> 76 -> 161 -> 43. Block 17: 8 ->
// 13 (3/43 on; 72 needs 7/43). Block 19: 73 -> 74. Block 20: 25 -> 4 ->
// 205 (3/42-8/43; Random (3) = 2 keeps 204 away). Block 21: 41, 44.
// Round 1 (odd): 350; 48 (block 8's count 1 is below 3); 51; block 13's
// first branch (count 1, over 900): 190; the even-round blocks rest.
TEST_F(ScriptHandTraceTest, UsaFirstTwoRounds) {
    NewBattle(43, 6, kTraceAdvance, kTraceDefend);
    HighDraws draws;
    Run(kUsa, kTraceGermany, 2000);
    EXPECT_EQ(SlotsOfRound(-1), std::vector<int>({1, 46, 223, 65, 15, 121, 194}));
    EXPECT_EQ(SlotsOfRound(0), std::vector<int>({350, 48, 51, 194, 43, 13, 74, 205, 41, 44}));
    EXPECT_EQ(SlotsOfRound(1), std::vector<int>({350, 48, 51, 190}));
    EXPECT_EQ(DrawsBefore(trace_, draws_, 0), 9u);
    EXPECT_EQ(DrawsBefore(trace_, draws_, 1), 34u);
    for (size_t i = 0; i < trace_.size(); ++i)
        if (trace_[i].round <= 1) {
            EXPECT_EQ(discount_[i], trace_[i].slot == 48 ? 1 : 0) << i;
        }
}

// Germany against Russia (not western: no special-count draw, no
// west-front flag).
// Opening: 32 -> 35 -> 133 -> 20 (draws 1-3); 13 (6/39 on, over 750); 86
// -> 80 -> 47 (draws 4-6); 111; 106 (draw 7; 521 only against others) and
// the special count 1; the skip-anti-aircraft flag makes block 7's slot
// 330; the era slots: main 11 -> 12 (draw 8) -> 15 with the variant flag
// (draw 9), second main 169 -> 5 and second alternative 162 -> 6 against
// Russia (draw 10).
// Round 0: the main infantry 446 -> 303 with the variant flag (Random (400)
// + 600 and the draw above 66; the attack draw is made, round 0 keeps 333
// away); 2000 is not below 2000 (block 4 buys nothing); 446 in round 0;
// 378 and 30 (after 1942); 353; 104 (advancing); the main era slot 15;
// 35 -> 32 -> 125; 9 -> 467 -> 4 against Russia; 32 -> 35 -> 10 -> 133 ->
// 84 -> 83; 86 -> 47 -> 45 -> 123 -> 124; the round's slot 15 gives way
// to 140 (5/43 on; special count 1 < Random (6); Random (2000) + 2000 is
// not below 2000); 14 -> 229 -> 71; 78 (advancing in round 0); 19; 44 ->
// 191 (no 17 before 7/43); 89; no slot 449 above 250 points; 42.
// Round 1 (odd): 303, 378, 30, 104, 15, 4, 83, 124, the main slot 15, 14,
// 78, 191, 89, 42.
TEST_F(ScriptHandTraceTest, GermanyFirstTwoRounds) {
    NewBattle(43, 6, kTraceAdvance, kTraceDefend);
    HighDraws draws;
    Run(kTraceGermany, kTraceRussia, 2000);
    EXPECT_EQ(SlotsOfRound(-1), std::vector<int>({1, 20, 13, 47, 111, 106, 330}));
    EXPECT_EQ(SlotsOfRound(0), std::vector<int>({303, 446, 378, 30, 353, 104, 15, 125, 4, 83, 124,
                                                 140, 71, 78, 19, 191, 89, 42}));
    EXPECT_EQ(SlotsOfRound(1),
              std::vector<int>({303, 378, 30, 104, 15, 4, 83, 124, 15, 14, 78, 191, 89, 42}));
    EXPECT_EQ(DrawsBefore(trace_, draws_, 0), 13u);
    EXPECT_EQ(DrawsBefore(trace_, draws_, 1), 45u);
    for (size_t i = 0; i < trace_.size(); ++i)
        EXPECT_EQ(discount_[i], 0) << i;
}

// Script lines that read two ways, with the draws answered high but for the
// listed first answers (-1: high): each row names a slot that the reading
// taken buys, or never buys, in a round (-2: any round), and the garrison
// flag at its first attempt there when given (-1: not checked).
TEST_F(ScriptHandTraceTest, LinesThatReadTwoWaysKeepTheirReading) {
    constexpr int kAnyRound = -2;
    struct Case {
        const char* what;
        int nation, enemy, year, month, mission, points;
        std::vector<int32_t> first;
        int round, slot;
        bool attempted;
        int garrison;
    } cases[] = {
        // A Slovak defence under 1000 points buys its closing list slot by
        // slot: 63, 48, then 10 although 18 follows.
        {"Slovak closing list", 1, 11, 43, 6, 3, 900, {}, 0, 10, true, -1},
        // A German assault's three slots of block 31 are one choice: the
        // last that holds (208 in 1944) is the one buy, never 69 beside it.
        {"German block 31 buys its last choice",
         16,
         11,
         44,
         6,
         0,
         30000,
         {},
         kAnyRound,
         208,
         true,
         -1},
        {"German block 31 makes one buy", 16, 11, 44, 6, 0, 30000, {}, kAnyRound, 69, false, -1},
        // Romania's stronger infantry is one draw for every era's slot: a
        // draw below 50 (after the small- and large-force draws) gives 161 in
        // 1942 with no second draw for the era's slot.
        {"Romanian stronger infantry", 39, 11, 42, 6, 1, 1000, {0, 98, 0}, 0, 161, true, -1},
        // An RSI assault sets the garrison flag back to 1 only after block
        // 22's slot 29: in round 1 block 23's slot 13 is bought with flag 0.
        {"RSI garrison after block 22", 4, 7, 44, 6, 0, 5000, {}, 1, 13, true, 0},
        // An ANZAC advance against Germany in 1941 draws for the heavier
        // British armour first: its sixth draw (after the small-force draw
        // and those of blocks 2, 3, 6 and 8) answered 0 keeps the lighter
        // slot 270, all draws high give the heavier 269.
        {"ANZAC lighter armour", 15, 16, 41, 6, 1, 5000, {-1, -1, -1, -1, -1, 0}, 0, 270, true, -1},
        {"ANZAC heavier armour", 15, 16, 41, 6, 1, 5000, {}, 0, 269, true, -1},
        // Italy's armour takes slot 15 on one draw, above 70 from 7/41 and
        // above 80 before: in 1940 its eleventh draw answered 75 keeps 79.
        {"Italian slot 15 on one draw",
         34,
         11,
         40,
         6,
         1,
         900,
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 75},
         0,
         79,
         true,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewBattle(c.year, c.month, c.mission, 3 - c.mission);
        HighDraws draws(c.first);
        Run(c.nation, c.enemy, c.points);
        int at = -1;
        for (std::size_t i = 0; i < trace_.size() && at < 0; ++i)
            if (trace_[i].slot == c.slot && (c.round == kAnyRound || trace_[i].round == c.round))
                at = static_cast<int>(i);
        EXPECT_EQ(at >= 0, c.attempted);
        if (at >= 0 && c.garrison >= 0) {
            EXPECT_EQ(garrison_[at], c.garrison);
        }
    }
}

} // namespace
