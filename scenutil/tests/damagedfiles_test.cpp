// Truncated, oversized and random scenario and comment files: the load
// refuses them with a message of the file and the reason, and changes
// nothing: the scenario loaded before stays loaded. Titles stay within their
// field.
#include "scenutil/core/slottitles.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <random>

using namespace scurran;

namespace {
// A good scenario is loaded from slot 6, then damaged files are put one after another into slot 7
// and loaded over it. Each refusal must give a message and leave the tables and the report equal
// to copies taken before the first attempt. The second test feeds random comment files to
// ScenarioSlotTitle and checks the length of what comes back.
class DamagedFiles : public scurrantest::ScurranInstallation {};
} // namespace

TEST_F(DamagedFiles, DamagedScenarioFilesAreRefusedAndChangeNothing) {
    ASSERT_TRUE(scurrantest::WriteTestScenario(6, "Good", 4));
    const std::string good = Bytes("scenarios/zrscn006.dat");
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(45);
    auto noise = [&](std::size_t n) {
        std::string s(n, '\0');
        for (char& c : s)
            c = static_cast<char>(random());
        return s;
    };
    // The oversized case appends 25u << 20, or 26,214,400, bytes to a good file, so its header is
    // valid and only its size is wrong.
    struct Case {
        const char* what;
        std::string bytes;
        std::string reason; // empty: any reason
    } cases[] = {
        {"empty", "", "the file does not start with a game file header"},
        {"the header only", good.substr(0, 20), ""},
        {"cut inside the first chunk", good.substr(0, 40), "the file ends inside a chunk"},
        {"cut in the middle", good.substr(0, good.size() / 2), ""},
        {"one byte short", good.substr(0, good.size() - 1), ""},
        {"random bytes", noise(5000), "the file does not start with a game file header"},
        {"the header then random bytes", good.substr(0, 20) + noise(100000), ""},
        {"oversized", good + std::string(25u << 20, '\x7f'),
         "the file is larger than any game file"},
    };
    ASSERT_TRUE(LoadSelectedScenario(*state_, 6, "Good").scenarioButtons);
    // The copies must be taken after the good load and before the first damaged one, since they
    // are what "nothing changed" is measured against.
    const std::vector<uint8_t> tables = scurrantest::UnitTables();
    const std::vector<ReportRow> report = state_->grid;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Slot 7 is overwritten for each case, but slot 6 is not loaded again: one load that did
        // change something also fails the cases after it.
        dir_.Write("scenarios/zrscn007.dat", c.bytes);
        const LoadedLabels labels = LoadSelectedScenario(*state_, 7, "Damaged");
        // The returned labels describe the failed attempt, while the state below still names slot
        // 6.
        EXPECT_EQ(labels.loaded, "None Loaded");
        // The message names the slot's title, its file and the reason.
        const std::string file = Path("scenarios/zrscn007.dat").string();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; it holds for the cases that leave the reason open too.
        EXPECT_EQ(labels.error.rfind("Could not load the scenario \"Damaged\"\n" + file + ": ", 0),
                  0u)
            << labels.error;
        if (!c.reason.empty()) {
            EXPECT_EQ(labels.error, "Could not load the scenario \"Damaged\"\n" + file + ": " +
                                        c.reason + ". Nothing was loaded.");
        }
        EXPECT_FALSE(labels.scenarioButtons);
        EXPECT_EQ(state_->loadedSlot, 6);
        EXPECT_TRUE(state_->grid == report);
        EXPECT_TRUE(scurrantest::UnitTables() == tables);
    }
}

TEST_F(DamagedFiles, RandomCommentFilesGiveBoundedTitles) {
    std::mt19937 random(7);
    // The sizes 199, 200 and 201 surround the limit of 199 characters checked below, and 0 covers
    // an empty file, which must still give a title.
    for (std::size_t size : {0u, 1u, 199u, 200u, 201u, 5000u}) {
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        dir_.Write("scenarios/zrscn007.cmt", bytes);
        const std::string title = ScenarioSlotTitle(7);
        EXPECT_LE(title.size(), 199u) << size;
        EXPECT_FALSE(title.empty()) << size;
    }
}
