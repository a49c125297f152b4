#include "data/tests/gamefiletestsupport.h"
#include "data/usercampaign.h"

#include <cstring>

using UserCampaigns = GameFilesTest;

namespace {

// A campaign as the editor leaves it: a name, two linked nodes.
void TwoNodeCampaign() {
    ClearUserCampaign();
    std::strcpy(gUserCampaign.name, "Road to Caen");
    gUserCampaign.linkedNodes = 2;
    for (int n : {0, 4}) {
        gUserCampaign.used[n] = 1;
        gUserCampaign.month[n] = 6;
        gUserCampaign.missions[n][0] = 0;
        gUserCampaign.missions[n][1] = 1;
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
