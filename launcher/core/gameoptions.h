// The launcher's options: read from the game's settings file at start and
// after a factory reset, and written key by key the moment a control changes
// one, so that the window and the file always agree.
#pragma once

#include "common/ini.h"
#include "launcher/core/host.h"
#include "launcher/core/nationtable.h"
#include "launcher/core/optionkeys.h"

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace setwick {

class GameOptions {
  public:
    GameOptions(std::filesystem::path installFolder, NationTable& nations, Prompts& prompts,
                SystemServices& system);

    // Start-up: the system version and its flags, the "programfiles" text,
    // the nation names, then every option. Nothing is written unless the
    // small-desktop rule changes a value; a settings file that cannot be
    // read is reported and left as it is.
    void StartUp();
    // Reads every option and normalises it for its control, applying the
    // forced values (UseDXInWindows off under Vista or 7, the small-desktop
    // rule). A value is written when its control changes it, not here.
    void ReadAllOptions();

    // Control events.
    void Toggle(Option option);
    void CycleRangeCode();
    // A numeric edit's new text; returns the text the edit shows afterwards.
    std::string EditChanged(Option option, const std::string& text);
    void SetScreenWidth(int chosenWidth);
    // A nation picked for player 0 or 1; a pick of 0 or less changes nothing.
    void SetNation(int player, int pickedNation);
    // The date picker's selected items (month 0..11, year 0..16 from 1930).
    void SetBattleDate(int monthIndex, int yearIndex);
    // Asks, then writes the factory values and reads everything again;
    // false when the user declined.
    bool FactoryReset();
    // The small-desktop rule: a 640-pixel desktop allows only 640 wide full
    // screen. Also run by Exit and when the window closes.
    void CheckSmallDesktop();

    int Value(Option option) const { return values_[std::size_t(option)]; }
    // What the option's control shows.
    std::string Caption(Option option) const;
    std::string NationCaption(int player) const;
    std::string DateCaption() const;
    // The date picker's selected items, -1 for none.
    int MonthIndex() const;
    int YearIndex() const;
    std::string VersionLabel() const;
    bool DirectXButtonEnabled() const { return !vista7_; }
    // The directory warning is due: Vista or later and the installation
    // folder within the "programfiles" folder.
    bool NeedsDirectoryWarning() const;

    bool Vista7() const { return vista7_; }
    bool Win8() const { return win8_; }
    const std::filesystem::path& InstallFolder() const { return installFolder_; }
    const std::filesystem::path& SettingsFile() const { return settingsFile_; }

    // False when the settings file exists but could not be read as one; it
    // is then never written.
    bool SettingsReadable() const { return settingsError_.empty(); }

  private:
    struct KeyWrite {
        const char* section;
        const char* key;
        int value;
    };
    int ReadInt(Option option) const;
    bool ReadBool(Option option) const;
    int Clamp(Option option, int value) const;
    bool Write(std::initializer_list<Option> options);
    // Sets the options and writes them in one write of the file; when the
    // file does not take them they go back to what they were.
    void Change(std::initializer_list<std::pair<Option, int>> changes);
    // Sets the keys in one write of the file; every failure is told.
    bool WriteKeys(const std::vector<KeyWrite>& keys);

    std::filesystem::path installFolder_;
    std::filesystem::path settingsFile_;
    NationTable& nations_;
    Prompts& prompts_;
    SystemServices& system_;
    std::array<int, std::size_t(Option::Count)> values_{};
    int systemVersion_ = 0;
    bool vista7_ = false;
    bool win8_ = false;
    std::string programFiles_;
    std::string systemName_;
    // Why the settings file could not be read; empty when it could.
    std::string settingsError_;
    zr::IniDocument settings_;
};

// The installation's files the launcher reads.
std::filesystem::path SettingsFileIn(const std::filesystem::path& installFolder);
std::filesystem::path RosterixIniIn(const std::filesystem::path& installFolder);

} // namespace setwick
