/*
 * Turns a palette picture into the bytes of a 24-bit bitmap and writes up to three such bitmaps
 * into a folder. WriteIconBitmaps sends each preview that is present through IconDumpBitmap, hands
 * the bytes to the shared file writer and stops at the first failure.
 */
#include "oobeditor/core/icondump.h"

#include "common/bmpfile.h"
#include "common/safefile.h"

#include <cerrno>
#include <cstring>

namespace rosterix {

std::vector<uint8_t> IconDumpBitmap(const IndexedPicture& picture) {
    const int w = picture.width, h = picture.height;
    const int rowSize = zr::Bmp24RowSize(w);
    std::vector<uint8_t> out = zr::Bmp24Header(w, h);
    // A picture without area gives the header alone; colourAt below would have no corner pixel to
    // read.
    if (w <= 0 || h <= 0) return out;
    const auto colourAt = [&](int x, int y) {
        return picture.palette[picture.pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)]];
    };
    // The background is whatever colour the bottom-left corner has, so the
    // transparent colour chosen in the colour dialog comes out as the key.
    const zr::PaletteEntry key = colourAt(0, h - 1);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const zr::PaletteEntry c = colourAt(x, y);
            // Colours are compared, not palette indices, so two entries with the same red, green
            // and blue both turn into the key.
            if (c.r == key.r && c.g == key.g && c.b == key.b)
                out.insert(out.end(), {225, 225, 255});
            else
                out.insert(out.end(), {c.b, c.g, c.r});
        }
        // Zero bytes fill the row to a multiple of four: 5 pixels take 15 bytes and get 1 more.
        out.resize(out.size() + std::size_t(rowSize - w * 3), 0);
    }
    return out;
}

bool WriteIconBitmaps(const std::filesystem::path& folder,
                      const std::optional<IndexedPicture>& hull,
                      const std::optional<IndexedPicture>& turret,
                      const std::optional<IndexedPicture>& big, std::string& error) {
    const std::pair<const std::optional<IndexedPicture>*, const char*> files[] = {
        {&hull, "hullimage.bmp"}, {&turret, "TurretImage.bmp"}, {&big, "BigImage.bmp"}};
    for (const auto& [picture, name] : files) {
        if (!*picture) continue;
        const std::filesystem::path file = folder / name;
        if (!zr::WriteFileAtomic(file, IconDumpBitmap(**picture))) {
            error = "Cannot create file \"" + file.string() + "\". " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

} // namespace rosterix
