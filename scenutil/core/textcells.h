// Texts of the report's cells: names from fixed fields, and the whole
// numbers that the editable cells hold.
#pragma once

#include <cstddef>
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

} // namespace scurran
