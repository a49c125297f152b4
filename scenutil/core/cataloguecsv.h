// A catalogue grid written as CSV: the header line of the column names, then
// one line a row; every value quoted with its quotes doubled, CRLF line ends.
// Quoting every name and value, doubling the quotes inside them and ending a
// line at its last value keeps the file readable as the grid's values: a
// title or a column name of the user's SQL may hold quotes and commas, and a
// comma before the line end would read as one more, empty column.
// The file is written whole to a temporary file and renamed into place.
#pragma once

#include "scenutil/core/catalogue.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace scurran {

// The CSV text of the columns and rows.
std::string CatalogueCsvText(const std::vector<std::string>& columns,
                             const std::vector<std::vector<std::string>>& rows);
// The same with only the values of the columns marked in `quoted` quoted
// (the names of the header line all are): numbers stand bare.
std::string CsvTextQuotingColumns(const std::vector<std::string>& columns,
                                  const std::vector<std::vector<std::string>>& rows,
                                  const std::vector<bool>& quoted);
// Writes the CSV file; false (and no file changed) when it cannot be written.
bool WriteCatalogueCsv(const std::filesystem::path& file, const CatalogueRows& grid);
// The lines of fields of a CSV text.
std::vector<std::vector<std::string>> ReadCsvText(std::string_view text);
// Reads a CSV file back into its lines of fields (for checks of an export).
std::vector<std::vector<std::string>> ReadCsvFile(const std::filesystem::path& file);

} // namespace scurran
