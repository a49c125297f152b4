/*
 * Reads the editor's settings from an ini file, turns numeric codes into display names and
 * converts edit text into numbers. Nation and unit class lookups use the structure that
 * ReadRosterixSettings fills, while the other code names are fixed in switches. Number text goes
 * one of two ways: ClampNumber makes a number out of whatever DigitsOnly keeps, and NumberOr
 * accepts a plain number as a whole or gives the fallback.
 */
#include "oobeditor/core/names.h"

#include "common/ini.h"

#include <cctype>
#include <climits>

namespace rosterix {

RosterixSettings ReadRosterixSettings(const std::filesystem::path& iniFile) {
    RosterixSettings s;
    const zr::IniDocument ini = zr::IniLoad(iniFile);
    int colour = ini.GetInt("Rosterix", "TransparentColour", 240);
    // Held to 0..255: 300 in the file gives 255 and -5 gives 0.
    s.transparentColour = colour < 0 ? 0 : colour > 255 ? 255 : colour;
    s.hints = ini.GetInt("Rosterix", "Hints", 1) == 1;
    // The key counts steps of 500 ms, so 3 gives 1500. With hints off it is not read and the
    // default delay stays.
    if (s.hints) s.hintDelayMs = ini.GetInt("Rosterix", "HintDelay", 1) * 500;
    s.nationNames[0] = "Unused";
    for (int n = 1; n <= kNationNames; ++n)
        s.nationNames[n] =
            ini.Get("NationNames", "RYQ" + std::to_string(n)).value_or(kNoIniFileText);
    for (int c = 0; c < kUnitClasses; ++c)
        s.unitClassNames[c] =
            ini.Get("UnitClassNames", "UnitClass" + std::to_string(c)).value_or(kNoIniFileText);
    return s;
}

std::string NationName(const RosterixSettings& names, int nation) {
    if (nation == 0) return "Unused";
    if (nation < 1 || nation > kNationNames) return "Unknown";
    return names.nationNames[nation];
}

std::string UnitClassName(const RosterixSettings& names, int unitClass) {
    // The range check keeps the code from indexing past the array; a code outside it gives an
    // empty name, not a placeholder.
    if (unitClass < 0 || unitClass >= kUnitClasses) return "";
    return names.unitClassNames[unitClass];
}

std::string WeaponClassName(int code) {
    // The codes have gaps: 0, 12 and 15 to 17 end in the default, like any code above 20.
    switch (code) {
    case 1:
        return "Primary Inf Weapon (Rifles, SMGs etc)";
    case 2:
        return "Secondary Inf Weapon (LMGs, LAWs etc)";
    case 3:
        return "Team Weapon (MMGs, Mortars, etc)";
    case 4:
        return "FLAK, AA capable MG/Autocannon";
    case 5:
        return "Light Gun, autocannon, CMG, BMG";
    case 6:
        return "Medium guns < c. 101mm";
    case 7:
        return "Guns,Howitzers > c. 101mm";
    case 8:
        return "Infantry Flame";
    case 9:
        return "Vehicle flame";
    case 10:
        return "Naval Artillery";
    case 11:
        return "off-map Aircraft Weapon - Mg, Cannon, Bombs, Rockets";
    case 13:
        return "Anti Tank Guided Missile";
    case 14:
        return "Aircraft Cluster Bomb";
    case 18:
        return "Napalm";
    case 19:
        return "Auto Cannon";
    case 20:
        return "Explosives ";
    default:
        return "Unused Class";
    }
}

std::string MoveClassName(int code) {
    switch (code) {
    case 0:
        return "Default";
    case 1:
        return "Leg";
    case 2:
        return "Wheel";
    case 3:
        return "A/T Wheel";
    case 4:
        return "Track";
    case 5:
        return "Boat";
    case 7:
        return "Ship";
    case 8:
        return "Snowmobile";
    default:
        return "UNUSED";
    }
}

std::string BuyPageName(int code) {
    switch (code) {
    case 0:
        return "Default";
    case 1:
        return "Armour";
    case 2:
        return "Artillery";
    case 3:
        return "Infantry";
    case 4:
        return "Misc.";
    case 5:
        return "Air Transport + Troops";
    case 10:
        return "Battalion HQ.";
    default:
        return "Unknown";
    }
}

std::string FormTypeName(int code) {
    switch (code) {
    case 0:
        return "Section";
    case 1:
        return "Platoon";
    case 2:
        return "Company";
    case 3:
        return "Combat Group";
    case 4:
        return "Naval";
    case 5:
        return "Bn HQ";
    default:
        return "Unknown";
    }
}

std::string DigitsOnly(std::string_view text) {
    std::string out;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') out += c;
    // The result is never empty, which ClampNumber relies on when it reads the first character.
    return out.empty() ? "0" : out;
}

int ClampNumber(int minimum, int maximum, std::string_view text) {
    const std::string kept = DigitsOnly(text);
    // Only the first kept character decides the sign: "x-5" gives -5, but "5-3" is read as 53. A
    // lone "-" counts as 0 before clamping.
    const bool negative = kept[0] == '-';
    long long value = 0;
    for (char c : kept) {
        if (c == '-') continue;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the value stops growing soon after it passes INT_MAX and
        // cannot overflow the long long, however long the text is.
        if (value > INT_MAX) {
            value = static_cast<long long>(INT_MAX) + 1; // beyond every bound on its side
            break;
        }
    }
    if (negative) value = -value;
    if (value > maximum) return maximum;
    if (value < minimum) return minimum;
    return static_cast<int>(value);
}

std::string ClampNumberText(int minimum, int maximum, std::string_view text) {
    return std::to_string(ClampNumber(minimum, maximum, text));
}

int NumberOr(std::string_view text, int fallback) {
    const std::string t = TrimName(text);
    std::size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
    // Empty text and a lone "-" have no digits left and take the fallback. At most nine digits
    // pass, so the largest is 999999999, which fits an int and keeps stoi from throwing;
    // 1000000000 already gives the fallback.
    if (i == t.size() || t.size() - i > 9) return fallback;
    for (std::size_t k = i; k < t.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(t[k]))) return fallback;
    return std::stoi(t);
}

bool IsNumber(std::string_view text) {
    // Only a number reads the same whatever the fallback.
    return NumberOr(text, 0) == NumberOr(text, 1);
}

std::string TrimName(std::string_view text) {
    std::size_t b = 0, e = text.size();
    // Without the cast, bytes above 127 would be negative where char is signed and would be
    // trimmed as if they were control characters.
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ')
        --e;
    return std::string(text.substr(b, e - b));
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    // toupper is defined only for unsigned char values and EOF, hence the inner cast.
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace rosterix
