/*
 * Loads a nation's order of battle file into the one record in memory and writes it back. A load
 * checks the file's size, decoding and contents on a separate record, which replaces the store's
 * own only when all of them pass. A save runs TidyForSave, which changes the record itself and
 * returns a separate clamped image for the disk. After either succeeds, the record's encoding is
 * kept in stored_, and Changed compares a fresh encoding with it.
 */
#include "oobeditor/core/oobstore.h"

#include "common/gamepaths.h"
#include "common/oobcheck.h"
#include "common/safefile.h"
#include "oobeditor/core/names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace rosterix {

namespace fs = std::filesystem;

std::string NameText(const char (&field)[zr::kOobNameLength]) {
    // A name that fills the whole field has no zero byte; memchr then gives null and the end of
    // the field ends the text.
    const char* end = static_cast<const char*>(std::memchr(field, 0, sizeof field));
    return std::string(field, end ? end : field + sizeof field);
}

void SetNameText(char (&field)[zr::kOobNameLength], std::string_view text) {
    // Clearing first leaves nothing of a longer old name behind a shorter new one. It also means
    // `text` must not point into this field; the calls here pass the string copies that NameText
    // and TrimName return.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), sizeof field));
}

std::string InfoText(const OobRecord& record) {
    const char* end = static_cast<const char*>(std::memchr(record.info, 0, kInfoLength));
    return std::string(record.info, end ? end : record.info + kInfoLength);
}

void SetInfoText(OobRecord& record, std::string_view text) {
    std::memset(record.info, 0, kInfoLength);
    std::memcpy(record.info, text.data(), std::min<std::size_t>(text.size(), kInfoLength));
}

std::string OobFileNameFor(int nation) {
    char name[32];
    // The precision pads with zeros: nation 7 gives "zrob007.obf".
    std::snprintf(name, sizeof name, "zrob%.3d.obf", nation);
    return name;
}

bool HasNoSize(int unitClass) {
    return unitClass == 10 || unitClass == 31 || unitClass == 155 || unitClass == 156;
}

void CleanUnitSlots(OobRecord& record, int nation) {
    for (int u = 1; u <= kLastUnit; ++u) {
        OobUnit& unit = record.units[u];
        SetNameText(unit.name, TrimName(NameText(unit.name)));
        // The name is trimmed before this test, so a name of blanks counts as empty. A nameless
        // unit with a class, or of another nation, keeps its nation and dates.
        if (unit.name[0] == 0 && unit.nation == nation && unit.unitClass == 0)
            unit.nation = unit.firstYear = unit.lastYear = unit.firstMonth = unit.lastMonth = 0;
    }
}

void CleanFormationSlots(OobRecord& record, int nation) {
    for (int f = 1; f <= kLastFormation; ++f) {
        OobFormation& form = record.formations[f];
        SetNameText(form.name, TrimName(NameText(form.name)));
        // Unlike units, no class is asked for: an empty name and the loaded nation are enough to
        // clear the slot.
        if (form.name[0] == 0 && form.country == nation)
            form.country = form.firstYear = form.firstMonth = form.lastYear = form.lastMonth = 0;
    }
}

// Starting with a zeroed record lets Record() return a reference before any file is loaded.
OobStore::OobStore() : record_(std::make_unique<OobRecord>()) {}

bool OobStore::OobFileExists(int nation) {
    OobFileName = OobFileNameFor(nation);
    OobFilePath = zr::ResolvePath(OobDir, OobFileName);
    // With an error code the test returns false on a file system error instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(OobFilePath, ec);
}

bool OobStore::LoadOobFile(int nation, std::string& errorTitle, std::string& error) {
    // Name and path stay local until every check has passed, so a failed load leaves the members
    // alone.
    const std::string name = OobFileNameFor(nation);
    const fs::path path = zr::ResolvePath(OobDir, name);
    errorTitle = "File Load Error";
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = "Unable to find " + name;
        return false;
    }
    const auto size = fs::file_size(path, ec);
    if (ec || size != zr::kOobFileSize) {
        error = name + " is " + std::to_string(ec ? 0 : size) +
                " bytes long; an order of battle file is " + std::to_string(zr::kOobFileSize) +
                " bytes. Nothing was loaded.";
        return false;
    }
    const auto bytes = zr::ReadFileBytes(path, zr::kOobFileSize);
    auto loaded = std::make_unique<OobRecord>();
    if (!bytes || !zr::DecodeOobFile(bytes->data(), bytes->size(), *loaded)) {
        error = "Unable to read " + name + " as an order of battle file. Nothing was loaded.";
        return false;
    }
    if (const std::string problem = zr::OobFileProblem(*loaded); !problem.empty()) {
        error = name + " is damaged: " + problem + ". Nothing was loaded.";
        return false;
    }
    // Names are read up to their first zero byte: what follows is dropped.
    for (int u = 1; u <= kLastUnit; ++u)
        SetNameText(loaded->units[u].name, NameText(loaded->units[u].name));
    CleanUnitSlots(*loaded, nation);
    SetInfoText(*loaded, InfoText(*loaded));
    for (int w = 1; w <= kLastWeapon; ++w)
        SetNameText(loaded->weapons[w].name, NameText(loaded->weapons[w].name));
    for (int f = 1; f <= kLastFormation; ++f)
        SetNameText(loaded->formations[f].name, NameText(loaded->formations[f].name));
    CleanFormationSlots(*loaded, nation);
    record_ = std::move(loaded);
    // Encoded after the cleaning above, so what the load itself tidied does not show up as a
    // change.
    stored_ = zr::EncodeOobFile(*record_);
    OobNation = nation;
    OobFileName = name;
    OobFilePath = path;
    OobLoaded = true;
    return true;
}

std::unique_ptr<OobRecord> TidyForSave(OobRecord& r, int nation) {
    CleanUnitSlots(r, nation);
    CleanFormationSlots(r, nation);
    for (int w = 1; w <= kLastWeapon; ++w)
        SetNameText(r.weapons[w].name, TrimName(NameText(r.weapons[w].name)));
    // The size is zeroed in the record itself, before the copy below, so both the editor and the
    // file get it.
    for (int u = 1; u <= kLastUnit; ++u)
        if (HasNoSize(r.units[u].unitClass)) r.units[u].size = 0;
    // Years and months are written clamped; the record keeps what was typed.
    auto out = std::make_unique<OobRecord>(r);
    auto clamp = [](uint8_t& v, int lo, int hi) { v = uint8_t(std::clamp<int>(v, lo, hi)); };
    // These limits reach cleared slots too: their year 0 and month 0 are written as 1, while the
    // record keeps 0. A month of 13 is written as 12.
    for (int u = 1; u <= kLastUnit; ++u) {
        OobUnit& unit = out->units[u];
        clamp(unit.firstYear, 1, 120);
        clamp(unit.lastYear, 1, 120);
        clamp(unit.firstMonth, 1, 12);
        clamp(unit.lastMonth, 1, 12);
    }
    for (int f = 1; f <= kLastFormation; ++f) {
        OobFormation& form = out->formations[f];
        clamp(form.firstYear, 1, 120);
        clamp(form.lastYear, 1, 120);
        clamp(form.firstMonth, 1, 12);
        // A last month of 0 becomes 12 here, where a unit's becomes 1.
        if (form.lastMonth == 0 || form.lastMonth > 12) form.lastMonth = 12;
    }
    return out;
}

bool OobStore::WriteRecord(const fs::path& path, std::string& error) {
    // The record is tidied even if the write then fails; stored_ moves only after success, so
    // unsaved edits still count as changed.
    const auto out = TidyForSave(*record_, OobNation);
    if (!zr::SaveOobFile(path, *out)) {
        error = "Unable to write " + path.string() + ". The file on disk was not changed.";
        return false;
    }
    // Taken from the record, not from the clamped image: a year typed as 121 is written as 120 but
    // stays 121 in memory, and comparing with the image would report a change right after saving.
    stored_ = zr::EncodeOobFile(*record_);
    return true;
}

bool OobStore::Changed() const {
    return OobLoaded && zr::EncodeOobFile(*record_) != stored_;
}

bool OobStore::SaveOobFile(int nation, const fs::path& folder, std::string& error) {
    OobFileName = OobFileNameFor(nation);
    return WriteRecord(zr::ResolvePath(folder, OobFileName), error);
}

bool OobStore::SaveOobFileAs(std::string_view fileName, const fs::path& folder,
                             std::string& error) {
    // The new name is kept in the store even when the write fails.
    OobFileName = std::string(fileName.substr(0, 12));
    return WriteRecord(zr::ResolvePath(folder, OobFileName), error);
}

} // namespace rosterix
