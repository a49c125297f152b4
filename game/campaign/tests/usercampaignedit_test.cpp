// The campaign editor's rules in a copy of the starter installation: the
// limits of typed values, a new slot's defaults, a refused file that opens
// nothing, linking starter scenarios to nodes (and the links that fail,
// leaving the node as it was), clearing a node, and the record as the
// editor writes it, byte by byte at its offsets.
#include "campaign/rules/usercampaignedit.h"

#include "common/testsupport/byvalue.h"
#include "common/testsupport/tempdir.h"
#include "data/campaigntables.h"
#include "data/gamefilekinds.h"
#include "data/rules/gameload.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "platform/gamefolder.h"
#include "platform/settings.h"
#include "shell/tests/shelltestsupport.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bytes as the hex dump of a test shows them: "0a 00 ff".
std::string Hex(const uint8_t* bytes, std::size_t n) {
    std::string out;
    char pair[4];
    for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(pair, sizeof pair, i ? " %02x" : "%02x", bytes[i]);
        out += pair;
    }
    return out;
}

std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::vector<uint8_t> bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            bytes.insert(bytes.end(), buffer, buffer + n);
        std::fclose(f);
    }
    return bytes;
}

void WriteFileBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<uint8_t> Image() {
    return {gUserCampaignImage, gUserCampaignImage + kUserCampaignSize};
}

class UserCampaignEditTest : public ShellGame {
  protected:
    void SetUp() override { Start(""); }
    fs::path Campaigns(const std::string& name) const { return dir_.path() / "campaigns" / name; }
    fs::path BattleFile(int slot, int node) const {
        std::string rel;
        MakeGameFilePath(rel, kSaveKindCampaignBattle, slot, node);
        return dir_.path() / rel;
    }
    // What the editor keeps beside the record.
    void ExpectEditorState(int slot) const {
        EXPECT_EQ(gScenario.nation[0], gUserCampaign.nation);
        EXPECT_EQ(zrtest::ByValue(gScenario.userCampaignNumber), slot);
        EXPECT_EQ(gScenario.difficulty, 0);
        EXPECT_EQ(gCampNum, 3);
        EXPECT_EQ(gUsrCampNum, slot);
    }
};

} // namespace

// The limits of the values typed into the editor. Links and levels are
// taken as 16 bits unsigned, so a negative link ends the campaign; the buy
// and support points keep their sign within 65,000.
TEST(UserCampaignClamps, TypedValuesAreKeptWithinTheirLimits) {
    struct Case {
        const char* what;
        int typed, stored;
    };
    const Case links[] = {{"link", -5, 1000},   {"link", 1500, 1000}, {"link", 998, 998},
                          {"link", 1000, 1000}, {"link", 0, 0},       {"link", 65536 + 7, 7}};
    for (const Case& c : links)
        EXPECT_EQ(ClampLink(c.typed), c.stored) << c.what << " " << c.typed;
    const Case points[] = {{"points", 70000, 65000},   {"points", -300, -300},
                           {"points", -70000, -65000}, {"points", 65000, 65000},
                           {"points", -65000, -65000}, {"points", 0, 0}};
    for (const Case& c : points)
        EXPECT_EQ(ClampNodePoints(c.typed), c.stored) << c.what << " " << c.typed;
    const Case air[] = {{"air", 60, 50}, {"air", -7, -1}, {"air", 50, 50}, {"air", 0, 0}};
    for (const Case& c : air)
        EXPECT_EQ(ClampAirStrikes(c.typed), c.stored) << c.what << " " << c.typed;
    const Case levels[] = {
        {"level", 9500, 9000}, {"level", 9000, 9000}, {"level", -1, 9000}, {"level", 250, 250}};
    for (const Case& c : levels)
        EXPECT_EQ(ClampVictoryLevel(c.typed), c.stored) << c.what << " " << c.typed;
    const Case divisors[] = {{"divisor", 12000, 9999}, {"divisor", 1000, 1000}};
    for (const Case& c : divisors)
        EXPECT_EQ(ClampPointsDivisor(c.typed), c.stored) << c.what << " " << c.typed;
    EXPECT_EQ(ClampUserCampaignSlot(-4), 0);
    EXPECT_EQ(ClampUserCampaignSlot(1001), 1000);
}

TEST(UserCampaignClamps, TheCoreTypeTogglesBetweenFixedAndOpen) {
    ClearUserCampaign();
    ToggleCoreType();
    EXPECT_EQ(gUserCampaign.coreType, 1);
    ToggleCoreType();
    EXPECT_EQ(gUserCampaign.coreType, 0);
    gUserCampaign.coreType = 7; // anything but FIXED counts as OPEN
    ToggleCoreType();
    EXPECT_EQ(gUserCampaign.coreType, 1);
}

// The editor's setters keep a typed value within its limits, and one aimed
// outside the record (a node past the table, a sixth result, a fifth
// level) leaves every byte of it as it was.
TEST(UserCampaignClamps, TheSettersWriteOnlyInsideTheRecord) {
    ClearUserCampaign();
    SetNodeLink(3, 4, 1500);
    SetNodeBuyPoints(3, 70000);
    SetNodeSupportPoints(998, -70000);
    SetNodeAirStrikes(3, 60);
    SetVictoryLevel(3, 9500);
    SetPointsDivisor(12000);
    SetCampaignNation(16);
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.links[3][4]), 1000);
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.buyPoints[3]), 65000);
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.supportPoints[998]), -65000);
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.airStrikes[3]), 50);
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.levels[3]), 9000);
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.buyPointDivisor), 9999);
    EXPECT_EQ(gUserCampaign.nation, 16);

    const std::vector<uint8_t> before = Image();
    SetNodeLink(-1, 0, 5);
    SetNodeLink(kUserCampaignNodes, 0, 5);
    SetNodeLink(3, kUserCampaignResults, 5);
    SetNodeLink(3, -1, 5);
    SetNodeBuyPoints(kUserCampaignNodes, 5);
    SetNodeSupportPoints(-1, 5);
    SetNodeAirStrikes(kUserCampaignNodes, 5);
    SetVictoryLevel(4, 5);
    SetVictoryLevel(-1, 5);
    EXPECT_EQ(Image(), before);
}

// A typed name keeps its first 30 characters and zeroes what an earlier,
// longer name left behind.
TEST(UserCampaignClamps, ANameKeepsThirtyCharactersAndNoOldTail) {
    ClearUserCampaign();
    std::memset(gUserCampaign.name, 'x', sizeof gUserCampaign.name);
    SetCampaignName("Normandy");
    EXPECT_EQ(std::string(gUserCampaign.name), "Normandy");
    EXPECT_EQ(gUserCampaign.name[sizeof gUserCampaign.name - 1], 0);
    SetCampaignName("A name far longer than thirty characters");
    EXPECT_EQ(std::string(gUserCampaign.name), "A name far longer than thirty ");
}

// A slot without a file opens as a new campaign: the nation of the
// settings, 1,000 buy and 100 support points at node 0, OPEN core, and the
// name the editor gives it at its first redraw.
TEST_F(UserCampaignEditTest, ANewSlotOpensWithItsDefaults) {
    std::memset(gUserCampaignImage, 0x5a, sizeof gUserCampaignImage); // a campaign before
    gScenario.difficulty = 2;
    EXPECT_EQ(OpenUserCampaignForEditing(1007), 1000);
    UserCampaignReadError why = UserCampaignReadError::Damaged;
    EXPECT_EQ(OpenUserCampaignForEditing(-3, &why), 0);
    EXPECT_EQ(why, UserCampaignReadError::None);
    EXPECT_EQ(OpenUserCampaignForEditing(12, &why), 12);
    EXPECT_EQ(why, UserCampaignReadError::None);
    const UserCampaign& c = gUserCampaign;
    EXPECT_EQ(c.name[0], '\0');
    EXPECT_EQ(c.nation, gSettingsNation[0]);
    EXPECT_EQ(zrtest::ByValue(c.buyPoints[0]), 1000);
    EXPECT_EQ(zrtest::ByValue(c.supportPoints[0]), 100);
    EXPECT_EQ(zrtest::ByValue(c.buyPoints[1]), 0);
    EXPECT_EQ(c.coreType, 0);
    EXPECT_EQ(zrtest::ByValue(gScenario.month), gSettingsMonth);
    EXPECT_EQ(zrtest::ByValue(gScenario.year), gSettingsYear);
    ExpectEditorState(12);
    NameUnnamedCampaign();
    EXPECT_EQ(UserCampaignName(), "A Campaign With No Name");
    EXPECT_EQ(RecountLinkedNodes(), 0);
}

// A saved campaign opens as it was saved: its nation becomes player 1's and
// the new slot's defaults are not applied.
TEST_F(UserCampaignEditTest, ASavedCampaignOpensAsSaved) {
    ClearUserCampaign();
    std::snprintf(gUserCampaign.name, sizeof gUserCampaign.name, "Desert Road");
    gUserCampaign.nation = 7;
    gUserCampaign.buyPoints[0] = -450;
    ASSERT_EQ(WriteUserCampaign(4), 1);
    ClearUserCampaign();
    EXPECT_EQ(OpenUserCampaignForEditing(4), 4);
    EXPECT_EQ(UserCampaignName(), "Desert Road");
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.buyPoints[0]), -450);
    EXPECT_EQ(zrtest::ByValue(gUserCampaign.supportPoints[0]), 0);
    ExpectEditorState(4);
    EXPECT_EQ(gScenario.nation[0], 7);
}

// A file that is there but refused opens nothing: the record, the header
// and the campaign kind stay, and the file is not touched, so the editor
// never saves an empty campaign over it.
TEST_F(UserCampaignEditTest, ARefusedFileOpensNothing) {
    std::vector<uint8_t> damaged(kUserCampaignSize, 0);
    damaged[95950] = 7; // a used flag the editor never writes
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        UserCampaignReadError why;
    };
    const Case cases[] = {
        {"short", std::vector<uint8_t>(100, 0), UserCampaignReadError::WrongSize},
        {"long", std::vector<uint8_t>(kUserCampaignSize + 1, 0), UserCampaignReadError::WrongSize},
        {"damaged", damaged, UserCampaignReadError::Damaged},
    };
    for (const Case& c : cases) {
        const fs::path file = Campaigns("ucamp005.dat");
        WriteFileBytes(file, c.bytes);
        ClearUserCampaign();
        std::snprintf(gUserCampaign.name, sizeof gUserCampaign.name, "In memory");
        const std::vector<uint8_t> before = Image();
        const ScenarioHeader header = gScenario;
        gCampNum = 1;
        gUsrCampNum = 0;
        UserCampaignReadError why = UserCampaignReadError::None;
        EXPECT_EQ(OpenUserCampaignForEditing(5, &why), 5) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
        EXPECT_TRUE(Image() == before) << c.what;
        EXPECT_EQ(std::memcmp(&header, &gScenario, sizeof header), 0) << c.what;
        EXPECT_EQ(gCampNum, 1) << c.what;
        EXPECT_EQ(gUsrCampNum, 0) << c.what;
        EXPECT_TRUE(FileBytes(file) == c.bytes) << c.what;
    }
}

// Linking copies the scenario into the node's battle file and its header's
// fields into the node; the river and beach battles carry their flags. The
// editor's header, campaign kind and slot are its own again afterwards.
TEST_F(UserCampaignEditTest, LinkingAStarterScenarioFillsTheNode) {
    OpenUserCampaignForEditing(7);
    ASSERT_EQ(LinkScenarioToNode(7, 0, 1), LinkResult::Linked);
    ASSERT_EQ(LinkScenarioToNode(7, 2, 3), LinkResult::Linked);
    ASSERT_EQ(LinkScenarioToNode(7, 998, 4), LinkResult::Linked);
    ExpectEditorState(7);
    EXPECT_EQ(gUserCampaign.nation, 12) << "the settings' nation, not a scenario's";
    EXPECT_EQ(zrtest::ByValue(gScenario.month), gSettingsMonth);
    const UserCampaign& c = gUserCampaign;
    EXPECT_STREQ(c.title[0], "Prokhorovka 1943: Tank Clash");
    EXPECT_EQ(c.used[0], 1);
    EXPECT_EQ(zrtest::ByValue(c.year[0]), 43);
    EXPECT_EQ(zrtest::ByValue(c.month[0]), 7);
    EXPECT_EQ(zrtest::ByValue(c.opponent[0]), 11);
    EXPECT_EQ(zrtest::ByValue(c.missions[0][0]), 1);
    EXPECT_EQ(zrtest::ByValue(c.missions[0][1]), 1);
    EXPECT_EQ(zrtest::ByValue(c.gameLength[0]), 24);
    EXPECT_EQ(c.wideRiver[0] + c.beach[0], 0);
    EXPECT_STREQ(c.title[2], "Rhine 1945: River Assault");
    EXPECT_EQ(c.wideRiver[2], 1);
    EXPECT_EQ(c.beach[2], 0);
    EXPECT_EQ(zrtest::ByValue(c.missions[2][0]), 0);
    EXPECT_EQ(zrtest::ByValue(c.missions[2][1]), 3);
    EXPECT_STREQ(c.title[998], "Juno Beach 1944: Courseulles");
    EXPECT_EQ(c.beach[998], 1);
    EXPECT_EQ(c.used[1], 0);
    EXPECT_EQ(RecountLinkedNodes(), 3);
    EXPECT_EQ(zrtest::ByValue(c.linkedNodes), 3);

    // The battle file is the scenario as a campaign battle of this slot.
    for (int node : {0, 2, 998})
        EXPECT_TRUE(fs::exists(BattleFile(7, node))) << node;
    ASSERT_EQ(ReadGameFile(kSaveKindCampaignBattle, 7, 2, nullptr), 1);
    EXPECT_EQ(zrtest::ByValue(gScenario.userCampaignNumber), 7);
    EXPECT_EQ(gScenario.nation[0], 7);
    EXPECT_EQ(gScenario.nation[1], 16);
    EXPECT_EQ(zrtest::ByValue(gScenario.visibility), zrtest::ByValue(c.visibility[2]));
    EXPECT_EQ(zrtest::ByValue(gScenario.userCampaignBattle[0]),
              zrtest::ByValue(c.deploymentLines[2][0]));
}

// A slot that holds no scenario, and a battle file that cannot be written,
// leave the node and the whole record as they were.
TEST_F(UserCampaignEditTest, AFailedLinkLeavesTheNodeAsItWas) {
    OpenUserCampaignForEditing(8);
    ASSERT_EQ(LinkScenarioToNode(8, 1, 2), LinkResult::Linked);
    gUserCampaign.links[1][3] = 4;
    const std::vector<uint8_t> before = Image();
    const ScenarioHeader header = gScenario;

    EXPECT_EQ(LinkScenarioToNode(8, 1, 50), LinkResult::ScenarioUnreadable);
    EXPECT_TRUE(Image() == before);
    EXPECT_EQ(LinkScenarioToNode(8, 3, 50), LinkResult::ScenarioUnreadable);
    EXPECT_TRUE(Image() == before);
    EXPECT_FALSE(fs::exists(BattleFile(8, 3)));
    EXPECT_EQ(LinkScenarioToNode(8, 999, 1), LinkResult::ScenarioUnreadable) << "no such node";
    EXPECT_EQ(LinkScenarioToNode(8, -1, 1), LinkResult::ScenarioUnreadable) << "no such node";
    EXPECT_TRUE(Image() == before);

    // A folder in the battle file's place: the file cannot be written.
    fs::create_directories(BattleFile(8, 3));
    EXPECT_EQ(LinkScenarioToNode(8, 3, 5), LinkResult::BattleFileUnwritable);
    EXPECT_TRUE(Image() == before);
    EXPECT_EQ(std::memcmp(&header, &gScenario, sizeof header), 0);
    ExpectEditorState(8);
}

// C empties the title, the used flag and the five links; the battle file
// and the battle's other fields stay.
TEST_F(UserCampaignEditTest, ClearingANodeEmptiesItsTitleUseAndLinks) {
    OpenUserCampaignForEditing(9);
    ASSERT_EQ(LinkScenarioToNode(9, 5, 6), LinkResult::Linked);
    for (int r = 0; r < kUserCampaignResults; ++r)
        gUserCampaign.links[5][r] = int16_t(10 + r);
    ClearUserCampaignNode(5);
    const UserCampaign& c = gUserCampaign;
    EXPECT_EQ(c.title[5][0], '\0');
    EXPECT_EQ(c.used[5], 0);
    for (int r = 0; r < kUserCampaignResults; ++r)
        EXPECT_EQ(zrtest::ByValue(c.links[5][r]), 0) << r;
    EXPECT_EQ(zrtest::ByValue(c.year[5]), 41);
    EXPECT_TRUE(fs::exists(BattleFile(9, 5)));
    EXPECT_EQ(RecountLinkedNodes(), 0);
    const std::vector<uint8_t> before = Image();
    ClearUserCampaignNode(999);
    ClearUserCampaignNode(-1);
    EXPECT_TRUE(Image() == before);
}

// The record as the editor writes it: exactly 140,905 bytes, each field at
// its offset. Node 0 is Aachen (slot 5), node 1 Arras (slot 9); the values
// are typed through the editor's limits.
TEST_F(UserCampaignEditTest, TheWrittenRecordHasEveryFieldAtItsOffset) {
    OpenUserCampaignForEditing(12);
    std::snprintf(gUserCampaign.name, sizeof gUserCampaign.name, "Road to the Rhine");
    ASSERT_EQ(LinkScenarioToNode(12, 0, 5), LinkResult::Linked);
    ASSERT_EQ(LinkScenarioToNode(12, 1, 9), LinkResult::Linked);
    UserCampaign& c = gUserCampaign;
    const int typedLevels[4] = {500, 1000, 1500, 9500};
    for (int k = 0; k < 4; ++k)
        c.levels[k] = ClampVictoryLevel(typedLevels[k]);
    c.buyPointDivisor = ClampPointsDivisor(12000);
    const int typedLinks[2][kUserCampaignResults] = {{1000, -5, 1, 1, 1},
                                                     {1500, 1500, 1500, 1500, 1500}};
    for (int n = 0; n < 2; ++n)
        for (int r = 0; r < kUserCampaignResults; ++r)
            c.links[n][r] = ClampLink(typedLinks[n][r]);
    c.buyPoints[0] = ClampNodePoints(70000);
    c.buyPoints[1] = ClampNodePoints(-70000);
    c.supportPoints[1] = ClampNodePoints(-300);
    c.airStrikes[0] = ClampAirStrikes(60);
    c.airStrikes[1] = ClampAirStrikes(-7);
    ToggleCoreType();
    NameUnnamedCampaign();
    RecountLinkedNodes();
    ASSERT_EQ(WriteUserCampaign(12), 1);

    const std::vector<uint8_t> file = FileBytes(Campaigns("ucamp012.dat"));
    ASSERT_EQ(file.size(), 140905u);
    struct Range {
        std::size_t offset;
        const char* hex;
        const char* what;
    };
    const Range ranges[] = {
        {0, "00 52 6f 61 64 20 74 6f 20 74 68 65 20 52 68 69 6e 65 00", "name"},
        {33, "02 00", "linked nodes"},
        {35, "0c", "nation (the settings' USA)"},
        {36, "f4 01 e8 03 dc 05 28 23 0f 27", "levels and divisor"},
        {46, "2c 00 28 00 00 00", "years"},
        {2044, "0a 00 05 00 00 00", "months"},
        {4042, "10 00 10 00", "opponents"},
        {6040, "00 00 03 00 01 00 02 00", "missions"},
        {10036, "18 00 10 00", "game lengths"},
        {12034, "28 00 2d 00", "visibility"},
        {14032, "00 00", "reserved"},
        {63982,
         "41 61 63 68 65 6e 20 31 39 34 34 3a 20 53 74 72 65 65 74 20 62 79 20 53 74 72 65 "
         "65 74 00",
         "title of node 0"},
        {64014, "41 72 72 61 73 20 31 39 34 30 3a 20 43 6f 75 6e 74 65 72 2d 53 74 72 6f 6b 65 00",
         "title of node 1"},
        {95950, "01 01 00", "used"},
        {96949, "00 00", "river"},
        {97948, "00 00", "beach"},
        {98947, "e8 03 e8 03 01 00 01 00 01 00 e8 03 e8 03 e8 03 e8 03 e8 03 00 00", "links"},
        {108937, "64 00 00 00 d4 fe ff ff 00 00 00 00", "support points"},
        {112933, "e8 fd 00 00 18 02 ff ff 00 00 00 00", "buy points"},
        {120925, "32 00 ff ff 00 00", "air strikes"},
        {122923, "01 00 00 00", "core type"},
        {140903, "00 00", "the record's end"},
    };
    for (const Range& r : ranges)
        EXPECT_EQ(Hex(file.data() + r.offset, (std::strlen(r.hex) + 1) / 3), r.hex)
            << r.what << " at " << r.offset;
}

// A scenario whose year, game length, deployment line or visibility a node
// could not hold is not linked: the scenario is refused as it is read (or,
// for a visibility of 0, which a battle may hold but a node not, once it is
// read), the node, the record and the editor's header stay as they were and
// no battle file is written, so the editor never saves a campaign that
// would not open again. At the ends of the ranges it links.
TEST_F(UserCampaignEditTest, AScenarioOutsideANodesRangesIsNotLinked) {
    struct Case {
        const char* what;
        void (*set)(ScenarioHeader& h, bool inside);
        LinkResult outside = LinkResult::ScenarioUnreadable;
    } cases[] = {
        {"year", [](ScenarioHeader& h, bool inside) { h.year = inside ? 46 : 99; }},
        {"game length", [](ScenarioHeader& h, bool inside) { h.gameLength = inside ? 1 : 0; }},
        {"deployment line",
         [](ScenarioHeader& h, bool inside) { h.userCampaignBattle[1] = inside ? 159 : 160; }},
        {"visibility", [](ScenarioHeader& h, bool inside) { h.visibility = inside ? 1 : 0; },
         LinkResult::ScenarioOutOfRange},
    };
    for (const Case& c : cases)
        for (bool inside : {false, true}) {
            ASSERT_EQ(ReadGameFile(kSaveKindScenario, 5, 0, nullptr), 1);
            c.set(gScenario, inside);
            ASSERT_EQ(WriteGameFile(kSaveKindScenario, 60, 0, nullptr), 1);
            OpenUserCampaignForEditing(9);
            const std::vector<uint8_t> before = Image();
            const ScenarioHeader header = gScenario;
            fs::remove(BattleFile(9, 3));
            const LinkResult r = LinkScenarioToNode(9, 3, 60);
            if (inside) {
                EXPECT_EQ(r, LinkResult::Linked) << c.what;
                EXPECT_EQ(UserCampaignProblem(gUserCampaign), "") << c.what;
                continue;
            }
            EXPECT_EQ(r, c.outside) << c.what;
            EXPECT_TRUE(Image() == before) << c.what;
            EXPECT_FALSE(fs::exists(BattleFile(9, 3))) << c.what;
            EXPECT_EQ(std::memcmp(&header, &gScenario, sizeof header), 0) << c.what;
        }
}
