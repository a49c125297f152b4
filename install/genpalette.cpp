// The palette picture: the game's 256 colours as a 16 x 16 grid of swatches
// in an ILBM picture, whose palette the game loads at start.
#include "common/gamepalette.h"
#include "common/ilbm.h"
#include "common/safefile.h"
#include "install/artcanvas.h"
#include "install/generators.h"

#include <cstdio>

bool GeneratePalette(const fs::path& out) {
    const auto palette = zr::GamePalette();
    art::Canvas c(640, 480, 0);
    for (int i = 0; i < 256; ++i) {
        const int x = (i % 16) * 40, y = (i / 16) * 30;
        c.Fill(x + 1, y + 1, x + 38, y + 28, uint8_t(i));
    }
    const auto bytes = zr::IlbmEncode(c.w, c.h, c.px, palette.data());
    const fs::path file = out / "game data/pictures/interface/palette.lbm";
    if (!zr::WriteFileAtomic(file, bytes)) {
        std::fprintf(stderr, "zr_mkinstall: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}
