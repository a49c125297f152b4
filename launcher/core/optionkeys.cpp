/*
 * Describes the options as constant table rows giving section, key, kind, value and limits, with a
 * second table pairing screen widths and captions. The lookups return references and spans into
 * these tables. Dates use the file's numbers, months 1 to 12 and years 30 to 46, where the date
 * picker counts 0 to 11 and 0 to 16.
 */
#include "launcher/core/optionkeys.h"

namespace setwick {

namespace {

constexpr OptionKind B = OptionKind::Bool;
constexpr OptionKind N = OptionKind::Number;
constexpr std::nullopt_t kKeep = std::nullopt;

// "Screen" for most screen keys, "screen" for the two the launcher spells so;
// the file matches section names without regard to case.
const OptionKey kKeys[] = {
    {Option::CheckForTaskbar, "screen", "CheckForTaskbar", B, kKeep},
    {Option::ShowIntro, "Screen", "ShowIntro", B, 1},
    {Option::LaunchInFullScreen, "Screen", "LaunchInFullScreen", B, 1},
    {Option::ScreenWidth, "Screen", "ScreenWidth", OptionKind::Width, 800},
    {Option::UseDXInWindows, "Screen", "UseDXInWindows", B, 1},
    {Option::UseLargeFont, "screen", "UseLargeFont", B, kKeep},
    {Option::Player0, "game", "ZRQPlayer0", OptionKind::Nation, 16},
    {Option::Player1, "game", "ZRQPlayer1", OptionKind::Nation, 11},
    {Option::ScenarioMonth, "game", "ZRQScenarioMonth", OptionKind::Date, 3, 1, 12},
    {Option::ScenarioYear, "game", "ZRQScenarioYear", OptionKind::Date, 42, 30, 46},
    {Option::ScrollSensitivity, "game", "ScrollSensitivity", N, 12, 0, 100},
    {Option::ScrollSpeed, "game", "ScrollSpeed", N, 250, 0, 32000},
    {Option::ShowIDNos, "game", "ZRQShowIDNos", B, 0},
    {Option::RangeCode, "game", "ZRQRangeCode", OptionKind::RangeCode, 1},
    {Option::ShotgunPercent, "game", "ZRQShotgunpercent", N, 50, 0, 100},
    {Option::InterfaceClick, "game", "ZRQInterfaceClick", B, 1},
    {Option::AIAdjustPercent, "game", "AIAdjustPercent", N, kKeep, 1, 500},
    {Option::Graphdelay, "graphics", "Graphdelay", N, 40, 0, 32000},
    {Option::UnitMoveDelay, "graphics", "UnitMoveDelay", N, 50, 0, 32000},
};

// The 640 row must stay first: WidthCaption falls back to the first row and NormaliseWidth to the
// number 640, and the two have to agree.
constexpr WidthChoice kWidths[] = {
    {640, "640 x 480"},    {800, "800 x 600"},    {1024, "1024 x 768"}, {1152, "1152 x 864"},
    {1280, "1280 x 1024"}, {1600, "1600 x 1280"}, {9999, "Desktop"},
};

} // namespace

std::span<const OptionKey> OptionKeys() {
    return kKeys;
}

// The search goes by the option, so rows may stand in any order. An option without a row would get
// the first row's key, so a new option needs its row in the table.
const OptionKey& KeyOf(Option option) {
    for (const OptionKey& k : kKeys)
        if (k.option == option) return k;
    return kKeys[0];
}

std::span<const WidthChoice> WidthChoices() {
    return kWidths;
}

// Only an exact match is kept, with no rounding to the nearest: 1024 stays, while 1000 and 1920
// both become 640.
int NormaliseWidth(int width) {
    for (const WidthChoice& w : kWidths)
        if (w.width == width) return width;
    return 640;
}

std::string WidthCaption(int width) {
    for (const WidthChoice& w : kWidths)
        if (w.width == width) return w.caption;
    return kWidths[0].caption;
}

} // namespace setwick
