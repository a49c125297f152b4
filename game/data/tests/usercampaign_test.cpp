#include "data/campaigntables.h"
#include "data/tests/gamefiletestsupport.h"
#include "data/usercampaign.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

using UserCampaigns = GameFilesTest;

namespace {

// A campaign as the editor leaves it: a name, two linked nodes.
void TwoNodeCampaign() {
    ClearUserCampaign();
    std::strcpy(gUserCampaign.name, "Road to Caen");
    gUserCampaign.linkedNodes = 2;
    gUserCampaign.nation = 16;
    for (int n : {0, 4}) {
        gUserCampaign.used[n] = 1;
        gUserCampaign.year[n] = 44;
        gUserCampaign.month[n] = 6;
        gUserCampaign.opponent[n] = 12;
        gUserCampaign.missions[n][0] = 0;
        gUserCampaign.missions[n][1] = 1;
        gUserCampaign.gameLength[n] = 20;
        gUserCampaign.visibility[n] = 15;
    }
    gUserCampaign.links[0][4] = 4;
    gUserCampaign.buyPoints[4] = -1500;
    gUserCampaign.coreType = 1;
}

std::vector<uint8_t> Image() {
    return std::vector<uint8_t>(gUserCampaignImage, gUserCampaignImage + kUserCampaignSize);
}

} // namespace

TEST_F(UserCampaigns, WrittenWholeAndReadBack) {
    TwoNodeCampaign();
    ASSERT_EQ(WriteUserCampaign(12), 1);
    const std::vector<uint8_t> written = Image();
    EXPECT_EQ(FileBytes("campaigns/ucamp012.dat"), written);
    ClearUserCampaign();
    ASSERT_TRUE(ReadUserCampaign(12));
    EXPECT_EQ(Image(), written);
    EXPECT_EQ(UserCampaignName(), "Road to Caen");
    const int32_t buy = gUserCampaign.buyPoints[4]; // a copy: the field is unaligned
    EXPECT_EQ(buy, -1500);
    EXPECT_EQ(gUserCampaignImage[98947 + 8], 4) << "node 0's decisive-victory link";
}

// A file that is not a whole record as the editor writes it is refused
// with its reason and the campaign in memory stays; only a missing file
// reads as an empty campaign.
TEST_F(UserCampaigns, ARefusedFileChangesNothing) {
    TwoNodeCampaign();
    std::vector<uint8_t> good = Image();
    struct Case {
        const char* what;
        std::size_t size;
        int at;
        uint8_t value;
        UserCampaignReadError why;
    } cases[] = {
        {"short", 1000, -1, 0, UserCampaignReadError::WrongSize},
        {"one byte short", 140904, -1, 0, UserCampaignReadError::WrongSize},
        {"long", 200000, -1, 0, UserCampaignReadError::WrongSize},
        {"empty", 0, -1, 0, UserCampaignReadError::WrongSize},
        {"used flag 2", 140905, 95950 + 7, 2, UserCampaignReadError::Damaged},
        {"linked month 13", 140905, 2044 + 8, 13, UserCampaignReadError::Damaged},
        {"linked mission 9", 140905, 6040 + 4 * 4 + 2, 9, UserCampaignReadError::Damaged},
        {"node count 1200", 140905, 34, 4, UserCampaignReadError::Damaged},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = good;
        file.resize(c.size, 0x5A);
        if (c.at >= 0) file[std::size_t(c.at)] = c.value;
        WriteBytes("campaigns/ucamp013.dat", file);
        TwoNodeCampaign();
        std::strcpy(gUserCampaign.name, "Kept");
        const std::vector<uint8_t> before = Image();
        UserCampaignReadError why = UserCampaignReadError::None;
        EXPECT_FALSE(ReadUserCampaign(13, &why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
        EXPECT_EQ(Image(), before) << c.what;
    }
    // An unterminated name.
    std::vector<uint8_t> file = good;
    std::memset(file.data() + 1, 'N', 32);
    UserCampaignReadError why = UserCampaignReadError::None;
    EXPECT_FALSE(UserCampaignFromBytes(file.data(), file.size(), &why));
    EXPECT_EQ(why, UserCampaignReadError::Damaged);

    TwoNodeCampaign();
    EXPECT_FALSE(ReadUserCampaign(14, &why));
    EXPECT_EQ(why, UserCampaignReadError::Missing);
    EXPECT_EQ(Image(), std::vector<uint8_t>(kUserCampaignSize, 0))
        << "a missing file is an empty campaign";
    EXPECT_FALSE(ReadUserCampaign(1001, &why));
    EXPECT_EQ(why, UserCampaignReadError::NoSlot);
    EXPECT_EQ(WriteUserCampaign(-1), 0);
}

// The campaign type is one byte; the byte after it is further state that
// a file may hold anything in: the file is read, FIXED stays FIXED, and the
// byte is written back as it came.
TEST_F(UserCampaigns, TheByteAfterTheCoreTypeIsKeptAsItCame) {
    TwoNodeCampaign();
    std::vector<uint8_t> file = Image();
    file[122923] = 1;
    file[122924] = 0x40;
    WriteBytes("campaigns/ucamp015.dat", file);
    ClearUserCampaign();
    UserCampaignReadError why = UserCampaignReadError::None;
    ASSERT_TRUE(ReadUserCampaign(15, &why)) << UserCampaignReadErrorText(why);
    const uint8_t campNum = gCampNum;
    gCampNum = 3; // a user campaign in play
    EXPECT_EQ(UserCampaignCoreType(), kFixedCore);
    gCampNum = campNum;
    ASSERT_EQ(WriteUserCampaign(16), 1);
    EXPECT_EQ(FileBytes("campaigns/ucamp016.dat"), file);
}

TEST_F(UserCampaigns, NameBoundedAirStrikesClampedNodesChecked) {
    std::memset(gUserCampaignImage, 'N', sizeof gUserCampaignImage);
    EXPECT_EQ(UserCampaignName().size(), 31u);
    EXPECT_EQ(ClampAirStrikes(-5), -1);
    EXPECT_EQ(ClampAirStrikes(70), 50);
    EXPECT_EQ(ClampAirStrikes(12), 12);
    EXPECT_EQ(UserCampaignNode(998), 998);
    EXPECT_EQ(UserCampaignNode(999), -1);
    EXPECT_EQ(UserCampaignNode(-1), -1);
}

// Every field a campaign's play takes is held to its range when the file is
// read: a value just outside either end refuses the file naming the field
// and its range, and leaves the campaign in memory as it was; the values at
// both ends are read. A linked node (node 4 here) is held to the ranges of
// a battle; the flags, links, points and air strikes of any node, linked or
// not (node 9), to their own.
TEST_F(UserCampaigns, EveryFieldIsHeldToItsRange) {
    using Set = std::function<void(UserCampaign&, int64_t)>;
    struct Row {
        const char* field;
        int node; // -1: the campaign's own field
        int64_t lo, hi;
        bool below; // the type holds a value below lo
        Set set;
    };
    auto i16 = [](int64_t v) { return int16_t(v); };
    const Row rows[] = {
        {"linked nodes", -1, 0, 999, true,
         [&](UserCampaign& c, int64_t v) { c.linkedNodes = i16(v); }},
        {"nation", -1, 0, 51, false, [](UserCampaign& c, int64_t v) { c.nation = uint8_t(v); }},
        {"ML Level", -1, 0, 9000, false,
         [](UserCampaign& c, int64_t v) { c.levels[0] = uint16_t(v); }},
        {"== Level", -1, 0, 9000, false,
         [](UserCampaign& c, int64_t v) { c.levels[1] = uint16_t(v); }},
        {"MV Level", -1, 0, 9000, false,
         [](UserCampaign& c, int64_t v) { c.levels[2] = uint16_t(v); }},
        {"DV Level", -1, 0, 9000, false,
         [](UserCampaign& c, int64_t v) { c.levels[3] = uint16_t(v); }},
        {"BPR Div", -1, 0, 9999, false,
         [](UserCampaign& c, int64_t v) { c.buyPointDivisor = uint16_t(v); }},
        {"region", -1, 0, 250, true, [&](UserCampaign& c, int64_t v) { c.region = i16(v); }},
        {"core type", -1, 0, 1, false, [](UserCampaign& c, int64_t v) { c.coreType = uint8_t(v); }},
        {"year", 4, 30, 46, true, [&](UserCampaign& c, int64_t v) { c.year[4] = i16(v); }},
        {"month", 4, 1, 12, true, [&](UserCampaign& c, int64_t v) { c.month[4] = i16(v); }},
        {"opponent", 4, 0, 51, true, [&](UserCampaign& c, int64_t v) { c.opponent[4] = i16(v); }},
        {"player 1's mission", 4, 0, 3, true,
         [&](UserCampaign& c, int64_t v) { c.missions[4][0] = i16(v); }},
        {"player 2's mission", 4, 0, 3, true,
         [&](UserCampaign& c, int64_t v) { c.missions[4][1] = i16(v); }},
        {"game length", 4, 1, 90, true,
         [&](UserCampaign& c, int64_t v) { c.gameLength[4] = i16(v); }},
        {"visibility", 4, 1, 99, true,
         [&](UserCampaign& c, int64_t v) { c.visibility[4] = i16(v); }},
        {"player 1's deployment line", 4, 0, 159, true,
         [&](UserCampaign& c, int64_t v) { c.deploymentLines[4][0] = i16(v); }},
        {"player 2's deployment line", 4, 0, 159, true,
         [&](UserCampaign& c, int64_t v) { c.deploymentLines[4][1] = i16(v); }},
        {"used flag", 4, 0, 1, false, [](UserCampaign& c, int64_t v) { c.used[4] = uint8_t(v); }},
        {"river-crossing flag", 9, 0, 1, false,
         [](UserCampaign& c, int64_t v) { c.wideRiver[9] = uint8_t(v); }},
        {"beach-landing flag", 9, 0, 1, false,
         [](UserCampaign& c, int64_t v) { c.beach[9] = uint8_t(v); }},
        {"link after a decisive loss", 9, 0, 1000, true,
         [&](UserCampaign& c, int64_t v) { c.links[9][0] = i16(v); }},
        {"link after a marginal loss", 4, 0, 1000, true,
         [&](UserCampaign& c, int64_t v) { c.links[4][1] = i16(v); }},
        {"link after a draw", 4, 0, 1000, true,
         [&](UserCampaign& c, int64_t v) { c.links[4][2] = i16(v); }},
        {"link after a marginal victory", 4, 0, 1000, true,
         [&](UserCampaign& c, int64_t v) { c.links[4][3] = i16(v); }},
        {"link after a decisive victory", 4, 0, 1000, true,
         [&](UserCampaign& c, int64_t v) { c.links[4][4] = i16(v); }},
        {"buy points", 9, -65000, 65000, true,
         [](UserCampaign& c, int64_t v) { c.buyPoints[9] = int32_t(v); }},
        {"support points", 4, -65000, 65000, true,
         [](UserCampaign& c, int64_t v) { c.supportPoints[4] = int32_t(v); }},
        {"air strikes", 9, -1, 50, true,
         [&](UserCampaign& c, int64_t v) { c.airStrikes[9] = i16(v); }},
    };
    TwoNodeCampaign();
    const UserCampaign sound = gUserCampaign;
    ASSERT_EQ(UserCampaignProblem(sound), "");
    static UserCampaign file;
    for (const Row& r : rows) {
        const std::string where = r.node >= 0 ? "node " + std::to_string(r.node) + ": " : "";
        const auto range = std::to_string(r.lo) + ".." + std::to_string(r.hi);
        std::vector<int64_t> outside = {r.hi + 1};
        if (r.below) outside.push_back(r.lo - 1);
        for (int64_t v : outside) {
            file = sound;
            r.set(file, v);
            gUserCampaign = sound;
            std::strcpy(gUserCampaign.name, "Kept");
            const std::vector<uint8_t> before = Image();
            UserCampaignReadError why = UserCampaignReadError::None;
            std::string problem;
            EXPECT_FALSE(UserCampaignFromBytes(reinterpret_cast<const uint8_t*>(&file), sizeof file,
                                               &why, &problem))
                << r.field << " " << v;
            EXPECT_EQ(why, UserCampaignReadError::Damaged) << r.field << " " << v;
            EXPECT_EQ(problem, where + r.field + " is " + std::to_string(v) + ", outside " + range);
            EXPECT_EQ(Image(), before) << r.field << " " << v;
        }
        for (int64_t v : {r.lo, r.hi}) {
            file = sound;
            r.set(file, v);
            std::string problem = "not cleared";
            EXPECT_TRUE(UserCampaignFromBytes(reinterpret_cast<const uint8_t*>(&file), sizeof file,
                                              nullptr, &problem))
                << r.field << " " << v << ": " << problem;
            EXPECT_EQ(problem, "") << r.field << " " << v;
        }
    }
}

// An unlinked node's battle fields are not read by the play: the zeros an
// empty node holds are no fault. A record with a field outside its range
// is never written, so the file on the disk stays the one that opens.
TEST_F(UserCampaigns, OnlyASoundRecordIsWritten) {
    TwoNodeCampaign();
    ASSERT_EQ(WriteUserCampaign(15), 1);
    const std::vector<uint8_t> written = FileBytes("campaigns/ucamp015.dat");
    gUserCampaign.year[4] = 99;
    EXPECT_EQ(WriteUserCampaign(15), 0);
    EXPECT_EQ(FileBytes("campaigns/ucamp015.dat"), written);
    gUserCampaign.year[4] = 44;
    gUserCampaign.used[4] = 0;
    gUserCampaign.year[4] = 0;
    gUserCampaign.gameLength[4] = 0;
    EXPECT_EQ(WriteUserCampaign(15), 1);
}
