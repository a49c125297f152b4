#include "oobeditor/core/unitpictures.h"

#include "common/gamepalette.h"
#include "common/gamepaths.h"
#include "common/ilbm.h"
#include "common/safefile.h"
#include "common/shapefile.h"
#include "oobeditor/core/checkterms.h"
#include "oobeditor/core/names.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace rosterix {
namespace {

constexpr std::size_t kMostArchiveBytes = 64u << 20;
constexpr std::size_t kMostPictureBytes = 16u << 20;
constexpr uint32_t kMostPaletteBytes = 768;
constexpr int kLastReadImage = 255;

bool ClassIn(int unitClass, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), unitClass) != set.end();
}

// The game's class kind; classes outside the table and kind 0 count as 1.
int UnitClassKind(const GameIconTables& tables, int unitClass) {
    const int kind = unitClass >= 0 && unitClass <= 255 ? tables.ClassKind(unitClass) : 0;
    return kind == 0 ? 1 : kind;
}

} // namespace

std::array<zr::PaletteEntry, 256> IconPalette() {
    std::array<zr::PaletteEntry, 256> palette = zr::GamePalette();
    palette[0] = {0, 0, 0};
    const uint8_t greys[11] = {23, 43, 67, 91, 115, 139, 159, 183, 207, 231, 255};
    for (int i = 0; i < 11; ++i)
        palette[1 + i] = {greys[i], greys[i], greys[i]};
    palette[12] = {75, 75, 151};
    palette[13] = {43, 207, 51};
    palette[14] = {255, 220, 0};
    palette[15] = {210, 0, 0};
    palette[255] = {175, 167, 159};
    return palette;
}

int NationIconSet(int nation) {
    static const uint8_t kSets[44] = {0, 2, 1, 2, 1, 3, 1, 1, 2, 2, 2, 2, 1, 1, 4,
                                      1, 0, 2, 1, 2, 1, 1, 2, 2, 1, 1, 2, 4, 1, 1,
                                      1, 1, 1, 0, 0, 0, 1, 4, 1, 1, 2, 1, 0, 4};
    // Nations the table does not list are drawn from the first set.
    return nation >= 0 && nation < 44 ? kSets[nation] : 0;
}

std::optional<int> UnitIconNumber(const GameIconTables& tables, int unitClass, int crew,
                                  int nation) {
    const int set = NationIconSet(nation);
    if (ClassIn(unitClass, {49, 187, 188})) return std::nullopt;
    const int kind = UnitClassKind(tables, unitClass);
    if (kind != 4 && kind != 5) return std::nullopt;
    const int n = std::min(crew, 19);
    if (n <= 0) return std::nullopt;
    static const int kGroupA[5] = {1042, 1142, 1242, 1342, 5542};
    static const int kGroupB[5] = {1060, 1160, 1260, 1360, 5560};
    static const int kGroupC[5] = {1057, 1157, 1257, 1357, 5557};
    static const int kOther[5] = {1000, 1100, 1200, 1300, 5500};
    int e = 0;
    if (ClassIn(unitClass, {2, 142, 146, 165, 206, 217}))
        e = kGroupA[set];
    else if (ClassIn(unitClass, {4, 7, 144, 193, 194, 233, 241}))
        e = kGroupB[set];
    else if (ClassIn(unitClass, {3, 148, 149, 150, 211, 227, 229}))
        e = kGroupC[set] - 3 * std::min(n / 4, 2);
    else
        e = kOther[set] + n - 1;
    return std::max(e, 0);
}

std::optional<int> SlotIconNumber(const GameIconTables& tables, int slot, bool turret) {
    const int d = tables.IconSlot(std::clamp(slot, 0, kLastIconSlot))[turret ? 1 : 0];
    if (d < 0) return std::nullopt;
    return d;
}

std::string IconArchiveName(int icon) {
    char name[32];
    std::snprintf(name, sizeof name, "Icon%.4d.shp", icon / 100);
    return name;
}

int IconImageOf(int icon) {
    return icon % 100 + 1;
}

bool ReadShapeIcon(std::span<const uint8_t> archive, int wantedImage, int transparentColour,
                   IndexedPicture& out, std::string& error) {
    std::string why;
    auto parsed = zr::ShapeArchive::Parse(archive, why);
    if (!parsed) {
        error = kInvalidFileText;
        return false;
    }
    const int count = std::min(parsed->FrameCount(), kLastReadImage);
    if (wantedImage < 0 || wantedImage >= count) {
        error = kIconNotAvailableText;
        return false;
    }
    auto header = parsed->FrameHeader(wantedImage, why);
    if (!header || header->CanvasWidth() > zr::kShapeMaxBoxSide ||
        header->CanvasHeight() > zr::kShapeMaxBoxSide) {
        error = kInvalidFileText;
        return false;
    }
    // The header holds the canvas's sides less one; the whole canvas is
    // read, so an icon keeps its last row and column.
    IndexedPicture picture;
    picture.width = header->CanvasWidth();
    picture.height = header->CanvasHeight();
    picture.palette = IconPalette();
    picture.pixels.assign(std::size_t(picture.width) * picture.height,
                          static_cast<uint8_t>(std::clamp(transparentColour, 0, 255)));
    // The stored rows start at the box's top and left, or at the canvas's
    // first row and column when the box lies off the canvas.
    int64_t first = header->top, last = header->bottom;
    if (first < 0 || first > picture.height) {
        first = 0;
        last = int64_t(header->bottom) - header->top;
    }
    // A last row off the canvas, above or below it, reads to the bottom row.
    if (last < 0 || last >= picture.height) last = picture.height - 1;
    const int x0 = header->left < 0 || header->left > picture.width ? 0 : header->left;
    // Runs are read whole, as the game reads them: a run that reaches past
    // the right edge is cut there rather than read again as codes, which
    // would garble every icon whose rows reach its last column.
    if (last >= first) {
        zr::ShapeSurface surface{picture.pixels.data(), picture.width, picture.height, 1,
                                 picture.width};
        zr::DecodeShapeRows(parsed->FrameCodes(wantedImage), last - first + 1, surface, x0,
                            static_cast<int>(first));
    }
    out = std::move(picture);
    return true;
}

bool LoadIconNumber(const std::filesystem::path& graphicsDir, int icon, int transparentColour,
                    IndexedPicture& out) {
    const auto file = zr::ResolvePath(graphicsDir, IconArchiveName(icon));
    auto bytes = zr::ReadFileBytes(file, kMostArchiveBytes);
    if (!bytes) return false;
    std::string error;
    return ReadShapeIcon(*bytes, IconImageOf(icon), transparentColour, out, error);
}

bool LoadUnitIcon(const GameIconTables& tables, const std::filesystem::path& graphicsDir,
                  int unitClass, int crew, int nation, int transparentColour, IndexedPicture& out) {
    auto icon = UnitIconNumber(tables, unitClass, crew, nation);
    return icon && LoadIconNumber(graphicsDir, *icon, transparentColour, out);
}

bool LoadIconBySlot(const GameIconTables& tables, const std::filesystem::path& graphicsDir,
                    int slot, bool turret, int transparentColour, IndexedPicture& out) {
    auto icon = SlotIconNumber(tables, slot, turret);
    return icon && LoadIconNumber(graphicsDir, *icon, transparentColour, out);
}

UnitIconPreview MakeUnitIconPreview(const GameIconTables& tables,
                                    const std::filesystem::path& graphicsDir,
                                    const std::string& iconText, const std::string& classText,
                                    const std::string& crewText, const std::string& nationText,
                                    int transparentColour) {
    UnitIconPreview preview;
    const int icon = ClampNumber(0, kLastIconSlot, iconText);
    const int unitClass = ClampNumber(0, 255, classText);
    const int crew = ClampNumber(0, 255, crewText);
    const int nation = ClampNumber(0, 43, nationText);
    if (HasNoSize(unitClass)) {
        preview.seasonIcons = false;
        return preview;
    }
    auto load = [&](bool turret) -> std::optional<IndexedPicture> {
        IndexedPicture picture;
        if (!LoadIconBySlot(tables, graphicsDir, icon, turret, transparentColour, picture))
            return std::nullopt;
        return picture;
    };
    if (IsAirUnitClass(unitClass)) {
        preview.big = load(false);
        return preview;
    }
    IndexedPicture foot;
    if (LoadUnitIcon(tables, graphicsDir, unitClass, crew, nation, transparentColour, foot)) {
        preview.hull = std::move(foot);
        preview.seasonIcons = false;
        preview.seasonFollowsIcon = true;
        return preview;
    }
    preview.hull = load(false);
    preview.turret = load(true);
    return preview;
}

namespace {

uint32_t Be32At(std::span<const uint8_t> b, std::size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

bool ChunkIs(std::span<const uint8_t> b, std::size_t at, const char* id) {
    return b.size() >= at + 4 && std::equal(id, id + 4, b.begin() + std::ptrdiff_t(at));
}

// ByteRun1 into the whole of `out`: a control byte n of -128..-1 repeats the
// next byte 1 - n times (-128 gives 129), 0..127 copies the next n + 1 bytes.
// A run that would pass the end of the picture or of the body spoils the
// whole picture, which then shows colour 255 everywhere.
void UnpackByteRun1(std::span<const uint8_t> in, std::vector<uint8_t>& out) {
    std::size_t pos = 0, got = 0;
    while (pos + 1 < in.size() && got < out.size()) {
        const int n = static_cast<int8_t>(in[pos]);
        const std::size_t count = n < 0 ? std::size_t(1 - n) : std::size_t(n) + 1;
        if (count > out.size() - got || (n >= 0 && count > in.size() - pos - 1)) {
            std::fill(out.begin(), out.end(), uint8_t(255));
            return;
        }
        if (n < 0)
            std::fill_n(out.begin() + std::ptrdiff_t(got), count, in[pos + 1]);
        else
            std::copy_n(in.begin() + std::ptrdiff_t(pos + 1), count,
                        out.begin() + std::ptrdiff_t(got));
        got += count;
        pos += n < 0 ? 2 : count + 1;
    }
}

} // namespace

bool ReadPicture(std::span<const uint8_t> bytes, IndexedPicture& out, std::string& error) {
    const auto refuse = [&error](const char* text) {
        error = text;
        return false;
    };
    // "FORM", its length, the form type; then the BMHD chunk at once.
    if (!ChunkIs(bytes, 0, "FORM") || bytes.size() < 40 || !ChunkIs(bytes, 12, "BMHD"))
        return refuse(kInvalidFileText);
    // Any form type other than "ILBM" is read as chunky rows.
    const bool planar = ChunkIs(bytes, 8, "ILBM");
    const int width = bytes[20] << 8 | bytes[21], height = bytes[22] << 8 | bytes[23];
    const int compression = bytes[30];
    if (bytes[28] != 8) return refuse(kOnly8PlanesText);
    if (width == 0 || height == 0 || width > zr::kIlbmMaxSide || height > zr::kIlbmMaxSide)
        return refuse(kInvalidFileText);
    // The colour map must follow the header.
    if (!ChunkIs(bytes, 40, "CMAP") || bytes.size() < 48) return refuse(kInvalidFileText);
    const uint32_t cmapBytes = Be32At(bytes, 44);
    if (cmapBytes > kMostPaletteBytes) return refuse("The colour map holds more than 256 colours");
    std::size_t pos = 48;
    const std::size_t mapped = std::min<std::size_t>(cmapBytes, bytes.size() - pos);
    std::array<uint8_t, kMostPaletteBytes> map{};
    std::copy_n(bytes.begin() + std::ptrdiff_t(pos), mapped, map.begin());
    pos += mapped;
    // Chunks are passed over up to the BODY; lengths are read whole, so a
    // photograph's body of more than 64 KB is not cut short.
    std::optional<std::span<const uint8_t>> body;
    while (bytes.size() - pos >= 8) {
        const uint32_t length = Be32At(bytes, pos + 4);
        const bool isBody = ChunkIs(bytes, pos, "BODY");
        pos += 8;
        const std::size_t held = std::min<std::size_t>(length, bytes.size() - pos);
        if (isBody) {
            body = bytes.subspan(pos, held);
            break;
        }
        pos += held;
        if (pos % 2 == 1 && pos < bytes.size()) ++pos;
    }
    if (!body) return refuse(kInvalidFileText);
    IndexedPicture picture;
    picture.width = width;
    picture.height = height;
    // The entries below the colour count come from the map, all 256 when it
    // counts none; the rest are black.
    const std::size_t colours = cmapBytes / 3 == 0 ? 256 : cmapBytes / 3;
    for (std::size_t c = 0; c < colours; ++c)
        picture.palette[c] = {map[3 * c], map[3 * c + 1], map[3 * c + 2]};
    // Rows are width bytes apart; a body short of the picture leaves the rest
    // in colour 0.
    std::vector<uint8_t> data(std::size_t(width) * std::size_t(height), 0);
    if (compression == 0)
        std::copy_n(body->begin(), std::min(body->size(), data.size()), data.begin());
    else if (compression == 1)
        UnpackByteRun1(*body, data);
    else
        return refuse(kUnsupportedCompressionText);
    if (!planar) {
        picture.pixels = std::move(data);
    } else {
        // Each row holds eight plane rows of width bits, plane 0 first, the
        // most significant bit first; plane p gives bit p of a pixel.
        picture.pixels.assign(data.size(), 0);
        for (std::size_t r = 0; r < std::size_t(height); ++r) {
            const uint8_t* row = data.data() + r * std::size_t(width);
            uint8_t* pixels = picture.pixels.data() + r * std::size_t(width);
            for (std::size_t p = 0; p < 8; ++p)
                for (std::size_t j = 0; j < std::size_t(width); ++j) {
                    const std::size_t bit = p * std::size_t(width) + j;
                    if (row[bit / 8] & (0x80 >> (bit % 8))) pixels[j] |= uint8_t(1u << p);
                }
        }
    }
    out = std::move(picture);
    return true;
}

std::string PictureFileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Pm%.5d.lbm", number);
    return name;
}

bool LoadPicture(const std::filesystem::path& picturesDir, int number, IndexedPicture& out) {
    if (picturesDir.empty()) return false;
    auto bytes =
        zr::ReadFileBytes(zr::ResolvePath(picturesDir, PictureFileName(number)), kMostPictureBytes);
    std::string error;
    return bytes && ReadPicture(*bytes, out, error);
}

std::array<int, 9> BrowserNumbers(int number) {
    std::array<int, 9> numbers{};
    for (int i = 0; i < 9; ++i)
        numbers[i] = std::max(number + i - 4, 0);
    return numbers;
}

int BrowserNumber(const std::string& typed, int step) {
    const int n = std::max(ClampNumber(0, 99999, typed) + step, 0);
    return n % 65536; // the picture number is held in 16 bits
}

} // namespace rosterix
