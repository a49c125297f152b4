#include "data/oobcache.h"

#include "common/oobcheck.h"
#include "common/safefile.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/gamefolder.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

uint8_t gOobImage[zr::kOobFileSize];
int16_t gOobNation = -1;
WeaponRecord gWeaponCache[kWeaponCacheSize];
UnitTemplate gTemplateCache[kTemplateCacheSize];
int32_t gOobDiskReads = 0;

namespace {

std::string gOobError;

// The bytes of one order-of-battle file as read, shared by the record of
// checked files and the files an OobReadScope keeps, so keeping a file that
// was checked before costs no copy of its bytes.
using OobBytes = std::shared_ptr<const std::vector<uint8_t>>;

// The last files that passed the check, with their nations: the check looks
// only at the bytes, so a file read again unchanged (as the nations of a
// battle take turns) is not checked a second time.
struct CheckedOob {
    int nation = -1;
    OobBytes bytes;
};
CheckedOob gCheckedOobs[4];
int gNextCheckedOob = 0;

// The checked bytes of `nation` equal to `bytes`, null when there are none.
OobBytes CheckedBefore(int nation, const std::vector<uint8_t>& bytes) {
    for (const CheckedOob& c : gCheckedOobs)
        if (c.nation == nation && c.bytes && *c.bytes == bytes) return c.bytes;
    return nullptr;
}

OobBytes RememberChecked(int nation, const std::vector<uint8_t>& bytes) {
    CheckedOob* into = &gCheckedOobs[gNextCheckedOob];
    for (CheckedOob& c : gCheckedOobs)
        if (c.nation == nation) into = &c;
    if (into == &gCheckedOobs[gNextCheckedOob])
        gNextCheckedOob = (gNextCheckedOob + 1) % static_cast<int>(std::size(gCheckedOobs));
    into->nation = nation;
    into->bytes = std::make_shared<const std::vector<uint8_t>>(bytes);
    return into->bytes;
}

// The files read while an OobReadScope lives.
struct KeptOob {
    int nation = -1;
    OobBytes bytes;
};
struct KeptOobs {
    int scopes = 0;
    std::vector<KeptOob> files;

    const KeptOob* Find(int nation) const {
        for (const KeptOob& k : files)
            if (k.nation == nation) return &k;
        return nullptr;
    }
};
KeptOobs gKeptOobs;

int32_t CacheKey(int nation, int number) {
    return nation * 1000 + number;
}

void FillTemplate(UnitTemplate& t, int32_t key, const zr::OobUnitType& u) {
    t = UnitTemplate{};
    t.key = key;
    std::memcpy(t.name, u.name, zr::kOobNameLength);
    t.unitClass = u.unitClass;
    t.icon = static_cast<int16_t>(u.icon);
    t.size = u.size;
    t.crew = u.crew;
    std::memcpy(t.weapon, u.weapon, sizeof t.weapon);
    std::memcpy(t.rounds, u.rounds, sizeof t.rounds);
    t.speed = u.speed;
    std::memcpy(t.armour, u.armour, sizeof t.armour);
    std::memcpy(t.era, u.era, sizeof t.era);
    std::memcpy(t.slope, u.slope, sizeof t.slope);
    t.radioChance = u.radioChance;
    t.firstYear = u.firstYear;
    t.lastYear = u.lastYear;
    t.cost = static_cast<int16_t>(u.cost);
    t.nation = u.nation;
    t.picture = static_cast<int16_t>(u.picture);
    t.vision = u.vision;
    t.fireControl = u.fireControl;
    t.sabotRounds = u.sabotRounds;
    t.heatRounds = u.heatRounds;
    t.rateOfFire = u.rateOfFire;
    t.stabiliser = u.stabiliser;
    t.rangeFinder = u.rangeFinder;
    t.electronicWarfare = u.electronicWarfare;
    t.liftCapacity = u.liftCapacity;
    t.survivability = u.survivability;
    t.loadCost = u.loadCost;
    t.swimSpeed = u.swimSpeed;
    t.moveClass = u.moveClass;
    t.smokeDischarger = CarriesNoSmokeDischargers(u.unitClass) ? 0 : u.smokeDischarger;
    t.inUse = 1;
    t.firstMonth = u.firstMonth;
    t.lastMonth = u.lastMonth;
    t.unitSound = u.unitSound;
    std::memcpy(t.weaponSound, u.weaponSound, sizeof t.weaponSound);
    t.extra26080 = u.extra26080;
    t.extra100080 = u.extra100080;
    t.winterIcon = static_cast<int16_t>(u.winterIcon);
    t.desertIcon = static_cast<int16_t>(u.desertIcon);
}

void FillWeapon(WeaponRecord& r, int32_t key, const zr::OobWeapon& w) {
    r = WeaponRecord{};
    r.key = key;
    std::memcpy(r.name, w.name, zr::kOobNameLength);
    r.weaponClass = w.weaponClass;
    r.extra = w.extra;
    r.size = w.size;
    r.warhead = w.warhead;
    r.pen[kAmmoHe] = w.pen[0];
    r.pen[kAmmoAp] = w.pen[1];
    r.pen[kAmmoSabot] = w.sabotPen;
    r.pen[kAmmoHeat] = w.heatPen;
    r.kill[kAmmoHe] = w.kill[0];
    r.kill[kAmmoAp] = w.kill[1];
    r.kill[kAmmoSabot] = w.kill[1];
    r.kill[kAmmoHeat] = w.warhead;
    r.accuracy = w.accuracy;
    r.range = w.range;
    r.sabotRange = w.sabotRange;
    r.inUse = 1;
}

// Whether the entry of `key` may be seated at `slot`: the slot lies in the
// cache and is free, and the cache holds the entry nowhere else.
template <typename Entry, int N> bool SlotTakes(const Entry (&cache)[N], int slot, int32_t key) {
    if (slot < 0 || slot >= N || cache[slot].inUse) return false;
    for (const Entry& e : cache)
        if (e.inUse && e.key == key) return false;
    return true;
}

// The nation's file read from disk and checked; null, with the reason in
// `error`, when it is missing or not exactly one order of battle.
OobBytes ReadCheckedOob(int nation, std::string& error) {
    if (nation < 0 || nation > 999) {
        error = "No order of battle for nation " + std::to_string(nation);
        return nullptr;
    }
    char relative[64];
    std::snprintf(relative, sizeof relative, "game data/oobs/zrob%.3d.obf", nation);
    ++gOobDiskReads;
    // Read into scratch: the image changes only when the whole file is good.
    // Its room is kept for the next nation.
    static std::vector<uint8_t> scratch;
    if (const std::string problem = zr::ReadOobFileBytes(GamePath(relative), scratch);
        !problem.empty()) {
        error = std::string("Order of battle file \"") + relative + "\" " + problem;
        return nullptr;
    }
    if (OobBytes checked = CheckedBefore(nation, scratch)) return checked;
    if (const std::string problem = zr::OobImageProblem(scratch.data(), scratch.size());
        !problem.empty()) {
        error = std::string("Order of battle file \"") + relative + "\" is damaged: " + problem;
        return nullptr;
    }
    return RememberChecked(nation, scratch);
}

} // namespace

const uint8_t* LoadNationOob(int nation) {
    if (nation < 0 || nation > 999) {
        gOobError = "No order of battle for nation " + std::to_string(nation);
        return nullptr;
    }
    if (gOobNation == nation) return gOobImage;
    if (const KeptOob* kept = gKeptOobs.Find(nation)) {
        std::memcpy(gOobImage, kept->bytes->data(), zr::kOobFileSize);
        gOobNation = static_cast<int16_t>(nation);
        gOobError.clear();
        return gOobImage;
    }
    OobBytes checked = ReadCheckedOob(nation, gOobError);
    if (!checked) return nullptr;
    std::memcpy(gOobImage, checked->data(), zr::kOobFileSize);
    gOobNation = static_cast<int16_t>(nation);
    gOobError.clear();
    if (gKeptOobs.scopes > 0) gKeptOobs.files.push_back({nation, std::move(checked)});
    return gOobImage;
}

OobReadScope::OobReadScope() {
    ++gKeptOobs.scopes;
}

OobReadScope::~OobReadScope() {
    if (--gKeptOobs.scopes == 0) gKeptOobs.files.clear();
}

const char* OobLoadError() {
    return gOobError.c_str();
}

std::string NationOobProblem(int nation) {
    std::string error;
    return ReadCheckedOob(nation, error) ? "" : error;
}

int16_t CacheOobUnit(int unit, int nation, int number) {
    if (unit >= 0) {
        if (!IsUnitSlot(unit)) return -1;
        nation = gUnit[unit].nation;
        number = gUnit[unit].oobType;
    }
    int16_t slot = -1;
    // A nation whose file cannot be read gets no slot: the image still holds
    // another nation's file, whose unit type of that number is another unit.
    if (nation >= 0 && number >= 1 && number < zr::kOobUnitTypes && LoadNationOob(nation)) {
        const int32_t key = CacheKey(nation, number);
        for (int i = 0; i < kTemplateCacheSize && slot < 0; ++i)
            if (gTemplateCache[i].inUse && gTemplateCache[i].key == key) slot = int16_t(i);
        for (int i = 0; i < kTemplateCacheSize && slot < 0; ++i)
            if (!gTemplateCache[i].inUse) slot = int16_t(i);
        // The template is copied afresh each time it is asked for.
        if (slot >= 0)
            FillTemplate(gTemplateCache[slot], key, zr::ReadOobUnitType(gOobImage, number));
    }
    if (unit >= 0) {
        gUnit[unit].templateSlot = slot;
        if (slot >= 0) RestoreWeaponsFromOob(unit);
    }
    return slot;
}

int16_t CacheOobWeapon(int nation, int number) {
    if (nation < 0 || number < 1 || number >= zr::kOobWeapons) return -1;
    // As for unit types: the image of another nation holds another weapon.
    if (!LoadNationOob(nation)) return -1;
    const int32_t key = CacheKey(nation, number);
    for (int i = 0; i < kWeaponCacheSize; ++i)
        if (gWeaponCache[i].inUse && gWeaponCache[i].key == key) return int16_t(i);
    for (int i = 0; i < kWeaponCacheSize; ++i)
        if (!gWeaponCache[i].inUse) {
            FillWeapon(gWeaponCache[i], key, zr::ReadOobWeapon(gOobImage, number));
            return int16_t(i);
        }
    return -1;
}

void SeatUnitCacheSlots(int unit) {
    if (!IsUnitSlot(unit) || !gUnit[unit].inUse) return;
    const UnitRecord& u = gUnit[unit];
    const int nation = u.nation, number = u.oobType, slot = u.templateSlot;
    if (number >= 1 && number < zr::kOobUnitTypes &&
        SlotTakes(gTemplateCache, slot, CacheKey(nation, number)) && LoadNationOob(nation))
        FillTemplate(gTemplateCache[slot], CacheKey(nation, number),
                     zr::ReadOobUnitType(gOobImage, number));
    for (int i = 0; i < kWeaponSlots; ++i) {
        const int from = u.weaponNation[i], weapon = u.weaponNumber[i], at = u.weapon[i];
        if (from == 0 || weapon < 1 || weapon >= zr::kOobWeapons) continue;
        if (SlotTakes(gWeaponCache, at, CacheKey(from, weapon)) && LoadNationOob(from))
            FillWeapon(gWeaponCache[at], CacheKey(from, weapon),
                       zr::ReadOobWeapon(gOobImage, weapon));
    }
}

void ReleaseTemplate(int slot) {
    if (slot >= 0 && slot < kTemplateCacheSize) gTemplateCache[slot].inUse = 0;
}

void ReleaseWeapon(int slot) {
    if (slot >= 0 && slot < kWeaponCacheSize) gWeaponCache[slot].inUse = 0;
}

void ClearOobCaches() {
    for (auto& w : gWeaponCache)
        w.inUse = 0;
    for (auto& t : gTemplateCache)
        t.inUse = 0;
}

const WeaponRecord* WeaponAt(int slot) {
    if (slot < 0 || slot >= kWeaponCacheSize || !gWeaponCache[slot].inUse) return nullptr;
    return &gWeaponCache[slot];
}

UnitTemplate* TemplateAt(int slot) {
    if (slot < 0 || slot >= kTemplateCacheSize || !gTemplateCache[slot].inUse) return nullptr;
    return &gTemplateCache[slot];
}

void RestoreWeaponsFromOob(int unit) {
    if (!IsUnitSlot(unit) || !gUnit[unit].inUse) return;
    UnitRecord& u = gUnit[unit];
    const int own = u.nation;
    if (!LoadNationOob(own)) return; // the weapons stay as they were
    const zr::OobUnitType type = zr::ReadOobUnitType(gOobImage, u.oobType);
    for (int i = 0; i < kWeaponSlots; ++i) {
        if (u.weaponNation[i] != 0) {
            u.weapon[i] = CacheOobWeapon(u.weaponNation[i], u.weaponNumber[i]);
            LoadNationOob(own);
        } else if (type.weapon[i] != 0) {
            u.weapon[i] = CacheOobWeapon(own, type.weapon[i]);
            u.weaponNation[i] = static_cast<uint8_t>(own);
            u.weaponNumber[i] = type.weapon[i];
        } else {
            u.weapon[i] = -1;
        }
    }
}

void LoadUnitArmour(int unit) {
    if (!IsUnitSlot(unit)) return;
    UnitRecord& u = gUnit[unit];
    const UnitTemplate* t = TemplateAt(u.templateSlot);
    if (!t) return;
    // The face of each armour location: hull front, sides, rear, turret front,
    // sides, rear, top.
    static const int kFace[kArmourLocations] = {0, 1, 1, 2, 3, 4, 4, 5, 6};
    for (int c = 0; c < kArmourLocations; ++c) {
        const int face = kFace[c];
        const uint8_t steel = t->armour[face];
        const uint8_t heat = t->armour[7 + face];
        u.armour[c][kAmmoHe] = steel;
        u.armour[c][kAmmoAp] = steel;
        u.armour[c][kAmmoSabot] = steel;
        u.armour[c][kAmmoHeat] = heat != 0 ? heat : steel;
        u.era[c] = t->era[face];
    }
}
