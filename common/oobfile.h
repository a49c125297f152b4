// The order-of-battle file of one nation: 191,080 bytes, no header, every
// field a column (weapons 1..249, unit types 1..999, formation types
// 1..999; entry 0 of each column holds nothing). The game, the
// order-of-battle editor and the cost calculator all read and write it here.
// Decoding and encoding cover every byte, so a file written back is
// identical to the file read, including the ranges no field names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zr {

constexpr std::size_t kOobFileSize = 191080;
constexpr int kOobWeapons = 250;    // entries 0..249, weapons 1..249
constexpr int kOobUnitTypes = 1000; // entries 0..999
constexpr int kOobFormationTypes = 1000;
constexpr int kOobNameLength = 15;

struct OobWeapon {
    char name[kOobNameLength];
    uint8_t weaponClass;
    uint8_t extra; // carried, not interpreted
    uint8_t size;
    uint8_t warhead;
    uint8_t pen[2];  // HE, AP
    uint8_t kill[2]; // HE, AP
    uint8_t accuracy;
    uint8_t range;
    uint8_t sabotRange;
    uint8_t sabotPen;
    uint8_t heatPen;
};

struct OobUnitType {
    char name[kOobNameLength];
    uint8_t unitClass;
    uint8_t extra26080; // carried, not interpreted
    uint8_t size;
    uint8_t crew;
    uint8_t weapon[4];    // weapon numbers, 0 empty
    uint8_t rounds[4][2]; // HE then AP per weapon
    uint8_t speed;
    uint8_t armour[14]; // steel HF HS HR TF TS TR Top, then HEAT in that order
    uint8_t era[7];
    int8_t slope[6];
    uint8_t radioChance;
    uint8_t firstYear;
    uint8_t lastYear;
    uint16_t cost;
    uint8_t nation;
    uint16_t picture;
    uint8_t vision;
    uint8_t fireControl;
    uint8_t sabotRounds; // weapon 1
    uint8_t heatRounds;  // weapon 1
    uint8_t rateOfFire;
    uint8_t stabiliser;
    uint8_t rangeFinder;
    uint8_t electronicWarfare;
    uint8_t liftCapacity;
    uint8_t survivability;
    uint8_t loadCost;
    uint16_t icon;
    uint8_t swimSpeed;
    uint8_t moveClass; // 1-based, 0 = from the class
    uint8_t smokeDischarger;
    uint8_t firstMonth;
    uint8_t lastMonth;
    uint8_t unitSound;
    uint8_t weaponSound[4];
    uint8_t extra100080; // carried, not interpreted
    uint16_t winterIcon;
    uint16_t desertIcon;
};

struct OobFormationType {
    char name[kOobNameLength];
    uint8_t country;
    uint8_t firstYear;
    uint8_t lastYear;
    uint8_t buyPage;
    uint8_t formType;
    uint16_t subunit[10]; // 0 empty, 1..999 unit type, 1000 + n formation type n
    uint8_t firstMonth;
    uint8_t lastMonth;
    uint8_t expMod;
    uint8_t morMod;
};

// The byte ranges that belong to no column.
constexpr std::size_t kOobReserved1Base = 7080, kOobReserved1Size = 3000;
constexpr std::size_t kOobReserved2Base = 105080, kOobReserved2Size = 26000;
constexpr std::size_t kOobReserved3Base = 175080, kOobReserved3Size = 16000;

struct OobFile {
    char info[80];
    OobWeapon weapons[kOobWeapons];
    OobUnitType units[kOobUnitTypes];
    OobFormationType formations[kOobFormationTypes];
    uint8_t reserved1[kOobReserved1Size];
    uint8_t reserved2[kOobReserved2Size];
    uint8_t reserved3[kOobReserved3Size];
};

// One entry read from or written into a whole file image of kOobFileSize
// bytes. Entries outside their range read as zero and are not written.
OobWeapon ReadOobWeapon(const uint8_t* image, int number);
OobUnitType ReadOobUnitType(const uint8_t* image, int number);
OobFormationType ReadOobFormationType(const uint8_t* image, int number);
void WriteOobWeapon(uint8_t* image, int number, const OobWeapon& weapon);
void WriteOobUnitType(uint8_t* image, int number, const OobUnitType& unit);
void WriteOobFormationType(uint8_t* image, int number, const OobFormationType& formation);

// False (and `out` unchanged) unless `size` is exactly kOobFileSize.
bool DecodeOobFile(const uint8_t* bytes, std::size_t size, OobFile& out);
std::vector<uint8_t> EncodeOobFile(const OobFile& file);

// Reads the bytes of an order-of-battle file into `bytes`; empty when they
// are a whole order of battle, else what is wrong, to follow the file's
// name: "is 5000 bytes; an order of battle is 191080 bytes" (too short or
// too long alike) or "cannot be read: it does not exist".
std::string ReadOobFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes);

// Reads a file; null with a message in *error when it is missing, not
// exactly kOobFileSize bytes or has a field outside its range (oobcheck.h).
std::unique_ptr<OobFile> LoadOobFile(const std::filesystem::path& path, std::string* error);
// Writes through a temporary file; the old file stays when writing fails.
bool SaveOobFile(const std::filesystem::path& path, const OobFile& file);

} // namespace zr
