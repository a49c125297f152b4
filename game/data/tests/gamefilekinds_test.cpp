/*
 * Checks how game files and their title files are named, what the title files hold on the disk,
 * and how a title is made up from the scenario header. The title tests run on the fixture's
 * temporary installation and write the global title buffers and header directly. Those that need
 * nation names install their own state services and put empty ones back at the end, because the
 * services are global and would otherwise reach later tests.
 */
#include "data/campaigntables.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/scenario.h"
#include "data/stateservices.h"
#include "data/tests/gamefiletestsupport.h"

#include <cstring>

TEST(GameFileKinds, SlotPaths) {
    struct Case {
        int kind, slot, battle;
        const char* path;
    };
    // Maps pad the slot to two digits and the other kinds to three, and 123 is not cut. Kinds 4
    // and 5 share one path, and only they show the battle number.
    const Case cases[] = {
        {1, 0, 0, "saved games/ZrSv000.dat"},   {2, 999, 0, "scenarios/zrscn999.dat"},
        {3, 7, 0, "maps/zrmap07.dat"},          {3, 5, 0, "maps/zrmap05.dat"},
        {3, 123, 0, "maps/zrmap123.dat"},       {4, 2, 15, "campaigns/C002s015.dat"},
        {5, 2, 15, "campaigns/C002s015.dat"},   {6, 12, 0, "PBEM Games/ZrEml012.dat"},
        {7, 3, 0, "Tournaments/ZrTScn003.dat"},
    };
    for (const Case& c : cases) {
        std::string path;
        EXPECT_TRUE(MakeGameFilePath(path, c.kind, c.slot, c.battle));
        EXPECT_EQ(path, c.path);
    }
    // The path starts out non-empty, so finding it empty shows that a refused kind clears it.
    std::string path = "x";
    for (int kind : {0, 8, -1, 100}) {
        EXPECT_FALSE(MakeGameFilePath(path, kind, 1, 0)) << kind;
        EXPECT_TRUE(path.empty());
    }
    EXPECT_FALSE(MakeGameFilePath(path, 1, -1, 0));
    EXPECT_TRUE(MakeCommentFilePath(path, 3, 7));
    EXPECT_EQ(path, "maps/zrmap07.cmt");
    // A campaign battle has no title file, so the path is refused.
    EXPECT_FALSE(MakeCommentFilePath(path, 4, 1));
    EXPECT_TRUE(MakeRecodeFilePath(path, 6, 4));
    EXPECT_EQ(path, "PBEM Games/ZrEml004.new");
}

using CommentFiles = GameFilesTest;

TEST_F(CommentFiles, AreExactly200BytesAndReadBack) {
    std::strcpy(gScenarioComment, "Kursk, north face");
    WriteScenarioComment(4);
    auto bytes = FileBytes("scenarios/zrscn004.cmt");
    ASSERT_EQ(bytes.size(), 200u);
    // 18 bytes are the 17 characters and the terminating zero, so the terminator is checked on the
    // disk too.
    EXPECT_EQ(std::memcmp(bytes.data(), "Kursk, north face", 18), 0);
    // Overwriting the buffer makes sure the text compared below came from the file and was not
    // simply left there.
    std::memset(gScenarioComment, 'x', sizeof gScenarioComment);
    ReadScenarioComment(4);
    EXPECT_STREQ(gScenarioComment, "Kursk, north face");

    std::strcpy(gSaveComment, "pbem title");
    // The second argument chooses the folder: with 1 the title goes beside the PBEM game.
    WriteSaveComment(3, 1);
    EXPECT_EQ(FileBytes("PBEM Games/ZrEml003.cmt").size(), 200u);
    WriteAutoSaveComment();
    auto autoSave = FileBytes("saved games/ZrSv000.cmt");
    // The auto-save title is a shorter file than the others, 120 bytes instead of 200.
    ASSERT_EQ(autoSave.size(), 120u);
    EXPECT_STREQ(reinterpret_cast<const char*>(autoSave.data()), ">> Auto-Saved Game");
}

TEST_F(CommentFiles, MissingShortAndUnterminatedFiles) {
    std::strcpy(gSaveComment, "old");
    ReadSaveComment(17, 0);
    EXPECT_STREQ(gSaveComment, "") << "an empty slot has an empty title";
    ReadTournamentComment(12);
    EXPECT_STREQ(gTournamentComment, "Tournament-12 (empty)");
    dir_.Write("maps/zrmap08.cmt", "abc");
    ReadMapComment(8);
    EXPECT_STREQ(gMapComment, "abc");
    // The file is longer than a title and has no terminator: 199 characters are kept, which leaves
    // room for the zero in 200 bytes.
    dir_.Write("maps/zrmap09.cmt", std::string(300, 'Q'));
    ReadMapComment(9);
    EXPECT_EQ(std::strlen(gMapComment), 199u) << "the title stays bounded";
}

TEST_F(CommentFiles, GeneratedTitle) {
    StateServices services;
    services.nationName = [](int nation) -> const char* {
        return nation == 3 ? "Germany" : "Russia";
    };
    InstallStateServices(services);
    // The header is filled by byte offset, which also pins its layout: 16 is the turn, 9 and 10
    // the two nations, 4 the month and 5 the year counted from 1900. The names are cut to three
    // letters in the title.
    uint8_t* h = ScenarioHeaderBytes();
    h[16] = 5;
    h[9] = 3;
    h[10] = 4;
    h[4] = 6;
    h[5] = 44;
    gSpecialBattle = 0;
    char title[64];
    MakeSaveGameName(title, sizeof title);
    EXPECT_STREQ(title, "T5, Ger vs Rus, 6/1944\x01");
    gSpecialBattle = 1;
    MakeSaveGameName(title, sizeof title);
    EXPECT_STREQ(title, "T5(S), Ger vs Rus, 6/1944\x01");
    InstallStateServices({});
}

// A campaign saved after a battle's scoring (phase 5) is between two
// battles: its title names the battles fought, not the battle's last turn.
// A battle of a campaign in play, a single battle and a PBEM campaign keep
// the turn.
TEST_F(CommentFiles, ACampaignBetweenBattlesIsNamedForItsBattles) {
    StateServices services;
    services.nationName = [](int nation) -> const char* {
        return nation == 12 ? "USA" : "Germany";
    };
    InstallStateServices(services);
    // The campaign title needs all three: a running campaign, phase 5 and a kind other than 5. The
    // last three rows each break one of these and fall back to the turn.
    const struct {
        int running, kind, phase;
        const char* title;
    } cases[] = {
        {1, 1, 5, "Camp B3, USA vs Ger, 6/1944\x01"}, // generated
        {1, 4, 5, "Camp B3, USA vs Ger, 6/1944\x01"}, // long
        {1, 3, 5, "Camp B3, USA vs Ger, 6/1944\x01"}, // user
        {1, 1, 3, "T36, USA vs Ger, 6/1944\x01"},     // a campaign battle in play
        {0, 0, 5, "T36, USA vs Ger, 6/1944\x01"},     // a single battle
        {1, 5, 5, "T36, USA vs Ger, 6/1944\x01"},     // a PBEM campaign
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case starts from an empty header, so no field carries over from the one before.
        gScenario = ScenarioHeader{};
        gScenario.turn = 36;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 16;
        gScenario.month = 6;
        gScenario.year = 44;
        // The title shows one more than this field: 2 appears as B3.
        gScenario.battlesFought = 2;
        gScenario.campaignRunning = uint8_t(c.running);
        gScenario.phase = uint8_t(c.phase);
        gCampNum = uint8_t(c.kind);
        gSpecialBattle = 0;
        char title[64];
        MakeSaveGameName(title, sizeof title);
        EXPECT_STREQ(title, c.title);
    }
    gScenario = ScenarioHeader{};
    gCampNum = 0;
    InstallStateServices({});
}
