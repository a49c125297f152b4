#include "platform/palcycle.h"

#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/gfx.h"
#include "platform/sal.h"

#include <cstdio>

zr::PaletteEntry gPaletteTable[256] = {};

void LoadPalette() {
    for (int i = 0; i < 256; ++i) {
        const uint8_t rgb[3] = {gPaletteTable[i].r, gPaletteTable[i].g, gPaletteTable[i].b};
        GfxSetPaletteEntry(i, rgb, 0);
    }
}

namespace {

constexpr ColourCycleRange kBuiltIn[9] = {
    {240, 243, 4, 0}, {244, 249, 6, 0}, {250, 255, 6, 0}, {112, 116, 5, 0}, {224, 228, 5, 0},
    {117, 119, 3, 0}, {229, 231, 3, 0}, {120, 127, 8, 0}, {232, 239, 8, 0},
};
constexpr uint32_t kCycleTimerId = 1;

uint8_t gCyclingOn = 0;
uint8_t gCycleBusy = 0;
uintptr_t gCycleTimer = 0;

} // namespace

ColourCycleRange gColourCycleRanges[9] = {
    kBuiltIn[0], kBuiltIn[1], kBuiltIn[2], kBuiltIn[3], kBuiltIn[4],
    kBuiltIn[5], kBuiltIn[6], kBuiltIn[7], kBuiltIn[8],
};

void ResetColourCycleTable() {
    for (int r = 0; r < 9; ++r)
        gColourCycleRanges[r] = kBuiltIn[r];
    gCyclingOn = 0;
    gCycleBusy = 0;
    gCycleTimer = 0;
}

namespace {

// The length of the cycling range that holds colour c, 0 for none.
int CycleLengthOf(int c) {
    for (const ColourCycleRange& r : gColourCycleRanges)
        if (c >= r.first && c <= r.last) return r.last - r.first + 1;
    return 0;
}

} // namespace

void BuildShadeTable(uint8_t table[256]) {
    int length[256];
    for (int c = 0; c < 256; ++c)
        length[c] = CycleLengthOf(c);
    for (int c = 0; c < 256; ++c) {
        const zr::PaletteEntry& p = gPaletteTable[c];
        const int r = p.r * 3 / 5, g = p.g * 3 / 5, b = p.b * 3 / 5;
        int best = c, bestDistance = -1;
        for (int j = 0; j < 256; ++j) {
            if (length[j] != length[c]) continue;
            const zr::PaletteEntry& q = gPaletteTable[j];
            const int d = (q.r - r) * (q.r - r) + (q.g - g) * (q.g - g) + (q.b - b) * (q.b - b);
            if (bestDistance < 0 || d < bestDistance) best = j, bestDistance = d;
        }
        table[c] = uint8_t(best);
    }
}

void LoadColourCycleTable() {
    std::FILE* f = OpenGameDataFile("game data\\cycle.dat");
    if (!f) return;
    ReadColourCycleRows(f);
    std::fclose(f);
}

namespace {

// Whether every step of a row, at its given phase and at each phase it moves
// through after it, sets only entries of its own range from entries of its
// own range. A range shorter than its span rotates part of it and is taken;
// a row that would reach beyond the palette, or would paint over colours
// outside its range (a phase past its length, a negative phase), is not; nor
// is a range that ends before it starts.
bool StaysInItsRange(int first, int last, int length, int phase) {
    if (first < 0 || last > 255 || first > last) return false;
    auto fits = [&](int q) {
        for (int j = first; j <= last; ++j) {
            int k = j + q;
            if (k > last) k -= length;
            if (k < first || k > last) return false;
        }
        return true;
    };
    if (!fits(phase)) return false;
    for (int q = 0; q < length; ++q)
        if (!fits(q)) return false;
    return true;
}

} // namespace

void ReadColourCycleRows(std::FILE* file) {
    char line[256];
    for (int r = 0; r < 9 && ReadTextLine(file, line, sizeof line); ++r) {
        int first, last, length, phase;
        if (std::sscanf(line, "%d %d %d %d", &first, &last, &length, &phase) != 4) continue;
        if (!StaysInItsRange(first, last, length, phase)) continue;
        gColourCycleRanges[r] = {int16_t(first), int16_t(last), int16_t(length), int16_t(phase)};
    }
}

void CyclePaletteStep() {
    if (gCycleBusy) return;
    gCycleBusy = 1;
    if (gCyclingOn) {
        for (ColourCycleRange& r : gColourCycleRanges) {
            for (int j = r.first; j <= r.last; ++j) {
                int k = j + r.phase;
                if (k > r.last) k -= r.length;
                const uint8_t rgb[3] = {gPaletteTable[j].r, gPaletteTable[j].g, gPaletteTable[j].b};
                GfxSetPaletteEntry(k, rgb, 0);
            }
            if (++r.phase >= r.length) r.phase = 0;
        }
    }
    gCycleBusy = 0;
}

bool StartPaletteCycleTimer() {
    if (gCycleTimer == 0) gCycleTimer = SalSetTimer(kCycleTimerId, 1000, CyclePaletteStep);
    return gCycleTimer != 0;
}

void StopPaletteCycleTimer() {
    if (gCycleTimer != 0) SalKillTimer(gCycleTimer);
    gCycleTimer = 0;
}

bool StartPaletteCycling() {
    const bool was = gCyclingOn != 0;
    if (!was) gCyclingOn = 1;
    return was;
}

void StopPaletteCycling() {
    if (!gCyclingOn) return;
    gCyclingOn = 0;
    LoadPalette();
}

bool IsPaletteCycling() {
    return gCyclingOn != 0;
}
