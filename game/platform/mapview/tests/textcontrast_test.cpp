// Every text the battle map and its panels print stands out from what it is
// read against: the contrast ratio of ink and background, by the colours of
// the palette the installation ships, is at least 4.5 (the relative
// luminance of sRGB colours, (L1 + 0.05) / (L2 + 0.05)). An ink that the
// palette cycling moves is held to it in every colour it takes.
#include "common/ilbm.h"
#include "common/testsupport/testpaths.h"
#include "platform/mapview/maptextinks.h"
#include "platform/palcycle.h"
#include "platform/toolkit/statusline.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

double Linear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const zr::PaletteEntry& e) {
    return 0.2126 * Linear(e.r) + 0.7152 * Linear(e.g) + 0.0722 * Linear(e.b);
}

double ContrastRatio(const zr::PaletteEntry& a, const zr::PaletteEntry& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours the palette picture of the starter installation holds.
std::vector<zr::PaletteEntry> InstalledPalette() {
    std::ifstream in(zrtest::GameDir() / "game data/pictures/interface/palette.lbm",
                     std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    zr::IlbmInfo info;
    if (!zr::IlbmReadInfo(bytes.data(), bytes.size(), info)) return {};
    return {std::begin(info.palette), std::end(info.palette)};
}

// The palette entries a colour shows as: itself, or every entry of the
// cycling range that moves through it.
std::vector<int> ShownAs(int colour) {
    ResetColourCycleTable();
    for (const ColourCycleRange& r : gColourCycleRanges)
        if (colour >= r.first && colour <= r.last) {
            std::vector<int> all;
            for (int c = r.first; c <= r.last; ++c)
                all.push_back(c);
            return all;
        }
    return {colour};
}

struct TextOnBackground {
    const char* text;
    int ink, background;
};

TEST(TextContrast, EveryMapTextReadsAgainstItsBackground) {
    const std::vector<zr::PaletteEntry> palette = InstalledPalette();
    ASSERT_EQ(palette.size(), 256u);
    const TextOnBackground texts[] = {
        {"label of the formation's headquarters", kLabelInkHq, kMapLabelOutline},
        {"label of the formation's units", kLabelInkOwn, kMapLabelOutline},
        {"label of the family's units", kLabelInkFamily, kMapLabelOutline},
        {"label of the family's units in winter", kLabelInkFamilyWinter, kMapLabelOutline},
        {"place name", kPlaceNameInk, kMapLabelOutline},
        {"place name in winter", kPlaceNameInkWinter, kMapLabelOutline},
        {"help text and hex lines on the map screens' status line",
         StatusLineInk(kMapStatusLineColour), kMapStatusLineColour},
        {"unit panel and turn header", kPanelInk, kPanelBackground},
        {"In Contact", kPanelInContactInk, kPanelBackground},
        {"Radio Contact, pinned, suppressed", kPanelWarningInk, kPanelBackground},
        {"Out of Contact, retreating, damaged", kPanelAlarmInk, kPanelBackground},
        {"moves left on water", kPanelWaterMovesInk, kPanelBackground},
    };
    for (const TextOnBackground& t : texts)
        for (int ink : ShownAs(t.ink))
            for (int background : ShownAs(t.background)) {
                const double ratio = ContrastRatio(palette[ink], palette[background]);
                EXPECT_GE(ratio, 4.5) << t.text << ": colour " << ink << " on colour " << background
                                      << " has a contrast ratio of " << ratio;
            }
}

} // namespace
