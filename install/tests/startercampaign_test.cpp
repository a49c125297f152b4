// The starter user campaign: its source read as written or refused with the
// file and line, the campaign in the installation as the game reads it, and
// a source that cannot be built leaving the installation without any of
// its files.
#include "install/campaignsource.h"
#include "install/gencampaigns.h"
#include "install/scenariosource.h"

#include "common/testsupport/byvalue.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/usercampaign.h"
#include "shell/core/headlessgame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;
using starter::CampaignNodeSource;
using starter::CampaignSource;
using starter::ParseCampaignSource;

const char kStarterCampaignGood[] = "# a comment\n"
                                    "slot: 4\n"
                                    "name: A Test Campaign\n"
                                    "nation: 12\n"
                                    "core: open\n"
                                    "levels: 1 2 3 4\n"
                                    "divisor: 500\n"
                                    "[description]\n"
                                    "\n"
                                    "Two battles: with a colon.\n"
                                    "\n"
                                    "# not a comment in a text\n"
                                    "[node 0]\n"
                                    "scenario: 25\n"
                                    "links: 1 1 end 1 end\n"
                                    "points: 700 -300\n"
                                    "air: 4\n"
                                    "[node 0 i]\n"
                                    "Before the first.\n"
                                    "[node 0 e]\n"
                                    "After a decisive victory.\n"
                                    "[node 1]\n"
                                    "links: end end end end end\n"
                                    "scenario: 5\n";

// A line of kStarterCampaignGood replaced (with an empty `replace`, the text added at its
// end; without one, the whole source), and the error it must give.
struct BadSource {
    const char* replace;
    const char* with;
    // Compared whole, so it also fixes the file name, the line and the wording that the parser
    // gives.
    const char* error;
};

// Builds the source of one case. The null test comes first because the next test reads through the
// pointer. Only the first match is replaced, and both strings carry their line end: an empty
// `with` therefore takes the whole line out and moves the later ones up, while "divisor:
// 500\ndivisor: 5\n" moves them down by one.
std::string Edited(const BadSource& c) {
    if (!c.replace) return c.with;
    std::string text = kStarterCampaignGood;
    if (!*c.replace) return text + c.with;
    const std::string line = c.replace;
    const auto at = text.find(line);
    // An ASSERT cannot be used in a function that returns a value, so a line that is not found is
    // reported here and the replacement skipped, since replacing at npos would throw.
    EXPECT_NE(at, std::string::npos) << c.replace;
    if (at != std::string::npos) text.replace(at, line.size(), c.with);
    return text;
}

TEST(CampaignSource, ReadsTheCampaignItsNodesAndTexts) {
    CampaignSource s;
    std::string error;
    ASSERT_TRUE(ParseCampaignSource(kStarterCampaignGood, "good.txt", s, error)) << error;
    EXPECT_EQ(s.slot, 4);
    EXPECT_EQ(s.name, "A Test Campaign");
    EXPECT_EQ(s.nation, 12);
    EXPECT_FALSE(s.fixedCore);
    EXPECT_EQ(s.levels, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(s.divisor, 500);
    // Blank lines before a text are dropped, "#" lines in a text kept.
    EXPECT_EQ(s.description, "Two battles: with a colon.\r\n\r\n# not a comment in a text\r\n");
    // Stops the test on a wrong count, as the checks below index both nodes.
    ASSERT_EQ(s.nodes.size(), 2u);
    const CampaignNodeSource& first = s.nodes[0];
    EXPECT_EQ(first.node, 0);
    // A node keeps the line of its "[node 0]" header, not of its first key; errors about the node
    // as a whole, such as a missing scenario, name this line.
    EXPECT_EQ(first.line, 13);
    EXPECT_EQ(first.scenario, 25);
    // The word "end" becomes kUserCampaignEnd, and the order of the five links is kept.
    EXPECT_EQ(first.links, (std::array<int, 5>{1, 1, kUserCampaignEnd, 1, kUserCampaignEnd}));
    EXPECT_EQ(first.buyPoints, 700);
    EXPECT_EQ(first.supportPoints, -300);
    EXPECT_EQ(first.airStrikes, 4);
    // Texts 0 to 4 belong to the results a to e and text 5 to i, the introduction, so "[node 0 e]"
    // lands in index 4. Each line of a text ends in "\r\n" although the source has "\n".
    EXPECT_EQ(first.texts[5], "Before the first.\r\n");
    EXPECT_EQ(first.texts[4], "After a decisive victory.\r\n");
    for (int t : {0, 1, 2, 3})
        EXPECT_EQ(first.texts[size_t(t)], "") << t;
    // Keys a node leaves out take the game's defaults.
    const CampaignNodeSource& second = s.nodes[1];
    EXPECT_EQ(second.scenario, 5);
    EXPECT_EQ(second.buyPoints, 0);
    EXPECT_EQ(second.supportPoints, 0);
    // -1 is also the lowest value an "air" line may give, so leaving the key out differs from
    // "air: 0".
    EXPECT_EQ(second.airStrikes, -1);
}

// Each fault is named by the file and the line that holds it (the line
// after the last for what is missing).
TEST(CampaignSource, RefusesABadSourceWithTheFileAndLine) {
    const BadSource cases[] = {
        {"slot: 4\n", "slot: 1001\n", "bad.txt:2: 1001 is outside 0..1000"},
        {"slot: 4\n", "slot four\n", "bad.txt:2: expected \"key: value\""},
        {"name: A Test Campaign\n", "name: A name of more than thirty letters\n",
         "bad.txt:3: a name of 1..30 letters"},
        {"nation: 12\n", "nation: 100\n", "bad.txt:4: 100 is outside 1..99"},
        {"core: open\n", "core: closed\n", "bad.txt:5: the core is fixed or open"},
        {"levels: 1 2 3 4\n", "levels: 1 2 3\n", "bad.txt:6: expected 4 numbers"},
        {"levels: 1 2 3 4\n", "levels: 1 3 2 4\n",
         "bad.txt:6: the levels of ML, ==, MV and DV rise in this order"},
        {"levels: 1 2 3 4\n", "levels: 1 2 3 9001\n", "bad.txt:6: 9001 is outside 0..9000"},
        {"divisor: 500\n", "divisor: 500\ndivisor: 5\n", "bad.txt:8: \"divisor\" given twice"},
        {"divisor: 500\n", "bonus: 5\n", "bad.txt:7: unknown key \"bonus\""},
        {"divisor: 500\n", "", "bad.txt:24: no \"divisor\""},
        {"[description]\n", "[briefing]\n", "bad.txt:8: unknown section \"[briefing]\""},
        {"[description]\n", "[description\n", "bad.txt:8: a section is \"[name]\""},
        {"", "[description]\nAgain.\n", "bad.txt:25: \"[description]\" given twice"},
        {"", "[node 1 c]\n\n", "bad.txt:25: the text is empty"},
        {"[node 0]\n", "[node 999]\n", "bad.txt:13: 999 is outside 0..998"},
        {"scenario: 25\n", "scenario: 0\n", "bad.txt:14: 0 is outside 1..998"},
        {"scenario: 25\n", "", "bad.txt:13: node 0 has no \"scenario\""},
        {"scenario: 5\n", "scenario: 5\nscenario: 6\n", "bad.txt:25: \"scenario\" given twice"},
        {"links: 1 1 end 1 end\n", "links: 1 1 end 1\n",
         "bad.txt:15: five links: decisive loss .. decisive victory"},
        {"links: 1 1 end 1 end\n", "links: 1 1 end 1 end 1\n",
         "bad.txt:15: five links: decisive loss .. decisive victory"},
        {"links: 1 1 end 1 end\n", "links: 1 1 999 1 end\n", "bad.txt:15: 999 is outside 0..998"},
        {"links: 1 1 end 1 end\n", "links: 1 1 2 1 end\n",
         "bad.txt:15: node 0 links node 2, which the campaign does not have"},
        {"links: end end end end end\n", "links: end end 0 end end\n",
         "bad.txt:23: node 1 links node 0, which leads back to it: the campaign would not end"},
        {"links: end end end end end\n", "links: end end 1 end end\n",
         "bad.txt:23: node 1 links node 1, which leads back to it: the campaign would not end"},
        {"links: 1 1 end 1 end\n", "links: end end end end end\n",
         "bad.txt:22: node 1 cannot be reached from node 0"},
        {"points: 700 -300\n", "points: 700 65001\n", "bad.txt:16: 65001 is outside -65000..65000"},
        {"air: 4\n", "air: 51\n", "bad.txt:17: 51 is outside -1..50"},
        {"air: 4\n", "weather: rain\n", "bad.txt:17: unknown key \"weather\" of a node"},
        {"[node 0 e]\n", "[node 0 f]\n",
         "bad.txt:20: a node's text is i (before its battle) or a .. e (after a result)"},
        {"[node 0 e]\n", "[node 1 e]\n", "bad.txt:20: the text comes before \"[node 1]\""},
        {"[node 0 e]\n", "[node 0 i]\n", "bad.txt:20: the text is given twice"},
        {"[node 1]\n", "[node 0]\n", "bad.txt:22: node 0 given twice"},
        {nullptr,
         "slot: 1\nname: N\nnation: 12\ncore: open\nlevels: 0 0 0 0\ndivisor: 0\n"
         "[description]\nD.\n[node 1]\nscenario: 5\nlinks: end end end end end\n",
         "bad.txt:12: no \"[node 0]\": the campaign starts at node 0"},
    };
    for (const BadSource& c : cases) {
        CampaignSource s;
        s.name = "kept";
        std::string error;
        EXPECT_FALSE(ParseCampaignSource(Edited(c), "bad.txt", s, error)) << c.with;
        EXPECT_EQ(error, c.error) << c.with;
        EXPECT_EQ(s.name, "kept") << "a refused source changes nothing";
    }
}

// The installed campaign of slot 0 and its source.
struct Installed {
    CampaignSource source;
    UserCampaign record{};
    bool read = false;
};

// The static runs the lambda once, at the first call, and later calls get the same result, so the
// game is started for it only once in a run. A failed EXPECT inside is reported in the test that
// called first; the others notice through `read`, which they must check.
const Installed& InstalledCampaign() {
    static const Installed installed = [] {
        Installed i;
        std::vector<CampaignSource> sources;
        std::string error;
        EXPECT_TRUE(starter::ReadCampaignSources(zrtest::SourceDir() / "install" / "campaigns",
                                                 sources, error))
            << error;
        for (const CampaignSource& s : sources)
            if (s.slot == 0) i.source = s;
        // The game runs in a copy, so that nothing it writes reaches the installation that the
        // other tests read.
        zrtest::TempDir dir;
        fs::copy(zrtest::GameDir(), dir.path(), fs::copy_options::recursive);
        if (!StartHeadlessGame(dir.path(), "starter campaign test")) return i;
        UserCampaignReadError why = UserCampaignReadError::None;
        i.read = ReadUserCampaign(0, &why);
        EXPECT_TRUE(i.read) << UserCampaignReadErrorText(why);
        // Copied out of the global while the game still runs, so that the tests do not depend on
        // what a later game leaves in gUserCampaign.
        i.record = gUserCampaign;
        StopHeadlessGame();
        return i;
    }();
    return installed;
}

// Binary mode keeps "\r\n" as it is, since the texts are compared byte for byte. A file that
// cannot be opened gives an empty string, so a missing text fails the comparison with a text that
// is not empty.
std::string Installation(const std::string& rel) {
    std::ifstream in(zrtest::GameDir() / rel, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The slot is fixed at 000 and the node padded to three digits: letter i and node 3 give
// "campaigns/U000i003.txt".
std::string TextName(char letter, int node) {
    char name[32];
    std::snprintf(name, sizeof name, "campaigns/U000%c%.3d.txt", letter, node);
    return name;
}

// The CAMPAIGNS list finds slot 0 on first start: a file of the record's
// size that the game reads, with the source's name, nation, core, levels
// and divisor and its description.
TEST(StarterCampaign, SlotZeroHoldsTheCampaignAsTheGameReadsIt) {
    EXPECT_EQ(fs::file_size(zrtest::GameDir() / "campaigns" / "ucamp000.dat"), 140905u);
    const Installed& i = InstalledCampaign();
    ASSERT_TRUE(i.read);
    const CampaignSource& s = i.source;
    ASSERT_FALSE(s.nodes.empty()) << "no source of slot 0";
    const UserCampaign& c = i.record;
    EXPECT_EQ(UserCampaignName(), s.name);
    EXPECT_EQ(c.nation, s.nation);
    EXPECT_EQ(c.coreType, s.fixedCore ? 1 : 0);
    for (int l = 0; l < 4; ++l)
        EXPECT_EQ(zrtest::ByValue(c.levels[l]), s.levels[size_t(l)]) << l;
    EXPECT_EQ(zrtest::ByValue(c.buyPointDivisor), s.divisor);
    // The source's description passes through PagedBriefing before it is compared, because the
    // installed file holds the paged form and not the text as parsed.
    EXPECT_EQ(Installation("campaigns/Ucamp000.txt"), starter::PagedBriefing(s.description));
}

// At least six linked nodes, each as its source says, every link to a
// linked node or the end, every node reached from node 0 and every way
// through the campaign coming to its end.
TEST(StarterCampaign, EveryLinkLeadsToALinkedNodeOrTheEnd) {
    const Installed& i = InstalledCampaign();
    ASSERT_TRUE(i.read);
    const UserCampaign& c = i.record;
    int linked = 0;
    for (int n = 0; n < kUserCampaignNodes; ++n)
        linked += c.used[n];
    EXPECT_GE(linked, 6);
    EXPECT_EQ(zrtest::ByValue(c.linkedNodes), linked);
    // The parser refuses a node given twice, so this count, with the check below that each source
    // node is in use, shows that the record has the source's nodes and no others.
    EXPECT_EQ(linked, int(i.source.nodes.size()));
    for (const CampaignNodeSource& n : i.source.nodes) {
        SCOPED_TRACE(n.node);
        ASSERT_EQ(c.used[n.node], 1);
        for (int r = 0; r < kUserCampaignResults; ++r)
            EXPECT_EQ(zrtest::ByValue(c.links[n.node][r]), n.links[size_t(r)]) << r;
        EXPECT_EQ(zrtest::ByValue(c.buyPoints[n.node]), n.buyPoints);
        EXPECT_EQ(zrtest::ByValue(c.supportPoints[n.node]), n.supportPoints);
        EXPECT_EQ(zrtest::ByValue(c.airStrikes[n.node]), n.airStrikes);
    }
    // 0 not met, 1 on the way from node 0, 2 done.
    std::map<int, int> state;
    // A depth-first walk along the links. It is a std::function so that it can call itself by
    // name. A failed ASSERT returns from the current call only; that node then stays at 1, and the
    // last loop reports it as well.
    std::function<void(int)> visit = [&](int node) {
        state[node] = 1;
        for (int r = 0; r < kUserCampaignResults; ++r) {
            const int16_t link = c.links[node][r];
            if (link == kUserCampaignEnd) continue;
            // The two range checks must come before `link` is used as an index into c.used.
            ASSERT_GE(link, 0) << "node " << node;
            ASSERT_LT(link, kUserCampaignNodes) << "node " << node;
            ASSERT_EQ(c.used[link], 1) << "node " << node << " links node " << link;
            // State 1 means the node is on the path being walked, so meeting it again is a loop.
            // State 2 is allowed, since results may share a node: with links 1 1 end 1 end, the
            // first link walks node 1 and the later ones find it done. Without the mark a loop
            // would recurse without end.
            ASSERT_NE(state[link], 1) << "node " << node << " leads back to node " << link;
            if (state[link] == 0) visit(link);
        }
        state[node] = 2;
    };
    visit(0);
    // Nodes in use that the walk did not meet are still 0 here, as the map creates missing entries
    // with 0.
    for (int n = 0; n < kUserCampaignNodes; ++n) {
        if (!c.used[n]) continue;
        EXPECT_EQ(state[n], 2) << "node " << n << " is not reached from node 0";
    }
}

// Each linked node's battle file is its scenario for player 1's nation of
// the campaign, with its title, and its texts are the source's.
TEST(StarterCampaign, EachNodeHasItsBattleFileAndTexts) {
    // Taken before this test starts its own game, because the first call starts and stops a
    // headless game itself.
    const Installed& i = InstalledCampaign();
    ASSERT_TRUE(i.read);
    const UserCampaign& c = i.record;
    zrtest::TempDir dir;
    fs::copy(zrtest::GameDir(), dir.path(), fs::copy_options::recursive);
    ASSERT_TRUE(StartHeadlessGame(dir.path(), "starter campaign test"));
    for (const CampaignNodeSource& n : i.source.nodes) {
        SCOPED_TRACE(n.node);
        std::string battle;
        ASSERT_TRUE(MakeGameFilePath(battle, kSaveKindCampaignBattle, 0, n.node));
        ASSERT_TRUE(fs::exists(dir.path() / battle)) << battle;
        ASSERT_EQ(ReadGameFile(kSaveKindScenario, n.scenario, 0, nullptr), 1);
        // Both reads fill gScenario, so the scenario's header is copied before the battle file
        // overwrites it.
        const ScenarioHeader scenario = gScenario;
        ASSERT_EQ(ReadGameFile(kSaveKindCampaignBattle, 0, n.node, nullptr), 1) << battle;
        // Player 1, at index 0, takes the nation of the campaign, while the opponent stays as in
        // the scenario.
        EXPECT_EQ(gScenario.nation[0], c.nation);
        EXPECT_EQ(gScenario.nation[1], scenario.nation[1]);
        EXPECT_EQ(zrtest::ByValue(gScenario.month), zrtest::ByValue(c.month[n.node]));
        EXPECT_EQ(zrtest::ByValue(gScenario.year), zrtest::ByValue(c.year[n.node]));
        EXPECT_EQ(zrtest::ByValue(gScenario.userCampaignNumber), 0);
        ReadScenarioComment(n.scenario);
        // A title holds at most 31 letters, so a scenario comment of 40 is expected as its first
        // 31.
        EXPECT_EQ(std::string(c.title[n.node]), std::string(gScenarioComment).substr(0, 31));
        // The introduction before every battle; a result without its own
        // text shows the game's.
        EXPECT_FALSE(n.texts[5].empty());
        // An empty text must have no file at all, not an empty one. The letter comes from the same
        // index as the text, which keeps names and contents in step.
        for (int t = 0; t < starter::kCampaignTexts; ++t) {
            const std::string name = TextName(starter::kCampaignTextLetters[t], n.node);
            if (n.texts[size_t(t)].empty())
                EXPECT_FALSE(fs::exists(zrtest::GameDir() / name)) << name;
            else
                EXPECT_EQ(Installation(name), starter::PagedBriefing(n.texts[size_t(t)])) << name;
        }
    }
    StopHeadlessGame();
}

// A source whose node cannot be built leaves the installation without any
// file of the campaign, the nodes built before it included.
TEST(StarterCampaign, ASourceThatFailsLeavesNoCampaignFile) {
    // The message for 77 and 78 is the same: the builder reports a scenario the game refuses like
    // one that is not there. 79 can be read and fails only at the check of what a node holds.
    struct Case {
        int scenario; // node 1's
        const char* error;
    } cases[] = {
        {77, "bad.txt:14: scenario 77 cannot be read"},
        {1, "bad.txt:14: scenario 1's player 1 is nation 16, not the campaign's 12"},
        {78, "bad.txt:14: scenario 78 cannot be read"},
        {79, "bad.txt:14: scenario 79's header lies outside what a campaign node holds"},
    };
    zrtest::TempDir dir;
    fs::copy(zrtest::GameDir(), dir.path(), fs::copy_options::recursive);
    // With the directory gone from the start, its absence after a build shows that nothing was put
    // in. The cases share this installation, so each also starts from what the one before left.
    fs::remove_all(dir.path() / "campaigns");
    // Scenario 78: scenario 5 in a thirteenth month, which no node holds and
    // the game refuses as it reads the scenario.
    ASSERT_TRUE(StartHeadlessGame(dir.path(), "test"));
    ASSERT_EQ(ReadGameFile(kSaveKindScenario, 5, 0, nullptr), 1);
    gScenario.month = 13;
    // Writing accepts the thirteenth month; the refusal comes when the scenario is read during the
    // build.
    ASSERT_NE(WriteGameFile(kSaveKindScenario, 78, 0, nullptr), 0);
    // Scenario 79: scenario 5 at a visibility of 0, which a battle may hold
    // and a node not.
    ASSERT_EQ(ReadGameFile(kSaveKindScenario, 5, 0, nullptr), 1);
    // Scenario 5 was read anew just above because gScenario still held month 13, which would have
    // made 79 fail for the reason of 78.
    gScenario.visibility = 0;
    ASSERT_NE(WriteGameFile(kSaveKindScenario, 79, 0, nullptr), 0);
    StopHeadlessGame();
    for (const Case& c : cases) {
        CampaignSource s;
        std::string error;
        const std::string source = "slot: 9\nname: Bad\nnation: 12\ncore: fixed\n"
                                   "levels: 0 0 0 0\ndivisor: 0\n[description]\nBad.\n"
                                   "[node 0]\nscenario: 5\nlinks: 1 1 1 1 1\n[node 0 i]\nBefore.\n"
                                   "[node 1]\nscenario: " +
                                   std::to_string(c.scenario) + "\nlinks: end end end end end\n";
        // The parser must accept every case: 77, 1, 78 and 79 all lie within 1..998, and only the
        // build looks at the scenarios themselves.
        ASSERT_TRUE(ParseCampaignSource(source, "bad.txt", s, error)) << error;
        // Node 0 is built first: its files must not come in either.
        EXPECT_FALSE(starter::BuildCampaigns({s}, dir.path(), error));
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(fs::exists(dir.path() / "campaigns")) << c.error;
        // The second path lies beside the installation directory, not in it: its name is that of
        // the directory with ".campaigns" added.
        EXPECT_FALSE(fs::exists(dir.path().string() + ".campaigns")) << "the copy is removed";
    }
}

// A campaign built again into its slot brings its files and takes out the
// battle files and texts of nodes and results its source no longer has;
// another slot's files stay.
TEST(StarterCampaign, ABuildReplacesTheFilesOfItsSlot) {
    zrtest::TempDir dir;
    fs::copy(zrtest::GameDir(), dir.path(), fs::copy_options::recursive);
    // All three have names of slot 9 but no place in the source below: it has no node 3, and its
    // node 0 has no text for result c.
    const std::vector<std::string> stale = {"campaigns/C009s003.dat", "campaigns/U009c000.txt",
                                            "campaigns/U009i003.txt"};
    // Two files of slot 8, and one that begins like a text of slot 9 but lacks the letter and
    // three digits of the node, so removing by the prefix "U009" alone would fail here.
    const std::vector<std::string> kept = {"campaigns/C008s003.dat", "campaigns/U008c000.txt",
                                           "campaigns/U009-notes.txt"};
    for (const std::string& name : stale)
        dir.Write(name, "old");
    for (const std::string& name : kept)
        dir.Write(name, "other");
    CampaignSource s;
    std::string error;
    // Two nodes and two texts, an introduction for node 0 and result c for node 1, which together
    // with the record and the description make up the six files expected below.
    ASSERT_TRUE(ParseCampaignSource("slot: 9\nname: Two Battles\nnation: 12\ncore: open\n"
                                    "levels: 1 2 3 4\ndivisor: 0\n[description]\nTwo.\n"
                                    "[node 0]\nscenario: 5\nlinks: 1 end 1 end 1\n"
                                    "[node 0 i]\nBefore.\n[node 1]\nscenario: 29\n"
                                    "links: end end end end end\n[node 1 c]\nA draw.\n",
                                    "two.txt", s, error))
        << error;
    ASSERT_TRUE(starter::BuildCampaigns({s}, dir.path(), error)) << error;
    // The record is spelled "ucamp" and the description "Ucamp", which matters where file names
    // are case-sensitive.
    for (const char* name :
         {"campaigns/ucamp009.dat", "campaigns/Ucamp009.txt", "campaigns/C009s000.dat",
          "campaigns/C009s001.dat", "campaigns/U009i000.txt", "campaigns/U009c001.txt"})
        EXPECT_TRUE(fs::exists(dir.path() / name)) << name;
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(dir.path() / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(dir.path() / name)) << name;
}

} // namespace
