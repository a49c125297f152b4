#include "data/tests/gamefiletestsupport.h"
#include "data/usercampaign.h"

#include <cstring>

using UserCampaigns = GameFilesTest;

TEST_F(UserCampaigns, WrittenWholeAndReadCutOrPadded) {
    for (std::size_t i = 0; i < sizeof gUserCampaignImage; ++i)
        gUserCampaignImage[i] = static_cast<uint8_t>(i * 7 + 1);
    std::strcpy(reinterpret_cast<char*>(gUserCampaignImage + ucamp::kName), "Road to Caen");
    ASSERT_EQ(WriteUserCampaign(12), 1);
    auto bytes = FileBytes("campaigns/ucamp012.dat");
    ASSERT_EQ(bytes.size(), 140905u);
    std::vector<uint8_t> image(gUserCampaignImage, gUserCampaignImage + kUserCampaignSize);
    EXPECT_EQ(bytes, image);

    ClearUserCampaign();
    ASSERT_TRUE(ReadUserCampaign(12));
    EXPECT_EQ(UserCampaignName(), "Road to Caen");

    struct Case {
        const char* what;
        std::size_t size;
    };
    for (Case c : {Case{"short", 1000}, Case{"long", 200000}}) {
        std::vector<uint8_t> file(c.size, 0x5A);
        WriteBytes("campaigns/ucamp013.dat", file);
        std::memset(gUserCampaignImage, 0x11, sizeof gUserCampaignImage);
        ASSERT_TRUE(ReadUserCampaign(13)) << c.what;
        std::size_t filled = std::min(c.size, std::size_t(kUserCampaignSize));
        for (std::size_t i = 0; i < kUserCampaignSize; ++i)
            ASSERT_EQ(gUserCampaignImage[i], i < filled ? 0x5A : 0) << c.what << " byte " << i;
    }
    std::memset(gUserCampaignImage, 0x11, sizeof gUserCampaignImage);
    EXPECT_FALSE(ReadUserCampaign(14));
    EXPECT_EQ(UserCampaignName(), "") << "a missing file leaves the image cleared";
    EXPECT_FALSE(ReadUserCampaign(1001));
    EXPECT_EQ(WriteUserCampaign(-1), 0);
}

TEST_F(UserCampaigns, UnterminatedNameIsBoundedAndAirStrikesClamped) {
    std::memset(gUserCampaignImage, 'N', sizeof gUserCampaignImage);
    EXPECT_EQ(UserCampaignName().size(), 31u);
    EXPECT_EQ(ClampAirStrikes(-5), -1);
    EXPECT_EQ(ClampAirStrikes(70), 50);
    EXPECT_EQ(ClampAirStrikes(12), 12);
}
