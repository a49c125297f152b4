/*
 * Reads and compares the short texts of the report's cells. Trimmed serves both the number reader
 * and the search, which also lowers the case of the wanted text and of the cell. The caller hands
 * the search its own cell function, so no grid is known here.
 */
#include "scenutil/core/textcells.h"

#include "data/nations.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace scurran {

std::string NameCellText(const char* field, std::size_t size) {
    return std::string(field, strnlen(field, size));
}

std::string LowerCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<long> ReadWholeNumber(const std::string& cell) {
    const std::string text = Trimmed(cell);
    if (text.empty()) return std::nullopt;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would reject a good
    // number. A cell of "12a" stops at the 'a' and gives none.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return value;
}

std::string NationText(int nation) {
    const char* name = NationNameOfCode(nation);
    return name ? name : std::to_string(nation);
}

int FindNextContaining(int count, int32_t& lastFound, const std::string& text,
                       const std::function<std::string(int)>& cell) {
    if (text.empty()) return -1;
    const std::string wanted = LowerCase(Trimmed(text));
    auto matches = [&](int i) { return LowerCase(cell(i)).find(wanted) != std::string::npos; };
    // Kept because lastFound moves with the scan: with count 5 and lastFound 2 the order is 3, 4,
    // 0, 1.
    const int before = lastFound;
    for (int i = before + 1; i < count; ++i) {
        lastFound = i;
        if (matches(i)) return i;
    }
    for (int i = 0; i < before; ++i) {
        lastFound = i;
        if (matches(i)) return i;
    }
    return -1;
}

} // namespace scurran
