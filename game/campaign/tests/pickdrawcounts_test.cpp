// How many draws a battle location pick takes. Every draw a pick makes
// belongs to the battle's one random sequence, whether or not its result
// changes the pick: a draw left out shifts every later draw of the set-up.
// Each case answers every draw with one value (clamped to the draw's range)
// and counts the draws against the count the pick's steps make on that path.
#include "campaign/rules/battlelocation.h"
#include "campaign/rules/nationcodes.h"
#include "data/scenario.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Every draw answers `value`, or the top of its range when that is lower.
class SameAnswer : public RandomSource {
  public:
    explicit SameAnswer(int32_t value) : value_(value) { SetRandomSource(this); }
    ~SameAnswer() override { SetRandomSource(nullptr); }
    SameAnswer(const SameAnswer&) = delete;
    SameAnswer& operator=(const SameAnswer&) = delete;
    int32_t Below(int32_t n) override {
        ++taken_;
        return std::min(value_, n - 1);
    }
    int Taken() const { return taken_; }

  private:
    int32_t value_;
    int taken_ = 0;
};

constexpr int kLow = 0, kHigh = 98;

struct PickCase {
    const char* name;
    int nationA, nationB, month, year;
    int answer; // what every draw answers
    int draws;  // the draws the pick's steps make on that path
};

// The counts, step by step (d>t and d<t are one draw each, RollDie and
// Random one each; a bracket draws only when its condition holds).
const PickCase kCases[] = {
    // The Balkans: the roll, a second roll left unread, d>66 (and d>66 51
    // when it passes), d>70 for a city in a town, the railway's d<15 in every
    // case.
    {"Red: a town", kRed, kGreen, 6, 42, kLow, 5},
    {"Red: open country, Balkan hills", kRed, kGreen, 6, 42, kHigh, 5},
    {"Red: the mountains", kRed, kGreen, 6, 42, 35, 5},
    {"Bulgaria beside Germany", kBulgaria, kGermany, 1, 42, kLow, 5},
    {"Bulgaria in southern Russia", kBulgaria, kRussia, 6, 42, kLow, 3},
    // Green: RollDie(11), a city's two draws, open country's d>70 [d>60].
    {"Green: a city", kGreen, kUsa, 1, 40, kLow, 3},
    {"Green: plains, a town", kGreen, kUsa, 1, 40, kHigh, 3},
    {"Green: mountains", kGreen, kUsa, 1, 40, 5, 1},
    // Blue: RollDie(12); middle Europe d>50, d>80 [d>60].
    {"Blue: a city", kBlue, kUsa, 1, 40, kLow, 3},
    {"Blue: middle Europe", kBlue, kUsa, 1, 40, kHigh, 4},
    {"Blue: mountain villages", kBlue, kUsa, 1, 40, 6, 2},
    // Germany and Britain: 1/38 d>40, d>80 [d>80]; 7/44 one x.
    {"Britain 1938, villages and town", kGermany, kBritain, 1, 38, kHigh, 3},
    {"Britain 1938, open country", kGermany, kBritain, 1, 38, kLow, 2},
    {"Caen", kGermany, kBritain, 7, 44, kLow, 2},
    {"Normandy 7/44, the sector alone", kGermany, kBritain, 7, 44, kHigh, 1},
    // The Eastern front: P(...) = d>66 [d>50, d>50], then d>90 u 5.
    {"Minsk, the battlefield", kGermany, kRussia, 6, 41, kLow, 2},
    {"Minsk, a Russian landscape", kGermany, kRussia, 6, 41, kHigh, 4},
    {"Novgorod, the battlefield", kGermany, kRussia, 3, 42, kLow, 1},
    {"Novgorod, elsewhere", kGermany, kRussia, 3, 42, kHigh, 4},
    {"Belgorod and Zaporozhye", kGermany, kRussia, 2, 43, kHigh, 5},
    {"Kursk and Prokhorovka", kLwp, kGermany, 7, 43, kHigh, 4},
    {"Germany and Finland", kGermany, kFinland, 10, 44, kHigh, 0},
    {"Germany and Italy, a town", kGermany, kItaly, 1, 42, kHigh, 3},
    {"Germany and Italy, open country", kGermany, kItaly, 1, 42, kLow, 2},
    // Manchukuo: d>50 232, then the second d>50 made even when China is
    // involved.
    {"Manchukuo and Russia, Nomonhan", kManchukuo, kRussia, 6, 39, kHigh, 6},
    {"Manchukuo and Russia, the steppe", kManchukuo, kRussia, 6, 39, kLow, 3},
    {"Manchukuo and the Communists", kManchukuo, kChineseCommunists, 1, 38, kLow, 6},
    {"Russia and Poland", kRussia, kPoland, 9, 39, kHigh, 2},
    {"Germany and the LWP before 6/43", kGermany, kLwp, 1, 42, kLow, 3},
    {"Spain: the hills", kNationalistSpain, kRepublicanSpain, 1, 37, kHigh, 1},
    {"Spain: open country", kNationalistSpain, kRepublicanSpain, 1, 37, kLow, 2},
    {"Spain: villages", kNationalistSpain, kRepublicanSpain, 1, 37, 70, 3},
    {"Yugoslavia: a Balkan city", kYugoslavia, kBritain, 6, 42, kLow, 5},
    {"Yugoslavia: the Balkans", kYugoslavia, kBritain, 6, 42, kHigh, 3},
    {"China: a city", kChineseCommunists, kNationalistChina, 1, 38, kHigh, 5},
    {"China: open country", kChineseCommunists, kNationalistChina, 1, 38, kLow, 3},
    {"Central Plains War, the Taihang", kNationalistChina, kNationalistChina, 6, 30, kHigh, 13},
    {"Central Plains War, the plain", kNationalistChina, kNationalistChina, 6, 30, kLow, 7},
    {"Greece: the mountains", kGreece, kBritain, 1, 42, kHigh, 2},
    {"Greece: the plain", kGreece, kBritain, 1, 42, kLow, 1},
    {"Romania: the Caucasus", kRomania, kGermany, 1, 42, kLow, 2},
    {"Romania: the Balkans", kRomania, kGermany, 1, 42, kHigh, 1},
    {"Germany's regions in 8/45", kRussia, kUsa, 8, 45, kHigh, 14},
    {"Germany's regions in 8/45, a city", kRussia, kUsa, 8, 45, kLow, 14},
    {"Finland and Russia", kFinland, kRussia, 2, 40, kHigh, 0},
    {"Hungary and Russia after the war", kHungary, kRussia, 3, 45, kHigh, 1},
    // Japan: the home islands d<51 [d>60 [d>50]] else [d>60 [d>70 [Random]]];
    // China d>80, d<61 [d>50 [d>50]] else [d>70 [d>70 [Random]]].
    {"Japan at home, the hills", kJapan, kJapan, 1, 42, kLow, 2},
    {"Japan at home, a city", kJapan, kJapan, 1, 42, kHigh, 4},
    {"Japan in China, the hills", kJapan, kChineseCommunists, 1, 38, kLow, 3},
    {"Japan in China, a city", kJapan, kChineseCommunists, 1, 38, kHigh, 5},
    // New Guinea 11/42: three d>66, then RollDie(3) [Random(2)].
    {"Kokoda", kJapan, kAnzac, 11, 42, kLow, 5},
    {"Kokoda Trail", kJapan, kAnzac, 11, 42, kHigh, 4},
    {"Thailand", kThai, kBritain, 1, 42, kHigh, 1},
};

TEST(PickDrawCounts, EveryPickMakesEveryDrawItsStepsMake) {
    for (const PickCase& c : kCases) {
        gScenario.month = uint8_t(c.month);
        gScenario.year = uint8_t(c.year);
        gScenario.nation[0] = uint8_t(c.nationA);
        gScenario.nation[1] = uint8_t(c.nationB);
        const SameAnswer answers(c.answer);
        PickBattleLocation(c.year, c.month, c.nationA, c.nationB);
        EXPECT_EQ(answers.Taken(), c.draws) << c.name;
    }
}

} // namespace
