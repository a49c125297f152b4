// The sprite editor's commands behind its main window: loading and viewing
// archives, the collage and palette view, converting a bitmap and putting it
// back into an archive, bitmap and palette files. The windows call these and
// draw what they leave in the pixel buffer.
#pragma once

#include "spriteeditor/core/bitmapfiles.h"
#include "spriteeditor/core/editordata.h"
#include "spriteeditor/core/scratchfolder.h"
#include "spriteeditor/core/spritearchive.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace glyptor {

// What a command tells the user: lines of the main window's message list and
// the one error box ("Sorry, an error!").
class EditorOutput {
  public:
    virtual ~EditorOutput() = default;
    virtual void AddMemoLine(const std::string& line) = 0;
    virtual void ReportError(const std::string& text) = 0;
};

// "Editing: " and the path: whole up to 33 characters, else its first 12,
// "..." and its last 19.
std::string EditingLabel(const std::string& path);

// A header whose box starts this far out is no image.
bool HeaderInShowRange(const ShapeImageHeader& header);

// Where the palette view puts each entry: cell n of 13 a row.
struct PaletteCell {
    int entry, column, row;
};
std::vector<PaletteCell> PaletteViewCells(const Palette& palette);

class Editor {
  public:
    explicit Editor(std::filesystem::path editorFolder);

    // Loads the archive's index and lists it in the memo. False when nothing
    // was loaded (the error is reported).
    bool LoadSpriteArchive(const std::filesystem::path& file, EditorOutput& out);
    // Decodes image `imageNumber` (1-based) into the pixel buffer with its
    // palette. False when there is nothing to draw.
    bool ShowImage(int imageNumber, bool useFullPalette, EditorOutput& out);
    // Decodes images from `imageNumber` on, one after the other, and calls
    // `place` (x, y) for each one that fits; `keepGoing` is asked after each
    // decode and stops the collage when it says no.
    void Collage(int imageNumber, bool useFullPalette, EditorOutput& out,
                 const std::function<void(int, int)>& place,
                 const std::function<bool()>& keepGoing);
    // Quantises the imported bitmap into the pixel buffer and writes it as the
    // new image ("New_shp.sdf" in the editor's scratch folder) and as the
    // one-image archive "New_shp.shp" beside the loaded archive (in the
    // scratch folder while none is loaded), naming that file in the memo.
    // True when the new image was written; a failed one-image archive is
    // only reported.
    bool ConvertBitmap(bool noFlash, EditorOutput& out);
    // Writes "Bignew.shp" beside the loaded archive with the new image over
    // image `imageNumber` (1-based), or after the last image, and tells in
    // the memo which file was written and how to use it.
    bool ReplaceImage(int imageNumber, bool useOldHeader, EditorOutput& out);
    bool AppendImage(EditorOutput& out);

    bool ExportBitmap(const std::filesystem::path& file, EditorOutput& out);
    // The bitmap file ExportBitmap writes, or nothing (the error reported)
    // when the image cannot be saved as one.
    std::optional<std::vector<uint8_t>> ExportBitmapBytes(EditorOutput& out) const;
    bool ImportBitmap(const std::filesystem::path& file, EditorOutput& out);
    // The same of a bitmap file's bytes, named `name` in an error.
    bool ImportBitmapBytes(std::span<const uint8_t> bytes, const std::string& name,
                           EditorOutput& out);
    // Loads a text palette into the full and the current palette.
    bool LoadPalette(const std::filesystem::path& file, EditorOutput& out);
    // Reloads the loaded archive after a change of its file on disk.
    void ReloadArchive();

    const std::filesystem::path& EditorFolder() const { return editorFolder_; }
    const std::filesystem::path& ArchivePath() const { return archivePath_; }
    // The converted image that Replace and Add read; empty before a Convert.
    std::filesystem::path NewImageFile() const;
    std::filesystem::path OutputArchivePath() const;

    SpriteArchive archive;
    PixelBuffer pixels;
    Palette fullPalette;
    Palette currentPalette;
    ShapeImageHeader header;
    BitmapBuffer bitmap;
    int extentColumns = 0, extentRows = 0;
    std::string palette1Name = "default";

  private:
    std::filesystem::path editorFolder_;
    std::filesystem::path archivePath_;
    ScratchFolder scratch_;
    bool newImageReady_ = false;
    // The palette entries found nearest to the colours of the bitmaps
    // converted so far, while the full palette stays the one they were found
    // in: a colour met again is not searched for again. A table of slots
    // picked by the colour, each holding the last colour (with whether the
    // cycling entries were passed over) that took it and its entry; it is
    // made once, so a conversion allocates nothing for it.
    std::optional<Palette> nearestPalette_;
    std::vector<uint32_t> nearestKeys_; // 0: empty, else colour | flags
    std::vector<uint8_t> nearestEntries_;
    // Starts the table again when `palette` is not the one it was filled
    // from; then NearestEntry looks a colour up in it.
    void KeepNearestFor(const Palette& palette);
    uint8_t NearestEntry(PaletteEntry colour, bool noFlash);
    // Reads the new image, combines it with the loaded archive and writes
    // the result as "Bignew.shp".
    // `done` names the change for the memo ("Image #2 replaced").
    bool
    PutNewImage(EditorOutput& out, const std::string& done,
                const std::function<std::optional<std::vector<uint8_t>>(std::span<const uint8_t>,
                                                                        std::string&)>& combine);
};

} // namespace glyptor
