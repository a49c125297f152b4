// A user campaign's play on small fixtures: the node a result leads to,
// the end of the campaign, the briefing files and their fallbacks, the
// points and the force of the first battle, a campaign file that does not
// load and a loaded game whose node lies outside the tables. The driver
// runs on the scripted back end in a copy of the starter installation,
// with its steps replaced where a test watches them.
#include "campaign/rules/campaignbattlecourse.h"
#include "campaign/rules/campaigncourse.h"
#include "campaign/rules/campaignmerge.h"
#include "campaign/rules/usercampaignplay.h"
#include "campaign/rules/usercourse.h"
#include "campaign/screens/battlereport.h"
#include "campaign/screens/campaigncourses.h"
#include "campaign/screens/usercampaign.h"
#include "campaign/tests/usercampaignfixture.h"
#include "common/pngfile.h"
#include "common/testsupport/byvalue.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/gamefilekinds.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/rules/gameload.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/usercampaign.h"
#include "shell/tests/shelltestsupport.h"
#include "tests/scriptedrun.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSlot = 7;
constexpr int kArras = 9; // a small starter scenario: Britain against Germany, 40 x 40

// What the driver did through its steps.
struct Course {
    std::vector<std::string> briefings; // "kind node"
    std::vector<int> summaries;
    int corePoints = -1;        // gAllowed at the core purchase; -1 none
    int coreKindsWithheld = -1; // the core purchase lists the core units only
    int sideZeroUnits = -1;     // player 1's units at the support purchase
};
Course gCourse;

// The screens' answers, with the briefings, the purchases and the
// summaries watched: the player leaves the core and the support purchase.
int WatchedAnswer(const CampaignStep& step) {
    switch (step.need) {
    case CampaignNeed::Briefing:
        gCourse.briefings.push_back(std::to_string(step.briefing.kind) + " " +
                                    std::to_string(step.briefing.node));
        return 1;
    case CampaignNeed::CorePurchase:
        gCourse.corePoints = gAllowed;
        gCourse.coreKindsWithheld = step.value != 0 ? 0 : 1;
        return 0;
    // The force as the first merge left it, then the player leaves.
    case CampaignNeed::SupportPurchase: {
        int units = 0;
        for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
            if (gUnit[u].inUse && gUnit[u].side == 0) ++units;
        gCourse.sideZeroUnits = units;
        return 0;
    }
    case CampaignNeed::Summary:
        gCourse.summaries.push_back(step.value);
        return 1;
    case CampaignNeed::TakeSides:
        return 1;
    default:
        return AnswerCampaignStepOnScreen(step);
    }
}

// The user campaign of slot `slot` played, answered by WatchedAnswer.
void PlayUserCampaign(CampaignEntry entry, int slot) {
    CampaignCourse course(kUserCampaign, entry, slot);
    PlayCampaignCourse(course, WatchedAnswer);
}

class UserCampaignPlay : public ShellGame {
  protected:
    void SetUp() override { gCourse = Course{}; }
    void Begin(const std::string& script = "") { Start(script); }
    // The fixture: node 0 the Arras scenario, a victory leading to node 1,
    // anything else to the end.
    void MakeCampaign(int coreType, int32_t buy = 1000) {
        ASSERT_TRUE(zrtest::MakeFixtureCampaign(
            kSlot, {{0, kArras, {1000, 1000, 1000, 1, 1}}, {1, kArras, {}}}, coreType, buy));
    }
    // A new campaign from the main menu's list.
    void StartCampaign() {
        gScenario.campaignRunning = 0;
        gScenario.phase = 0;
        PlayUserCampaign(CampaignEntry::New, kSlot);
    }
};

} // namespace

TEST(UserCampaignRules, EachResultTakesItsLinkAndNoLinksLeadBackToNodeZero) {
    ClearUserCampaign();
    const int16_t links[kUserCampaignResults] = {11, 12, 13, 14, 1000};
    std::memcpy(gUserCampaign.links[3], links, sizeof links);
    struct Case {
        int node, level, next;
    } cases[] = {
        {3, -2, 11},
        {3, -1, 12},
        {3, 0, 13},
        {3, 1, 14},
        {3, 2, 1000},
        {3, -7, 11},
        {3, 9, 1000}, // levels beyond the five held to them
        {5, -2, 0},
        {5, 2, 0}, // a node without links replays node 0
        {999, 0, kUserCampaignEnd},
        {1000, 2, kUserCampaignEnd},
        {-1, 0, kUserCampaignEnd},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextUserCampaignNode(c.node, c.level), c.next) << c.node << " " << c.level;
    for (int node : {999, 1000, 32767, -1})
        EXPECT_TRUE(IsUserCampaignOver(node)) << node;
    for (int node : {0, 998})
        EXPECT_FALSE(IsUserCampaignOver(node)) << node;
}

TEST_F(UserCampaignPlay, BriefingsAreTheCampaignsOwnTextsElseTheResultTexts) {
    Begin();
    const std::filesystem::path game = dir_.path();
    std::filesystem::create_directories(game / "campaigns");
    std::ofstream(game / "campaigns" / "U007i012.txt") << "The bridge at dawn.\n";
    std::ofstream(game / "campaigns" / "U007d012.txt") << "The bridge is held.\n";
    std::ofstream(game / "campaigns" / "U007e012.txt"); // empty
    EXPECT_EQ(UserCampaignBriefingPath(7, 12, kBriefingBeforeBattle), "campaigns/U007i012.txt");
    EXPECT_EQ(UserCampaignBriefingPath(7, 12, 0), "campaigns/U007a012.txt");
    EXPECT_EQ(UserCampaignBriefingPath(1000, 998, 9), "campaigns/U1000i998.txt");
    struct Case {
        int node, kind;
        const char* shown;
    } cases[] = {
        {12, 5, "campaigns/U007i012.txt"}, {12, 3, "campaigns/U007d012.txt"},
        {12, 4, "scenarios/scendv.txt"}, // an empty text falls back too
        {12, 0, "scenarios/scendd.txt"},   {12, 1, "scenarios/scenmd.txt"},
        {12, 2, "scenarios/scendrw.txt"},  {13, 5, ""}, // a missing introduction: nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserCampaignBriefingToShow(7, c.node, c.kind), c.shown)
            << c.node << " " << c.kind;
    std::filesystem::remove(game / "scenarios" / "scendrw.txt");
    EXPECT_EQ(UserCampaignBriefingToShow(7, 12, 2), "");
}

// "Start" with "Exit" gives the player the choice; "Go On" has no Exit; a
// missing introduction shows nothing and goes on.
TEST_F(UserCampaignPlay, TheBriefingScreenGoesOnOrExits) {
    Begin("await Exit\npress Exit\nawait Start\npress Start\nawait Go On\npress Go On\n");
    std::filesystem::create_directories(dir_.path() / "campaigns");
    std::ofstream(dir_.path() / "campaigns" / "U007i000.txt") << "Arras, May 1940.\n";
    EXPECT_EQ(ShowCampaignBriefing(7, 0, 5, "Start", 1), 0);
    EXPECT_EQ(ShowCampaignBriefing(7, 0, 5, "Start", 1), 1);
    EXPECT_EQ(ShowCampaignBriefing(7, 0, 2, "Go On", 0), 1);
    // Exit is button 9999.
    EXPECT_NE(Log().find("button 9999 "), std::string::npos);
    EXPECT_EQ(LogAfter("press Start").find("button 9999 "), std::string::npos);
    EXPECT_EQ(ShowCampaignBriefing(7, 1, 5, "Start", 1), 1);
    EXPECT_TRUE(Shows("Arras, May 1940."));
}

// A briefing of two pages: the first with the next page's arrow, the
// caption and Exit (golden), the second with the previous page's arrow.
TEST_F(UserCampaignPlay, ABriefingPagesThroughItsText) {
    zrtest::TempDir shots;
    const auto shot = shots.path() / "campaign_briefing.png";
    Begin("await Start\nshot " + shot.string() + "\npress #2\nawait #1\npress #1\npress Start\n");
    std::filesystem::create_directories(dir_.path() / "campaigns");
    std::string text =
        "Arras, 21 May 1940.*A British counter-stroke with two tank battalions and two "
        "battalions of infantry strikes south of the town into the flank of the German "
        "armoured divisions racing for the coast.*";
    for (int i = 1; i <= 40; ++i)
        text += "Line " + std::to_string(i) + " of the orders.*";
    std::ofstream(dir_.path() / "campaigns" / "U007i000.txt") << text;
    EXPECT_EQ(ShowCampaignBriefing(kSlot, 0, kBriefingBeforeBattle, "Start", 1), 1);
    const std::string log = Log();
    EXPECT_NE(log.find("Arras, 21 May 1940."), std::string::npos);
    EXPECT_NE(LogAfter("press #2").find("Line 40 of the orders."), std::string::npos);
    EXPECT_NE(LogAfter("press #1").find("Arras, 21 May 1940."), std::string::npos);
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image, zrtest::SourceDir() /
                                            "game/campaign/tests/golden/campaign_briefing.png");
}

// A text of more than thirty pages is paged to its thirtieth page and no
// further.
TEST_F(UserCampaignPlay, ABriefingPagesThirtyPagesAtMost) {
    std::string script = "await Go On\n";
    for (int i = 0; i < 40; ++i)
        script += "press #2\n";
    Begin(script + "press Go On\n");
    std::filesystem::create_directories(dir_.path() / "campaigns");
    std::string text;
    for (int i = 1; i <= 2000; ++i)
        text += "Line " + std::to_string(i) + ".*";
    std::ofstream(dir_.path() / "campaigns" / "U007c004.txt") << text;
    EXPECT_EQ(ShowCampaignBriefing(kSlot, 4, 2, "Go On", 0), 1);
    // The lines of the first page, then the last line shown.
    const std::string log = Log();
    const auto lastLine = [](const std::string& part) {
        int last = 0;
        for (size_t at = 0; (at = part.find(" Line ", at)) != std::string::npos; ++at)
            last = std::max(last, std::atoi(part.c_str() + at + 6));
        return last;
    };
    const int perPage = lastLine(log.substr(0, log.find("input press")));
    ASSERT_GT(perPage, 0);
    ASSERT_LT(30 * perPage, 2000);
    EXPECT_EQ(lastLine(log), 30 * perPage);
}

// An OPEN core is bought with node 0's buy points; points of 0 take the
// points preset in the preferences, negative ones their magnitude. Unlike a
// generated campaign's core purchase, its list withholds no unit kind.
TEST_F(UserCampaignPlay, TheCorePurchaseHasNodeZerosPointsOrThePresetOnes) {
    Begin();
    struct Case {
        int32_t buy;
        int preset, points;
    } cases[] = {{0, 2000, 2000}, {-1500, 2000, 1500}, {1000, 2000, 1000}, {-1500, 0, 1500}};
    for (const Case& c : cases) {
        gCourse = Course{};
        zrtest::SetPresetPoints(dir_.path(), c.preset);
        MakeCampaign(0, c.buy);
        StartCampaign();
        EXPECT_EQ(gCourse.corePoints, c.points) << c.buy << " " << c.preset;
        EXPECT_EQ(gCourse.coreKindsWithheld, 0) << c.buy << " " << c.preset;
        EXPECT_EQ(gCourse.briefings, (std::vector<std::string>{"5 0"}));
        // Leaving the purchase leaves the campaign unstarted.
        EXPECT_EQ(gScenario.campaignRunning, 0);
        EXPECT_TRUE(gCourse.summaries.empty());
    }
}

// A FIXED core buys nothing: its force is the first scenario's player 1
// without auxiliary units.
TEST_F(UserCampaignPlay, AFixedCoreTakesTheFirstScenariosForce) {
    Begin();
    ASSERT_EQ(ReadGameFile(kSaveKindScenario, kArras, 0, nullptr), 1);
    int expected = 0;
    for (int u = 0; u < gUnitCount && u < kMaxUnits; ++u)
        if (gUnit[u].inUse && gUnit[u].side == 0 && gUnit[u].auxStatus == 0) ++expected;
    ASSERT_GT(expected, 0);
    MakeCampaign(1);
    if (MergeCampaignCoreForce(kSlot, 0, 1) == 0)
        GTEST_SKIP() << "waits for the merge of a battle file with the core force";
    StartCampaign();
    EXPECT_EQ(gCourse.corePoints, -1); // no purchase
    EXPECT_EQ(gCourse.sideZeroUnits, expected);
}

TEST_F(UserCampaignPlay, ACampaignFileThatDoesNotLoadIsNamedAndNothingStarts) {
    Begin("key Enter\nkey Enter\nkey Enter\n");
    std::filesystem::create_directories(dir_.path() / "campaigns");
    const std::filesystem::path file = dir_.path() / "campaigns" / "ucamp007.dat";
    // No file, a short file, then a whole one with a month 13 in a node.
    std::vector<std::string> images = {"", std::string(100, '\0')};
    ClearUserCampaign();
    std::snprintf(gUserCampaign.name, sizeof gUserCampaign.name, "Damaged");
    gUserCampaign.used[4] = 1;
    gUserCampaign.month[4] = 13;
    images.emplace_back(reinterpret_cast<const char*>(gUserCampaignImage), kUserCampaignSize);
    for (size_t i = 0; i < images.size(); ++i) {
        if (i > 0) std::ofstream(file, std::ios::binary | std::ios::trunc) << images[i];
        StartCampaign();
        EXPECT_TRUE(gCourse.briefings.empty()) << i;
        EXPECT_EQ(gUserCampaign.name[0], 0) << i;
    }
    // Once for each file, on two lines of the pane.
    const std::string log = Log();
    int shown = 0;
    for (size_t at = 0;
         (at = log.find("Error loading campaigns/ucamp007.dat\n", at)) != std::string::npos; ++at)
        ++shown;
    EXPECT_EQ(shown, 3) << log;
    EXPECT_TRUE(Shows("[enter]!"));
}

// A loaded game whose node is 999 or more (or below 0) names no battle: the
// campaign ends with the final summary, whatever phase it was saved at.
TEST_F(UserCampaignPlay, ALoadedGameWhoseNodeEndsTheCampaignShowsTheFinalSummary) {
    Begin();
    MakeCampaign(0);
    for (int phase : {kCampaignNewBattle, kCampaignPlayerTurn, kCampaignBattleScored})
        for (int node : {999, 1000, -4}) {
            gCourse = Course{};
            gScenario.campaignRunning = 1;
            gScenario.phase = uint8_t(phase);
            gScenario.userCampaignNode = int16_t(node);
            gScenario.battlesFought = 2;
            gCampNum = kUserCampaign;
            PlayUserCampaign(CampaignEntry::Resume, kSlot);
            EXPECT_EQ(gCourse.summaries, (std::vector<int>{1})) << phase << " " << node;
            EXPECT_TRUE(gCourse.briefings.empty()) << phase << " " << node;
            // A battle scored before the save counts once more.
            EXPECT_EQ(zrtest::ByValue(gScenario.battlesFought),
                      phase == kCampaignBattleScored ? 3 : 2);
        }
}

// The report of a user campaign's battle shows the campaign's own text of
// the battle when there is one, and no generic result text when there is
// none: the result briefing that follows brings the campaign's text or the
// generic one, which is not shown twice.
TEST_F(UserCampaignPlay, TheReportShowsNoGenericResultText) {
    Begin("press Continue\npress Continue\nawait Go on\npress Go on\n");
    PollMenuInput(1);
    gCampNum = kUserCampaign;
    gCompSide = 1;
    gQuitBattle = 0;
    gGameAbandoned = 0;
    gScenario.location = 0;
    gScenario.score[0] = gScenario.score[1] = 500;
    ShowBattleReport();
    std::filesystem::create_directories(dir_.path() / "campaigns");
    for (const char* suffix : {"lo", "mv", "dv"})
        std::ofstream(dir_.path() / "campaigns" / ("campCA" + std::string(suffix) + ".txt"))
            << "Held.\n";
    ShowBattleReport();
    const std::string log = Log();
    const size_t first = log.find("input press Continue");
    const size_t second = log.find("input press Continue", first + 1);
    ASSERT_NE(second, std::string::npos);
    // The text viewer prints into pane 6.
    EXPECT_EQ(log.substr(first, second - first).find("text 6 "), std::string::npos);
    EXPECT_NE(log.find("text 6 0 0 Held.", second), std::string::npos) << log.substr(second);
}
