// Writes the seeds of Glyptor's fuzz targets into the folder it is given:
// with "transfer", scripts followed by a zero byte and a source archive;
// with "bitmap", bitmap files of a few pattern frames; with "header",
// archives whose image boxes agree with their rows or not; with "palette",
// the start-up palette as a text palette.
#include "common/safefile.h"
#include "spriteeditor/core/bitmapfiles.h"
#include "spriteeditor/tests/testarchives.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

using namespace glyptor;

int main(int argc, char** argv) {
    const std::string kind = argc >= 3 ? argv[1] : "";
    if (kind != "transfer" && kind != "bitmap" && kind != "header" && kind != "palette") {
        std::fprintf(stderr, "usage: glyptor_fuzzseeds transfer|bitmap|header|palette FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[2];
    if (kind == "header") {
        std::vector<uint8_t> agreeing = glyptor::test::MakeArchive(3, {1});
        std::vector<uint8_t> wrongBox = glyptor::test::MakeArchive(2);
        // The first image's right and bottom say more than its rows hold.
        const uint32_t at = glyptor::test::Entry(wrongBox, 0, 0);
        wrongBox[at + 16] = 40;
        wrongBox[at + 20] = 30;
        return zr::WriteFileAtomic(out / "header-0.shp", agreeing) &&
                       zr::WriteFileAtomic(out / "header-1.shp", wrongBox)
                   ? 0
                   : 1;
    }
    if (kind == "palette") {
        const Palette palette = StartupPalette();
        std::string text = "Palette\r\nstart-up\r\n256\r\n";
        for (const PaletteEntry& e : palette)
            text += std::to_string(e.r) + " " + std::to_string(e.g) + " " + std::to_string(e.b) +
                    "\r\n";
        return zr::WriteFileAtomic(out / "palette.txt", text.data(), text.size()) ? 0 : 1;
    }
    if (kind == "transfer") {
        const char* scripts[] = {
            "tank,dst,1,src,4\n",
            "first,dst,0,src,0\nsecond,dst,3,src,2\n\nthird,dst,2,src,1 extra\n",
            "bad,dst,9,src,1\nmissing,dst,0,nosuch,0\nfolder,../dst,0,src,0\n",
        };
        int n = 0;
        for (const char* s : scripts) {
            std::vector<uint8_t> bytes(s, s + std::strlen(s));
            bytes.push_back(0);
            const std::vector<uint8_t> source = glyptor::test::MakeArchive(5 + n, {1});
            bytes.insert(bytes.end(), source.begin(), source.end());
            if (!zr::WriteFileAtomic(out / ("transfer-" + std::to_string(n++)), bytes)) return 1;
        }
        return 0;
    }
    const Palette palette = StartupPalette();
    for (int n = 0; n < 3; ++n) {
        const zr::ShapeFrame frame = glyptor::test::PatternFrame(3 + 7 * n, 2 + 5 * n, n);
        PixelBuffer pixels;
        zr::DecodeShapeRows(frame.rows, frame.header.StoredRows(), pixels.Surface(),
                            frame.header.left, frame.header.top);
        const std::vector<uint8_t> bmp = BuildSpriteBitmap(pixels, frame.header, palette);
        if (!zr::WriteFileAtomic(out / ("bitmap-" + std::to_string(n) + ".bmp"), bmp)) return 1;
    }
    return 0;
}
