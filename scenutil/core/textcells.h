// Texts of the report's cells: names from fixed fields, and the whole
// numbers that the editable cells hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace scurran {

// A fixed name field: the characters up to its first zero byte, at most `size`.
std::string NameCellText(const char* field, std::size_t size);
std::string LowerCase(std::string text);
// Without blanks, tabs or line breaks at either end.
std::string Trimmed(const std::string& text);
// The whole number a cell holds (blanks around it allowed); none when the
// cell holds anything else or a number beyond 32 bits.
std::optional<long> ReadWholeNumber(const std::string& cell);

// The first code that names no nation: records holding 51 or more are shown
// as stored and then reset to 0.
constexpr int kFirstResetNation = 51;
// The nation's name, or its code when no nation has it.
std::string NationText(int nation);

// The search of the Name Search buttons: the next index after `lastFound`
// up to `count` - 1, then from 0 up to the one before it, whose cell holds
// `text` (trimmed, either case). `lastFound` follows the scan; -1 when
// nothing matches or the text is empty.
int FindNextContaining(int count, int32_t& lastFound, const std::string& text,
                       const std::function<std::string(int)>& cell);

} // namespace scurran
