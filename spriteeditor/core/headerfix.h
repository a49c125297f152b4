// The image header fix: measure an image's rows, propose a header that
// agrees with them, move the box, and write the eight values back.
#pragma once

#include "spriteeditor/core/spritearchive.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace glyptor {

// The eight values the header window shows, in its order: "X Size" (the
// Height field), "Y Size" (the Width field), "X Offs", "Y Offs", "Left",
// "Top", "Right", "Bottom".
struct HeaderFields {
    int32_t xSize = 0, ySize = 0, xOffs = 0, yOffs = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

HeaderFields OldHeaderFields(const ShapeImageHeader& header);
// The old values with New Right := measured width - |Left| - 1 and
// New Bottom := measured rows - |Top| - 1.
HeaderFields ProposeHeaderFix(const ShapeImageHeader& header, const MeasuredRows& measured);

// The box moved by the up-down controls. Right: Left and Right decrease by
// one while Right is above 0; left: both increase while Left is below 0.
// Up: Top and Bottom increase by one; down: both decrease.
void NudgeHeaderX(HeaderFields& fields, bool rightArrow);
void NudgeHeaderY(HeaderFields& fields, bool upArrow);

// The eight edit texts as numbers; none with the conversion error of the
// first text that is not a number.
std::optional<HeaderFields> ParseHeaderFields(const std::array<std::string, 8>& texts,
                                              std::string& error);

// Writes the 24 header bytes of image `imageNumber` (1-based) of the archive
// `file`, whose loaded index is `archive`: only with an archive loaded and the
// image number in range; the file is rewritten through a temporary file.
// False with an error text.
bool WriteSpriteHeader(const std::filesystem::path& file, const SpriteArchive& archive,
                       int imageNumber, const HeaderFields& fields, std::string& error);

// The text of a number typed into an edit, as the platform converts it.
std::optional<int32_t> ParseInteger(const std::string& text);

} // namespace glyptor
