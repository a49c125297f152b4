// The eight fonts of the game, built from their textual sources in
// install/fonts/ (common/fonttext.h) into our bitmap font files
// (fontfile.h). The sources are rendered from free typefaces only on purpose
// (renderfonts.cpp), so the installation never depends on the system's fonts.
#include "common/fonttext.h"
#include "common/safefile.h"
#include "install/generators.h"

namespace {

// The game's font files and the source each is built from.
constexpr const char* kFonts[] = {"font1",   "font2",   "zrfont1", "zrfont4",
                                  "zrfont6", "zrfont7", "zrfont8", "zrfont9"};

// A font source is a few hundred short lines.
constexpr std::size_t kMaxFontSource = std::size_t(1) << 20;

} // namespace

bool LoadLettering(const fs::path& sourceDir, const char* name, zr::FontSource& out,
                   std::string& error) {
    const fs::path file = sourceDir / "fonts" / (std::string(name) + ".txt");
    const std::optional<std::vector<uint8_t>> bytes = zr::ReadFileBytes(file, kMaxFontSource);
    if (!bytes) {
        error = "cannot read " + file.string();
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!zr::FontSourceFromText(text, out, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool GenerateFonts(const fs::path& sourceDir, const fs::path& out, std::string& error) {
    for (const char* name : kFonts) {
        zr::FontSource source;
        if (!LoadLettering(sourceDir, name, source, error)) return false;
        const std::string file = std::string(name) + ".dat";
        if (!zr::WriteFileAtomic(out / "game data/fonts" / file, zr::FontBuild(source))) {
            error = "cannot write " + file;
            return false;
        }
    }
    return true;
}
