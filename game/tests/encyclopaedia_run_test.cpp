// The encyclopaedia on the scripted game, as a player uses it: player 1 is
// Germany at 6/43; the list is filtered to the battle date and shown in
// each sort order, a tank's page is opened, another nation is picked, and
// leaving restores player 1's nation. The frames stay for a look when
// ZR_ENCYCLOPAEDIA_SHOTS names a folder.
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/tempdir.h"
#include "tests/scriptedrun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The settings of the copy: Germany against the USA in June 1943.
void SetBattleDate(const std::filesystem::path& folder) {
    const auto ini = folder / "game data/QUILLGAME.INI";
    std::ifstream in(ini);
    std::stringstream out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("ZRQPlayer0=", 0) == 0) line = "ZRQPlayer0=16";
        if (line.rfind("ZRQPlayer1=", 0) == 0) line = "ZRQPlayer1=12";
        if (line.rfind("ZRQScenarioMonth=", 0) == 0) line = "ZRQScenarioMonth=6";
        if (line.rfind("ZRQScenarioYear=", 0) == 0) line = "ZRQScenarioYear=43";
        out << line << "\n";
    }
    in.close();
    std::ofstream(ini) << out.str();
}

// The captions of the unit rows (buttons 102..130) of the first list
// drawn after the log line `marker`, in row order.
std::vector<std::string> RowsAfter(const std::string& log, const std::string& marker) {
    std::vector<std::string> rows;
    const std::size_t start = log.find(marker);
    if (start == std::string::npos) return rows;
    std::istringstream lines(log.substr(start));
    std::string line;
    while (std::getline(lines, line)) {
        int id = 0, used = 0;
        if (std::sscanf(line.c_str(), "button %d %*d %*d %*d %*d %*s %n", &id, &used) < 1 ||
            used == 0)
            continue;
        if (id < 102 || id > 130) break; // the fixed buttons follow the rows
        rows.push_back(line.substr(std::size_t(used)));
    }
    return rows;
}

} // namespace

TEST(EncyclopaediaRun, SortsFilterPageAndNationOfGermanyIn1943) {
    zrtest::InstallationCopy copy;
    SetBattleDate(copy.folder.path());
    zrtest::TempDir dir;
    const char* keep = std::getenv("ZR_ENCYCLOPAEDIA_SHOTS");
    const std::string out = keep ? keep : dir.path().string();
    auto pace = [](const std::string& line) { return "move 3 3\nmove 4 4\n" + line + "\n"; };
    auto shot = [&](const std::string& name) { return pace("shot " + out + "/" + name); };
    auto sort = [&](const std::string& mode, const std::string& name) {
        return pace("press SORT") + pace("press " + mode) + pace("press EXIT") + shot(name);
    };
    const std::string script =
        pace("press ENCYCLOPAEDIA") + shot("enc_all.png") + pace("press SORT") +
        pace("press CURRENT DATE") + shot("enc_sort_screen.png") + pace("press EXIT") +
        shot("enc_default.png") + sort("UNIT CLASS", "enc_class.png") +
        sort("UNIT TYPE", "enc_type.png") + sort("DATE AVAIL", "enc_date.png") +
        pace("press NEXT") + shot("enc_next.png") + pace("press PzKpfw IV H") +
        shot("enc_page.png") + pace("key Space") + pace("press #55") + pace("press #14") +
        shot("enc_nation.png") + pace("press CONTINUE") + shot("enc_usa.png") + pace("press EXIT") +
        pace("press ENCYCLOPAEDIA") + pace("press EXIT") + pace("press EXIT");
    const zrtest::RunResult r = zrtest::RunScripted(dir, script, "", copy.folder.path());
    ASSERT_EQ(+r.exitCode, 0) << r.errors
                              << r.log.substr(r.log.size() > 4000 ? r.log.size() - 4000 : 0);
    for (const char* name :
         {"enc_all.png", "enc_sort_screen.png", "enc_default.png", "enc_class.png", "enc_type.png",
          "enc_date.png", "enc_next.png", "enc_page.png", "enc_nation.png", "enc_usa.png"})
        EXPECT_TRUE(zr::ReadPng(std::filesystem::path(out) / name).has_value()) << name;
    // The list by unit type beside the first row's data page
    // (ZR_UPDATE_GOLDEN=1 rewrites the golden picture).
    if (auto byType = zr::ReadPng(std::filesystem::path(out) / "enc_type.png"))
        zrtest::ExpectGoldenPicture(*byType, zrtest::SourceDir() /
                                                 "game/tests/golden/encyclopaedia_unit_type.png");
    // The starter's German order of battle holds 76 types that serve in
    // June 1943; equal keys keep the file's order.
    struct Listing {
        const char* after;
        std::vector<std::string> first;
        const char* last;
    } listings[] = {
        {"encyclopaedia nation 16 types 76 sort 0 filter 1",
         {"Schuetzengruppe", "Gruppe 43", "Stab", "MG-Trupp"},
         "Opel Blitz"},
        {"encyclopaedia nation 16 types 76 sort 1 filter 1",
         {"Schuetzengruppe", "Gruppe 43", "PzB-Trupp", "MG-Trupp"},
         "Marder III"},
        {"encyclopaedia nation 16 types 76 sort 2 filter 1",
         {"SdKfz 222", "PzKpfw III J", "PzKpfw IV H", "Panther A"},
         "Siebelfaehre"},
        {"encyclopaedia nation 16 types 76 sort 3 filter 1",
         {"Stab", "Scharfschuetze", "Beobachter", "Spaehtrupp"},
         "Ju 87 Stuka"},
        // NEXT on the date sort: entries 29..57.
        {"input press NEXT", {"Fi 156 Storch", "Ju 52/3m", "He 111 H"}, "Hs 129 B"},
        {"player 1 nationality 12", {"HQ Section", "MG Team", "HMG Team"}, "P-40 Warhawk"},
    };
    for (const Listing& l : listings) {
        SCOPED_TRACE(l.after);
        const std::vector<std::string> rows = RowsAfter(r.log, l.after);
        ASSERT_EQ(rows.size(), 29u);
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + long(l.first.size())),
                  l.first);
        EXPECT_EQ(rows.back(), l.last);
    }
    // The data page beside the list (drawn in pane 6) comes with a new list
    // only: NEXT leaves its box to the hover preview.
    const std::size_t rebuilt = r.log.find("encyclopaedia nation 16 types 76 sort 3 filter 1");
    const std::size_t next = r.log.find("input press NEXT");
    ASSERT_NE(next, std::string::npos);
    EXPECT_NE(r.log.substr(rebuilt, next - rebuilt).find("\ntext 6 "), std::string::npos);
    const std::size_t nextDone = r.log.find("\ninput ", next);
    EXPECT_EQ(r.log.substr(next, nextDone - next).find("\ntext 6 "), std::string::npos);
    // The tank's page, then the list of the USA after the flag was picked.
    const std::size_t page = r.log.find("text 5 50 50 PzKpfw IV H \n");
    ASSERT_NE(page, std::string::npos);
    EXPECT_NE(r.log.find("text 5 50 64 Medium Tank\n", page), std::string::npos);
    EXPECT_NE(r.log.find("7.5cm KwK L/48", page), std::string::npos);
    EXPECT_NE(r.log.find("encyclopaedia nation 12 types"), std::string::npos);
    // Leaving gives player 1 back the nation of the settings.
    const std::size_t closed = r.log.find("encyclopaedia closed, player 1 nation 16");
    ASSERT_NE(closed, std::string::npos);
    // The sort and the filter chosen last hold at the next opening.
    EXPECT_NE(r.log.find("encyclopaedia nation 16 types 76 sort 3 filter 1", closed),
              std::string::npos);
    std::ofstream(out + "/log.txt") << r.log;
}
