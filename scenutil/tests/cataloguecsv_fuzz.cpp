// libFuzzer target of Scurran's CSV reader: any bytes are read as a CSV
// file's lines of fields; the lines it gives, written again as the catalogue
// writes a grid (the first line as the column names), must read back the
// same.
#include "scenutil/core/cataloguecsv.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto lines =
        scurran::ReadCsvText(std::string_view(reinterpret_cast<const char*>(data), size));
    // A line without a field writes as an empty line, which a reader passes over.
    std::vector<std::vector<std::string>> kept;
    for (const auto& line : lines)
        if (!line.empty()) kept.push_back(line);
    if (kept.empty()) return 0;
    const std::vector<std::vector<std::string>> rows(kept.begin() + 1, kept.end());
    const std::string text = scurran::CatalogueCsvText(kept.front(), rows);
    if (scurran::ReadCsvText(text) != kept) std::abort();
    return 0;
}
