// The unit table: 1000 unit records, stored raw in every game file, so the
// record's layout is fixed byte for byte (packed, little-endian). A unit's map
// position is the object location of the same slot, its leader the leader
// record of the same slot.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMaxUnits = 1000;
constexpr int kMaxUnitsPerSide = 500;
constexpr int kWeaponSlots = 4;
constexpr int kArmourLocations = 9;

// Ammunition types, the column order of every rounds, armour and penetration array.
enum AmmoType { kAmmoHe = 0, kAmmoAp = 1, kAmmoSabot = 2, kAmmoHeat = 3, kAmmoNone = 9 };

enum UnitStatus : uint8_t {
    kStatusReady = 0,
    kStatusPinned = 1,
    kStatusRetreating = 2,
    kStatusRouted = 3,
    kStatusAbandoned = 4,
    kStatusDestroyed = 5,
    kStatusBurning = 6,
};

// Unit type numbers with a meaning of their own.
constexpr int kCrewUnitType = 249;
constexpr int kRaftUnitType = 246;

#pragma pack(push, 1)
struct UnitRecord {
    char name[15];                        // 0: not necessarily terminated
    uint8_t nameEnd;                      // 15
    uint8_t unitClass;                    // 16
    uint8_t cloneByte;                    // 17
    int16_t icon;                         // 18: summer icon
    int16_t formation;                    // 20
    uint8_t formPosition;                 // 22: 0 the formation's headquarters
    uint8_t shotsThisTurn;                // 23
    uint8_t lastStepDir;                  // 24: 9 none
    uint8_t size;                         // 25
    int16_t weapon[kWeaponSlots];         // 26: weapon cache slots, -1 empty
    uint8_t knockedOut[kWeaponSlots];     // 34
    uint8_t fireEnabled[kWeaponSlots];    // 38
    uint8_t slotShots[kWeaponSlots];      // 42
    uint8_t ammo[kWeaponSlots][4];        // 46: HE, AP, SABOT, HEAT per slot
    uint8_t armour[kArmourLocations][4];  // 62: per location HE, AP, SABOT, HEAT
    uint8_t era[kArmourLocations];        // 98
    uint8_t slope[7];                     // 107
    uint8_t pad114[2];                    // 114
    uint8_t men;                          // 116
    uint8_t speed;                        // 117
    uint8_t suppression;                  // 118
    uint8_t experience;                   // 119
    uint8_t morale;                       // 120
    uint8_t status;                       // 121
    int16_t damage;                       // 122
    int16_t target;                       // 124: unit slot, -1 none, 1001.. hex orders
    uint8_t pad126;                       // 126
    uint8_t maxFireRange;                 // 127
    uint8_t vision;                       // 128
    int16_t passenger;                    // 129
    uint8_t movesUsed;                    // 131
    uint8_t radio;                        // 132
    uint8_t fireControl;                  // 133
    int16_t cost;                         // 134
    int16_t leader;                       // 136
    uint8_t missionX;                     // 138
    uint8_t missionY;                     // 139
    uint8_t missionDelay;                 // 140
    int16_t spotter;                      // 141
    uint8_t commandLink;                  // 143
    uint8_t smokeRounds;                  // 144
    uint8_t boatBorne;                    // 145
    int16_t picture;                      // 146
    int16_t hullFacing;                   // 148
    int16_t turretFacing;                 // 150
    uint8_t hexesMoved;                   // 152
    uint8_t pad153;                       // 153
    uint8_t bombardAttention;             // 154
    int16_t pickupPartner;                // 155
    uint8_t doneThisTurn;                 // 157
    uint8_t hexesMovedLast;               // 158
    int16_t campaignExp;                  // 159
    uint8_t edited;                       // 161
    uint8_t nation;                       // 162
    int16_t oobType;                      // 163: unit type number 1..999
    int16_t templateSlot;                 // 165
    int16_t reservedWeapon[kWeaponSlots]; // 167: always -1
    int16_t carrier;                      // 175
    uint8_t inUse;                        // 177
    uint8_t dugIn;                        // 178
    uint8_t reversing;                    // 179
    uint8_t offMapNow;                    // 180
    uint8_t coreUnit;                     // 181
    uint8_t side;                         // 182
    uint8_t rateOfFire;                   // 183
    uint8_t stabiliser;                   // 184
    uint8_t rangeFinder;                  // 185
    uint8_t electronicWarfare;            // 186
    uint8_t liftCapacity;                 // 187: hundreds = load class, rest = weight
    uint8_t byte188;                      // 188
    uint8_t loadCost;                     // 189
    int16_t crewLink;                     // 190
    uint8_t swimSpeed;                    // 192
    uint8_t shotsTotal;                   // 193
    uint8_t hasFired;                     // 194
    uint8_t survivability;                // 195
    uint8_t moveClass;                    // 196
    uint8_t airborne;                     // 197
    uint8_t protectedCarrier;             // 198
    uint8_t offMapClass;                  // 199
    uint8_t indirectFire;                 // 200
    uint8_t landingState;                 // 201
    uint8_t motorised;                    // 202
    uint8_t vehicle;                      // 203
    uint8_t weaponNation[kWeaponSlots];   // 204: 0 = the unit's own
    uint8_t weaponNumber[kWeaponSlots];   // 208
    uint8_t smokeDischarger;              // 212
    uint8_t entryDir;                     // 213
    uint8_t exitDir;                      // 214
    int16_t flightState;                  // 215: 0 landed, 1 low, 2 high
    uint8_t pad217[2];                    // 217
    uint8_t unitSound;                    // 219
    uint8_t weaponSound[kWeaponSlots];    // 220
    uint8_t artNation;                    // 224
    uint8_t auxStatus;                    // 225: 1 auxiliary, 2 fixed
    uint8_t routMarker;                   // 226
    uint8_t bombardMarker;                // 227
    uint8_t destX;                        // 228
    uint8_t destY;                        // 229
    uint8_t reinforceTurn;                // 230
    uint8_t reinforceChance;              // 231
    uint8_t reinforceX;                   // 232
    uint8_t reinforceY;                   // 233
    uint8_t pad234;                       // 234
    uint8_t unloadedThisTurn;             // 235
    uint8_t mounted;                      // 236
    uint8_t pad237;                       // 237
    uint8_t shotsCharged;                 // 238
    int16_t autoPlaced;                   // 239
    int16_t keptSprite[2];                // 241
    uint8_t hitCause;                     // 245
    uint8_t reactionSwitch;               // 246
    uint8_t destUntilTurn;                // 247
    int16_t winterIcon;                   // 248
    int16_t desertIcon;                   // 250
    uint8_t menLost;                      // 252
    uint8_t supportAssignment;            // 253
    uint8_t pad254[7];                    // 254..260
};
#pragma pack(pop)

static_assert(sizeof(UnitRecord) == 261);

// A unit that may still take a movement order or be attacked as a steady
// one: Ready or Pinned.
inline bool ReadyOrPinned(const UnitRecord& u) {
    return u.status == kStatusReady || u.status == kStatusPinned;
}

static_assert(offsetof(UnitRecord, unitClass) == 16);
static_assert(offsetof(UnitRecord, icon) == 18);
static_assert(offsetof(UnitRecord, formation) == 20);
static_assert(offsetof(UnitRecord, weapon) == 26);
static_assert(offsetof(UnitRecord, ammo) == 46);
static_assert(offsetof(UnitRecord, armour) == 62);
static_assert(offsetof(UnitRecord, era) == 98);
static_assert(offsetof(UnitRecord, slope) == 107);
static_assert(offsetof(UnitRecord, men) == 116);
static_assert(offsetof(UnitRecord, status) == 121);
static_assert(offsetof(UnitRecord, target) == 124);
static_assert(offsetof(UnitRecord, maxFireRange) == 127);
static_assert(offsetof(UnitRecord, passenger) == 129);
static_assert(offsetof(UnitRecord, cost) == 134);
static_assert(offsetof(UnitRecord, leader) == 136);
static_assert(offsetof(UnitRecord, spotter) == 141);
static_assert(offsetof(UnitRecord, picture) == 146);
static_assert(offsetof(UnitRecord, hexesMoved) == 152);
static_assert(offsetof(UnitRecord, pickupPartner) == 155);
static_assert(offsetof(UnitRecord, edited) == 161);
static_assert(offsetof(UnitRecord, oobType) == 163);
static_assert(offsetof(UnitRecord, templateSlot) == 165);
static_assert(offsetof(UnitRecord, reservedWeapon) == 167);
static_assert(offsetof(UnitRecord, carrier) == 175);
static_assert(offsetof(UnitRecord, inUse) == 177);
static_assert(offsetof(UnitRecord, side) == 182);
static_assert(offsetof(UnitRecord, liftCapacity) == 187);
static_assert(offsetof(UnitRecord, crewLink) == 190);
static_assert(offsetof(UnitRecord, moveClass) == 196);
static_assert(offsetof(UnitRecord, vehicle) == 203);
static_assert(offsetof(UnitRecord, weaponNation) == 204);
static_assert(offsetof(UnitRecord, weaponNumber) == 208);
static_assert(offsetof(UnitRecord, flightState) == 215);
static_assert(offsetof(UnitRecord, weaponSound) == 220);
static_assert(offsetof(UnitRecord, auxStatus) == 225);
static_assert(offsetof(UnitRecord, reinforceTurn) == 230);
static_assert(offsetof(UnitRecord, shotsCharged) == 238);
static_assert(offsetof(UnitRecord, autoPlaced) == 239);
static_assert(offsetof(UnitRecord, hitCause) == 245);
static_assert(offsetof(UnitRecord, winterIcon) == 248);
static_assert(offsetof(UnitRecord, desertIcon) == 250);
static_assert(offsetof(UnitRecord, menLost) == 252);
static_assert(offsetof(UnitRecord, supportAssignment) == 253);

extern UnitRecord gUnit[kMaxUnits];
// The high-water mark: the last slot in use + 1.
extern int16_t gUnitCount;
// The slots below the high-water mark, held to the table.
inline int UnitSlotsToWalk() {
    return gUnitCount < kMaxUnits ? gUnitCount : kMaxUnits;
}
// Moves on whenever units' classes may have been written: a unit rebuilt
// from its order of battle or bought, the unit table cleared, loaded or
// copied in, and at every step of a battle's course (which may follow any
// of those). Rules that keep units by class look again when it moved.
extern uint32_t gUnitClassWrites;
inline void NoteUnitClassesWritten() {
    ++gUnitClassWrites;
}
// Moves on whenever a unit slot may have come into use or changed sides, or
// a unit's carrier changed, without its whole record being written: the
// unit allocator, a unit made from its order of battle, a crew leaving its
// vehicle or taking it back, a landing craft put in, a unit loaded,
// unloaded, dropped or freed from its carrier. Rules that keep units by
// side look again when it (or gUnitClassWrites) moved.
extern uint32_t gUnitSlotWrites;
inline void NoteUnitSlotsWritten() {
    ++gUnitSlotWrites;
}

// True for a unit slot 0..999 (an index read from a record or a file).
inline bool IsUnitSlot(int unit) {
    return unit >= 0 && unit < kMaxUnits;
}
// True for a unit slot below the high-water mark whose unit is in use.
inline bool IsLiveUnit(int unit) {
    return unit >= 0 && unit < gUnitCount && unit < kMaxUnits && gUnit[unit].inUse != 0;
}
