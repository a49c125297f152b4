#include "campaign/rules/campaignmerge.h"
#include "common/testsupport/byvalue.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/gamefilekinds.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/tests/gamefiletestsupport.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kCampaignSlot = 7;
constexpr int kFirstNode = 0;
constexpr int kLaterNode = 2;
constexpr int kNation[2] = {12, 16};
constexpr int kTank = 10;  // TankAndSquadOob's tank
constexpr int kSquad = 20; // and its squad
constexpr int kDugInMarkerBase = kMarkerBase + 200;

// Every unit of these fixtures carries a tag of its own in its campaign
// experience, and its leader the same tag in its kills, so that a unit is
// known wherever the merge puts it.
void PutUnit(int slot, int side, int formation, int type, int tag, int aux = 0) {
    UnitRecord& u = gUnit[slot];
    std::memset(&u, 0, sizeof u);
    u.inUse = 1;
    u.side = static_cast<uint8_t>(side);
    u.nation = static_cast<uint8_t>(kNation[side]);
    u.oobType = static_cast<int16_t>(type);
    u.formation = static_cast<int16_t>(formation);
    u.templateSlot = -1;
    for (int s = 0; s < kWeaponSlots; ++s)
        u.reservedWeapon[s] = -1;
    u.passenger = u.carrier = u.target = u.crewLink = -1;
    u.leader = static_cast<int16_t>(slot);
    u.campaignExp = static_cast<int16_t>(tag);
    u.auxStatus = static_cast<uint8_t>(aux);
    u.reinforceTurn = 4;
    u.reinforceX = 9;
    u.reinforceY = 11;
    LeaderRecord& l = gLeader[slot];
    std::memset(&l, 0, sizeof l);
    l.inUse = 1;
    l.unit = static_cast<int16_t>(slot);
    l.kills = static_cast<int16_t>(tag);
    ObjectLocation& loc = gLoc[slot];
    loc.x = static_cast<int16_t>(10 + slot);
    loc.y = static_cast<int16_t>(20 + side * 30);
    loc.side = static_cast<int16_t>(side);
}

void PutFormation(int slot, int side, int number, int hq) {
    FormationRecord& f = gForm[slot];
    std::memset(&f, 0, sizeof f);
    f.inUse = 1;
    f.side = static_cast<int16_t>(side);
    f.number = static_cast<int16_t>(number);
    f.hq = f.designatedHq = static_cast<int16_t>(hq);
    f.higherHq = -1;
}

void Carry(int carrier, int passenger) {
    gUnit[carrier].passenger = static_cast<int16_t>(passenger);
    gUnit[passenger].carrier = static_cast<int16_t>(carrier);
}

// The campaign battle file's units by slot: side 0 has a formation of three
// (a tank carrying a squad) and an auxiliary formation of two (the same);
// side 1 a tank with its crew link to a squad, and a formation of three
// under the tank in its middle slot: a squad dug in and the tank carrying a
// squad. Slots and formations are scattered so
// that the merge must renumber every one.
struct FileUnit {
    int slot, side, formation, type, tag, aux;
};
constexpr FileUnit kFileUnits[] = {
    {3, 0, 5, kTank, 101, 0},    {4, 0, 5, kSquad, 102, 0},   {8, 0, 5, kSquad, 103, 0},
    {6, 0, 9, kTank, 111, 1},    {7, 0, 9, kSquad, 112, 1},   {0, 1, 2, kTank, 201, 0},
    {1, 1, 2, kSquad, 202, 0},   {10, 1, 11, kSquad, 211, 0}, {12, 1, 11, kTank, 212, 0},
    {13, 1, 11, kSquad, 213, 0},
};
constexpr int kFileMapEdge = 1;
constexpr int kFileEnemyMarkerSlot = 10;
// The battle file's map, as large as maps go: its units and way-points
// stand on it.
constexpr int kFileMapWidth = 160, kFileMapHeight = 200;

// The way-point k of formation f in the battle file, on its map.
WayPoint FileWayPoint(int f, int k) {
    return {static_cast<int16_t>(1 + f % (kFileMapWidth - 2)), static_cast<int16_t>(k + 2)};
}

// Player 1's core force before a later battle: a tank carrying a squad in
// formation 30, and a unit of player 2 left from the last battle.
void PutKeptForce() {
    PutFormation(30, 0, 0, 40);
    PutUnit(40, 0, 30, kTank, 301);
    PutUnit(41, 0, 30, kSquad, 302);
    Carry(40, 41);
    PutFormation(31, 1, 0, 50);
    PutUnit(50, 1, 31, kSquad, 401);
    CountUnits(-1);
}

// The new index of the unit tagged `tag`, -1 when it is not in use.
int UnitTagged(int tag) {
    int found = -1;
    for (int u = 0; u < kMaxUnits; ++u) {
        if (!gUnit[u].inUse || gUnit[u].campaignExp != tag) continue;
        EXPECT_EQ(found, -1) << "tag " << tag << " twice";
        found = u;
    }
    return found;
}

// The units in use, by slot, as their tags.
std::vector<int> TagsInSlotOrder() {
    std::vector<int> tags;
    for (int u = 0; u < kMaxUnits; ++u)
        if (gUnit[u].inUse) tags.push_back(gUnit[u].campaignExp);
    return tags;
}

class CampaignMerge : public GameFilesTest {
  protected:
    void SetUp() override {
        GameFilesTest::SetUp();
        for (int nation : kNation)
            WriteNationOob(dir_.path(), nation, *TankAndSquadOob());
        gCoreMergeAgain = 0;
        ClearSourceFormations();
    }
    void TearDown() override {
        gCoreMergeAgain = 0;
        ClearSourceFormations();
        GameFilesTest::TearDown();
    }

    // Writes the battle file of a node and clears the state again.
    void WriteBattleFile(int node) {
        ClearBattleState();
        gMaxX = kFileMapWidth;
        gMaxY = kFileMapHeight;
        for (const FileUnit& f : kFileUnits)
            PutUnit(f.slot, f.side, f.formation, f.type, f.tag, f.aux);
        PutFormation(5, 0, 0, 3);
        PutFormation(9, 0, 1, 6);
        PutFormation(2, 1, 0, 0);
        PutFormation(11, 1, 1, 12);
        Carry(3, 4);
        Carry(6, 7);
        Carry(12, 13);
        gUnit[0].crewLink = 1;
        gUnit[1].crewLink = 0;
        ObjectLocation& marker = gLoc[kDugInMarkerBase + kFileEnemyMarkerSlot];
        marker.x = 33;
        marker.y = 34;
        marker.side = 1;
        for (int f = 0; f < kMaxFormations; ++f)
            for (int k = 0; k < kWayPoints; ++k)
                gWay[f][k] = FileWayPoint(f, k);
        gScenario.nation[0] = static_cast<uint8_t>(kNation[0]);
        gScenario.nation[1] = static_cast<uint8_t>(kNation[1]);
        gScenario.mapEdge[0] = kFileMapEdge;
        gScenario.mapEdge[1] = kFileMapEdge;
        gScenario.battlesFought = 50;
        gScenario.score[0] = 5;
        gMoney = 5;
        gMineBuy = 5;
        CountUnits(-1);
        ASSERT_EQ(WriteGameFile(kSaveKindCampaignBattle, kCampaignSlot, node, nullptr), 1);
        ClearBattleState();
        gMaxX = 100;
        gMaxY = 80;
    }
};

} // namespace

TEST_F(CampaignMerge, TheFirstBattleTakesTheFilesOwnForceAsTheCore) {
    WriteBattleFile(kFirstNode);
    gCampNum = 3;
    PutKeptForce();
    ASSERT_EQ(MergeCampaignCoreForce(kCampaignSlot, kFirstNode, 1), 1);

    // Player 1's units first, in the file's order, without its auxiliaries,
    // then player 2's; the kept force is gone.
    EXPECT_EQ(TagsInSlotOrder(), (std::vector<int>{101, 102, 103, 201, 202, 211, 212, 213}));
    EXPECT_EQ(gUnitCount, 8);
    for (int u = 0; u < 3; ++u) {
        EXPECT_EQ(gUnit[u].coreUnit, 1) << u;
        EXPECT_EQ(gUnit[u].reinforceTurn, 0) << u;
        EXPECT_EQ(gUnit[u].reinforceX, 0) << u;
        EXPECT_EQ(gUnit[u].reinforceY, 0) << u;
    }
    EXPECT_EQ(gUnit[3].coreUnit, 0);
    EXPECT_EQ(gUnit[3].reinforceTurn, 4) << "player 2 keeps its reinforcements";

    // Each unit takes its leader and its place along.
    const std::map<int, int> fileSlot = {{101, 3}, {102, 4},  {103, 8},  {201, 0},
                                         {202, 1}, {211, 10}, {212, 12}, {213, 13}};
    for (int u = 0; u < 8; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(zrtest::ByValue(gUnit[u].leader), u);
        EXPECT_EQ(zrtest::ByValue(gLeader[u].unit), u);
        EXPECT_EQ(zrtest::ByValue(gLeader[u].kills), zrtest::ByValue(gUnit[u].campaignExp));
        EXPECT_EQ(zrtest::ByValue(gLoc[u].x), 10 + fileSlot.at(gUnit[u].campaignExp));
        EXPECT_EQ(zrtest::ByValue(gLoc[u].side), zrtest::ByValue(gUnit[u].side));
    }

    // Carried units, carriers and crews name their new slots.
    EXPECT_EQ(zrtest::ByValue(gUnit[0].passenger), 1);
    EXPECT_EQ(zrtest::ByValue(gUnit[1].carrier), 0);
    EXPECT_EQ(zrtest::ByValue(gUnit[6].passenger), 7);
    EXPECT_EQ(zrtest::ByValue(gUnit[7].carrier), 6);
    EXPECT_EQ(zrtest::ByValue(gUnit[3].crewLink), 4);
    EXPECT_EQ(zrtest::ByValue(gUnit[4].crewLink), 3);
    // The dug-in marker moves with its unit (211, now slot 5).
    EXPECT_EQ(zrtest::ByValue(gLoc[kDugInMarkerBase + 5].x), 33);
    EXPECT_EQ(zrtest::ByValue(gLoc[kDugInMarkerBase + 5].y), 34);

    // Formations in the order first met, each under its headquarters;
    // player 2's remember their source and are the computer's.
    const int expectedForm[8] = {0, 0, 0, 1, 1, 2, 2, 2};
    for (int u = 0; u < 8; ++u)
        EXPECT_EQ(zrtest::ByValue(gUnit[u].formation), expectedForm[u]) << u;
    EXPECT_EQ(zrtest::ByValue(gForm[0].side), 0);
    EXPECT_EQ(zrtest::ByValue(gForm[0].hq), 0);
    EXPECT_EQ(zrtest::ByValue(gForm[1].hq), 3);
    EXPECT_EQ(zrtest::ByValue(gForm[2].hq), 6) << "the tank, not the formation's first unit";
    EXPECT_EQ(gForm[3].inUse, 0);
    EXPECT_EQ(gFormCon[0], 0);
    EXPECT_EQ(gFormCon[1], 1);
    EXPECT_EQ(gFormCon[2], 1);
    EXPECT_EQ(gSourceFormation[1], 2);
    EXPECT_EQ(gSourceFormation[2], 11);
    EXPECT_EQ(gScenario.mapEdge[1], 1 - kFileMapEdge);
}

TEST_F(CampaignMerge, ALaterBattleTakesTheKeptForceAndTheAuxiliariesOnce) {
    WriteBattleFile(kLaterNode);
    gCampNum = 3;
    PutKeptForce();
    gScenario.nation[0] = static_cast<uint8_t>(kNation[0]);
    gScenario.location = 5;
    gScenario.resultLevel[0] = 1;
    gScenario.userCampaignNode = kLaterNode;
    gScenario.battlesFought = 4;
    gScenario.decisiveVictories[0] = 3;
    gScenario.campaignBattles = 6;
    gScenario.campaignLosses[1][2] = 17;
    gScenario.score[0] = 1234;
    gMoney = 777;
    gMineBuy = 15;
    const ScenarioHeader before = gScenario;

    ASSERT_EQ(MergeCampaignCoreForce(kCampaignSlot, kLaterNode, 0), 1);
    EXPECT_EQ(TagsInSlotOrder(), (std::vector<int>{301, 302, 111, 112, 201, 202, 211, 212, 213}));
    EXPECT_EQ(zrtest::ByValue(gUnit[0].passenger), 1);
    EXPECT_EQ(zrtest::ByValue(gUnit[1].carrier), 0);
    EXPECT_EQ(zrtest::ByValue(gUnit[2].passenger), 3);
    EXPECT_EQ(zrtest::ByValue(gUnit[3].carrier), 2);
    EXPECT_EQ(zrtest::ByValue(gUnit[2].formation), 1);
    EXPECT_EQ(zrtest::ByValue(gForm[1].number), 1)
        << "the auxiliaries' formation is numbered by its slot";
    EXPECT_EQ(gFormCon[1], 0);
    EXPECT_EQ(gSourceFormation[2], 2);
    EXPECT_EQ(gSourceFormation[3], 11);
    EXPECT_EQ(gUnit[0].coreUnit, 0) << "only the first battle makes core units";

    // The campaign's part of the header and its points stay.
    EXPECT_EQ(gScenario.nation[0], before.nation[0]);
    EXPECT_EQ(gScenario.nation[1], kNation[1]);
    EXPECT_EQ(zrtest::ByValue(gScenario.location), 5);
    EXPECT_EQ(zrtest::ByValue(gScenario.resultLevel[0]), 1);
    EXPECT_EQ(zrtest::ByValue(gScenario.userCampaignNode), kLaterNode);
    EXPECT_EQ(zrtest::ByValue(gScenario.battlesFought), 4);
    EXPECT_EQ(std::memcmp(gScenario.decisiveDefeats, before.decisiveDefeats, 20), 0);
    EXPECT_EQ(std::memcmp(&gScenario.campaignBattles, &before.campaignBattles, 447 - 253), 0);
    EXPECT_EQ(std::memcmp(gScenario.score, before.score, sizeof before.score), 0);
    EXPECT_EQ(gScenario.mapEdge[1], 1 - kFileMapEdge);
    EXPECT_EQ(gMoney, 777);
    EXPECT_EQ(gMineBuy, 15);
    EXPECT_EQ(gMineBuy2[0], 15);

    // The driver's second merge of the battle takes the force with its
    // auxiliaries from the tables and adds none from the file.
    gCoreMergeAgain = 1;
    ASSERT_EQ(MergeCampaignCoreForce(kCampaignSlot, kLaterNode, 0), 1);
    EXPECT_EQ(TagsInSlotOrder(), (std::vector<int>{301, 302, 111, 112, 201, 202, 211, 212, 213}));
    EXPECT_EQ(zrtest::ByValue(gUnit[2].passenger), 3);
}

TEST_F(CampaignMerge, AuxiliariesJoinOnlyTheFirstMergeOfALaterUserCampaignBattle) {
    struct Case {
        const char* what;
        int first, node, kind, again;
        bool joins;
    };
    const Case cases[] = {
        {"a later battle", 0, kLaterNode, 3, 0, true},
        {"the second merge of a battle", 0, kLaterNode, 3, 1, false},
        {"node 0", 0, kFirstNode, 3, 0, false},
        {"another kind of campaign", 0, kLaterNode, 1, 0, false},
        {"the first battle of a fixed core", 1, kFirstNode, 3, 0, false},
    };
    WriteBattleFile(kFirstNode);
    WriteBattleFile(kLaterNode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        PutKeptForce();
        gCampNum = static_cast<uint8_t>(c.kind);
        gCoreMergeAgain = static_cast<uint8_t>(c.again);
        ASSERT_EQ(MergeCampaignCoreForce(kCampaignSlot, c.node, c.first), 1);
        EXPECT_EQ(UnitTagged(111) >= 0, c.joins);
        EXPECT_EQ(UnitTagged(112) >= 0, c.joins);
    }
}

TEST_F(CampaignMerge, PlayerTwoKeepsTheWayPointsOfItsSourceFormations) {
    WriteBattleFile(kLaterNode);
    gCampNum = 3;
    PutKeptForce();
    ASSERT_EQ(MergeCampaignCoreForce(kCampaignSlot, kLaterNode, 0), 1);
    CarryEnemyWayPoints();
    // 0 the kept formation, 1 the auxiliaries', 2 and 3 player 2's from
    // the file's 2 and 11.
    const int source[4] = {-1, -1, 2, 11};
    for (int f = 0; f < kMaxFormations; ++f) {
        SCOPED_TRACE(f);
        const int from = f < 4 ? source[f] : -1;
        for (int k = 0; k < kWayPoints; k += 31) {
            const WayPoint expected = from >= 0 ? FileWayPoint(from, k) : WayPoint{-1, -1};
            EXPECT_EQ(zrtest::ByValue(gWay[f][k].x), expected.x);
            EXPECT_EQ(zrtest::ByValue(gWay[f][k].y), expected.y);
        }
    }
}

TEST_F(CampaignMerge, ABattleFileThatCannotBeReadChangesNothing) {
    WriteBattleFile(kLaterNode);
    // A file cut short inside its chunks.
    std::string rel;
    ASSERT_TRUE(MakeGameFilePath(rel, kSaveKindCampaignBattle, kCampaignSlot, kLaterNode));
    std::vector<uint8_t> bytes = FileBytes(rel);
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(MakeGameFilePath(rel, kSaveKindCampaignBattle, kCampaignSlot, kLaterNode + 1));
    WriteBytes(rel, bytes);

    FillBattleState(41);
    ClearSourceFormations();
    gSourceFormation[7] = 3;
    const std::vector<uint8_t> before = SnapshotState();
    const std::vector<int16_t> sources(gSourceFormation, gSourceFormation + kMergeFormations);
    EXPECT_EQ(MergeCampaignCoreForce(kCampaignSlot, 5, 0), 0) << "no file";
    EXPECT_EQ(MergeCampaignCoreForce(kCampaignSlot, kLaterNode + 1, 0), 0) << "a file cut short";
    EXPECT_EQ(MergeCampaignCoreForce(-1, kLaterNode, 0), 0) << "no such slot";
    EXPECT_TRUE(StateEquals(before));
    EXPECT_EQ(std::vector<int16_t>(gSourceFormation, gSourceFormation + kMergeFormations), sources);
}

TEST_F(CampaignMerge, AForceThatDoesNotFitTheTablesChangesNothing) {
    // The battle file brings player 2's five units in two formations.
    struct Case {
        const char* what;
        int keptUnits, unitsPerFormation;
    };
    const Case cases[] = {
        {"996 kept units and 5 of player 2", 996, 996},
        {"399 kept formations and 2 of player 2", 399, 1},
    };
    WriteBattleFile(kLaterNode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBattleState();
        gMaxX = 100;
        gMaxY = 80;
        gCampNum = 3;
        gCoreMergeAgain = 1;
        for (int u = 0; u < c.keptUnits; ++u) {
            const int f = u / c.unitsPerFormation;
            if (u % c.unitsPerFormation == 0) PutFormation(f, 0, f, u);
            PutUnit(u, 0, f, kSquad, 1000 + u);
        }
        CountUnits(-1);
        gScenario.battlesFought = 9;
        gMoney = 123;
        const std::vector<uint8_t> before = SnapshotState();
        const int16_t unitCount = gUnitCount;
        EXPECT_EQ(MergeCampaignCoreForce(kCampaignSlot, kLaterNode, 0), 0);
        EXPECT_TRUE(StateEquals(before));
        EXPECT_EQ(gUnitCount, unitCount);
    }
}
