#include "oobeditor/core/unitpictures.h"

#include "common/gamepalette.h"
#include "common/gamepaths.h"
#include "common/ilbm.h"
#include "common/safefile.h"
#include "common/shapefile.h"
#include "oobeditor/core/checkterms.h"
#include "oobeditor/core/names.h"

#include <algorithm>
#include <cstdio>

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
    last = std::min<int64_t>(last, picture.height - 1);
    const int x0 = header->left < 0 || header->left > picture.width ? 0 : header->left;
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

bool ReadPicture(std::span<const uint8_t> bytes, IndexedPicture& out, std::string& error) {
    zr::IlbmInfo info;
    if (!zr::IlbmReadInfo(bytes.data(), bytes.size(), info)) {
        error = kInvalidFileText;
        return false;
    }
    if (info.planes != 8) {
        error = kOnly8PlanesText;
        return false;
    }
    if (info.paletteBytes > kMostPaletteBytes) {
        error = "The colour map holds more than 256 colours";
        return false;
    }
    std::vector<uint8_t> pixels;
    if (!zr::IlbmDecode(bytes.data(), bytes.size(), info, pixels)) {
        error = "The picture data is shorter than the picture";
        return false;
    }
    out.width = info.width;
    out.height = info.height;
    out.pixels = std::move(pixels);
    std::copy(std::begin(info.palette), std::end(info.palette), out.palette.begin());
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
