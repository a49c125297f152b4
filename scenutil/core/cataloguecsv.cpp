/*
 * Turns a grid of texts into CSV through libcsv and parses CSV back into lines of fields. Both
 * text builders share one line writer and differ only in whether it gets a column mask for the
 * data lines. Reading goes through two callbacks, one for a finished field and one for a finished
 * line, which gather the values in a struct that lives for one parse.
 */
#include "scenutil/core/cataloguecsv.h"

#include "common/safefile.h"

#include <cstdio>
#include <csv.h>

namespace scurran {

namespace {

// One value quoted by libcsv: enclosed in quotes, quotes inside doubled.
void AppendQuoted(std::string& out, const std::string& value) {
    // The first call, without a buffer, only returns the length needed, and the second fills
    // exactly that: a"b becomes "a""b", 6 characters.
    std::string quoted(csv_write(nullptr, 0, value.data(), value.size()), '\0');
    csv_write(quoted.data(), quoted.size(), value.data(), value.size());
    out += quoted;
}

// The values of one line; those not marked in `quoted` (none: all are
// quoted) stand bare.
void AppendLine(std::string& out, const std::vector<std::string>& values,
                const std::vector<bool>* quoted = nullptr) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        // A column past the end of the mask is quoted. A bare value goes out unescaped, so an
        // unmarked column must hold no comma, quote or line break.
        if (quoted && i < quoted->size() && !(*quoted)[i])
            out += values[i];
        else
            AppendQuoted(out, values[i]);
    }
    out += "\r\n";
}

struct ReadBack {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> line;
};

// `size` leaves out the null that CSV_APPEND_NULL adds, so the string holds just the value.
void FieldDone(void* data, std::size_t size, void* sink) {
    auto* back = static_cast<ReadBack*>(sink);
    back->line.emplace_back(static_cast<const char*>(data), size);
}

void LineDone(int, void* sink) {
    auto* back = static_cast<ReadBack*>(sink);
    back->lines.push_back(std::move(back->line));
    // A moved-from vector has no promised content; clearing it starts the next line empty.
    back->line.clear();
}

} // namespace

std::string CatalogueCsvText(const std::vector<std::string>& columns,
                             const std::vector<std::vector<std::string>>& rows) {
    std::string out;
    AppendLine(out, columns);
    for (const std::vector<std::string>& row : rows)
        AppendLine(out, row);
    return out;
}

std::string CsvTextQuotingColumns(const std::vector<std::string>& columns,
                                  const std::vector<std::vector<std::string>>& rows,
                                  const std::vector<bool>& quoted) {
    std::string out;
    AppendLine(out, columns);
    for (const std::vector<std::string>& row : rows)
        AppendLine(out, row, &quoted);
    return out;
}

bool WriteCatalogueCsv(const std::filesystem::path& file, const CatalogueRows& grid) {
    const std::string text = CatalogueCsvText(grid.columns, grid.rows);
    return zr::WriteFileAtomic(file, text.data(), text.size());
}

std::vector<std::vector<std::string>> ReadCsvText(std::string_view text) {
    ReadBack back;
    csv_parser parser;
    if (csv_init(&parser, CSV_APPEND_NULL) != 0) return back.lines;
    csv_parse(&parser, text.data(), text.size(), FieldDone, LineDone, &back);
    // Ends the last field and line of a text that has no final line end; without this call they
    // would be lost.
    csv_fini(&parser, FieldDone, LineDone, &back);
    csv_free(&parser);
    return back.lines;
}

std::vector<std::vector<std::string>> ReadCsvFile(const std::filesystem::path& file) {
    const auto bytes = zr::ReadFileBytes(file, 64u << 20);
    if (!bytes) return {};
    return ReadCsvText(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

} // namespace scurran
