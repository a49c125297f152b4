// libFuzzer target of the game's plain text files: any bytes are shown as a
// briefing or description text (its first page, and every line broken for a
// wide and a narrow box), read as a nation's leader names and rank titles,
// and read as the colour-cycling rows of cycle.dat. Every line must move on
// through the text, every name and title end inside its field, and every
// cycling row taken stay inside the palette while the palette cycles.
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/leadernames.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/text.h"
#include "platform/toolkit/textviewer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

// A 640 x 480 back buffer with the starter installation's font, and a game
// folder of the target's own for the text file.
const zrtest::TempDir& StartScreen() {
    static zrtest::TempDir folder;
    ResetPlatformState();
    if (!PoolCreate(8 << 20)) std::abort();
    SetGameFolder(zrtest::GameDir());
    void* font = ReadFileWhole("game data/fonts/zrfont1.dat");
    if (!font) std::abort();
    gRequestedWidth = 640;
    gRequestedHeight = 480;
    ComputeScreenLayout();
    CreateScreenBuffers();
    SetCurrentFont(FontOfBlock(font));
    SetGameFolder(folder.path());
    return folder;
}

// Breaks the whole text into lines for a box `width` pixels wide: each line
// must begin past the last one and fit its buffer.
void BreakEveryLine(const uint8_t* data, std::size_t size, int32_t width) {
    char line[kTextLineSize];
    for (int32_t offset = 0; offset < int32_t(size);) {
        const int32_t next = NextTextLine(data, int32_t(size), offset, width, line);
        if (next <= offset || next > int32_t(size) || strnlen(line, sizeof line) >= sizeof line)
            std::abort();
        offset = next;
    }
}

// The viewer shows the file's first page, two lines high: the page must end
// where the line breaker's second line does. Drawing costs far more than
// breaking, so a longer text (whose lines take no other path) is read into
// a box too low for a line, which shows nothing and stays on its first byte.
void ShowFirstPage(const uint8_t* data, std::size_t size) {
    const bool draw = size <= 128;
    const int16_t h = int16_t(GfxFontLineHeight(gCurrentFont));
    const int32_t next =
        ShowTextFile("page.txt", 100, 40, 160, int16_t(40 + (draw ? 2 * h + 3 : h)), 0, 0);
    if (size == 0) {
        if (next != -1) std::abort();
        return;
    }
    if (!draw) {
        if (next != 0) std::abort();
        return;
    }
    char line[kTextLineSize];
    int32_t offset = NextTextLine(data, int32_t(size), 0, 61, line);
    if (offset < int32_t(size)) offset = NextTextLine(data, int32_t(size), offset, 61, line);
    if (next != (offset >= int32_t(size) ? kTextEnded : offset)) std::abort();
}

std::FILE* OpenBytes(const uint8_t* data, std::size_t size) {
    return size > 0 ? fmemopen(const_cast<uint8_t*>(data), size, "r") : nullptr;
}

void CheckNamesAndTitles() {
    for (const auto& name : gLeaderNames[0])
        if (strnlen(name, sizeof name) >= sizeof name) std::abort();
    for (const auto& title : gRankTitles[0]) {
        const std::size_t length = strnlen(title, sizeof title);
        if (length >= sizeof title) std::abort();
        for (std::size_t i = 0; i < length; ++i)
            if (title[i] < ' ' || title[i] > 'z') std::abort();
    }
}

// A row taken from the file moves only entries of its own range, at its
// given phase and at every phase it passes through (its length may be
// shorter than its span).
void CheckCycleRows() {
    for (const ColourCycleRange& r : gColourCycleRanges) {
        if (r.first < 0 || r.last > 255 || r.first > r.last || r.phase < 0) std::abort();
        for (int q = -1; q < r.length; ++q)
            for (int j = r.first; j <= r.last; ++j) {
                int k = j + (q < 0 ? r.phase : q);
                if (k > r.last) k -= r.length;
                if (k < r.first || k > r.last) std::abort();
            }
    }
    StartPaletteCycling();
    CyclePaletteStep();
    CyclePaletteStep();
    StopPaletteCycling();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const zrtest::TempDir& folder = StartScreen();
    {
        std::ofstream page(folder.path() / "page.txt", std::ios::binary | std::ios::trunc);
        page.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    ShowFirstPage(data, size);
    BreakEveryLine(data, size, 481);
    BreakEveryLine(data, size, 31);

    if (std::FILE* f = OpenBytes(data, size)) {
        ReadLeaderNamesFrom(f, 0);
        std::rewind(f);
        ReadRankTitlesFrom(f, 0);
        std::rewind(f);
        ResetColourCycleTable();
        ReadColourCycleRows(f);
        std::fclose(f);
    }
    CheckNamesAndTitles();
    CheckCycleRows();
    return 0;
}
