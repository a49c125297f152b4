// Writes the seeds of Scurran's CSV fuzz target into the folder it is given:
// catalogue grids written as the catalogue's CSV files, with plain values,
// quotes, commas, line ends and spaces inside values, and empty ones.
#include "scenutil/core/cataloguecsv.h"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace scurran;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: scurran_fuzzseeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    CatalogueRows grids[3];
    grids[0].columns = {"Slot", "Title", "Year"};
    grids[0].rows = {{"1", "Prokhorovka", "1943"}, {"2", "Kasserine Pass", "1943"}};
    grids[1].columns = {"Name", "Note"};
    grids[1].rows = {{"\"Quoted\" title", "one, two\r\nthree"}, {"", "  spaced  "}};
    grids[2].columns = {"Unit"};
    for (int i = 0; i < 8; ++i)
        grids[2].rows.push_back({"unit " + std::to_string(i) + "\t;"});
    int n = 0;
    for (const CatalogueRows& grid : grids)
        if (!WriteCatalogueCsv(out / ("catalogue-" + std::to_string(n++) + ".csv"), grid)) return 1;
    return 0;
}
