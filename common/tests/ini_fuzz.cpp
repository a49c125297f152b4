// libFuzzer target of the INI reader: any text is parsed; what it writes back
// must read as the same sections, keys and values, and a key that is set
// must read back as set. Every look-up walks the lines, so the values are
// compared for the first few sections and keys only (the lists of sections
// and keys are compared whole), which keeps a run linear in the text.
#include "common/ini.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kSectionsLooked = 6, kKeysLooked = 6;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zr::IniDocument doc(text);
    const zr::IniDocument written(doc.Serialize());
    const std::vector<std::string> sections = doc.Sections();
    if (written.Sections() != sections) std::abort();
    for (std::size_t s = 0; s < sections.size() && s < kSectionsLooked; ++s) {
        const std::string& section = sections[s];
        const std::vector<std::string> keys = doc.Keys(section);
        if (!doc.HasSection(section) || written.Keys(section) != keys) std::abort();
        for (std::size_t k = 0; k < keys.size() && k < kKeysLooked; ++k) {
            const std::optional<std::string> value = doc.Get(section, keys[k]);
            if (!value || written.Get(section, keys[k]) != value) std::abort();
            doc.GetInt(section, keys[k], 7);
        }
    }
    zr::ParseProfileInt(text);
    // An update keeps the rest of the file and reads back.
    const std::string section = sections.empty() ? "Fuzz" : sections.front();
    doc.Set(section, "FuzzKey", "17");
    if (doc.GetInt(section, "FuzzKey", 0) != 17) std::abort();
    if (zr::IniDocument(doc.Serialize()).GetInt(section, "FuzzKey", 0) != 17) std::abort();
    doc.Remove(section, "FuzzKey");
    return 0;
}
