// INI files with the semantics of the profile functions that the game and its
// tools were written against: sections and keys match without regard to case,
// an integer read falls back to a default, and an update rewrites one value
// while keeping every other line of the file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// A parsed INI file that keeps its lines, so that an update changes only the
// line of the key it sets (or adds one) and writes the rest back untouched.
class IniDocument {
  public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text) { Parse(text); }

    void Parse(std::string_view text);
    std::string Serialize() const;

    // The raw value of a key (trimmed, surrounding quotes removed), or none.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // The integer read of the profile functions: a missing or empty value
    // gives `defaultValue`; otherwise an optional sign and a decimal number
    // (or "0x" hexadecimal); text that is not a number reads as 0.
    int32_t GetInt(std::string_view section, std::string_view key, int32_t defaultValue) const;
    // Sets a key, adding the section and the key when they are missing.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // Removes a key; true when it existed.
    bool Remove(std::string_view section, std::string_view key);

    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;
    bool HasSection(std::string_view section) const;

  private:
    struct Line {
        std::string text;    // the line as it stands in the file
        std::string section; // the section the line belongs to (original case)
        std::string key;     // key of a key line, empty otherwise
        bool isHeader = false;
    };
    const Line* FindKey(std::string_view section, std::string_view key) const;
    std::vector<Line> lines_;
    std::string newline_ = "\n";
};

// The profile integer parse on its own (used by IniDocument::GetInt).
int32_t ParseProfileInt(std::string_view value);

// Profile-style access to a file on disk: each call reads the file afresh.
int32_t IniReadInt(const std::filesystem::path& file, std::string_view section,
                   std::string_view key, int32_t defaultValue);
// The string read, copied with its bound: at most `capacity - 1` characters.
std::string IniReadString(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view defaultValue,
                          std::size_t capacity = 4096);
// Sets one key and writes the file through a temporary file; false on failure,
// in which case the file on disk is unchanged.
bool IniWriteString(const std::filesystem::path& file, std::string_view section,
                    std::string_view key, std::string_view value);
bool IniWriteInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 int32_t value);

// Loads a whole INI file; an empty document when the file is missing.
IniDocument IniLoad(const std::filesystem::path& file);
// Loads a whole INI file for a program that will write it back: an empty
// document when the file is missing; none, with the reason in `error`, when
// it cannot be read or is not INI text (control bytes, or a line that is
// neither a section, a key, a comment nor blank), so that such a file is
// left as it is rather than rewritten around its contents.
std::optional<IniDocument> IniLoadChecked(const std::filesystem::path& file, std::string& error);
bool IniSave(const std::filesystem::path& file, const IniDocument& doc);

} // namespace zr
