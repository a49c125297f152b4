// Small installations for the editor's tests: a folder with "game data/oobs"
// and the settings file, order-of-battle files made from a seed, and a user
// interface that records what the editor says and answers from queues.
#pragma once

#include "common/ini.h"
#include "common/oobcheck.h"
#include "common/oobfile.h"
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "oobeditor/core/editor.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace rosterixtest {

namespace fs = std::filesystem;

class RecordingUi : public rosterix::RosterixUi {
  public:
    std::vector<std::string> messages; // "title: text"
    std::vector<std::string> errors;   // the messages shown as errors, again
    std::vector<std::string> statuses;
    std::deque<bool> answers; // Yes/No; No once it runs dry
    std::deque<int> picks;    // pick-list indexes; cancel once it runs dry
    std::vector<std::string> pickCaptions;

    void Message(const std::string& title, const std::string& text) override {
        messages.push_back(title + ": " + text);
    }
    void Error(const std::string& title, const std::string& text) override {
        Message(title, text);
        errors.push_back(title + ": " + text);
    }
    bool Ask(const std::string&, const std::string&) override {
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void Status(const std::string& text) override { statuses.push_back(text); }
    int Pick(const rosterix::PickList& list) override {
        pickCaptions.push_back(list.caption);
        if (picks.empty()) return rosterix::kPickCancelled;
        const int p = picks.front();
        picks.pop_front();
        return p;
    }
    std::string LastStatus() const { return statuses.empty() ? "" : statuses.back(); }
};

inline void SetName(char (&field)[zr::kOobNameLength], const char* text) {
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text, std::min(std::strlen(text), sizeof field));
}

// Brings the fields a load checks (common/oobcheck.h) into their ranges and
// keeps every other byte: names lose their control characters, codes and
// numbers wrap into their ranges, sub-units name unit types.
inline void BringIntoRange(zr::OobFile& file) {
    auto tidy = [](char(&name)[zr::kOobNameLength]) {
        for (char& c : name)
            if (c != 0 && (uint8_t(c) < 0x20 || uint8_t(c) == 0x7F)) c = 'x';
    };
    for (zr::OobWeapon& w : file.weapons) {
        tidy(w.name);
        w.weaponClass %= zr::kOobLastWeaponClass + 1;
    }
    for (zr::OobUnitType& u : file.units) {
        tidy(u.name);
        for (uint8_t& w : u.weapon)
            w %= zr::kOobWeapons;
        u.moveClass %= zr::kOobLastMoveClass + 1;
        u.nation %= zr::kOobLastNation + 1;
    }
    for (zr::OobFormationType& f : file.formations) {
        tidy(f.name);
        f.country %= zr::kOobLastNation + 1;
        f.buyPage %= zr::kOobLastBuyPage + 1;
        f.formType %= zr::kOobLastFormType + 1;
        for (uint16_t& v : f.subunit)
            v %= zr::kOobUnitTypes;
    }
}

// A file of random bytes whose names, years and months are the tidy values
// a load and save keep as they are, so only the cases a test sets differ.
inline std::vector<uint8_t> SeededOobBytes(unsigned seed, int nation) {
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(zr::kOobFileSize);
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    auto file = std::make_unique<zr::OobFile>();
    zr::DecodeOobFile(bytes.data(), bytes.size(), *file);
    BringIntoRange(*file);
    std::memset(file->info, 0, sizeof file->info);
    std::memcpy(file->info, "Seeded file", 11);
    for (int n = 0; n < zr::kOobWeapons; ++n)
        SetName(file->weapons[n].name, ("Gun " + std::to_string(n)).c_str());
    for (int n = 0; n < zr::kOobUnitTypes; ++n) {
        zr::OobUnitType& u = file->units[n];
        SetName(u.name, ("Unit " + std::to_string(n)).c_str());
        u.firstYear = uint8_t(30 + n % 17);
        u.lastYear = uint8_t(40 + n % 7);
        u.firstMonth = uint8_t(1 + n % 12);
        u.lastMonth = uint8_t(12 - n % 12);
        u.nation = uint8_t(nation);
        if (u.unitClass == 10 || u.unitClass == 31 || u.unitClass == 155 || u.unitClass == 156)
            u.size = 0;
    }
    for (int n = 0; n < zr::kOobFormationTypes; ++n) {
        zr::OobFormationType& f = file->formations[n];
        SetName(f.name, ("Coy " + std::to_string(n)).c_str());
        f.firstYear = uint8_t(30 + n % 17);
        f.lastYear = uint8_t(44);
        f.firstMonth = uint8_t(1 + n % 12);
        f.lastMonth = uint8_t(1 + (n * 5) % 12);
        f.country = uint8_t(nation);
    }
    return zr::EncodeOobFile(*file);
}

inline zr::OobFile Decode(const std::vector<uint8_t>& bytes) {
    zr::OobFile file;
    zr::DecodeOobFile(bytes.data(), bytes.size(), file);
    return file;
}

// An installation folder with the settings file naming nations 1..50 (the
// `unused` ones "Unused") and class names "Class N".
struct TestInstall {
    zrtest::TempDir dir;
    fs::path OobDir() const { return dir.path() / "game data" / "oobs"; }
    explicit TestInstall(bool withSettings = true, std::vector<int> unused = {}) {
        fs::create_directories(OobDir());
        if (!withSettings) return;
        std::string ini = "[Rosterix]\nTransparentColour=240\n[NationNames]\n";
        for (int n = 1; n <= 50; ++n) {
            const bool isUnused = std::find(unused.begin(), unused.end(), n) != unused.end();
            ini += "RYQ" + std::to_string(n) + "=" +
                   (isUnused ? std::string("Unused") : "Nation " + std::to_string(n)) + "\n";
        }
        ini += "[UnitClassNames]\n";
        for (int c = 0; c < 256; ++c)
            ini += "UnitClass" + std::to_string(c) + "=Class " + std::to_string(c) + "\n";
        dir.Write("rosterix/qztevor.ini", ini);
    }
    fs::path WriteOob(int nation, const std::vector<uint8_t>& bytes) const {
        const fs::path p = OobDir() / rosterix::OobFileNameFor(nation);
        zr::WriteFileAtomic(p, bytes);
        return p;
    }
    std::vector<uint8_t> ReadOob(int nation) const {
        return zr::ReadFileBytes(OobDir() / rosterix::OobFileNameFor(nation), 1 << 20)
            .value_or(std::vector<uint8_t>{});
    }
};

// What a save of an untouched file writes: the tidy cases of the store
// applied to the file as read.
inline zr::OobFile TidiedForSave(zr::OobFile file, int nation) {
    auto clamp = [](uint8_t& v, int lo, int hi) { v = uint8_t(std::clamp<int>(v, lo, hi)); };
    for (int u = 1; u < zr::kOobUnitTypes; ++u) {
        zr::OobUnitType& unit = file.units[u];
        if (unit.name[0] == 0 && unit.nation == nation && unit.unitClass == 0)
            unit.nation = unit.firstYear = unit.lastYear = unit.firstMonth = unit.lastMonth = 0;
        if (unit.unitClass == 10 || unit.unitClass == 31 || unit.unitClass == 155 ||
            unit.unitClass == 156)
            unit.size = 0;
        clamp(unit.firstYear, 1, 120);
        clamp(unit.lastYear, 1, 120);
        clamp(unit.firstMonth, 1, 12);
        clamp(unit.lastMonth, 1, 12);
    }
    for (int f = 1; f < zr::kOobFormationTypes; ++f) {
        zr::OobFormationType& form = file.formations[f];
        if (form.name[0] == 0 && form.country == nation)
            form.country = form.firstYear = form.firstMonth = form.lastYear = form.lastMonth = 0;
        clamp(form.firstYear, 1, 120);
        clamp(form.lastYear, 1, 120);
        clamp(form.firstMonth, 1, 12);
        if (form.lastMonth == 0 || form.lastMonth > 12) form.lastMonth = 12;
    }
    return file;
}

// A copy of the starter installation's orders of battle and settings file.
inline void CopyStarterFiles(const fs::path& to) {
    const fs::path game = zrtest::GameDir();
    // The order-of-battle files (not the launcher's set folders), the unit
    // icon archives and the unit photographs.
    struct Folder {
        const char* name;
        const char* prefix;
    } const folders[] = {{"oobs", ""}, {"graphics", "icon"}, {"pictures", "pm"}};
    for (const Folder& f : folders) {
        fs::create_directories(to / "game data" / f.name);
        for (const auto& e : fs::directory_iterator(game / "game data" / f.name)) {
            std::string name = e.path().filename().string();
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            if (e.is_regular_file() && name.rfind(f.prefix, 0) == 0)
                fs::copy_file(e.path(), to / "game data" / f.name / e.path().filename(),
                              fs::copy_options::overwrite_existing);
        }
    }
    fs::create_directories(to / "rosterix");
    if (fs::exists(game / "rosterix" / "qztevor.ini"))
        fs::copy_file(game / "rosterix" / "qztevor.ini", to / "rosterix" / "qztevor.ini",
                      fs::copy_options::overwrite_existing);
}

} // namespace rosterixtest
