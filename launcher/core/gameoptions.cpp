#include "launcher/core/gameoptions.h"

#include "common/gamepaths.h"
#include "common/ini.h"
#include "common/safefile.h"
#include "common/settingskeys.h"
#include "launcher/core/texts.h"

#include <algorithm>
#include <cerrno>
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
    systemName_ = system_.SystemName();
    programFiles_ = system_.Environment("programfiles");
    if (programFiles_.size() >= kProgramFilesCapacity)
        programFiles_.resize(kProgramFilesCapacity - 1);
    nations_.ClearInUse();
    LoadNationNames(RosterixIniIn(installFolder_), nations_);
    ReadAllOptions();
    // The version keys are written only where a version was found and the
    // file says otherwise: no program of the installation reads them, and a
    // start alone leaves the file as it is.
    const int vista = vista7_ ? 1 : 0, eight = win8_ ? 1 : 0;
    if (systemVersion_ != 0 && settingsError_.empty() &&
        (settings_.GetInt(kScreenSection, kVistaKey, -1) != vista ||
         settings_.GetInt(kScreenSection, kWindows8Key, -1) != eight))
        WriteKeys({{kScreenSection, kVistaKey, vista}, {kScreenSection, kWindows8Key, eight}});
}

int GameOptions::ReadInt(Option option) const {
    // The value the game will take: its default for a missing key, its flag
    // rule (on only for 1), the width it keeps the number in and its bounds.
    const OptionKey& k = KeyOf(option);
    const int v = zr::ReadSetting(settings_, k.section, k.key);
    // The game takes an advantage of 0 (or none written) as no adjustment,
    // which the window's 1..500 shows as 100.
    if (option == Option::AIAdjustPercent && v == 0) return 100;
    return v;
}

bool GameOptions::ReadBool(Option option) const {
    return ReadInt(option) != 0;
}

int GameOptions::Clamp(Option option, int value) const {
    // Held to the window's range and to the game's bounds, so that a typed
    // number is the one the game will use.
    const OptionKey& k = KeyOf(option);
    const zr::SettingKey* game = zr::FindSettingKey(k.section, k.key);
    const int lo = game ? std::max(k.min, game->min) : k.min;
    const int hi = game ? std::min(k.max, game->max) : k.max;
    return value < lo ? lo : value > hi ? hi : value;
}

bool GameOptions::WriteKeys(const std::vector<KeyWrite>& keys) {
    const std::string file = settingsFile_.string();
    if (!settingsError_.empty()) {
        prompts_.Error(texts::kSettingsWriteTitle,
                       Format(texts::kSettingsNotStored, file, settingsError_));
        return false;
    }
    // The file as it is now, so that what another program wrote meanwhile
    // stays; one that has become unreadable is left alone.
    std::string error;
    std::optional<zr::IniDocument> doc = zr::IniLoadChecked(settingsFile_, error);
    if (!doc) {
        prompts_.Error(texts::kSettingsWriteTitle, Format(texts::kSettingsNotStored, file, error));
        return false;
    }
    for (const KeyWrite& k : keys)
        doc->Set(k.section, k.key, std::to_string(k.value));
    if (!zr::IniSave(settingsFile_, *doc)) {
        const std::string reason = zr::FileErrorText(errno);
        prompts_.Error(texts::kSettingsWriteTitle,
                       Format(texts::kSettingsWriteFailed, file, reason));
        return false;
    }
    settings_ = std::move(*doc);
    return true;
}

bool GameOptions::Write(std::initializer_list<Option> options) {
    std::vector<KeyWrite> keys;
    for (Option o : options)
        keys.push_back({KeyOf(o).section, KeyOf(o).key, Value(o)});
    return WriteKeys(keys);
}

void GameOptions::Change(std::initializer_list<std::pair<Option, int>> changes) {
    // A change the file did not take is not shown either: the window keeps
    // showing what the file holds.
    const auto before = values_;
    std::vector<KeyWrite> keys;
    for (auto [o, v] : changes) {
        values_[std::size_t(o)] = v;
        keys.push_back({KeyOf(o).section, KeyOf(o).key, v});
    }
    if (!WriteKeys(keys)) values_ = before;
}

void GameOptions::ReadAllOptions() {
    settingsError_.clear();
    std::optional<zr::IniDocument> doc = zr::IniLoadChecked(settingsFile_, settingsError_);
    settings_ = doc ? std::move(*doc) : zr::IniDocument();
    if (!doc)
        prompts_.Error(texts::kSettingsWriteTitle,
                       Format(texts::kSettingsUnreadable, settingsFile_.string(), settingsError_));
    auto set = [&](Option o, int v) { values_[std::size_t(o)] = v; };
    for (Option o : {Option::CheckForTaskbar, Option::ShowIntro, Option::LaunchInFullScreen})
        set(o, ReadBool(o) ? 1 : 0);
    set(Option::ScreenWidth, NormaliseWidth(ReadInt(Option::ScreenWidth)));
    CheckSmallDesktop();
    set(Option::UseDXInWindows, vista7_ ? 0 : ReadBool(Option::UseDXInWindows) ? 1 : 0);
    for (Option o : {Option::Player0, Option::Player1, Option::ScenarioMonth, Option::ScenarioYear})
        set(o, ReadInt(o));
    for (Option o :
         {Option::ScrollSensitivity, Option::ScrollSpeed, Option::ShowIDNos, Option::RangeCode,
          Option::ShotgunPercent, Option::InterfaceClick, Option::Graphdelay, Option::UnitMoveDelay,
          Option::AIAdjustPercent, Option::UseLargeFont}) {
        const OptionKind kind = KeyOf(o).kind;
        const int v = ReadInt(o);
        set(o, kind == OptionKind::Bool     ? (v != 0 ? 1 : 0)
               : kind == OptionKind::Number ? Clamp(o, v)
                                            : v);
    }
}

void GameOptions::Toggle(Option option) {
    if (option == Option::UseDXInWindows && vista7_) return;
    Change({{option, Value(option) ? 0 : 1}});
    if (option == Option::LaunchInFullScreen) CheckSmallDesktop();
}

void GameOptions::CycleRangeCode() {
    const int v = Value(Option::RangeCode) + 1;
    Change({{Option::RangeCode, v > 2 ? 0 : v}});
}

std::string GameOptions::EditChanged(Option option, const std::string& text) {
    const std::optional<int> typed = ParseDecimal(text);
    Change({{option, typed ? Clamp(option, *typed) : Value(option)}});
    return std::to_string(Value(option));
}

void GameOptions::SetScreenWidth(int chosenWidth) {
    Change({{Option::ScreenWidth, NormaliseWidth(chosenWidth)}});
    CheckSmallDesktop();
}

void GameOptions::SetNation(int player, int pickedNation) {
    if (pickedNation <= 0) return;
    const Option o = player == 0 ? Option::Player0 : Option::Player1;
    Change({{o, pickedNation}});
}

void GameOptions::SetBattleDate(int monthIndex, int yearIndex) {
    // An empty list (a year outside the list read from the file) keeps the
    // date as it is rather than storing a month or year before the first.
    if (monthIndex < 0 || monthIndex >= 12 || yearIndex < 0 || yearIndex >= kYears) return;
    Change(
        {{Option::ScenarioMonth, monthIndex + 1}, {Option::ScenarioYear, yearIndex + kFirstYear}});
}

bool GameOptions::FactoryReset() {
    if (!prompts_.Ask(texts::kResetTitle, texts::kResetQuestion, Prompts::Answers::OkCancel))
        return false;
    std::vector<KeyWrite> keys;
    for (const OptionKey& k : OptionKeys())
        if (k.factory)
            // Under Vista or 7 DirectX stays off, as the button shows it.
            keys.push_back({k.section, k.key,
                            vista7_ && &k == &KeyOf(Option::UseDXInWindows) ? 0 : *k.factory});
    // Read again from what the file now holds; when it could not take the
    // factory values the options stay as they were.
    if (WriteKeys(keys)) ReadAllOptions();
    return true;
}

void GameOptions::CheckSmallDesktop() {
    if (system_.PrimaryScreenWidth() != 640) return;
    if (Value(Option::ScreenWidth) == 640 && Value(Option::LaunchInFullScreen) == 1) return;
    prompts_.Message(texts::kInformationTitle, texts::kSmallDesktop);
    values_[std::size_t(Option::LaunchInFullScreen)] = 1;
    values_[std::size_t(Option::ScreenWidth)] = 640;
    Write({Option::LaunchInFullScreen, Option::ScreenWidth});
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
    if (systemVersion_ == 0 && !systemName_.empty())
        return Format(texts::kVersionOther, systemName_);
    return vista7_ ? texts::kVersionVista7 : win8_ ? texts::kVersion8 : texts::kVersionXp;
}

bool GameOptions::NeedsDirectoryWarning() const {
    return (vista7_ || win8_) && !programFiles_.empty() &&
           installFolder_.string().find(programFiles_) != std::string::npos;
}

} // namespace setwick
