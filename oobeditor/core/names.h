// The editor's code names: nation and unit class names from its settings
// file, the fixed names of weapon classes, movement classes, purchase pages
// and formation types, and the number-text helpers every numeric edit uses.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace rosterix {

constexpr int kNationNames = 50;
constexpr int kUnitClasses = 256;
constexpr int kNoNation = 51; // marks a paste-buffer entry that never held a record
inline constexpr const char* kNoIniFileText = "*NO INI FILE!*";
inline constexpr const char* kInvalidChoiceText = "XX INVALID CHOICE XX";
inline constexpr const char* kSettingsFile = "rosterix/qztevor.ini";

// What the settings file gives: the two name lists and the [Rosterix] keys.
struct RosterixSettings {
    std::array<std::string, kNationNames + 1> nationNames; // 1..50; entry 0 unused
    std::array<std::string, kUnitClasses> unitClassNames;
    int transparentColour = 240;
    bool hints = true;
    int hintDelayMs = 500;
};

// Reads the settings file; a missing file, section or key gives the defaults
// and "*NO INI FILE!*" for every name not found.
RosterixSettings ReadRosterixSettings(const std::filesystem::path& iniFile);

std::string NationName(const RosterixSettings& names, int nation);
std::string UnitClassName(const RosterixSettings& names, int unitClass);
std::string WeaponClassName(int code);
std::string MoveClassName(int code);
std::string BuyPageName(int code);
std::string FormTypeName(int code);

// The digits and "-" of `text` in order; "0" when none remain.
std::string DigitsOnly(std::string_view text);
// The number of DigitsOnly(text) held within [minimum, maximum]. A leading
// "-" makes it negative; a "-" further on is dropped, and a number too long
// for 32 bits counts as the bound on its side, so every text converts.
int ClampNumber(int minimum, int maximum, std::string_view text);
// ClampNumber written back in decimal.
std::string ClampNumberText(int minimum, int maximum, std::string_view text);
// The value of a trimmed text that is a plain decimal number (an optional
// "-" and digits), or `fallback` for anything else.
int NumberOr(std::string_view text, int fallback);
// Whether NumberOr reads `text` as a number.
bool IsNumber(std::string_view text);

// Leading and trailing blanks and control characters removed. Control
// characters are the codes below the blank; DEL and codes above 127 stay.
std::string TrimName(std::string_view text);
std::string UpperCase(std::string_view text);

} // namespace rosterix
