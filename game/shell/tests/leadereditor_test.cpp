// The leader data editor on the fixture battle, driven by scripted prompts:
// the ratings shown and held to a byte, the rank held to the titles there
// are and its title shown at once, the name, and Esc keeping each.
#include "shell/screens/leadereditor.h"

#include "data/leader.h"
#include "data/leadernames.h"
#include "shell/tests/editortestsupport.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using zrtest::Answer;
using zrtest::kTank;

constexpr int kTitleNation = 3;

class LeaderEditor : public zrtest::OrderMapScreen {
  protected:
    // The tank's leader with known ratings and titles; then the editor for
    // it with the script, which ends by leaving.
    void Run(const std::string& script) {
        if (begun_) TearDown();
        Begin(script + "press #25\n");
        begun_ = true;
        for (int r = 0; r < kRanks; ++r)
            std::snprintf(gRankTitles[kTitleNation][r], 9, "Rank%hhu", (unsigned char)r);
        LeaderRecord& l = gLeader[kTank];
        l = LeaderRecord{};
        std::snprintf(l.name, sizeof l.name, "%s", "Brandt");
        l.titleNation = kTitleNation;
        l.rank = 4;
        l.rally = 50;
        l.infantryCommand = 20;
        l.artilleryCommand = 30;
        l.armourCommand = 40;
        EditLeaderData(kTank);
    }
    void TearDown() override {
        if (begun_) OrderMapScreen::TearDown();
        begun_ = false;
    }
    std::string Name() const {
        return std::string(gLeader[kTank].name, strnlen(gLeader[kTank].name, 16));
    }
    bool begun_ = false;
};

TEST_F(LeaderEditor, NumbersAreHeldToTheirRangeAndEscKeepsThem) {
    struct Case {
        int id;
        std::string script;
        uint8_t LeaderRecord::*field;
        int expected;
    } cases[] = {
        {4, Answer("75"), &LeaderRecord::rally, 75},
        {4, Answer("300"), &LeaderRecord::rally, 255},
        {4, Answer("-4"), &LeaderRecord::rally, 0},
        {4, "key 7\nkey Esc\n", &LeaderRecord::rally, 50},
        {3, Answer("14"), &LeaderRecord::rank, 10},
        {3, Answer("7"), &LeaderRecord::rank, 7},
        {3, "key Esc\n", &LeaderRecord::rank, 4},
        {5, Answer("66"), &LeaderRecord::infantryCommand, 66},
        {6, "key Esc\n", &LeaderRecord::artilleryCommand, 30},
        {7, Answer("1000"), &LeaderRecord::armourCommand, 255},
    };
    for (const Case& c : cases) {
        Run("press #" + std::to_string(c.id) + "\n" + c.script);
        EXPECT_EQ(+(gLeader[kTank].*c.field), c.expected) << c.id << " " << c.script;
    }
}

TEST_F(LeaderEditor, TheRatingAndTheNewTitleShowAtOnce) {
    Run("press #4\n" + Answer("75") + "press #3\n" + Answer("9"));
    const std::string log = Log();
    const std::string afterRally = log.substr(log.rfind("input key Enter"));
    // The rally value in its column, then the new rank's title before the name.
    EXPECT_NE(log.find(" 75"), std::string::npos);
    EXPECT_NE(afterRally.find("Rank9 Brandt"), std::string::npos);
    EXPECT_EQ(afterRally.find("Rank4 Brandt"), std::string::npos);
}

TEST_F(LeaderEditor, ATitleNationOrRankOutsideTheTableShowsNoTitle) {
    LeaderRecord l{};
    l.titleNation = kRankNations;
    EXPECT_STREQ(RankTitleOf(l), "");
    l.titleNation = 0;
    l.rank = kRanks;
    EXPECT_STREQ(RankTitleOf(l), "");
}

TEST_F(LeaderEditor, TheNameKeepsItsFifteenCharactersAndEscKeepsIt) {
    struct Case {
        std::string script;
        const char* name;
    } cases[] = {
        {"key K\nkey Esc\n", "Brandt"},
        {"key Enter\n", ""},
        {Answer("Hollinshead Junior"), "Hollinshead Jun"},
    };
    for (const Case& c : cases) {
        Run("press #2\n" + c.script);
        EXPECT_EQ(Name(), c.name) << c.script;
    }
}

TEST_F(LeaderEditor, ALeaderOutsideTheTableReturnsAtOnce) {
    Begin("");
    begun_ = true;
    EditLeaderData(kMaxLeaders);
    EditLeaderData(65535);
    EXPECT_EQ(Log().find("EDIT LEADER DATA"), std::string::npos);
}

TEST_F(LeaderEditor, ThePageMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "leader.png";
    Run("shot " + shot.string() + "\n");
    zrtest::ExpectShotMatchesGolden(shot, "leader_editor.png");
}

} // namespace
