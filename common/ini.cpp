/*
 * Keeps an INI file as a list of lines, each tagged by Parse with the section it stands in and,
 * for a key line, its key. Lookups and edits scan that list from the top, comparing names without
 * regard to case, so the first match wins. Values are not stored apart: they are cut out of the
 * line's text at each read, and Serialize only has to join the texts again. The functions that
 * take a path load the whole file on each call, and the writing ones save it whole again.
 */
#include "common/ini.h"

#include "common/safefile.h"
#include "common/textutil.h"

#include <algorithm>
#include <cctype>

namespace zr {

namespace {

std::string_view Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

// The line must hold an '=', which is true of a line with a key, whether Parse or Set made it.
// Trimming comes before the quotes are taken off, so spaces inside quotes survive, and only one
// matching pair goes. A comment after the value is part of it: "a=1 ; x" gives "1 ; x".
std::string ValueOfLine(std::string_view line) {
    auto eq = line.find('=');
    std::string_view v = Trim(line.substr(eq + 1));
    if (v.size() >= 2 &&
        ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

} // namespace

int32_t ParseProfileInt(std::string_view value) {
    std::string_view s = Trim(value);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
        // Spaces between the sign and the digits are allowed, so "- 5" reads as -5.
        while (i < s.size() && s[i] == ' ')
            ++i;
    }
    uint32_t base = 10;
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    uint32_t result = 0;
    // Stops at the first character that is not a digit of the base: "12abc" gives 12, "abc" gives
    // 0, and "0x" with nothing after it gives 0.
    for (; i < s.size(); ++i) {
        int digit;
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isdigit(c))
            digit = c - '0';
        else if (base == 16 && std::isxdigit(c))
            digit = std::tolower(c) - 'a' + 10;
        else
            break;
        result = result * base + static_cast<uint32_t>(digit); // wraps as 32-bit
    }
    // Negating while still unsigned avoids signed overflow: "-2147483648" becomes 0x80000000 and
    // then the lowest int32_t. Without a sign, "4294967295" comes out as -1.
    return static_cast<int32_t>(negative ? 0u - result : result);
}

void IniDocument::Parse(std::string_view text) {
    lines_.clear();
    // One "\r\n" anywhere selects that ending for the whole document, and Serialize puts it after
    // each line, the last one included.
    newline_ = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::string section;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        // The '\r' belongs to the line ending, which Serialize adds again; left in the text it
        // would be doubled on writing.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        Line line;
        line.text = std::string(raw);
        std::string_view t = Trim(raw);
        if (!t.empty() && t.front() == '[') {
            // Without a closing bracket the rest of the line is the name. With one, the length is
            // close - 1 because the name starts at index 1: in "[ab]" the bracket is at 3 and two
            // characters are taken. Text after the bracket stays in the line but not in the name.
            auto close = t.find(']');
            section = std::string(Trim(
                t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
            line.isHeader = true;
        } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
            // A line without '=' keeps an empty key, so lookups pass over it while Serialize still
            // writes it.
            auto eq = t.find('=');
            if (eq != std::string_view::npos) line.key = std::string(Trim(t.substr(0, eq)));
        }
        // Set after the header test, so a header is tagged with the section it opens. Lines before
        // the first header have an empty section name.
        line.section = section;
        lines_.push_back(std::move(line));
    }
}

std::string IniDocument::Serialize() const {
    std::string out;
    for (const Line& l : lines_) {
        out += l.text;
        out += newline_;
    }
    return out;
}

// The pointer refers into lines_ and holds only until the list is next changed. A section that
// appears twice in the file is searched as if it were one.
const IniDocument::Line* IniDocument::FindKey(std::string_view section,
                                              std::string_view key) const {
    for (const Line& l : lines_)
        if (!l.key.empty() && EqualNoCase(l.section, section) && EqualNoCase(l.key, key)) return &l;
    return nullptr;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
    const Line* l = FindKey(section, key);
    if (!l) return std::nullopt;
    return ValueOfLine(l->text);
}

int32_t IniDocument::GetInt(std::string_view section, std::string_view key,
                            int32_t defaultValue) const {
    auto v = Get(section, key);
    // "key=" and a pair of quotes with nothing between them both count as empty and give the
    // default, whereas a word such as "yes" goes on to the parser and reads as 0.
    if (!v || v->empty()) return defaultValue;
    return ParseProfileInt(*v);
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string text = std::string(key) + "=" + std::string(value);
    for (Line& l : lines_) {
        if (!l.key.empty() && EqualNoCase(l.section, section) && EqualNoCase(l.key, key)) {
            l.text = text;
            return;
        }
    }
    // Insert after the last non-blank line of the section, or add the section.
    std::size_t insertAt = lines_.size();
    bool found = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Matching starts at a header of the section, and blank lines do not move insertAt. With
        // "[A]", "x=1", "", "[B]", a new key for A goes in at index 2, ahead of the blank line
        // that separates the sections.
        if (EqualNoCase(lines_[i].section, section) && (lines_[i].isHeader || found)) {
            found = true;
            if (!Trim(lines_[i].text).empty()) insertAt = i + 1;
        }
    }
    Line line{text, std::string(section), std::string(key), false};
    if (found) {
        // Takes over the spelling of the section already in the file. A header is never blank, so
        // insertAt is at least 1 once found is true.
        line.section = lines_[insertAt - 1].section;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
        return;
    }
    if (!lines_.empty() && !Trim(lines_.back().text).empty())
        lines_.push_back(Line{"", lines_.back().section, "", false});
    lines_.push_back(Line{"[" + std::string(section) + "]", std::string(section), "", true});
    lines_.push_back(line);
}

// Erases the first match only; if the key is repeated further down, Get finds that later line
// afterwards.
bool IniDocument::Remove(std::string_view section, std::string_view key) {
    auto it = std::find_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return !l.key.empty() && EqualNoCase(l.section, section) && EqualNoCase(l.key, key);
    });
    if (it == lines_.end()) return false;
    lines_.erase(it);
    return true;
}

// Names come in order of first appearance, and a repeated header is dropped even when its case
// differs, so the first spelling is the one returned.
std::vector<std::string> IniDocument::Sections() const {
    std::vector<std::string> out;
    for (const Line& l : lines_)
        if (l.isHeader && std::none_of(out.begin(), out.end(), [&](const std::string& s) {
                return EqualNoCase(s, l.section);
            }))
            out.push_back(l.section);
    return out;
}

std::vector<std::string> IniDocument::Keys(std::string_view section) const {
    std::vector<std::string> out;
    for (const Line& l : lines_)
        if (!l.key.empty() && EqualNoCase(l.section, section)) out.push_back(l.key);
    return out;
}

bool IniDocument::HasSection(std::string_view section) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.isHeader && EqualNoCase(l.section, section);
    });
}

// Settings files are small; anything past 4 MiB is not an INI file.
constexpr std::size_t kMaxIniBytes = 4u << 20;

// Any failed read gives an empty document, so a caller that must tell a missing file from an
// unreadable one needs IniLoadChecked.
IniDocument IniLoad(const std::filesystem::path& file) {
    auto bytes = ReadFileBytes(file, kMaxIniBytes);
    if (!bytes) return IniDocument();
    return IniDocument(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::optional<IniDocument> IniLoadChecked(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (std::filesystem::status(file, ec).type() == std::filesystem::file_type::not_found)
        return IniDocument();
    auto bytes = ReadFileBytes(file, kMaxIniBytes);
    if (!bytes) {
        error = ReadFailureText(file, kMaxIniBytes);
        return std::nullopt;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    int lineNumber = 1;
    std::size_t lineStart = 0;
    // Runs one step past the end and treats it as a newline, so a last line without an ending is
    // checked too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\n';
        if (c == '\n') {
            const std::string_view t = Trim(text.substr(lineStart, i - lineStart));
            const bool known = t.empty() || t.front() == '[' || t.front() == ';' ||
                               t.front() == '#' || t.find('=') != std::string_view::npos;
            if (!known) {
                error =
                    "line " + std::to_string(lineNumber) + " is not a section, a key or a comment";
                return std::nullopt;
            }
            ++lineNumber;
            lineStart = i + 1;
        } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r') {
            error = "line " + std::to_string(lineNumber) + " holds control bytes, not text";
            return std::nullopt;
        }
    }
    return IniDocument(text);
}

bool IniSave(const std::filesystem::path& file, const IniDocument& doc) {
    std::string text = doc.Serialize();
    return WriteFileAtomic(file, text.data(), text.size());
}

int32_t IniReadInt(const std::filesystem::path& file, std::string_view section,
                   std::string_view key, int32_t defaultValue) {
    return IniLoad(file).GetInt(section, key, defaultValue);
}

std::string IniReadString(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view defaultValue,
                          std::size_t capacity) {
    auto v = IniLoad(file).Get(section, key);
    std::string s = v ? *v : std::string(defaultValue);
    // The capacity counts a terminating zero, so 4 turns "abcdef" into "abc". Zero is handled
    // first because capacity - 1 would wrap around.
    if (capacity == 0) return {};
    if (s.size() > capacity - 1) s.resize(capacity - 1);
    return s;
}

bool IniWriteString(const std::filesystem::path& file, std::string_view section,
                    std::string_view key, std::string_view value) {
    IniDocument doc = IniLoad(file);
    doc.Set(section, key, value);
    return IniSave(file, doc);
}

bool IniWriteInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 int32_t value) {
    return IniWriteString(file, section, key, std::to_string(value));
}

} // namespace zr
