// The battle's copies of the order of battle: the file of the nation last
// loaded, held whole, and two caches of the weapons and unit types that the
// battle's units use, keyed by nation * 1000 + number, so that units of
// several nations live in one battle while one file is in memory.
#pragma once

#include "common/oobfile.h"

struct UnitRecord;

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kWeaponCacheSize = 500;
constexpr int kTemplateCacheSize = 300;

#pragma pack(push, 1)
struct WeaponRecord {
    int32_t key;         // 0: nation * 1000 + weapon number
    char name[16];       // 4
    uint8_t weaponClass; // 20
    uint8_t extra;       // 21
    uint8_t size;        // 22
    uint8_t warhead;     // 23
    uint8_t pen[4];      // 24: HE, AP, SABOT, HEAT
    uint8_t kill[4];     // 28: HE, AP, AP again for SABOT, warhead for HEAT
    uint8_t accuracy;    // 32
    uint8_t range;       // 33
    uint8_t sabotRange;  // 34
    uint8_t inUse;       // 35
};

struct UnitTemplate {
    int32_t key;               // 0: nation * 1000 + unit type
    char name[16];             // 4
    uint8_t unitClass;         // 20
    int16_t icon;              // 21
    uint8_t size;              // 23
    uint8_t crew;              // 24
    uint8_t weapon[4];         // 25
    uint8_t rounds[4][2];      // 29: HE, AP per weapon
    uint8_t speed;             // 37
    uint8_t armour[14];        // 38: steel faces, then HEAT faces
    uint8_t era[7];            // 52
    int8_t slope[6];           // 59
    uint8_t radioChance;       // 65
    uint8_t firstYear;         // 66
    uint8_t lastYear;          // 67
    int16_t cost;              // 68
    uint8_t nation;            // 70
    int16_t picture;           // 71
    uint8_t vision;            // 73
    uint8_t fireControl;       // 74
    uint8_t sabotRounds;       // 75
    uint8_t heatRounds;        // 76
    uint8_t rateOfFire;        // 77
    uint8_t stabiliser;        // 78
    uint8_t rangeFinder;       // 79
    uint8_t electronicWarfare; // 80
    uint8_t liftCapacity;      // 81
    uint8_t survivability;     // 82
    uint8_t loadCost;          // 83
    uint8_t swimSpeed;         // 84
    uint8_t moveClass;         // 85
    uint8_t smokeDischarger;   // 86
    uint8_t inUse;             // 87
    uint8_t firstMonth;        // 88
    uint8_t lastMonth;         // 89
    uint8_t unitSound;         // 90
    uint8_t weaponSound[4];    // 91
    uint8_t extra26080;        // 95
    uint8_t extra100080;       // 96
    int16_t winterIcon;        // 97
    int16_t desertIcon;        // 99
};
#pragma pack(pop)

static_assert(sizeof(WeaponRecord) == 36);
static_assert(offsetof(WeaponRecord, pen) == 24);
static_assert(offsetof(WeaponRecord, kill) == 28);
static_assert(offsetof(WeaponRecord, inUse) == 35);
static_assert(sizeof(UnitTemplate) == 101);
static_assert(offsetof(UnitTemplate, armour) == 38);
static_assert(offsetof(UnitTemplate, cost) == 68);
static_assert(offsetof(UnitTemplate, inUse) == 87);
static_assert(offsetof(UnitTemplate, winterIcon) == 97);
static_assert(offsetof(UnitTemplate, desertIcon) == 99);

extern uint8_t gOobImage[zr::kOobFileSize];
extern int16_t gOobNation; // the nation whose file gOobImage holds, -1 none
extern WeaponRecord gWeaponCache[kWeaponCacheSize];
extern UnitTemplate gTemplateCache[kTemplateCacheSize];
// How many times an order-of-battle file was read from disk.
extern int32_t gOobDiskReads;

// The image of the nation's file, reading it unless it is the one held.
// A file that is missing or not exactly one order of battle is refused: the
// result is null and the image and gOobNation stay as they were.
const uint8_t* LoadNationOob(int nation);
// Why the last LoadNationOob failed.
const char* OobLoadError();
// Why the nation's file on the disk would not load (as OobLoadError words
// it, naming the file), or empty when it loads; the held image and the
// caches stay as they are.
std::string NationOobProblem(int nation);
// While one lives, the files LoadNationOob reads from disk are kept by
// nation, and going back to a nation read before takes its kept bytes
// instead of reading the file again: a rebuild of every unit goes back and
// forth between the nations of the sides and of their weapons many times,
// and the files do not change while it runs.
class OobReadScope {
  public:
    OobReadScope();
    ~OobReadScope();
    OobReadScope(const OobReadScope&) = delete;
    OobReadScope& operator=(const OobReadScope&) = delete;
};

// The template slot of a unit type, -1 when the cache is full or the nation
// cannot be loaded. With unit >= 0 the unit's nation and type are used, the
// slot is written into the unit, and its weapons are re-read.
int16_t CacheOobUnit(int unit, int nation, int number);
int16_t CacheOobWeapon(int nation, int number);
// A loaded unit's template and weapons are taken into the cache slots its
// record names, when those are free and the cache does not hold them yet;
// the caches are then filled in the slots the game had when it was saved.
void SeatUnitCacheSlots(int unit);
void ReleaseTemplate(int slot);
void ReleaseWeapon(int slot);
void ClearOobCaches();

// Checked access to the caches: null for a slot outside the cache or free.
const WeaponRecord* WeaponAt(int slot);
UnitTemplate* TemplateAt(int slot);

void LoadUnitArmour(int unit);
void RestoreWeaponsFromOob(int unit);
void RebuildUnitFromOob(int unit, bool refill, bool full);
// A unit of a game saved in play refreshed from its order of battle: what
// play set on it against its type stays as the file holds it. An aircraft
// taken off the map fights from off it and fires indirectly; a landed
// glider's hulk flies no more; a unit that left the map stays off it.
void RefreshUnitInPlay(int unit);
// Reserves and militia, whose few smoke rounds are drawn when they are
// armed afresh; a loaded game's units keep theirs.
bool DrawsSmokeOnRebuild(int unitClass);
// The smoke rounds a unit is issued by its class and the warhead of its
// first weapon; `missionBonus` is 6 when a side defends, 3 when one delays.
int SmokeRounds(const UnitRecord& u, int missionBonus);
