// Writes the seeds of Glyptor's fuzz targets into the folder it is given:
// with "transfer", scripts followed by a zero byte and a source archive;
// with "bitmap", bitmap files of a few pattern frames.
#include "common/safefile.h"
#include "spriteeditor/core/bitmapfiles.h"
#include "spriteeditor/tests/testarchives.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

using namespace glyptor;

int main(int argc, char** argv) {
    if (argc < 3 ||
        (std::strcmp(argv[1], "transfer") != 0 && std::strcmp(argv[1], "bitmap") != 0)) {
        std::fprintf(stderr, "usage: glyptor_fuzzseeds transfer|bitmap FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[2];
    if (std::strcmp(argv[1], "transfer") == 0) {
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
