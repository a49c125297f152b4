// The line reader shared by the installation's text sources (scenarios,
// tournaments, saved maps): "key: value" lines, numbers within their ranges
// and errors that name the file and the line.
#pragma once

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace starter {

// The highest nation code of the installation's orders of battle.
constexpr int kHighestNation = 99;
// The highest scenario slot a source fills or links: slot 999 is the
// scenario editor's automatic backup.
constexpr int kHighestScenarioSlot = 998;

struct SourceReader {
    const std::string& file;
    int line = 0;
    std::string& error;

    bool Fail(const std::string& what) {
        error = file + ":" + std::to_string(line) + ": " + what;
        return false;
    }
    bool Outside(long long v, int lo, int hi) {
        return Fail(std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
                    std::to_string(hi));
    }
    // Whole numbers in [lo, hi], exactly `count` of them.
    bool Numbers(const std::string& value, int count, int lo, int hi, int* out) {
        std::istringstream in(value);
        for (int i = 0; i < count; ++i) {
            long long v = 0;
            if (!(in >> v)) return Fail("expected " + std::to_string(count) + " numbers");
            if (v < lo || v > hi) return Outside(v, lo, hi);
            out[i] = static_cast<int>(v);
        }
        std::string rest;
        if (in >> rest) return Fail("unexpected \"" + rest + "\"");
        return true;
    }
    // Two numbers, each with its own range.
    bool Pair(const std::string& value, int lo0, int hi0, int lo1, int hi1, int& a, int& b) {
        int v[2] = {};
        if (!Numbers(value, 2, 0, 99999, v)) return false;
        if (v[0] < lo0 || v[0] > hi0) return Outside(v[0], lo0, hi0);
        if (v[1] < lo1 || v[1] > hi1) return Outside(v[1], lo1, hi1);
        a = v[0];
        b = v[1];
        return true;
    }
    // A word of the table, its value in `out`.
    bool Word(const std::string& value, const std::map<std::string, int>& words, const char* what,
              int& out) {
        const auto it = words.find(value);
        if (it == words.end()) return Fail(what);
        out = it->second;
        return true;
    }
    // The scenario header's season codes: 0 desert, 1 summer, 2 winter.
    bool Season(const std::string& value, int& out) {
        static const std::map<std::string, int> kSeasons = {
            {"desert", 0}, {"summer", 1}, {"winter", 2}};
        return Word(value, kSeasons, "season is desert, summer or winter", out);
    }
};

// The text without its leading and trailing blanks.
inline std::string TrimmedLine(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Splits "key: value"; false when the line has no colon.
inline bool SplitKeyValue(const std::string& line, std::string& key, std::string& value) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) return false;
    key = TrimmedLine(line.substr(0, colon));
    value = TrimmedLine(line.substr(colon + 1));
    return true;
}

// One source file: its path (for errors) and its text.
struct SourceText {
    std::string file;
    std::string text;
};
// Every "*.txt" file of the folder, in the order of their names; false with
// the error when the folder or a file cannot be read.
bool ReadSourceFolder(const std::filesystem::path& folder, std::vector<SourceText>& out,
                      std::string& error);

// Every source of the folder read by `parse(text, file, source, error)`;
// two sources of one slot are refused.
template <typename Source, typename Parse>
bool ReadSlotSources(const std::filesystem::path& folder, std::vector<Source>& out,
                     std::string& error, Parse parse) {
    std::vector<SourceText> texts;
    if (!ReadSourceFolder(folder, texts, error)) return false;
    out.clear();
    for (const SourceText& t : texts) {
        Source s;
        if (!parse(t.text, t.file, s, error)) return false;
        for (const Source& other : out)
            if (other.slot == s.slot) {
                error = t.file + ": slot " + std::to_string(s.slot) + " is also " + other.file;
                return false;
            }
        out.push_back(std::move(s));
    }
    return true;
}

} // namespace starter
