// The settings keys the launcher edits: section, key, factory value and the
// range a typed number is held to. A key is read as the game reads it (its
// default, flag rule and bounds), so the window shows what the game will do.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace setwick {

enum class Option {
    CheckForTaskbar,
    ShowIntro,
    LaunchInFullScreen,
    ScreenWidth,
    UseDXInWindows,
    UseLargeFont,
    Player0,
    Player1,
    ScenarioMonth,
    ScenarioYear,
    ScrollSensitivity,
    ScrollSpeed,
    ShowIDNos,
    RangeCode,
    ShotgunPercent,
    InterfaceClick,
    AIAdjustPercent,
    Graphdelay,
    UnitMoveDelay,
    Count
};

enum class OptionKind { Bool, Number, Width, Nation, Date, RangeCode };

struct OptionKey {
    Option option;
    const char* section;
    const char* key;
    OptionKind kind;
    std::optional<int> factory; // none: the factory reset leaves the key alone
    int min = 0, max = 0;       // the range of a typed number
};

// Every key, in the order of the factory reset among those it writes.
std::span<const OptionKey> OptionKeys();
const OptionKey& KeyOf(Option option);

// The screen widths the launcher offers and their captions; 9999 is the
// desktop's size.
struct WidthChoice {
    int width;
    const char* caption;
};
std::span<const WidthChoice> WidthChoices();
// A width the launcher offers, or 640 for any other value.
int NormaliseWidth(int width);
std::string WidthCaption(int width);

// The informational version keys, written at every start.
inline constexpr const char* kVistaKey = "WindowsVistaOrHigher";
inline constexpr const char* kWindows8Key = "Windows8";
inline constexpr const char* kScreenSection = "Screen";

} // namespace setwick
