// The sprite editor's settings file "Glyptor.cfg" beside its program: eight
// text lines (save flag, two palette names, five window positions). It is
// written at close only when it existed at start with a non-zero first line.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace glyptor {

struct WindowPosition {
    int left = 0, top = 0;
};

enum WindowSlot { kMainWindow, kBitmapWindow, kImageWindow, kHeaderWindow, kTransferWindow };

struct GlyptorConfig {
    int saveFlag = 0; // 0: neither read further nor written
    std::string palette1Name = "default";
    std::string palette2Name = "default";
    std::array<WindowPosition, 5> windows{};
};

inline constexpr const char* kConfigFileName = "Glyptor.cfg";

// Reads the file; none when it does not open. With a first line of 0 the
// other lines are not read.
std::optional<GlyptorConfig> ReadGlyptorConfig(const std::filesystem::path& file);
// Writes all eight lines (through a temporary file); false on failure.
bool WriteGlyptorConfig(const std::filesystem::path& file, const GlyptorConfig& config);

} // namespace glyptor
