// The cost calculator's working state: the loaded order-of-battle file image,
// its edition, the weapon value table, the cost grid, the hidden class scale
// table and the debug log. The cost model reads every unit and weapon field
// in place in the image and changes nothing in it but the unit cost column.
#pragma once

#include "common/oobfile.h"
#include "costcalc/core/classtables.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tallyon {

constexpr int kCostColumns = 11;
constexpr int kCostRows = 1000; // row 0 the header, rows 1..999 the unit slots
constexpr int kWeaponColumns = 9;
constexpr int kWeaponRows = 256; // row 0 the header, rows 1..249 the weapon slots
constexpr int kClassScaleDefault = 40;
constexpr int kMaxCost = 999;

// Columns of the cost grid.
enum CostColumn {
    kColId,
    kColName,
    kColBase,
    kColAmmo,
    kColCost,
    kColExtras,
    kColTotal,
    kColScaled,
    kColOldPoints,
    kColClass,
    kColNation,
};

using CostRow = std::array<std::string, kCostColumns>;
using WeaponRow = std::array<std::string, kWeaponColumns>;

// The header rows of the two grids.
const CostRow& CostGridHeaders();
const WeaponRow& WeaponGridHeaders();

// What one round of each kind of a weapon is worth, and its special kind.
// The values are the numbers the weapon grid's texts show.
struct WeaponValues {
    double onMapHe = 0, offMapHe = 0, ap = 0, sabot = 0;
    int heat = 0;
    int code = 0;     // special code, 0 none
    std::string kind; // special kind, empty none
    std::string name;
};

// One row of the hidden "Scalings" page: the class number, its name in the
// edition and its scale as a text.
struct ClassScaleRow {
    int classId = 0;
    std::string name;
    std::string scale;
};

struct CostLog {
    bool enabled = false;       // the settings' DebugText
    std::filesystem::path file; // where the run writes the log; empty: kept in memory only
    std::string text;           // the lines of the last run, each ended by a line feed
};

struct CostSheet {
    CostSheet();

    std::vector<uint8_t> image; // the whole order-of-battle file, zr::kOobFileSize bytes
    Edition edition = Edition::Tevor;
    std::array<ClassScaleRow, kClassCount> scales;
    std::string multiplierText = "1.0";
    float multiplier = 1.0f;
    std::vector<WeaponValues> weapons; // by weapon number 0..249
    std::vector<WeaponRow> weaponGrid; // kWeaponRows rows
    std::vector<CostRow> costGrid;     // kCostRows rows
    std::vector<int> points;           // the new point cost of each unit slot, 0 for a free one
    CostLog log;
};

// Appends one line of the debug log when the log is on.
void LogCostStep(CostSheet& sheet, std::string_view text);
inline bool LogOn(const CostSheet& sheet) {
    return sheet.log.enabled;
}

// Texts of numbers as the grids and the log show them, in the C locale:
// a double with at most 15 significant digits and no trailing zeros, a
// float in its shortest form ("1" for 1.0, "0.05").
std::string RealText(double value);
std::string FloatText(float value);
// The number a text stands for as a whole, or false.
bool ParseReal(std::string_view text, double& value);
bool ParseInteger(std::string_view text, int& value);

// A 15-character name field up to its first zero byte.
std::string NameText(const char (&field)[zr::kOobNameLength]);
// True when the name, trimmed of blanks, is empty.
bool IsBlankName(std::string_view name);

// The scale of a class from its row of the class scale table; a text that
// is not an integer gives 0.
int ClassScale(const CostSheet& sheet, int classId);
// Writes row `classId` of the class scale table: number, name, the default.
void FillClassScales(CostSheet& sheet, int classId);

zr::OobUnitType UnitAt(const CostSheet& sheet, int slot);
zr::OobWeapon WeaponAt(const CostSheet& sheet, int number);

} // namespace tallyon
