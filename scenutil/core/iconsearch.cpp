/*
 * Scans the units in use for an icon number, in all three kinds for a search and in the chosen
 * kinds for a replacement. Both compare unsigned 16-bit values and describe a hit with the same
 * line builder. A replacement changes the unit record and the report cell in the same step, so the
 * two agree.
 */
#include "scenutil/core/iconsearch.h"

#include "data/unitrecord.h"
#include "scenutil/core/textcells.h"

#include <cstdio>

namespace scurran {

namespace {

// The unit's three icons as 16-bit values: standard, desert, winter.
void UnitIcons(const UnitRecord& u, uint16_t icons[3]) {
    // The cast keeps high icon numbers positive: a field holding -25536 reads as 40000.
    icons[kIconStandard] = static_cast<uint16_t>(u.icon);
    icons[kIconDesert] = static_cast<uint16_t>(u.desertIcon);
    icons[kIconWinter] = static_cast<uint16_t>(u.winterIcon);
}

} // namespace

int IconNumberOfText(const std::string& text) {
    // Since 0 is also a value an icon can have, searching for text that is no number lists the
    // units with an icon 0.
    const std::optional<long> v = ReadWholeNumber(text);
    return v ? static_cast<int>(*v) : 0;
}

std::string IconResultLine(int unit) {
    const UnitRecord& u = gUnit[unit];
    uint16_t icons[3];
    UnitIcons(u, icons);
    char number[8];
    std::snprintf(number, sizeof number, "%3.3d", unit);
    return std::string(number) + " - " + NameCellText(u.name, sizeof u.name) + "  - i" +
           std::to_string(icons[kIconStandard]) + " d" + std::to_string(icons[kIconDesert]) + " w" +
           std::to_string(icons[kIconWinter]) + " -";
}

std::vector<std::string> SearchIcons(int icon) {
    // Only the low 16 bits count: 65656 finds icon 120.
    const auto wanted = static_cast<uint16_t>(icon);
    std::vector<std::string> lines;
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        if (gUnit[unit].inUse == 0) continue;
        uint16_t icons[3];
        UnitIcons(gUnit[unit], icons);
        if (icons[0] == wanted || icons[1] == wanted || icons[2] == wanted)
            lines.push_back(IconResultLine(unit));
    }
    return lines;
}

std::vector<std::string> ReplaceIcons(FixerState& state, int target, int replacement,
                                      const bool kinds[3]) {
    const auto from = static_cast<uint16_t>(target);
    // A replacement typed past 16 bits is stored, shown in the report and
    // listed as the 16-bit value the record holds.
    const auto to = static_cast<int16_t>(static_cast<uint16_t>(replacement));
    std::vector<std::string> lines;
    int count = 0;
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (u.inUse == 0) continue;
        uint16_t icons[3];
        UnitIcons(u, icons);
        bool changed = false;
        for (int k = 0; k < 3; ++k) {
            // With equal target and replacement, matching units are still listed and counted.
            if (icons[k] != from || !kinds[k]) continue;
            if (k == kIconStandard) u.icon = to;
            if (k == kIconDesert) u.desertIcon = to;
            if (k == kIconWinter) u.winterIcon = to;
            // The three icon columns lie side by side in the order of IconKind, so k picks the
            // right one; row 0 holds the titles.
            state.grid[unit + 1][kColIcon + k] = std::to_string(static_cast<uint16_t>(to));
            changed = true;
        }
        if (!changed) continue;
        // Counts units, not icons: a unit with two kinds replaced adds one. Its line is built
        // after the change and shows the new numbers.
        ++count;
        lines.push_back(IconResultLine(unit));
    }
    lines.push_back("Changed " + std::to_string(count));
    return lines;
}

} // namespace scurran
