// The nations the launcher offers: entries 1..99 by nation code, filled from
// the [NationNames] section of the order-of-battle editor's settings file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace setwick {

struct NationDataStruct {
    int32_t code = 0;
    uint8_t inUse = 0;
    std::string name;
    int32_t code2 = 0;        // the code as the caller handed it in
    int32_t listPosition = 0; // items listed before this one when the list was filled
};

// One item of the nation picker's list: its caption and the nation code.
struct NationItem {
    std::string name;
    int code = 0;
};

class NationTable {
  public:
    static constexpr int kEntries = 100;

    // Fills entry `code` (1..99) and returns the code; -123 for a code of 0
    // or less and -321 for 100 or more, changing nothing.
    int SetNationEntry(int code, bool inUse, const std::string& name, int code2);
    // The entry of a code in use, or none.
    std::optional<NationDataStruct> GetNationEntry(int code) const;
    // The items of every entry in use, in rising code order, each entry
    // noting how many items came before it; returns 1.
    int FillNationList(std::vector<NationItem>& items);
    // Clears every entry's in-use flag.
    void ClearInUse();

  private:
    std::array<NationDataStruct, kEntries> entries_{};
};

// The picker's order: by name without regard to case, equal names by code.
void SortNationItems(std::vector<NationItem>& items);

// Reads keys ryq1..ryq90 of [NationNames] of `rosterixIni` (default
// "Unused") and fills an entry for every other name. A missing file fills
// nothing.
void LoadNationNames(const std::filesystem::path& rosterixIni, NationTable& table);

// The highest nation code the settings keys name.
inline constexpr int kNamedNations = 90;
inline constexpr const char* kUnusedNation = "Unused";

} // namespace setwick
