// Scripted transfer of images between archives: each script row names a
// destination archive and image and a source archive and image (names
// without folder and ".shp", 0-based image numbers); the destination image
// is replaced by the source image's header and rows, its pixels optionally
// remapped from a second palette to the full palette.
#pragma once

#include "spriteeditor/core/editordata.h"

#include <array>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace glyptor {

inline constexpr int kScriptRows = 100;

struct TransferRow {
    std::string description, destFile, destImage, srcFile, srcImage;
    // A row runs only when Dest File, D. I#, Src File and Src I# all hold text.
    bool Complete() const {
        return !destFile.empty() && !destImage.empty() && !srcFile.empty() && !srcImage.empty();
    }
};

struct TransferOutcome {
    bool ok = false;
    std::string title;   // message box title of a failure: "File Error" or "Input Error"
    std::string message; // its text
    std::string fromLabel, toLabel;
};

// Where a script row's archives come from and go to, by their names below
// the editor's folder ("source/NAME.shp", "dest/NAME.shp"): a read gives
// none when the archive cannot be opened, a write false when it fails.
struct TransferFiles {
    std::function<std::optional<std::vector<uint8_t>>(const std::string& name)> read;
    std::function<bool(const std::string& name, const std::vector<uint8_t>& bytes)> write;
};

// Performs one script row below `editorFolder` ("source" and "dest" folders).
// The destination is rewritten through a temporary file and a rename, after
// the new archive is complete; a failure changes nothing.
TransferOutcome TransferScriptRow(const std::filesystem::path& editorFolder, const TransferRow& row,
                                  bool usePalette2, const Palette& sourcePalette,
                                  const Palette& fullPalette);
// The same on archives that `files` reads and writes; the destination is
// written once, whole, and only when the row succeeds.
TransferOutcome TransferScriptRow(const TransferFiles& files, const TransferRow& row,
                                  bool usePalette2, const Palette& sourcePalette,
                                  const Palette& fullPalette);

// Reads a script: one row a line, five comma-separated fields (the fifth ends
// at the first blank or control character); at most 100 rows. None when the
// file cannot be opened.
std::optional<std::vector<TransferRow>> ReadTransferScript(const std::filesystem::path& file);
// The same rows from a script's text.
std::vector<TransferRow> ParseTransferScript(std::istream& in);
// Puts read rows into the grid from row 1 on, then clears the following
// rows as long as their Dest File is not empty.
void LoadScriptIntoGrid(std::vector<TransferRow>& grid, const std::vector<TransferRow>& rows);
// Writes the grid's rows from the first on while they are complete.
bool WriteTransferScript(const std::filesystem::path& file, const std::vector<TransferRow>& grid);
// The text that writes.
std::string TransferScriptText(const std::vector<TransferRow>& grid);

} // namespace glyptor
