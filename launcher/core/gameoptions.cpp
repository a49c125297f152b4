#include "launcher/core/gameoptions.h"

#include "common/gamepaths.h"
#include "common/ini.h"
#include "common/settingskeys.h"
#include "launcher/core/texts.h"

#include <charconv>

namespace setwick {

namespace {

constexpr int kFirstYear = 30;
constexpr int kYears = 17;
constexpr std::size_t kProgramFilesCapacity = 1024;

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A whole decimal number, or none for anything else (letters, an empty
// text, a number too large for 32 bits).
std::optional<int> ParseDecimal(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

} // namespace

std::filesystem::path SettingsFileIn(const std::filesystem::path& installFolder) {
    return zr::ResolvePath(installFolder, zr::kSettingsFile);
}

std::filesystem::path RosterixIniIn(const std::filesystem::path& installFolder) {
    return zr::ResolvePath(installFolder, texts::kRosterixIni);
}

GameOptions::GameOptions(std::filesystem::path installFolder, NationTable& nations,
                         Prompts& prompts, SystemServices& system)
    : installFolder_(std::move(installFolder)), settingsFile_(SettingsFileIn(installFolder_)),
      nations_(nations), prompts_(prompts), system_(system) {}

void GameOptions::StartUp() {
    systemVersion_ = system_.SystemVersion();
    vista7_ = systemVersion_ == 2;
    win8_ = systemVersion_ == 3;
    programFiles_ = system_.Environment("programfiles");
    if (programFiles_.size() >= kProgramFilesCapacity)
        programFiles_.resize(kProgramFilesCapacity - 1);
    nations_.ClearInUse();
    LoadNationNames(RosterixIniIn(installFolder_), nations_);
    WriteKey(kScreenSection, kVistaKey, vista7_ ? 1 : 0);
    WriteKey(kScreenSection, kWindows8Key, win8_ ? 1 : 0);
    ReadAllOptions();
}

int GameOptions::ReadInt(Option option) const {
    const OptionKey& k = KeyOf(option);
    return zr::IniReadInt(settingsFile_, k.section, k.key, k.readDefault);
}

bool GameOptions::ReadBool(Option option) const {
    return ReadInt(option) != 0;
}

int GameOptions::Clamp(Option option, int value) const {
    const OptionKey& k = KeyOf(option);
    return value < k.min ? k.min : value > k.max ? k.max : value;
}

void GameOptions::WriteKey(const char* section, const char* key, int value) {
    if (zr::IniWriteInt(settingsFile_, section, key, value) || writeFailureShown_) return;
    // One message for a file that cannot be written, not one for every key.
    writeFailureShown_ = true;
    prompts_.Message(texts::kSettingsWriteTitle,
                     Format(texts::kSettingsWriteFailed, settingsFile_.string()));
}

void GameOptions::Write(Option option) {
    const OptionKey& k = KeyOf(option);
    WriteKey(k.section, k.key, Value(option));
}

void GameOptions::ReadAllOptions() {
    auto set = [&](Option o, int v) { values_[std::size_t(o)] = v; };
    for (Option o : {Option::CheckForTaskbar, Option::ShowIntro, Option::LaunchInFullScreen}) {
        set(o, ReadBool(o) ? 1 : 0);
        Write(o);
    }
    set(Option::ScreenWidth, NormaliseWidth(ReadInt(Option::ScreenWidth)));
    Write(Option::ScreenWidth);
    CheckSmallDesktop();
    set(Option::UseDXInWindows, vista7_ ? 0 : ReadBool(Option::UseDXInWindows) ? 1 : 0);
    Write(Option::UseDXInWindows);
    for (Option o : {Option::Player0, Option::Player1}) {
        set(o, ReadInt(o));
        Write(o);
    }
    // The date is only selected in the picker here, not written back.
    set(Option::ScenarioMonth, ReadInt(Option::ScenarioMonth));
    set(Option::ScenarioYear, ReadInt(Option::ScenarioYear));
    for (Option o :
         {Option::ScrollSensitivity, Option::ScrollSpeed, Option::ShowIDNos, Option::RangeCode,
          Option::ShotgunPercent, Option::InterfaceClick, Option::Graphdelay, Option::UnitMoveDelay,
          Option::AIAdjustPercent, Option::UseLargeFont}) {
        const OptionKind kind = KeyOf(o).kind;
        const int v = ReadInt(o);
        set(o, kind == OptionKind::Bool     ? (v != 0 ? 1 : 0)
               : kind == OptionKind::Number ? Clamp(o, v)
                                            : v);
        Write(o);
    }
}

void GameOptions::Toggle(Option option) {
    if (option == Option::UseDXInWindows && vista7_) return;
    values_[std::size_t(option)] = Value(option) ? 0 : 1;
    Write(option);
    if (option == Option::LaunchInFullScreen) CheckSmallDesktop();
}

void GameOptions::CycleRangeCode() {
    int v = Value(Option::RangeCode) + 1;
    values_[std::size_t(Option::RangeCode)] = v > 2 ? 0 : v;
    Write(Option::RangeCode);
}

std::string GameOptions::EditChanged(Option option, const std::string& text) {
    if (const std::optional<int> typed = ParseDecimal(text))
        values_[std::size_t(option)] = Clamp(option, *typed);
    Write(option);
    return std::to_string(Value(option));
}

void GameOptions::SetScreenWidth(int chosenWidth) {
    values_[std::size_t(Option::ScreenWidth)] = NormaliseWidth(chosenWidth);
    Write(Option::ScreenWidth);
    CheckSmallDesktop();
}

void GameOptions::SetNation(int player, int pickedNation) {
    if (pickedNation <= 0) return;
    const Option o = player == 0 ? Option::Player0 : Option::Player1;
    values_[std::size_t(o)] = pickedNation;
    Write(o);
}

void GameOptions::SetBattleDate(int monthIndex, int yearIndex) {
    // An empty list (a year outside the list read from the file) keeps the
    // date as it is rather than storing a month or year before the first.
    if (monthIndex < 0 || monthIndex >= 12 || yearIndex < 0 || yearIndex >= kYears) return;
    values_[std::size_t(Option::ScenarioMonth)] = monthIndex + 1;
    values_[std::size_t(Option::ScenarioYear)] = yearIndex + kFirstYear;
    Write(Option::ScenarioMonth);
    Write(Option::ScenarioYear);
}

bool GameOptions::FactoryReset() {
    if (!prompts_.Ask(texts::kResetTitle, texts::kResetQuestion, Prompts::Answers::OkCancel))
        return false;
    for (const OptionKey& k : OptionKeys())
        if (k.factory) WriteKey(k.section, k.key, *k.factory);
    ReadAllOptions();
    return true;
}

void GameOptions::CheckSmallDesktop() {
    if (system_.PrimaryScreenWidth() != 640) return;
    if (Value(Option::ScreenWidth) == 640 && Value(Option::LaunchInFullScreen) == 1) return;
    prompts_.Message(texts::kInformationTitle, texts::kSmallDesktop);
    values_[std::size_t(Option::LaunchInFullScreen)] = 1;
    values_[std::size_t(Option::ScreenWidth)] = 640;
    Write(Option::LaunchInFullScreen);
    Write(Option::ScreenWidth);
}

std::string GameOptions::Caption(Option option) const {
    const bool on = Value(option) != 0;
    switch (option) {
    case Option::ShowIntro:
    case Option::ShowIDNos:
        return on ? texts::kYes : texts::kNo;
    case Option::LaunchInFullScreen:
        return on ? texts::kFullScreen : texts::kWindowed;
    case Option::UseDXInWindows:
        return on ? texts::kDirectX : texts::kGdi;
    case Option::ScreenWidth:
        return WidthCaption(Value(option));
    case Option::RangeCode:
        return Value(option) == 0   ? texts::kYards
               : Value(option) == 1 ? texts::kMetres
                                    : texts::kHexes;
    case Option::Player0:
        return NationCaption(0);
    case Option::Player1:
        return NationCaption(1);
    case Option::ScenarioMonth:
    case Option::ScenarioYear:
        return DateCaption();
    default:
        return KeyOf(option).kind == OptionKind::Bool ? (on ? texts::kOn : texts::kOff)
                                                      : std::to_string(Value(option));
    }
}

std::string GameOptions::NationCaption(int player) const {
    int code = Value(player == 0 ? Option::Player0 : Option::Player1);
    code = code < 1 ? 1 : code > 91 ? 91 : code;
    const std::optional<NationDataStruct> entry = nations_.GetNationEntry(code);
    return entry ? entry->name : std::string();
}

int GameOptions::MonthIndex() const {
    const int m = Value(Option::ScenarioMonth) - 1;
    return m >= 0 && m < 12 ? m : -1;
}

int GameOptions::YearIndex() const {
    const int y = Value(Option::ScenarioYear) - kFirstYear;
    return y >= 0 && y < kYears ? y : -1;
}

std::string GameOptions::DateCaption() const {
    const int m = MonthIndex();
    return std::string(m >= 0 ? texts::kMonthNames[m] : "") + " " +
           std::to_string(1900 + Value(Option::ScenarioYear));
}

std::string GameOptions::VersionLabel() const {
    return vista7_ ? texts::kVersionVista7 : win8_ ? texts::kVersion8 : texts::kVersionXp;
}

bool GameOptions::NeedsDirectoryWarning() const {
    return (vista7_ || win8_) && !programFiles_.empty() &&
           installFolder_.string().find(programFiles_) != std::string::npos;
}

} // namespace setwick
