/*
 * Holds the scrambler and password keys in use and lets the settings file replace them.
 * LoadFileKeySettings puts both defaults back, then hands each value present to its parser. A
 * parser builds the key in a local copy and assigns it only once the whole value has passed, so a
 * refused value leaves the default standing. KeyIsSound adds the checks that plain number ranges
 * cannot make.
 */
#include "data/filekeys.h"

#include "common/ini.h"
#include "platform/gamefolder.h"

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace {

// clang-format off
constexpr ScramblerKey kDefaultScramblerKey = {
    {{0x5A, 0xC3, 0x17, 0x8E, 0x61},
     {0x2B, 0xF4, 0x9D, 0x36, 0xA7},
     {0x7C, 0x11, 0xE8, 0x43, 0xB9},
     {0xD2, 0x6F, 0x24, 0x95, 0x0B},
     {0x48, 0xAE, 0x73, 0xCD, 0x1F}},
    64, 0x35, 7, {0x9B, 0x66}, 400, 450, 0xE1,
};
constexpr PasswordKey kDefaultPasswordKey = {
    0x3E, 0x81, 0xC5, 0x27, 0x9A, 0x4D, 0xF0, 0x12,
    0x6B, 0xD8, 0x05, 0xB3, 0x74, 0xEA, 0x29, 0x9F,
};
// clang-format on

constexpr const char* kSettingsFile = "\\game data\\QUILLGAME.INI";

bool KeyIsSound(const ScramblerKey& k) {
    // Every byte of the header must change, and the period test must not
    // divide by zero.
    for (const auto& row : k.table)
        for (uint8_t b : row)
            if (b == 0) return false;
    // The period is 2 x slot + periodAddend, so an addend of 0 would make it 0 for slot 0.
    if (k.periodAddend == 0 || k.periodKey[0] == 0 || k.periodKey[1] == 0 || k.windowKey == 0)
        return false;
    // The low byte of the position-derived key must not be 0 in the first 20 positions below the
    // threshold. An addend of 246 fails at p = 5, where 10 + 246 = 256; an odd addend passes, as
    // the sum stays odd.
    for (uint32_t p = 0; p < k.threshold && p < 20; ++p)
        if (((2 * p + k.positionAddend) & 0xFF) == 0) return false;
    return true;
}

} // namespace

// Both keys start as the defaults, so they are usable before the settings are loaded.
ScramblerKey gScramblerKey = kDefaultScramblerKey;
PasswordKey gPasswordKey = kDefaultPasswordKey;

const ScramblerKey& DefaultScramblerKey() {
    return kDefaultScramblerKey;
}

bool ParseScramblerKey(std::string_view text, ScramblerKey& key) {
    std::vector<int64_t> values;
    std::size_t pos = 0;
    // The test is <= so that an empty last item is still seen: in "1,2," the position reaches 4,
    // the text's size, and the empty item there is refused. Empty text is refused the same way.
    while (pos <= text.size()) {
        std::size_t comma = text.find(',', pos);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view item = text.substr(pos, comma - pos);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        int64_t v = 0;
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), v);
        // The number must fill its item: "12x" stops early and is refused, as are a blank item and
        // a value too large for 64 bits.
        if (item.empty() || ec != std::errc() || end != item.data() + item.size()) return false;
        values.push_back(v);
        pos = comma + 1;
    }
    if (values.size() != 33) return false;
    auto byteAt = [&](int i) { return values[i] >= 0 && values[i] <= 255; };
    for (int i = 0; i < 25; ++i)
        if (!byteAt(i)) return false;
    for (int i : {28, 29, 32})
        if (!byteAt(i)) return false;
    // The upper limit lets these values fit their 32-bit fields without loss.
    for (int i : {25, 26, 27, 30, 31})
        if (values[i] < 0 || values[i] > 1000000) return false;
    ScramblerKey k{};
    // Values fill the table row by row: value 7 lands in row 1, column 2.
    for (int i = 0; i < 25; ++i)
        k.table[i / 5][i % 5] = static_cast<uint8_t>(values[i]);
    k.threshold = static_cast<uint32_t>(values[25]);
    k.positionAddend = static_cast<uint32_t>(values[26]);
    k.periodAddend = static_cast<uint32_t>(values[27]);
    k.periodKey[0] = static_cast<uint8_t>(values[28]);
    k.periodKey[1] = static_cast<uint8_t>(values[29]);
    k.windowLow = static_cast<int32_t>(values[30]);
    k.windowHigh = static_cast<int32_t>(values[31]);
    k.windowKey = static_cast<uint8_t>(values[32]);
    // Checked before the assignment, so an unsound key never reaches the caller.
    if (!KeyIsSound(k)) return false;
    key = k;
    return true;
}

bool ParsePasswordKey(std::string_view text, PasswordKey& key) {
    if (text.size() != 2 * kPasswordKeyBytes) return false;
    PasswordKey k{};
    for (int i = 0; i < kPasswordKeyBytes; ++i) {
        unsigned v = 0;
        auto [end, ec] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, v, 16);
        // Both characters must be used: "4G" yields 4 but ends after one character, so it is
        // refused.
        if (ec != std::errc() || end != text.data() + 2 * i + 2) return false;
        k[i] = static_cast<uint8_t>(v);
    }
    key = k;
    return true;
}

bool LoadFileKeySettings() {
    gScramblerKey = kDefaultScramblerKey;
    gPasswordKey = kDefaultPasswordKey;
    zr::IniDocument ini = zr::IniLoad(GamePath(kSettingsFile));
    bool ok = true;
    // An absent or empty value keeps the default and does not count as refused.
    if (auto v = ini.Get("security", "ScrambleKey"); v && !v->empty())
        ok = ParseScramblerKey(*v, gScramblerKey) && ok;
    // The parser stands before `&& ok`, so this key is still read when the first one was refused.
    if (auto v = ini.Get("security", "PasswordKey"); v && !v->empty())
        ok = ParsePasswordKey(*v, gPasswordKey) && ok;
    return ok;
}
