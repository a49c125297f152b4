// The headless campaign of the scripted runner, run from a copy of the
// starter installation as a tester runs it: each of the starter nations
// fights a campaign of five battles to its final summary with a sound state
// and a save that loads back to the same bytes at every step, the same seed
// gives the same campaign, a game saved at any phase plays on, and bad
// input writes nothing.
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "tests/headlessrun.h"
#include "tests/scriptedrun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using zrtest::BattleRun;
using zrtest::RunBattle;

constexpr const char* kCampaign = "--campaign generated --dates 6/44-3/45 --map 40x40";

int CountLines(const std::string& out, const std::string& start) {
    int n = 0;
    size_t at = 0;
    while ((at = out.find("\n" + start, at)) != std::string::npos) {
        ++n;
        ++at;
    }
    return n + (out.rfind(start, 0) == 0 ? 1 : 0);
}

// A copy of the installation whose preferences preset no points: the core
// force is bought with the campaign's own points of its start year (the
// starter installation's 10000 make battles of some 150 units a side).
struct CampaignInstallation : zrtest::InstallationCopy {
    CampaignInstallation() { zrtest::SetPresetPoints(folder.path(), 0); }
};

std::vector<std::string> FolderListing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct NationCase {
    const char* name;
    const char* nations; // player 1 and the three possible opponents
    int seed;
};
void PrintTo(const NationCase& c, std::ostream* os) {
    *os << c.name;
}

class HeadlessCampaignOf : public ::testing::TestWithParam<NationCase> {};

TEST_P(HeadlessCampaignOf, FiveBattlesEndWithTheFinalSummaryAndASoundState) {
    const NationCase& c = GetParam();
    CampaignInstallation game;
    const BattleRun r =
        RunBattle(game, std::string(kCampaign) + " --nations " + c.nations +
                            " --battles 5 --check --seed " + std::to_string(c.seed));
    EXPECT_EQ(r.exitCode, 0) << r.errors << zrtest::FirstFindings(r.out);
    // Five battles, or fewer when the force headquarters was lost.
    if (r.out.find("force headquarters is lost") == std::string::npos) {
        EXPECT_GE(CountLines(r.out, "battle "), 5) << r.out;
    }
    EXPECT_NE(r.out.find("final summary\nBattles fought"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("state checks: 0 finding(s)"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(game.folder.path() / "campaign.sav"));
}

INSTANTIATE_TEST_SUITE_P(
    Nations, HeadlessCampaignOf,
    ::testing::Values(NationCase{"USA", "USA,Germany,Germany,Germany", 1},
                      NationCase{"GB", "GB,Germany,Germany,Germany", 2},
                      NationCase{"Germany", "Germany,USA,GB,Russia", 3},
                      NationCase{"Russia", "Russia,Germany,Germany,Germany", 4}),
    [](const ::testing::TestParamInfo<NationCase>& info) { return std::string(info.param.name); });

TEST(HeadlessCampaign, TheSameSeedGivesTheSameCampaign) {
    CampaignInstallation game;
    const std::string options =
        std::string(kCampaign) + " --nations GB,Germany,Germany,Germany --battles 2 --seed 5";
    const BattleRun first = RunBattle(game, options + " --out first.sav");
    const BattleRun second = RunBattle(game, options + " --out second.sav");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(first.out, second.out);
    const std::string file = zrtest::ReadText(game.folder.path() / "first.sav");
    EXPECT_GT(file.size(), 1000u);
    EXPECT_TRUE(file == zrtest::ReadText(game.folder.path() / "second.sav"))
        << "the second campaign's game file differs from the first's";
}

// A game file at every phase of every battle; a campaign loaded from any
// of them plays on to its final summary, and one saved after a battle's
// scoring goes on with the next battle, not with a second report.
TEST(HeadlessCampaign, EveryPhaseIsSavedAndPlaysOnFromItsFile) {
    CampaignInstallation game;
    std::filesystem::create_directory(game.folder.path() / "saves");
    const BattleRun r = RunBattle(game, std::string(kCampaign) +
                                            " --nations USA,Germany,Germany,Germany --battles 2 "
                                            "--seed 3 --save-dir saves");
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.out;
    const std::vector<std::string> files = FolderListing(game.folder.path() / "saves");
    for (const char* phase : {"-p0.sav", "-p1.sav", "-p2.sav", "-p3.sav", "-p4.sav", "-p5.sav"}) {
        const auto of = [&](int battle) {
            const std::string start = "b00" + std::to_string(battle) + "-";
            return std::any_of(files.begin(), files.end(), [&](const std::string& f) {
                return f.rfind(start, 0) == 0 && f.find(phase) != std::string::npos;
            });
        };
        EXPECT_TRUE(of(1)) << phase;
        EXPECT_TRUE(of(2)) << phase;
    }
    struct Resume {
        const char* prefix; // the first file of battle 1 of that name
        const char* phase;
        const char* firstLine; // the first battle line printed
    } resumes[] = {{"b001-", "-p1.sav", "battle   1 "},
                   {"b001-", "-p4.sav", "battle   1 "},
                   {"b001-", "-p5.sav", "battle   2 "}};
    for (const Resume& k : resumes) {
        const auto f = std::find_if(files.begin(), files.end(), [&](const std::string& name) {
            return name.rfind(k.prefix, 0) == 0 && name.find(k.phase) != std::string::npos;
        });
        ASSERT_NE(f, files.end()) << k.phase;
        const BattleRun again =
            RunBattle(game, "--campaign generated --check --resume saves/" + *f);
        EXPECT_EQ(again.exitCode, 0) << *f << again.errors << zrtest::FirstFindings(again.out);
        EXPECT_EQ(again.out.find("battle "), again.out.find(k.firstLine)) << *f << again.out;
        EXPECT_NE(again.out.find("final summary"), std::string::npos) << *f;
    }
}

// Each nation's long campaign from its first start date: eight battles
// with a sound state and a save that loads back to the same bytes at every
// step.
class HeadlessLongCampaignOf : public ::testing::TestWithParam<const char*> {};

TEST_P(HeadlessLongCampaignOf, EightBattlesFromItsFirstDateWithASoundState) {
    CampaignInstallation game;
    const BattleRun r = RunBattle(game, std::string("--campaign long --nation \"") + GetParam() +
                                            "\" --stop-after 8 --map 30x30 --check --seed 7");
    EXPECT_EQ(r.exitCode, 0) << r.errors << zrtest::FirstFindings(r.out);
    if (r.out.find("force headquarters is lost") == std::string::npos) {
        EXPECT_GE(CountLines(r.out, "battle "), 8) << r.out;
    }
    // CHOOSE FRONT before every battle but a special one.
    size_t regular = 0;
    for (size_t at = 0; (at = r.out.find(" regular ", at)) != std::string::npos; ++at)
        ++regular;
    EXPECT_EQ(size_t(CountLines(r.out, "front ")), regular) << r.out;
    EXPECT_NE(r.out.find("final summary\nBattles fought"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("state checks: 0 finding(s)"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Nations, HeadlessLongCampaignOf,
                         ::testing::Values("USA", "GB", "Germany", "Canada", "Italy", "Russia",
                                           "Japan", "India", "USMC", "ANZAC", "Poland", "France",
                                           "Chinese Communists", "Nationalist China"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

// With player 1 passive each battle's line is followed by its contact: the
// battle's length, when each player first saw an enemy and fired, and how
// close the forces came.
TEST(HeadlessCampaign, EachBattleTellsWhenTheForcesMet) {
    zrtest::InstallationCopy game;
    const BattleRun r = RunBattle(
        game, "--campaign generated --nations USA,Germany,Germany,Germany --battles 1 --passive 1");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const size_t battle = r.out.find("battle   1 ");
    ASSERT_NE(battle, std::string::npos) << r.out;
    const size_t contact = r.out.find("\ncontact  length ", battle);
    ASSERT_NE(contact, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\n', battle), contact) << "the contact line follows the battle's line";
    EXPECT_NE(r.out.find("closest", contact), std::string::npos) << r.out;
}

// Bad input: the error named, exit code 2, and nothing written.
struct Refusal {
    const char* options;
    const char* error;
};
template <size_t N> void ExpectRefused(const std::string& kind, const Refusal (&cases)[N]) {
    for (const Refusal& c : cases) {
        zrtest::InstallationCopy game;
        const std::vector<std::string> before = FolderListing(game.folder.path());
        const BattleRun r = RunBattle(game, kind + c.options);
        EXPECT_EQ(r.exitCode, 2) << c.options;
        EXPECT_NE(r.errors.find(c.error), std::string::npos) << c.options << ": " << r.errors;
        EXPECT_EQ(FolderListing(game.folder.path()), before) << c.options;
    }
}

TEST(HeadlessCampaign, BadInputWritesNothing) {
    const Refusal cases[] = {
        {"--nations USA,Germany,Germany,Germany --dates 6/29-3/45", "does not fight in 6/29"},
        {"--nations USA,Germany,Germany,Germany --map 10x40", "lies outside 20..160"},
        {"--nations USA,Germany,Germany,Germany --save-dir nowhere", "nowhere does not exist"},
        {"--nations USA,Narnia,Germany,Germany", "unknown nation"},
        {"--resume nothing.sav", "does not load"},
        {"--nations USA,Germany,Germany,Germany --passive 0",
         "--passive wants the player who gives no orders, 1 or 2"},
    };
    ExpectRefused("--campaign generated ", cases);
}

// The file to resume is tested before any byte of it is read, as the game's
// own reader tests its files: each kind of file that is no game file is
// refused with its own reason and nothing is written. The large file is
// sparse: it takes no room on the disk.
TEST(HeadlessCampaign, AFileToResumeThatIsNoGameFileIsRefusedWithItsReason) {
    using Path = std::filesystem::path;
    struct Case {
        const char* name;
        void (*plant)(const Path& file);
        const char* reason;
    } cases[] = {
        {"missing", [](const Path&) {}, "it does not exist"},
        {"empty", [](const Path& file) { std::ofstream{file}; }, "it is empty"},
        {"folder", [](const Path& file) { std::filesystem::create_directory(file); },
         "it is a folder, not a file"},
        {"pipe", [](const Path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "it is a pipe, not a file"},
        {"device", [](const Path& file) { std::filesystem::create_symlink("/dev/zero", file); },
         "it is a device, not a file"},
        {"larger than any game file",
         [](const Path& file) {
             std::ofstream{file};
             std::filesystem::resize_file(file, 24u * 1000 * 1000 + 1);
         },
         "it is larger than 24000000 bytes"},
    };
    for (const Case& c : cases) {
        zrtest::InstallationCopy game;
        c.plant(game.folder.path() / "resume.sav");
        const std::vector<std::string> before = FolderListing(game.folder.path());
        const BattleRun r = RunBattle(game, "--campaign generated --resume resume.sav");
        EXPECT_EQ(r.exitCode, 2) << c.name;
        EXPECT_NE(r.errors.find(std::string("resume.sav does not load: ") + c.reason + "\n"),
                  std::string::npos)
            << c.name << ": " << r.errors;
        EXPECT_EQ(FolderListing(game.folder.path()), before) << c.name;
    }
}

// A campaign a nation of which has lost its order of battle is refused as a
// new battle is, naming the file, whether it starts (a user campaign: its
// player or a node's opponent) or plays on from a saved game; a game file
// that holds no campaign is refused too. Nothing is written, in a fresh
// installation not even the PBEM store.
TEST(HeadlessCampaign, ACampaignWithoutAnOrderOfBattleIsRefusedWithTheFileNamed) {
    zrtest::InstallationCopy played;
    std::filesystem::create_directory(played.folder.path() / "saves");
    const BattleRun first =
        RunBattle(played, "--campaign generated --nations USA,Germany,Germany,Germany --battles 1 "
                          "--map 20x20 --seed 1 --save-dir saves");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    const BattleRun battle =
        RunBattle(played, "--battle USA,Germany --map 20x20 --length 1 --out battle.sav");
    ASSERT_EQ(battle.exitCode, 0) << battle.errors;
    const struct Case {
        const char* name;
        const char* options;
        const char* error;
    } cases[] = {
        {"user campaign", "--campaign user --slot 0 --check",
         "Germany has no order of battle: Order of battle file \"game data/oobs/zrob016.obf\""},
        {"resumed", "--campaign generated --check --resume b001-t000-p3.sav",
         "b001-t000-p3.sav does not play on: Germany has no order of battle: Order of battle "
         "file \"game data/oobs/zrob016.obf\""},
        {"no campaign", "--campaign generated --resume battle.sav",
         "battle.sav holds no generated campaign"},
    };
    for (const Case& c : cases) {
        zrtest::InstallationCopy game;
        for (const char* file : {"saves/b001-t000-p3.sav", "battle.sav"})
            std::filesystem::copy_file(played.folder.path() / file,
                                       game.folder.path() / std::filesystem::path(file).filename());
        if (std::string(c.name) != "no campaign")
            std::filesystem::remove(game.folder.path() / "game data" / "oobs" / "zrob016.obf");
        const std::vector<std::string> before = FolderListing(game.folder.path());
        const BattleRun r = RunBattle(game, c.options);
        EXPECT_EQ(r.exitCode, 2) << c.name << r.out;
        EXPECT_NE(r.errors.find(c.error), std::string::npos) << c.name << ": " << r.errors;
        EXPECT_EQ(FolderListing(game.folder.path()), before) << c.name;
    }
}

TEST(HeadlessLongCampaign, BadInputWritesNothing) {
    const Refusal cases[] = {
        {"", "--nation NATION is missing"},
        {"--nation Finland", "a long campaign is not fought as Finland"},
        {"--nation Italy --start 10/43", "starts in 6/40-9/43, not in 10/43"},
        {"--nation GB --start 3/40", "starts in 4/40-5/44, not in 3/40"},
        {"--nation GB --nations GB,Germany,Germany,Germany",
         "--nations is an option of a generated"},
        {"--nation GB --stop-after 0", "--stop-after wants a number"},
    };
    ExpectRefused("--campaign long ", cases);
}

} // namespace
