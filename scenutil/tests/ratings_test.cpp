// Rating adjustment of one nation with the game's generator seeded.
#include "data/leader.h"
#include "data/unitrecord.h"
#include "platform/random.h"
#include "scenutil/core/ratings.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/tests/scurrantestinstall.h"

namespace {

using scurran::RatingChoice;

// Every unit and the three leaders start at 33, below the default low of 50, so a rating still at
// 33 afterwards was left alone.
class Ratings : public scurrantest::ScurranInstallation {
  protected:
    void SetUp() override {
        ScurranInstallation::SetUp();
        // Twenty units: the even ones German (16), the odd ones American (12).
        ASSERT_TRUE(scurrantest::WriteTestScenario(900, "Ratings", 20));
        ASSERT_TRUE(scurran::LoadScenarioSlot(*state_, 900));
        gUnit[0].inUse = 0; // out of use, German
        for (int u = 0; u < 20; ++u)
            gUnit[u].morale = gUnit[u].experience = 33;
        // Leader 0 is German and in use, leader 1 American, leader 2 German but out of use. Only
        // leader 0 may change when nation 16 is adjusted.
        const int nations[3] = {16, 12, 16};
        for (int l = 0; l < 3; ++l) {
            gLeader[l] = {};
            gLeader[l].inUse = l < 2 ? 1 : 0;
            gLeader[l].titleNation = static_cast<uint8_t>(nations[l]);
            gLeader[l].rally = gLeader[l].infantryCommand = 33;
        }
        // Seeded last, so that draws made while the scenario is written and loaded cannot shift
        // the values a test gets.
        SetRandomSeed(1234);
    }
    // Only the rows named stay switched on.
    static RatingChoice Only(std::initializer_list<int> rows) {
        // The low and high texts keep their defaults, 50 and 65 for morale and rally; only the
        // switches and the nation are set here.
        RatingChoice c;
        c.nation = "16";
        for (auto& r : c.rows)
            r.on = false;
        for (int r : rows)
            c.rows[r].on = true;
        return c;
    }
};

TEST_F(Ratings, ValuesStayInTheirRangesAndNationsApart) {
    RatingChoice c = Only({scurran::kRatingMorale, scurran::kRatingRally});
    EXPECT_EQ(scurran::AdjustNationRatings(c), "");
    bool varied = false;
    // Even units from 2 on are the Germans in use. Unit u + 1 is American and must keep its 33, as
    // must experience, whose row is switched off.
    for (int u = 2; u < 20; u += 2) {
        // The unary plus turns the byte into an int, so a failure prints a number and not a
        // character.
        EXPECT_GE(+gUnit[u].morale, 50) << u;
        // The high of 65 is itself never drawn: 50 plus a draw below 15 ends at 64.
        EXPECT_LE(+gUnit[u].morale, 64) << u;
        varied = varied || gUnit[u].morale != gUnit[2].morale;
        EXPECT_EQ(+gUnit[u + 1].morale, 33) << u + 1;
        EXPECT_EQ(+gUnit[u].experience, 33) << u;
    }
    EXPECT_TRUE(varied);
    EXPECT_EQ(+gUnit[0].morale, 33);
    EXPECT_GE(+gLeader[0].rally, 50);
    EXPECT_LE(+gLeader[0].rally, 64);
    EXPECT_EQ(+gLeader[1].rally, 33);
    EXPECT_EQ(+gLeader[2].rally, 33);
    // The same seed gives the same values.
    const int first = gUnit[2].morale;
    SetRandomSeed(1234);
    EXPECT_EQ(scurran::AdjustNationRatings(c), "");
    // Unit 2 now starts from its first result instead of 33, so a draw added to the old value
    // would fail here.
    EXPECT_EQ(+gUnit[2].morale, first);
}

TEST_F(Ratings, FixedValuesCapsAndRefusedEntries) {
    struct Case {
        const char* what;
        int row;
        const char* low;
        const char* high;
        bool range;
        std::string message;
        int stored; // morale of unit 2 or infantry command of leader 0
        bool rangeAfter;
    };
    const Case cases[] = {
        {"morale low 120 fixed stores 95", scurran::kRatingMorale, "120", "65", false, "", 95,
         false},
        {"high equal to low turns the range off", scurran::kRatingMorale, "60", "60", true, "", 60,
         false},
        {"high below low likewise", scurran::kRatingMorale, "60", "40", true, "", 60, false},
        {"an empty low is refused", scurran::kRatingMorale, "", "65", true,
         "Morale Min Value is not an integer", 33, true},
        {"a high that is no number is refused", scurran::kRatingMorale, "50", "6x", true,
         "Morale Max Value is not an integer", 33, true},
        {"a negative command is refused", scurran::kRatingInfCommand, "-3", "65", false,
         "InfCommand Min Value is not an integer", 33, false},
        {"a command above its byte stores 255", scurran::kRatingInfCommand, "300", "0", false, "",
         255, false},
    };
    for (const Case& k : cases) {
        // Back to 33 before each case, because a refused entry is recognised by the value staying
        // there.
        gUnit[2].morale = 33;
        gLeader[0].infantryCommand = 33;
        RatingChoice c = Only({k.row});
        c.rows[k.row].low = k.low;
        c.rows[k.row].high = k.high;
        c.rows[k.row].range = k.range;
        EXPECT_EQ(scurran::AdjustNationRatings(c), k.message) << k.what;
        const int stored =
            k.row == scurran::kRatingMorale ? gUnit[2].morale : gLeader[0].infantryCommand;
        EXPECT_EQ(stored, k.stored) << k.what;
        EXPECT_EQ(c.rows[k.row].range, k.rangeAfter) << k.what;
        // When the range is switched off, the high text is also replaced by the low one: 60 and 40
        // become 60 and 60.
        if (k.message.empty() && k.range) {
            EXPECT_EQ(c.rows[k.row].high, k.low) << k.what;
        }
    }
    // The cases above changed the morale of unit 2 only, but unit 4 is German too and was adjusted
    // with it.
    gUnit[4].morale = 33;
    RatingChoice none;
    for (auto& r : none.rows)
        r.low = r.high = "70";
    EXPECT_EQ(scurran::AdjustNationRatings(none), ""); // nation 0
    EXPECT_EQ(+gUnit[4].morale, 33);
    EXPECT_EQ(+gLeader[0].rally, 33);
}

TEST_F(Ratings, ARangeDrawsOverItsWholeTypedSpreadBeforeTheCap) {
    // Morale 50 .. 1000 draws below 950 (its high past any byte), the top
    // draw then held to 95; rally 50 .. 65 draws below 15.
    struct Recorder : RandomSource {
        std::vector<int32_t> asked;
        int32_t Below(int32_t n) override {
            asked.push_back(n);
            // Always the largest draw allowed: morale becomes 50 + 949 = 999 and is cut to 95,
            // rally becomes 50 + 14 = 64.
            return n - 1;
        }
    } recorder;
    RatingChoice c = Only({scurran::kRatingMorale, scurran::kRatingRally});
    c.rows[scurran::kRatingMorale].high = "1000";
    SetRandomSource(&recorder);
    const std::string message = scurran::AdjustNationRatings(c);
    // Taken out before the assertions: a failing ASSERT returns at once and would leave the
    // generator pointing at a local object that is gone.
    SetRandomSource(nullptr);
    EXPECT_EQ(message, "");
    // Units 2, 4, .. 18 of the nation, then each of its leaders.
    ASSERT_GT(recorder.asked.size(), 9u);
    // The nine units draw first, one call each with the spread 1000 - 50 = 950; every later call
    // is for a leader, with 65 - 50 = 15.
    for (std::size_t i = 0; i < recorder.asked.size(); ++i)
        EXPECT_EQ(recorder.asked[i], i < 9 ? 950 : 15) << i;
    EXPECT_EQ(+gUnit[2].morale, 95);
    EXPECT_EQ(+gLeader[0].rally, 64);
}

} // namespace
