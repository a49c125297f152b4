/*
 * Keeps nation entries in an array indexed by nation code and turns those in use into a picker
 * list. FillNationList copies names and codes out in code order; SortNationItems then reorders
 * only that copy, so a stored listPosition refers to the unsorted list.
 */
#include "launcher/core/nationtable.h"

#include "common/ini.h"

#include <algorithm>
#include <cctype>

namespace setwick {

int NationTable::SetNationEntry(int code, bool inUse, const std::string& name, int code2) {
    if (code <= 0) return -123;
    // Slot 0 stays unused, so 100 slots give codes 1 to 99.
    if (code >= kEntries) return -321;
    NationDataStruct& e = entries_[std::size_t(code)];
    e.code = code;
    e.inUse = inUse ? 1 : 0;
    e.name = name;
    e.code2 = code2;
    return code;
}

std::optional<NationDataStruct> NationTable::GetNationEntry(int code) const {
    if (code < 1 || code >= kEntries || !entries_[std::size_t(code)].inUse) return std::nullopt;
    return entries_[std::size_t(code)];
}

int NationTable::FillNationList(std::vector<NationItem>& items) {
    items.clear();
    for (int code = 1; code < kEntries; ++code) {
        NationDataStruct& e = entries_[std::size_t(code)];
        if (!e.inUse) continue;
        // With only codes 2 and 5 in use, they get positions 0 and 1.
        e.listPosition = int32_t(items.size());
        items.push_back({e.name, e.code});
    }
    return 1;
}

void NationTable::ClearInUse() {
    for (NationDataStruct& e : entries_)
        e.inUse = 0;
}

void SortNationItems(std::vector<NationItem>& items) {
    auto lower = [](const std::string& s) {
        std::string out = s;
        for (char& c : out)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    std::stable_sort(items.begin(), items.end(), [&](const NationItem& a, const NationItem& b) {
        const std::string la = lower(a.name), lb = lower(b.name);
        return la != lb ? la < lb : a.code < b.code;
    });
}

void LoadNationNames(const std::filesystem::path& rosterixIni, NationTable& table) {
    const zr::IniDocument ini = zr::IniLoad(rosterixIni);
    for (int n = 1; n <= kNamedNations; ++n) {
        // A missing key reads as "Unused" and is skipped like one written so; a skipped code keeps
        // the entry it already had.
        const std::string name =
            ini.Get("NationNames", "ryq" + std::to_string(n)).value_or(kUnusedNation);
        if (name != kUnusedNation) table.SetNationEntry(n, true, name, n);
    }
}

} // namespace setwick
