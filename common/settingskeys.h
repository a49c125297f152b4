// The keys of the game's settings file "\game data\QUILLGAME.INI": section,
// name, default and the bounds the game holds each value to. The game, the
// map editor, the scenario utility and the launcher read and write the same
// keys through this one table.
#pragma once

#include "common/ini.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace zr {

inline constexpr const char* kSettingsFile = "\\game data\\QUILLGAME.INI";

enum class SettingKind : uint8_t {
    Flag, // on (1) only when the value is exactly 1, else off (0)
    I32,  // a number, held to [min, max]
    I16,  // a number kept in 16 bits (wrapping as the game stores it), then held
    U16,  //   to [min, max]
    U8,   // a number kept in 8 bits, then held to [min, max]
};

struct SettingKey {
    const char* section;
    const char* key;
    int32_t defaultValue;
    int32_t min;
    int32_t max;
    SettingKind kind;
};

// Every numeric key of the file, in the order the launcher shows them.
std::span<const SettingKey> SettingKeys();
// The row of a key (section and name compared without regard to case), or
// null when the file has no such key.
const SettingKey* FindSettingKey(std::string_view section, std::string_view key);
// The key's value in the document: its default when missing, then the flag
// rule, or the width the game keeps it in and the bounds of its row.
int32_t ReadSetting(const IniDocument& ini, const SettingKey& key);
// The same for a key named by section and name; 0 for a key the table lacks.
int32_t ReadSetting(const IniDocument& ini, std::string_view section, std::string_view key);

} // namespace zr
