/*
 * Turns the report cells and check results held in the state into a plain-text list of problem
 * units. ProblemListLines picks the units and has ProblemLine word each one, and SaveProblemList
 * joins the finished lines and replaces the target file. The state is only read here, so the
 * report and the problem arrays must be filled first.
 */
#include "scenutil/core/problemlist.h"

#include "common/safefile.h"
#include "scenutil/core/textcells.h"

#include <cstdio>

namespace scurran {

namespace {
// Indexed by the last subscript of ammoProblem, so the order must match that array's.
const char* const kAmmoWords[4] = {" bad HE Ammo>", " bad AP Ammo>", " bad Sabot Ammo>",
                                   " bad HEAT Ammo>"};
}

std::string ProblemLine(const FixerState& state, int unit) {
    // Unit n sits in grid row n + 1: unit 0 reads row 1.
    const ReportRow& row = state.grid[unit + 1];
    char number[16];
    std::snprintf(number, sizeof number, "%3.3d - ", unit);
    std::string line = number + row[kColName] + " - OOB " + row[kColNation] + " " +
                       row[kColNationName] + " " + " (OOB Index " + row[kColOobIndex] + ")";
    // A negative entry means no problem, while 0 is printed as a value. Slots count from 1 in the
    // text: index 0 holding 12 gives " [Weapon slot 1 = 12]".
    for (int s = 0; s < kWeaponSlots; ++s)
        if (state.weaponProblem[unit][s] >= 0)
            line += " [Weapon slot " + std::to_string(s + 1) + " = " +
                    std::to_string(state.weaponProblem[unit][s]) + "]";
    for (int s = 0; s < kWeaponSlots; ++s)
        for (int k = 0; k < 4; ++k)
            if (state.ammoProblem[unit][s][k] != 0)
                line += " <Slot " + std::to_string(s + 1) + kAmmoWords[k];
    return line;
}

std::vector<std::string> ProblemListLines(const FixerState& state, const std::string& loadedTitle) {
    std::vector<std::string> lines = {loadedTitle, std::string(27, '='), ""};
    // The cell alone decides: a unit with problem entries but no "yes" in it, in any letter case,
    // is left out.
    for (int unit = 0; unit < kMaxUnits; ++unit)
        if (LowerCase(state.grid[unit + 1][kColProblem]).find("yes") != std::string::npos)
            lines.push_back(ProblemLine(state, unit));
    return lines;
}

std::filesystem::path WithTextExtension(const std::filesystem::path& file) {
    // Any extension counts, so "list.v2" stays as it is.
    if (file.has_extension()) return file;
    std::filesystem::path named = file;
    named += ".txt";
    return named;
}

bool SaveProblemList(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return zr::WriteFileAtomic(file, text.data(), text.size());
}

} // namespace scurran
