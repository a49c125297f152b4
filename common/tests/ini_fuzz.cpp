// libFuzzer target of the INI reader: any text is parsed; what it writes back
// must read as the same sections, keys and values, and a key that is set
// must read back as set.
#include "common/ini.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zr::IniDocument doc(text);
    const zr::IniDocument written(doc.Serialize());
    if (written.Sections() != doc.Sections()) std::abort();
    for (const std::string& section : doc.Sections()) {
        if (!doc.HasSection(section) || written.Keys(section) != doc.Keys(section)) std::abort();
        for (const std::string& key : doc.Keys(section)) {
            const std::optional<std::string> value = doc.Get(section, key);
            if (!value || written.Get(section, key) != value) std::abort();
            doc.GetInt(section, key, 7);
        }
    }
    zr::ParseProfileInt(text);
    // An update keeps the rest of the file and reads back.
    const std::string section = doc.Sections().empty() ? "Fuzz" : doc.Sections().front();
    doc.Set(section, "FuzzKey", "17");
    if (doc.GetInt(section, "FuzzKey", 0) != 17) std::abort();
    if (zr::IniDocument(doc.Serialize()).GetInt(section, "FuzzKey", 0) != 17) std::abort();
    doc.Remove(section, "FuzzKey");
    return 0;
}
