// Compiles the map region CSV into the source of the two region tables and
// the region-name table. A bad row stops the build with its file and line.
//
// Usage: zr_regiontablegen regions.csv out.cpp
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 350;
constexpr int kIdsInUse = 251;
constexpr int kByteColumns = 18;
constexpr int kWordColumns = 11;

struct Row {
    bool present = false;
    std::string name;
    std::array<int, kByteColumns> bytes{};
    std::array<int, kWordColumns> words{};
};

// Splits a CSV line; a field in double quotes may hold commas.
bool SplitCsv(const std::string& line, std::vector<std::string>* fields) {
    fields->clear();
    std::string field;
    bool quoted = false, wasQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            if (!field.empty() || wasQuoted) return false;
            quoted = wasQuoted = true;
        } else if (c == ',') {
            fields->push_back(field);
            field.clear();
            wasQuoted = false;
        } else {
            if (wasQuoted) return false;
            field += c;
        }
    }
    if (quoted) return false;
    fields->push_back(field);
    return true;
}

bool ParseInt(const std::string& text, int* value) {
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        *value = std::stoi(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size();
}

// The value ranges a row must keep; an empty text when the row is sound.
std::string CheckRow(int id, const Row& row) {
    const auto& b = row.bytes;
    const auto& w = row.words;
    for (int c = 0; c < kByteColumns; ++c)
        if (b[c] < 0 || b[c] > 255) return "byte column " + std::to_string(c) + " outside 0..255";
    for (int c = 0; c < kWordColumns; ++c)
        if (w[c] < -32768 || w[c] > 32767)
            return "word column " + std::to_string(c) + " outside the 16-bit range";
    if (b[0] != 99 || b[1] != 99) return "the nation codes must both be 99";
    if (b[2] > 12) return "month above 12";
    if (b[4] > 3) return "water code above 3";
    if (b[4] == 3 && id != 248) return "water code 3 belongs to row 248 only";
    if (b[6] > 2) return "road code above 2";
    if (b[7] > 7) return "terrain mod code above 7";
    if (b[15] != 0) return "byte column 15 is not used and must be 0";
    if (w[4] < 0 || w[4] > 15) return "maximum hill height outside 0..15";
    if (w[5] < 1) return "hill base size below 1";
    if (w[7] < -200) return "rough level below -200";
    return "";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zr_regiontablegen regions.csv out.cpp\n";
        return 2;
    }
    const std::string csvPath = argv[1];
    std::ifstream in(csvPath);
    if (!in) {
        std::cerr << csvPath << ": cannot be read\n";
        return 1;
    }
    std::vector<Row> rows(kRows);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        std::cerr << csvPath << ":" << lineNo << ": " << why << "\n";
        return 1;
    };
    std::vector<std::string> fields;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!SplitCsv(line, &fields)) return fail("badly quoted field");
        if (fields.size() != 2 + kByteColumns + kWordColumns)
            return fail("expected " + std::to_string(2 + kByteColumns + kWordColumns) +
                        " fields, found " + std::to_string(fields.size()));
        int id = 0;
        if (!ParseInt(fields[0], &id) || id < 0 || id >= kIdsInUse)
            return fail("region id '" + fields[0] + "' outside 0..250");
        Row& row = rows[id];
        if (row.present) return fail("region id " + std::to_string(id) + " given twice");
        row.present = true;
        row.name = fields[1];
        if (row.name.empty() || row.name.size() > 30) return fail("name empty or longer than 30");
        for (int c = 0; c < kByteColumns + kWordColumns; ++c) {
            int v = 0;
            if (!ParseInt(fields[2 + c], &v))
                return fail("field " + std::to_string(3 + c) + " '" + fields[2 + c] +
                            "' is no number");
            if (c < kByteColumns)
                row.bytes[c] = v;
            else
                row.words[c - kByteColumns] = v;
        }
        if (std::string why = CheckRow(id, row); !why.empty()) return fail(why);
    }
    for (int id = 0; id < kIdsInUse; ++id)
        if (!rows[id].present) {
            std::cerr << csvPath << ":" << lineNo << ": region id " << id << " is missing\n";
            return 1;
        }

    std::ostringstream out;
    out << "// Generated by zr_regiontablegen from "
        << "regions.csv; do not edit.\n"
        << "#include \"mapgen/rules/regiontables.h\"\n\n";
    out << "const uint8_t gRegionBytes[kRegionRows][kRegionByteColumns] = {\n";
    for (int id = 0; id < kIdsInUse; ++id) {
        out << "    {";
        for (int c = 0; c < kByteColumns; ++c)
            out << (c ? ", " : "") << rows[id].bytes[c];
        out << "},\n";
    }
    out << "};\n\nconst int16_t gRegionWords[kRegionRows][kRegionWordColumns] = {\n";
    for (int id = 0; id < kIdsInUse; ++id) {
        out << "    {";
        for (int c = 0; c < kWordColumns; ++c)
            out << (c ? ", " : "") << rows[id].words[c];
        out << "},\n";
    }
    out << "};\n\nconst char* const gRegionNames[kRegionIdsInUse] = {\n";
    for (int id = 0; id < kIdsInUse; ++id) {
        out << "    \"";
        for (char c : rows[id].name) {
            if (c == '"' || c == '\\') out << '\\';
            out << c;
        }
        out << "\",\n";
    }
    out << "};\n";

    // Written whole to a temporary file, then renamed, so a failed run
    // leaves no half-written source behind.
    const std::string outPath = argv[2];
    const std::string tmpPath = outPath + ".tmp";
    {
        std::ofstream file(tmpPath, std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file) {
            std::cerr << outPath << ": cannot be written\n";
            return 1;
        }
    }
    if (std::rename(tmpPath.c_str(), outPath.c_str()) != 0) {
        std::cerr << outPath << ": cannot be written\n";
        return 1;
    }
    return 0;
}
