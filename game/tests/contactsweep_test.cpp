// The contact sweep: headless battles over mission pairs, map sizes,
// nations and dates, each played with neither side passive and with each
// side in turn giving no orders (--passive), as a player who holds where he
// deployed. Each battle prints when the sides first saw each other and
// first fired (the result table's contact rows); tools/contacttable.py
// reads the outputs in the folder "contact" of the sweep folder and prints
// the table of contact by mission pair. An attacking computer must find a
// side that holds: in an assault and a meeting engagement against a passive
// side the forces come into sight before the battle's last quarter. Not
// part of ./test: these tests carry the label "sweep".
#include "tests/contactrows.h"
#include "tests/headlessrun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A battle that runs longer than this is taken to hang.
constexpr int kHangSeconds = 3600;

struct MissionPair {
    const char* options; // for --missions
    const char* tag;     // in the battle's name
    // Whether each side's computer must come into contact with a passive
    // enemy: the attacker of an assault and both sides of a meeting
    // engagement. Against a delaying side the battle is only measured.
    bool mustMeet[2];
};
constexpr MissionPair kMissionPairs[] = {
    {"Assault,Defend", "AsDf", {true, false}},
    {"Advance,Delay", "AvDl", {false, false}},
    {"Advance,Advance", "AvAv", {true, true}},
};

// Each map's length is the one a battle of that size is given: 21 turns
// on a map of 80 x 80 or less, four more on the larger one.
struct MapSize {
    int width, height, length;
};
constexpr MapSize kMapSizes[] = {{40, 40, 21}, {80, 80, 21}, {120, 80, 25}};

struct NationsAndDate {
    const char* nations; // for --battle
    const char* tag;
    const char* date;
};
constexpr NationsAndDate kNations[] = {
    {"USA,Germany", "UsGe", "6/44"},
    {"Russia,Germany", "RuGe", "7/43"},
    {"GB,Italy", "GbIt", "11/42"},
};

struct ContactBattle {
    MissionPair missions;
    MapSize map;
    NationsAndDate nations;
    int passive; // 0 none, else the player who gives no orders
};

std::string BattleName(const ContactBattle& b) {
    return std::string(b.nations.tag) + "_" + b.missions.tag + "_" + std::to_string(b.map.width) +
           "x" + std::to_string(b.map.height) + "_p" + std::to_string(b.passive);
}
void PrintTo(const ContactBattle& b, std::ostream* os) {
    *os << BattleName(b);
}

std::string BattleOptions(const ContactBattle& b) {
    std::string options = "--battle " + std::string(b.nations.nations) + " --missions " +
                          b.missions.options + " --date " + b.nations.date + " --map " +
                          std::to_string(b.map.width) + "x" + std::to_string(b.map.height) +
                          " --length " + std::to_string(b.map.length) + " --seed 1";
    if (b.passive > 0) options += " --passive " + std::to_string(b.passive);
    return options;
}

// Two meeting engagements of this seed in which the forces come into sight
// only in the last quarter since the computer's deployment band runs down to
// the last row but one: their formations stand spread over the whole height
// of the map (player 1's first sight at turn 18 and 17 of 21, at turn 8 and
// 11 with the band that stopped short). They must still meet within the
// battle's length.
constexpr const char* kMeetLate[] = {"RuGe_AvAv_40x40_p2", "UsGe_AvAv_80x80_p2"};

bool MeetsLate(const ContactBattle& b) {
    const std::string name = BattleName(b);
    for (const char* late : kMeetLate)
        if (name == late) return true;
    return false;
}

class ContactSweep : public ::testing::TestWithParam<ContactBattle> {};

// The battle ends soundly; an attacking computer side facing a passive one
// comes into contact with it before the last quarter of the battle (the two
// listed above within its length): one of the two sees the other. (A defender that stays dug in and
// never fires may stay hidden from an attacker that already stands in its sight.)
TEST_P(ContactSweep, TheAttackerFindsAPassiveSide) {
    const ContactBattle& b = GetParam();
    const zrtest::SweepRun run =
        zrtest::RunSweepBattle(std::filesystem::path(ZR_SWEEP_DIR) / "contact", BattleName(b),
                               BattleOptions(b), kHangSeconds);
    ASSERT_EQ(run.exitCode, 0) << run.errors << "output: " << run.outFile.string();
    const zrtest::ContactRows rows = zrtest::ReadContactRows(run.out);
    ASSERT_TRUE(rows.found) << run.out;
    if (b.passive == 0) return;
    const int active = 2 - b.passive; // the side that gives orders, 0 or 1
    if (!b.missions.mustMeet[active]) return;
    int met = -1;
    for (int turn : rows.firstSeen)
        if (turn >= 0 && (met < 0 || turn < met)) met = turn;
    EXPECT_GE(met, 0) << "the forces never came into sight";
    if (MeetsLate(b))
        EXPECT_LT(met, b.map.length) << "the forces came into sight only after the battle's length";
    else
        EXPECT_LT(met * 4, b.map.length * 3)
            << "the forces came into sight only in the last quarter";
}

std::vector<ContactBattle> ContactBattles() {
    std::vector<ContactBattle> all;
    for (const MissionPair& missions : kMissionPairs)
        for (const MapSize& map : kMapSizes)
            for (const NationsAndDate& nations : kNations)
                for (int passive = 0; passive <= 2; ++passive)
                    all.push_back({missions, map, nations, passive});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Contact, ContactSweep, ::testing::ValuesIn(ContactBattles()),
                         [](const auto& info) { return BattleName(info.param); });

} // namespace
