// The editor's store: the one order of battle in memory, filled from a
// nation's file and written back. The record is the shared codec's whole
// file image, so every byte the editor does not know goes back as it came.
#pragma once

#include "common/oobfile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rosterix {

using OobRecord = zr::OobFile;
using OobUnit = zr::OobUnitType;
using OobWeapon = zr::OobWeapon;
using OobFormation = zr::OobFormationType;

constexpr int kLastUnit = 999;
constexpr int kLastWeapon = 249;
constexpr int kLastFormation = 999;
constexpr int kInfoLength = 80;

// A name field's text: its characters up to the first zero byte.
std::string NameText(const char (&field)[zr::kOobNameLength]);
// Writes at most 15 characters followed by zero bytes.
void SetNameText(char (&field)[zr::kOobNameLength], std::string_view text);
std::string InfoText(const OobRecord& record);
void SetInfoText(OobRecord& record, std::string_view text);

// "zrob" + the nation in three digits + ".obf".
std::string OobFileNameFor(int nation);

// Classes whose units have no size.
bool HasNoSize(int unitClass);

// Tidies empty slots of the loaded nation and trims the names.
void CleanUnitSlots(OobRecord& record, int nation);
void CleanFormationSlots(OobRecord& record, int nation);
// What every save does: tidies the record of `nation` (empty slots, names,
// the size of the classes that have none) and returns the image written,
// with years and months clamped; the record keeps what was typed. A file
// written as this image is written again byte for byte by a save.
std::unique_ptr<OobRecord> TidyForSave(OobRecord& record, int nation);

class OobStore {
  public:
    OobStore();

    // Loads the file of `nation` from `OobDir`. Only a whole file of 191,080
    // bytes loads; on failure `error` says why (title and text) and the record,
    // `OobNation` and the file name stay as they were.
    bool LoadOobFile(int nation, std::string& errorTitle, std::string& error);
    // Tidies the record, then writes it as the nation's file (or under
    // `fileName`, cut to 12 characters) in `folder` through a temporary file.
    // False with a message when the file cannot be written; the old file stays.
    bool SaveOobFile(int nation, const std::filesystem::path& folder, std::string& error);
    bool SaveOobFileAs(std::string_view fileName, const std::filesystem::path& folder,
                       std::string& error);
    // Sets the file name and path for `nation` and tells whether the file is
    // in `OobDir`.
    bool OobFileExists(int nation);

    // Whether the record differs from the file as it was last loaded or
    // written (a record written under another name counts as written).
    bool Changed() const;
    OobRecord& Record() { return *record_; }
    const OobRecord& Record() const { return *record_; }

    int OobNation = 0;
    bool OobLoaded = false;
    std::string OobFileName;
    std::filesystem::path OobFilePath;
    std::filesystem::path OobDir;

  private:
    bool WriteRecord(const std::filesystem::path& path, std::string& error);
    std::unique_ptr<OobRecord> record_;
    std::vector<uint8_t> stored_; // the record's bytes as last loaded or written
};

} // namespace rosterix
