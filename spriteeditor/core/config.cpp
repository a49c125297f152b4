/*
 * Reads and writes the settings as text lines whose meaning depends only on their order, so the
 * two functions must keep the same sequence. Missing lines are no error when reading: the flag
 * becomes 0, a name becomes empty and a window position keeps its zeros.
 */
#include "spriteeditor/core/config.h"

#include "common/safefile.h"

#include <cstdio>
#include <fstream>

namespace glyptor {

std::optional<GlyptorConfig> ReadGlyptorConfig(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    GlyptorConfig config;
    std::string line;
    // Past the end of the file this gives an empty line. The pointer refers to the shared line
    // buffer and holds only until the next call.
    auto next = [&]() {
        if (!std::getline(in, line)) line.clear();
        if (line.size() > 255) line.resize(255);
        return line.c_str();
    };
    if (std::sscanf(next(), "%d", &config.saveFlag) != 1) config.saveFlag = 0;
    if (config.saveFlag == 0) return config;
    for (std::string* name : {&config.palette1Name, &config.palette2Name}) {
        next();
        // Strips the carriage return of Windows line ends along with trailing blanks, which would
        // otherwise become part of the palette name.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        *name = line;
    }
    for (WindowPosition& w : config.windows)
        std::sscanf(next(), "%d %d", &w.left, &w.top);
    return config;
}

bool WriteGlyptorConfig(const std::filesystem::path& file, const GlyptorConfig& config) {
    std::string text = std::to_string(config.saveFlag) + "\n" + config.palette1Name + "\n" +
                       config.palette2Name + "\n";
    for (const WindowPosition& w : config.windows)
        text += std::to_string(w.left) + " " + std::to_string(w.top) + "\n";
    return zr::WriteFileAtomic(file, text.data(), text.size());
}

} // namespace glyptor
