// The unit page's previews: unit icons from the game's sprite archives
// ("Icon%.4d.shp" in the graphics folder, through the shared archive codec)
// and unit photographs ("Pm%.5d.lbm" in the pictures folder, through the
// shared ILBM codec), as 8-bit pictures with their palettes.
#pragma once

#include "common/paletteentry.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rosterix {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // row-major, top row first
    std::array<zr::PaletteEntry, 256> palette{};
};

inline constexpr const char* kInvalidFileText = "Invalid file";
inline constexpr const char* kIconNotAvailableText = "required icon not available";
inline constexpr const char* kOnly8PlanesText = "Only supports 8 bit planes";
inline constexpr const char* kUnsupportedCompressionText = "unsupported compression algorithm";
inline constexpr int kLastIconSlot = 8383;

// The palette every icon is shown with: the interface colours and the
// game's palette for the rest.
std::array<zr::PaletteEntry, 256> IconPalette();

// What the previews read of the game's own tables: the kind of a unit class
// (its category, 1..7) and the hull and turret icon numbers of an icon slot.
class GameIconTables {
  public:
    virtual ~GameIconTables() = default;
    virtual int ClassKind(int unitClass) const = 0;
    virtual std::array<int, 2> IconSlot(int slot) const = 0; // 0..8383
};

// The icon set (0..4) a nation's foot units are drawn from.
int NationIconSet(int nation);
// The icon number of a foot unit by class, crew and nation; none for a class
// with no foot-unit icon or a crew of 0.
std::optional<int> UnitIconNumber(const GameIconTables& tables, int unitClass, int crew,
                                  int nation);
// The hull or turret icon number of an icon slot (above 8383 read as 8383);
// none for -1.
std::optional<int> SlotIconNumber(const GameIconTables& tables, int slot, bool turret);
// "Icon%.4d.shp" of an icon number, and the image in it (0-based).
std::string IconArchiveName(int icon);
int IconImageOf(int icon);

// Reads image `wantedImage` of an archive onto its whole canvas, the pixels
// not drawn left as `transparentColour`. False with "Invalid file" or
// "required icon not available".
bool ReadShapeIcon(std::span<const uint8_t> archive, int wantedImage, int transparentColour,
                   IndexedPicture& out, std::string& error);
// The icon of an icon number from `graphicsDir`; false when the archive is
// missing or the icon cannot be read.
bool LoadIconNumber(const std::filesystem::path& graphicsDir, int icon, int transparentColour,
                    IndexedPicture& out);
bool LoadUnitIcon(const GameIconTables& tables, const std::filesystem::path& graphicsDir,
                  int unitClass, int crew, int nation, int transparentColour, IndexedPicture& out);
bool LoadIconBySlot(const GameIconTables& tables, const std::filesystem::path& graphicsDir,
                    int slot, bool turret, int transparentColour, IndexedPicture& out);

// The unit page's three icon previews from the page's texts: nothing for
// the classes without a size; one big image (the slot's hull) for aircraft;
// else the foot-unit icon alone, or the slot's hull and turret.
struct UnitIconPreview {
    std::optional<IndexedPicture> big, hull, turret;
    // The winter and desert icon edits are of no use to a class without a
    // preview or to one whose icon follows its crew and icon set; for the
    // latter they show the main icon number.
    bool seasonIcons = true;
    bool seasonFollowsIcon = false;
};
UnitIconPreview MakeUnitIconPreview(const GameIconTables& tables,
                                    const std::filesystem::path& graphicsDir,
                                    const std::string& iconText, const std::string& classText,
                                    const std::string& crewText, const std::string& nationText,
                                    int transparentColour);

// An 8-bit ILBM picture, or chunky rows under any other form type, with the
// colours of its CMAP (black above them). False with a message for a file
// that is not one, a CMAP above 768 bytes or an unknown compression; a body
// short of the picture leaves the rest in colour 0, and a damaged packed
// body gives colour 255 everywhere.
bool ReadPicture(std::span<const uint8_t> bytes, IndexedPicture& out, std::string& error);
// "Pm%.5d.lbm".
std::string PictureFileName(int number);
bool LoadPicture(const std::filesystem::path& picturesDir, int number, IndexedPicture& out);

// The picture browser: the numbers of its nine pictures around `number`
// (left ones not below 0), and the number a step from the typed text gives.
std::array<int, 9> BrowserNumbers(int number);
int BrowserNumber(const std::string& typed, int step);

} // namespace rosterix
