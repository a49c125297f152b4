#include "spriteeditor/core/editor.h"

#include "common/safefile.h"
#include "spriteeditor/core/archiveedit.h"
#include "spriteeditor/core/texts.h"

#include <cerrno>
#include <cstring>

namespace glyptor {

namespace {

constexpr std::size_t kMaxNewImageBytes = std::size_t(64) << 20;

std::string FileNameOf(const std::filesystem::path& p) {
    return p.filename().string();
}

// The images (0-based) whose header or palette block lies past the end of
// the archive's bytes.
std::vector<int> ImagesPastTheEnd(const SpriteArchive& archive) {
    std::vector<int> lost;
    const uint64_t size = archive.Bytes().size();
    for (int k = 0; k < archive.ImageCount(); ++k) {
        const zr::ShapeIndexEntry& e = archive.Index()[std::size_t(k)];
        if (uint64_t(e.imageOffset) + zr::kShapeImageHeaderSize > size ||
            (e.HasPalette() && uint64_t(e.paletteOffset) + 4 > size))
            lost.push_back(k);
    }
    return lost;
}

} // namespace

std::string EditingLabel(const std::string& path) {
    if (path.size() <= 33) return texts::kEditingPrefix + path;
    return texts::kEditingPrefix + path.substr(0, 12) + "..." + path.substr(path.size() - 19);
}

bool HeaderInShowRange(const ShapeImageHeader& h) {
    return h.left >= -100 && h.left <= 641 && h.top >= -100 && h.top <= 481;
}

std::vector<PaletteCell> PaletteViewCells(const Palette& palette) {
    std::vector<PaletteCell> cells = {{0, 0, 0}};
    for (int i = 1; i <= 253; ++i) {
        const PaletteEntry c = palette[std::size_t(i)];
        if (c.r + c.g + c.b == 0) continue;
        const int n = int(cells.size());
        cells.push_back({i, n % 13, n / 13});
    }
    return cells;
}

Editor::Editor(std::filesystem::path editorFolder)
    : fullPalette(StartupPalette()), currentPalette(fullPalette),
      editorFolder_(std::move(editorFolder)) {}

std::filesystem::path Editor::OutputArchivePath() const {
    return archivePath_.parent_path() / texts::kOutputArchiveFile;
}

bool Editor::LoadSpriteArchive(const std::filesystem::path& file, EditorOutput& out) {
    SpriteArchive loaded;
    std::string error;
    const SpriteArchive::LoadStatus status = loaded.Load(file, error);
    if (status == SpriteArchive::LoadStatus::OpenFailed) {
        out.ReportError("Could not open file " + file.string() + ": " +
                        zr::ReadFailureText(file, kMaxArchiveBytes) + ".");
        return false;
    }
    if (status == SpriteArchive::LoadStatus::Damaged) {
        out.ReportError(file.string() + ": " + error);
        return false;
    }
    std::string name = FileNameOf(file);
    out.AddMemoLine(name.substr(0, 15));
    if (status == SpriteArchive::LoadStatus::TooManyImages) {
        out.AddMemoLine(std::to_string(loaded.ImageCount()) + " icons exceeds");
        out.AddMemoLine(std::to_string(kMaxImages) + " maximum");
        // A refused file is told in a box, as every other file that does not
        // load is: two lines in the list pass unseen, and the archive loaded
        // before is the one the commands still work on.
        out.ReportError(file.string() + " lists " + std::to_string(loaded.ImageCount()) +
                        " images; an archive holds at most " + std::to_string(kMaxImages) +
                        ". It was not loaded.");
        return false;
    }
    archive = std::move(loaded);
    archivePath_ = file;
    out.AddMemoLine(std::to_string(archive.ImageCount()) + " Icons");
    int maxHeight = 0, maxWidth = 0;
    for (int k = 0; k < archive.ImageCount(); ++k)
        if (std::optional<ShapeImageHeader> h = archive.ReadSpriteHeader(k)) {
            maxHeight = std::max<int>(maxHeight, h->height);
            maxWidth = std::max<int>(maxWidth, h->width);
        }
    out.AddMemoLine(std::to_string(maxHeight) + " Max Height");
    out.AddMemoLine(std::to_string(maxWidth) + " Max Width");
    // A file cut short still lists its index; the images whose header or
    // palette block lies past its end cannot be shown, and the user is told
    // which before trying them one by one.
    const std::vector<int> lost = ImagesPastTheEnd(archive);
    if (!lost.empty())
        out.ReportError(
            file.string() + " is cut short at " + std::to_string(archive.Bytes().size()) +
            " bytes: " + std::to_string(lost.size()) + " of its " +
            std::to_string(archive.ImageCount()) + " images (#" + std::to_string(lost.front() + 1) +
            (lost.size() > 1 ? " to #" + std::to_string(lost.back() + 1) + ") lie"
                             : std::string(") lies")) +
            " past its end and cannot be shown.");
    return true;
}

void Editor::ReloadArchive() {
    std::string error;
    SpriteArchive reloaded;
    if (reloaded.Load(archivePath_, error) == SpriteArchive::LoadStatus::Ok)
        archive = std::move(reloaded);
}

bool Editor::ShowImage(int imageNumber, bool useFullPalette, EditorOutput& out) {
    extentColumns = extentRows = 0;
    const int k = imageNumber - 1;
    if (!archive.Loaded()) {
        out.ReportError("Could not open file " + archivePath_.string());
        return false;
    }
    pixels.Clear();
    std::optional<ShapeImageHeader> h = archive.ReadSpriteHeader(k);
    if (!h || !HeaderInShowRange(*h)) {
        out.AddMemoLine("No image #" + std::to_string(k + 1));
        return false;
    }
    header = *h;
    if (header.left < 0 || header.top < 0)
        out.AddMemoLine("#" + std::to_string(k + 1) + " Problem??");
    if (!archive.Index()[std::size_t(k)].HasPalette() || useFullPalette)
        currentPalette = fullPalette;
    else
        archive.ReadSpritePalette(k, currentPalette);
    zr::ShapeDecodeResult r = archive.DecodeSpriteRows(k, header, pixels);
    extentColumns = r.extentColumns;
    extentRows = r.extentRows;
    out.AddMemoLine("cols " + std::to_string(extentColumns) + ", lines " +
                    std::to_string(extentRows));
    return true;
}

void Editor::Collage(int imageNumber, bool useFullPalette, EditorOutput& out,
                     const std::function<void(int, int)>& place,
                     const std::function<bool()>& keepGoing) {
    int k = std::max(imageNumber - 1, 0);
    pixels.Clear();
    int x = 0, y = 0, bandHeight = 0, bandBottom = 0;
    int lastDrawn = archive.ImageCount();
    for (; k < archive.ImageCount(); ++k) {
        pixels.Clear();
        std::optional<ShapeImageHeader> h = archive.ReadSpriteHeader(k);
        header = h.value_or(ShapeImageHeader{});
        const bool drawable = h && HeaderInShowRange(*h);
        if (!drawable) out.AddMemoLine("No image #" + std::to_string(k + 1));
        if (archive.Index()[std::size_t(k)].HasPalette() && !useFullPalette)
            archive.ReadSpritePalette(k, currentPalette);
        else if (x == 0 && y == 0)
            currentPalette = fullPalette;
        if (drawable) archive.DecodeSpriteRows(k, header, pixels);
        if (!keepGoing()) return;
        bandHeight = std::max(bandHeight, header.height + 1);
        int nextX = x + header.width + 2;
        if (nextX >= kBufferColumns) {
            y += bandHeight + 1;
            bandBottom = y + header.height + 1;
            x = 0;
            nextX = header.width + 2;
            bandHeight = header.height + 1;
        }
        if (bandBottom < kBufferRows) place(x, y);
        if (bandBottom > kBufferRows - 1) {
            lastDrawn = k;
            break;
        }
        x = nextX;
    }
    out.AddMemoLine("Last #" + std::to_string(lastDrawn));
}

namespace {

constexpr std::size_t kNearestSlots = std::size_t(1) << 16;
constexpr uint32_t kNearestUsed = 1u << 25, kNearestNoFlash = 1u << 24;

} // namespace

void Editor::KeepNearestFor(const Palette& palette) {
    if (nearestPalette_ &&
        std::memcmp(nearestPalette_->data(), palette.data(), sizeof palette) == 0)
        return;
    nearestKeys_.assign(kNearestSlots, 0);
    nearestEntries_.assign(kNearestSlots, 0);
    nearestPalette_ = palette;
}

uint8_t Editor::NearestEntry(PaletteEntry colour, bool noFlash) {
    const uint32_t rgb = uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b;
    const uint32_t key = rgb | kNearestUsed | (noFlash ? kNearestNoFlash : 0);
    const std::size_t slot = (key * 2654435761u) >> 16 & (kNearestSlots - 1);
    if (nearestKeys_[slot] != key) {
        nearestKeys_[slot] = key;
        nearestEntries_[slot] = NearestPaletteIndex(*nearestPalette_, colour, noFlash);
    }
    return nearestEntries_[slot];
}

bool Editor::ConvertBitmap(bool noFlash, EditorOutput& out) {
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        out.ReportError("No bitmap is loaded.");
        return false;
    }
    KeepNearestFor(fullPalette);
    std::vector<uint8_t> canvas(std::size_t(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            canvas[std::size_t(y) * bitmap.width + x] = NearestEntry(bitmap.At(x, y), noFlash);
    zr::ShapeFrame frame = zr::EncodeShapeFrame(canvas.data(), bitmap.width, bitmap.height);
    header = frame.header;
    pixels.Clear();
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            pixels.Set(x, y, canvas[std::size_t(y) * bitmap.width + x]);
    currentPalette = fullPalette;
    currentPalette[255] = kKeyColour;

    std::vector<uint8_t> image;
    zr::AppendShapeImageHeader(image, frame.header);
    image.insert(image.end(), frame.rows.begin(), frame.rows.end());
    // The new image goes to the editor's scratch folder, not the program's
    // folder, which an installed program may not write.
    std::string error;
    const std::filesystem::path& scratch = scratch_.Get(error);
    if (scratch.empty()) {
        out.ReportError("Could not open " + std::string(texts::kNewImageFile) + ": " + error + ".");
        return false;
    }
    const std::filesystem::path imageFile = scratch / texts::kNewImageFile;
    if (!zr::WriteFileAtomic(imageFile, image)) {
        out.ReportError("Could not open " + imageFile.string() + ". " + zr::FileErrorText(errno) +
                        ".");
        return false;
    }
    newImageReady_ = true;
    // The one-image archive carries the first 240 entries of the full
    // palette, in the format's 6-bit units: every reader of the archive
    // (this editor's Show among them) multiplies a block's values by four, so
    // 8-bit values stored as they stand would come back as wrong colours.
    // It is a copy for the user, put
    // beside the archive the image is meant for (the scratch folder, which
    // goes when the editor ends, before any archive is loaded); the image is
    // converted without it, so a folder that cannot take it only costs that
    // copy.
    frame.palette = 0;
    const bool besideArchive = archive.Loaded() && !archivePath_.empty();
    const std::filesystem::path archiveFile =
        (besideArchive ? archivePath_.parent_path() : scratch) / texts::kNewArchiveFile;
    if (!zr::WriteShapeArchive(archiveFile, {frame}, {zr::MakeShapePalette(fullPalette, 0, 240)},
                               error))
        out.ReportError("Could not open file " + archiveFile.string() + ". " + error);
    else
        out.AddMemoLine(std::string(texts::kNewArchiveFile) + " written: " + archiveFile.string() +
                        (besideArchive ? "" : " (removed when Glyptor closes)"));
    return true;
}

std::filesystem::path Editor::NewImageFile() const {
    return newImageReady_ ? scratch_.Path() / texts::kNewImageFile : std::filesystem::path();
}

bool Editor::PutNewImage(EditorOutput& out, const std::string& done,
                         const std::function<std::optional<std::vector<uint8_t>>(
                             std::span<const uint8_t>, std::string&)>& combine) {
    const std::filesystem::path imageFile = NewImageFile();
    std::optional<std::vector<uint8_t>> image;
    if (!imageFile.empty()) image = zr::ReadFileBytes(imageFile, kMaxNewImageBytes);
    if (!image) {
        out.ReportError(
            "Could not open file " +
            (imageFile.empty() ? std::string(texts::kNewImageFile) : imageFile.string()) +
            ". No image has been converted.");
        return false;
    }
    if (!archive.Loaded()) {
        out.ReportError("Could not open file " + archivePath_.string() + ".");
        return false;
    }
    // An archive cut short lists images it does not hold: one built from it
    // would carry that index on, with the new image's offsets moved among
    // them, into a file the user is told to put in the game.
    if (const std::vector<int> lost = ImagesPastTheEnd(archive); !lost.empty()) {
        out.ReportError(archivePath_.string() + " is damaged: " + std::to_string(lost.size()) +
                        " of its " + std::to_string(archive.ImageCount()) +
                        " images lie past its end. No " + texts::kOutputArchiveFile +
                        " was written from it.");
        return false;
    }
    std::string error;
    std::optional<std::vector<uint8_t>> result = combine(*image, error);
    if (!result) {
        out.ReportError(error);
        return false;
    }
    const std::filesystem::path output = OutputArchivePath();
    if (!zr::WriteFileAtomic(output, *result)) {
        out.ReportError("Could not open file " + output.string() + ". " + zr::FileErrorText(errno) +
                        "; the archive was not changed.");
        return false;
    }
    // Written over the loaded archive: its index is read again, after an Add
    // as after a Replace, since every offset of the file has moved and the
    // old index would show the wrong bytes. Otherwise
    // the loaded archive is as it was, and the user is told where the
    // result is and how to use it.
    std::error_code ec;
    out.AddMemoLine(done + ": written to " + output.string());
    if (std::filesystem::equivalent(output, archivePath_, ec)) {
        ReloadArchive();
        return true;
    }
    const std::string name = FileNameOf(archivePath_);
    out.AddMemoLine(name + " itself is unchanged. Load " + texts::kOutputArchiveFile +
                    " to see the result or to go on editing there; copy it over " + name +
                    " to use it in the game.");
    return true;
}

bool Editor::ReplaceImage(int imageNumber, bool useOldHeader, EditorOutput& out) {
    return PutNewImage(out, "Image #" + std::to_string(imageNumber) + " replaced",
                       [&](std::span<const uint8_t> image, std::string& error) {
                           return ReplaceSpriteImage(archive.Bytes(), imageNumber - 1, image,
                                                     useOldHeader, error);
                       });
}

bool Editor::AppendImage(EditorOutput& out) {
    return PutNewImage(out, "Image #" + std::to_string(archive.ImageCount() + 1) + " added",
                       [&](std::span<const uint8_t> image, std::string& error) {
                           return AppendSpriteImage(archive.Bytes(), image, error);
                       });
}

std::optional<std::vector<uint8_t>> Editor::ExportBitmapBytes(EditorOutput& out) const {
    // A canvas larger than the pixel buffer comes from a damaged header.
    if (header.CanvasWidth() > kBufferColumns || header.CanvasHeight() > kBufferRows) {
        out.ReportError("The image is " + std::to_string(header.CanvasWidth()) + " x " +
                        std::to_string(header.CanvasHeight()) + " pixels; at most " +
                        std::to_string(kBufferColumns) + " x " + std::to_string(kBufferRows) +
                        " can be saved as a bitmap.");
        return std::nullopt;
    }
    return BuildSpriteBitmap(pixels, header, currentPalette);
}

bool Editor::ExportBitmap(const std::filesystem::path& file, EditorOutput& out) {
    std::optional<std::vector<uint8_t>> bytes = ExportBitmapBytes(out);
    if (!bytes) return false;
    if (!zr::WriteFileAtomic(file, *bytes)) {
        out.ReportError("Could not open bmp file " + file.string());
        return false;
    }
    return true;
}

namespace {

bool TakeBitmap(std::optional<BitmapBuffer> read, const std::string& error, BitmapBuffer& bitmap,
                EditorOutput& out) {
    if (!read) {
        out.ReportError(error);
        return false;
    }
    bitmap = std::move(*read);
    return true;
}

} // namespace

bool Editor::ImportBitmap(const std::filesystem::path& file, EditorOutput& out) {
    std::string error;
    std::optional<BitmapBuffer> read = ReadBitmapFile(file, error);
    return TakeBitmap(std::move(read), error, bitmap, out);
}

bool Editor::ImportBitmapBytes(std::span<const uint8_t> bytes, const std::string& name,
                               EditorOutput& out) {
    std::string error;
    std::optional<BitmapBuffer> read = ReadBitmapBytes(bytes, name, error);
    return TakeBitmap(std::move(read), error, bitmap, out);
}

bool Editor::LoadPalette(const std::filesystem::path& file, EditorOutput& out) {
    palette1Name = file.string();
    // The file's entries go into both palettes; the entries it does not name
    // keep what each palette held (an image's own palette block stays in
    // the shown palette past the file's last entry).
    Palette full = fullPalette, current = currentPalette;
    if (!ReadPaletteText(file, full, &current)) {
        out.ReportError("Could not open file " + file.string() + ".");
        return false;
    }
    fullPalette = full;
    currentPalette = current;
    palette1Name = FileNameOf(file);
    return true;
}

} // namespace glyptor
