/*
 * Puts the game's global records into a known state for a combat test and gives the test short
 * ways to fill them. Weapon fills a cache slot, Unit makes a unit and Arm joins the two by index,
 * so a test normally calls them in that order. The screen fixture adds hooks that gather drawn
 * text and recorded sounds in two file-level lists, which tests read after running a rule. Set-up
 * runs the base fixture first and tear-down runs it last, so each layer works on a battle that
 * still stands.
 */
#include "combat/tests/combattestsupport.h"

#include "battle/screens/mapbattleview.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/spotting.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/backends/scripted_backend.h"
#include "platform/random.h"
#include "platform/recorder.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>
#include <iterator>

void CombatTest::SetUp() {
    BattleTest::SetUp();
    std::fill(std::begin(gTerrain), std::end(gTerrain), int16_t(1)); // ground in every hex
    ClearCombatFlags();
    gSpottingBusy = 0;
    gScenario.visibility = 20;
    gScenario.turn = 1;
    gScenario.year = 44;
    gPref[kPrefSpot0] = gPref[kPrefSpot0 + 1] = 100;
    gPref[kPrefHit0] = gPref[kPrefHit0 + 1] = 100;
    gCompSide = 2;
    // The fixed seed gives a test that scripts no draws the same ones on each run.
    SetRandomSeed(1);
}

void CombatTest::TearDown() {
    SetRandomSource(nullptr);
    ClearCombatFlags();
    BattleTest::TearDown();
}

int CombatTest::Weapon(int slot, int weaponClass, int accuracy, int range, int warhead) {
    WeaponRecord& w = gWeaponCache[slot];
    // The whole record is reset, so kill values have to be set after this call, as MakeRifleDuel
    // does.
    w = WeaponRecord{};
    w.inUse = 1;
    w.weaponClass = uint8_t(weaponClass);
    w.accuracy = uint8_t(accuracy);
    w.range = uint8_t(range);
    w.warhead = uint8_t(warhead);
    return slot;
}

int CombatTest::Unit(int side, int unitClass, int x, int y, int experience) {
    const int u = MakeUnit(side, unitClass, x, y);
    UnitRecord& r = gUnit[u];
    r.side = uint8_t(side);
    r.carrier = -1;
    r.passenger = -1;
    r.formation = -1;
    r.leader = -1;
    r.target = -1;
    r.men = 5;
    r.size = 1;
    r.experience = uint8_t(experience);
    // A class that does not move on foot counts as motorised; a test that needs otherwise
    // overwrites the flag afterwards.
    r.motorised = UnitClassMobility[unitClass] != kMobFoot ? 1 : 0;
    for (int s = 0; s < kWeaponSlots; ++s)
        r.weapon[s] = -1;
    gLoc[u].hidden = 1;
    gLoc[u].sprite[1] = -1;
    return u;
}

void CombatTest::RegisterHex(int side, int x, int y) {
    // Entry 0 is overwritten, so a second call for the same side replaces the first hex.
    gPri[side & 1][0] = PriorityTarget{1, 1, int16_t(x), int16_t(y)};
}

void CombatTest::GiveLeader(int unit, int rating) {
    gUnit[unit].leader = int16_t(unit);
    LeaderRecord& l = gLeader[unit];
    l.inUse = 1;
    l.unit = int16_t(unit);
    l.infantryCommand = l.artilleryCommand = l.armourCommand = uint8_t(rating);
}

// The slot stores the weapon's cache index, so a later change to gWeaponCache reaches each unit
// armed with it. Round counts go into bytes: 256 would become 0.
void CombatTest::Arm(int unit, int slot, int weapon, int he, int ap, int sabot, int heat) {
    UnitRecord& u = gUnit[unit];
    u.weapon[slot] = int16_t(weapon);
    u.fireEnabled[slot] = 1;
    u.ammo[slot][kAmmoHe] = uint8_t(he);
    u.ammo[slot][kAmmoAp] = uint8_t(ap);
    u.ammo[slot][kAmmoSabot] = uint8_t(sabot);
    u.ammo[slot][kAmmoHeat] = uint8_t(heat);
}

CombatTest::RifleDuel CombatTest::MakeRifleDuel() {
    RifleDuel d;
    d.rifle = Weapon(7, 1, 10, 8, 1);
    gWeaponCache[d.rifle].kill[kAmmoHe] = 5;
    d.squad = Unit(0, 1, 10, 10);
    d.enemy = Unit(1, 1, 13, 10, 70);
    GiveLeader(d.squad, 50);
    gUnit[d.enemy].men = 9;
    return d;
}

namespace {

// The hooks below are plain functions without a fixture to write to, so the lists live here and
// outlast a test; SetUp empties them.
std::vector<std::string> gDrawnLines;
std::vector<int> gRecordedSounds;

int32_t CollectSound(int type, int32_t value) {
    if (type == kEventSound) gRecordedSounds.push_back(value);
    return 0;
}

void CollectDrawnLine(const GfxPane*, int32_t, int32_t, const uint8_t*, const char* text) {
    if (text && *text) gDrawnLines.emplace_back(text);
}

} // namespace

void CombatScreenTest::SetUp() {
    CombatTest::SetUp();
    gPref[kPrefInfTough0] = gPref[kPrefInfTough0 + 1] = 100;
    gDrawnLines.clear();
    gRecordedSounds.clear();
    SetTextHook(CollectDrawnLine);
    InstallRecorder(RecorderService{CollectSound});
    zr::SetBackend(zr::MakeScriptedBackend(zr::ScriptedOptions{}));
    // What the rules show is what these tests read: the map view shows it.
    InstallMapBattleView();
}

void CombatScreenTest::TearDown() {
    InstallSilentBattleView();
    InstallRecorder(RecorderService{});
    zr::SetBackend(nullptr);
    SetTextHook(nullptr);
    CombatTest::TearDown();
}

const std::vector<std::string>& CombatScreenTest::Lines() {
    return gDrawnLines;
}

void CombatScreenTest::ClearLines() {
    gDrawnLines.clear();
}

bool CombatScreenTest::Printed(const std::string& part) {
    for (const std::string& line : gDrawnLines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// A line holding the part twice still adds 1, since the comparison yields a bool.
int CombatScreenTest::CountLines(const std::string& part) {
    int n = 0;
    for (const std::string& line : gDrawnLines)
        n += line.find(part) != std::string::npos;
    return n;
}

const std::vector<int>& CombatScreenTest::Sounds() {
    return gRecordedSounds;
}

void CombatScreenTest::ClearSounds() {
    gRecordedSounds.clear();
}

bool CombatScreenTest::Sounded(int effect) {
    for (int s : gRecordedSounds)
        if (s == effect) return true;
    return false;
}

void CombatTest::RandomSightGround(std::mt19937& rng) {
    auto pick = [&rng](int n) { return int(rng() % uint32_t(n)); };
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            HexRecord& h = MutableHex(x, y);
            h.flags = pick(4) == 0 ? kHexTrees : kHexGrass;
            h.height = int16_t(pick(3));
            // Of the one hex in eight picked, one in twenty still draws 0, so about 12 in 100
            // hexes end up with smoke, at 1 to 19.
            h.smoke = uint8_t(pick(8) == 0 ? pick(20) : 0);
        }
}

// Each ordered pair gets its own draw, so o may see t while t does not see o. The units must be
// made first, because the loops stop at gUnitCount.
void CombatTest::RandomSightings(std::mt19937& rng) {
    for (int o = 0; o < gUnitCount; ++o)
        for (int t = 0; t < gUnitCount; ++t)
            gLosList[o][t] = uint8_t(rng() % 2);
}
