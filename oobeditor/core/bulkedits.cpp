/*
 * Rewrites whole tables of an order-of-battle record in place, one pass over the slots of each
 * table, starting at 1 because slot 0 holds no record. Name replacement goes in layers: the search
 * text is upper-cased once, a shared loop walks the chosen table, and a plain string function
 * decides each name without touching the record. The old values are not kept, so a caller that may
 * want them back must copy the record first.
 */
#include "oobeditor/core/bulkedits.h"

#include "oobeditor/core/names.h"

namespace rosterix {

// The cast keeps the low eight bits, so `to` must lie in 0..255. With `from` equal to `to` the
// values stay the same but are still counted.
RenationaliseCount Renationalise(OobRecord& record, int from, int to) {
    RenationaliseCount count;
    for (int u = 1; u <= kLastUnit; ++u)
        if (record.units[u].nation == from) {
            record.units[u].nation = uint8_t(to);
            ++count.units;
        }
    for (int f = 1; f <= kLastFormation; ++f)
        if (record.formations[f].country == from) {
            record.formations[f].country = uint8_t(to);
            ++count.formations;
        }
    return count;
}

std::string RenationaliseStatus(const RenationaliseCount& count) {
    return "Processed : " + std::to_string(count.units) + " Units, " +
           std::to_string(count.formations) + " Formations";
}

int Reclassify(OobRecord& record, int from, int to) {
    int count = 0;
    for (int u = 1; u <= kLastUnit; ++u)
        if (record.units[u].unitClass == from) {
            record.units[u].unitClass = uint8_t(to);
            ++count;
        }
    return count;
}

// The key must already be upper case, since only the name is folded here. In sub-string mode the
// key "TIGER" with the replacement "Lion" turns "Tiger II" into "Lion II"; an empty key leaves the
// name as it was.
std::string ReplaceInName(const std::string& name, const std::string& key,
                          const std::string& replacement, bool subString) {
    std::string result = name;
    if (subString) {
        const std::size_t at = key.empty() ? std::string::npos : UpperCase(name).find(key);
        if (at == std::string::npos) return name;
        result = name.substr(0, at) + replacement + name.substr(at + key.size());
    } else {
        if (UpperCase(name) != key) return name;
        result = replacement;
    }
    return result.substr(0, zr::kOobNameLength);
}

namespace {

template <class R>
int ReplaceIn(R* slots, int last, const std::string& key, const std::string& replacement,
              bool subString) {
    int changed = 0;
    for (int n = 1; n <= last; ++n) {
        const std::string name = NameText(slots[n].name);
        const std::string after = ReplaceInName(name, key, replacement, subString);
        // A match that yields the same text is neither written nor counted.
        if (after != name) {
            SetNameText(slots[n].name, after);
            ++changed;
        }
    }
    return changed;
}

} // namespace

int ReplaceNames(OobRecord& record, int table, const std::string& search,
                 const std::string& replacement, bool subString) {
    // Sub-string mode keeps spaces at the ends of the search text, so "II " does not match a name
    // that ends in "II".
    const std::string key = UpperCase(subString ? search : TrimName(search));
    const std::string with = subString ? replacement : TrimName(replacement);
    switch (table) {
    case 1:
        return ReplaceIn(record.weapons, kLastWeapon, key, with, subString);
    case 2:
        return ReplaceIn(record.units, kLastUnit, key, with, subString);
    case 3:
        return ReplaceIn(record.formations, kLastFormation, key, with, subString);
    default:
        return 0;
    }
}

void DeleteMarked(OobRecord& record, int nation, bool units, bool formations) {
    if (units)
        for (int u = 1; u <= kLastUnit; ++u) {
            OobUnit& unit = record.units[u];
            if (unit.nation != nation) continue;
            // Built apart from the slot because the three kept values must be read from the old
            // unit before it is overwritten.
            OobUnit cleared{};
            cleared.electronicWarfare = unit.electronicWarfare;
            cleared.extra26080 = unit.extra26080;
            cleared.extra100080 = unit.extra100080;
            unit = cleared;
        }
    if (formations)
        for (int f = 1; f <= kLastFormation; ++f)
            if (record.formations[f].country == nation) record.formations[f] = OobFormation{};
}

void ResetAllIcons(OobRecord& record) {
    for (int u = 1; u <= kLastUnit; ++u)
        record.units[u].winterIcon = record.units[u].desertIcon = record.units[u].icon;
}

} // namespace rosterix
