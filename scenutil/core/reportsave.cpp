#include "scenutil/core/reportsave.h"

#include "common/safefile.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "platform/gamefolder.h"
#include "scenutil/core/textcells.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

namespace scurran {

namespace {

constexpr int kNameLength = 15;
constexpr int kHighestIdTag = 51;
// No scenario file is larger than this.
constexpr std::size_t kScenarioFileCapacity = 64u << 20;

// A unit's number and name as the notes show them: "unit 4 (Schuetzen)".
std::string UnitLabel(int unit) {
    return "unit " + std::to_string(unit) + " (" +
           std::string(gUnit[unit].name, strnlen(gUnit[unit].name, kNameLength)) + ")";
}

// A number held to its field's range; a note says so when it had to be.
long Held(long value, long low, long high, int unit, const char* field,
          std::vector<std::string>& notes) {
    const long held = std::clamp(value, low, high);
    if (held != value)
        notes.push_back(UnitLabel(unit) + ": " + field + " " + std::to_string(value) +
                        " is stored as " + std::to_string(held) + " (" + std::to_string(low) +
                        " to " + std::to_string(high) + ")");
    return held;
}

// Stores an icon cell; true when the stored icon differs from the one the
// report showed.
bool ApplyIconCell(const std::string& cell, int16_t& field, uint16_t remembered) {
    const std::optional<long> v = ReadWholeNumber(cell);
    if (v) field = static_cast<int16_t>(static_cast<uint16_t>(*v));
    return static_cast<uint16_t>(field) != remembered;
}

void ApplyRow(FixerState& state, int unit, std::vector<std::string>& notes) {
    const std::size_t notesBefore = notes.size();
    UnitRecord& u = gUnit[unit];
    const ReportRow& row = state.grid[unit + 1];
    const std::string name = row[kColName].substr(0, kNameLength);
    std::memset(u.name, 0, sizeof u.name);
    std::memcpy(u.name, name.data(), name.size());
    u.nameEnd = 0;
    if (auto v = ReadWholeNumber(row[kColNation])) {
        u.nation = *v >= kFirstResetNation || *v < 0 ? 0 : static_cast<uint8_t>(*v);
        if (u.nation != *v)
            notes.push_back(UnitLabel(unit) + ": nation " + std::to_string(*v) +
                            " is stored as 0 (nations run below " +
                            std::to_string(kFirstResetNation) + ")");
    }
    if (auto v = ReadWholeNumber(row[kColIdTag]))
        u.artNation = static_cast<uint8_t>(Held(*v, 0, kHighestIdTag, unit, "id tag", notes));
    // Packed fields go through locals: no reference binds to them.
    int16_t icon = u.icon, desert = u.desertIcon, winter = u.winterIcon;
    bool iconChanged =
        ApplyIconCell(row[kColIcon], icon, state.rememberedIcons[kIconStandard][unit]);
    iconChanged |=
        ApplyIconCell(row[kColDesertIcon], desert, state.rememberedIcons[kIconDesert][unit]);
    iconChanged |=
        ApplyIconCell(row[kColWinterIcon], winter, state.rememberedIcons[kIconWinter][unit]);
    u.icon = icon;
    u.desertIcon = desert;
    u.winterIcon = winter;
    if (iconChanged) u.edited = 1;
    // Ratings and men are single bytes: an entry past 255 would wrap round
    // (a morale of 300 would turn into 44), so it is held at 255 and told.
    if (auto v = ReadWholeNumber(row[kColMorale]))
        u.morale = static_cast<uint8_t>(Held(*v, 0, 255, unit, "morale", notes));
    if (auto v = ReadWholeNumber(row[kColExperience]))
        u.experience = static_cast<uint8_t>(Held(*v, 0, 255, unit, "experience", notes));
    if (auto v = ReadWholeNumber(row[kColMen]))
        u.men = static_cast<uint8_t>(Held(*v, 0, 255, unit, "men", notes));
    if (auto v = ReadWholeNumber(row[kColOobIndex]))
        u.oobType = static_cast<int16_t>(static_cast<uint16_t>(*v));
    if (!iconChanged) {
        const std::string changed = LowerCase(row[kColChanged]);
        if (!changed.empty()) u.edited = changed.find('y') != std::string::npos ? 1 : 0;
    }
    ReportRow& shown = state.grid[unit + 1];
    shown[kColOobIndex] = std::to_string(static_cast<uint16_t>(u.oobType));
    // A held value shows as it was stored.
    if (notes.size() > notesBefore) {
        shown[kColNation] = std::to_string(u.nation);
        shown[kColIdTag] = std::to_string(u.artNation);
        shown[kColMorale] = std::to_string(u.morale);
        shown[kColExperience] = std::to_string(u.experience);
        shown[kColMen] = std::to_string(u.men);
    }
}

std::filesystem::path SlotFile(int kind, int slot, bool comment) {
    std::string rel;
    if (comment)
        MakeCommentFilePath(rel, kind, slot);
    else
        MakeGameFilePath(rel, kind, slot);
    return GamePath(rel);
}

// Puts a file back as it was before a save: its old bytes, or no file.
void RestoreFile(const std::filesystem::path& file,
                 const std::optional<std::vector<uint8_t>>& old) {
    if (old) {
        zr::WriteFileAtomic(file, *old);
        return;
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

} // namespace

CellLimit CellLimitOfColumn(const std::string& title) {
    if (title == "Name*") return {kNameLength, false};
    if (title == "OOB*") return {2, true};
    if (title == "id tag*") return {3, true};
    return {};
}

std::vector<std::string> ApplyGridEdits(FixerState& state) {
    gScenario.preparedScenario = 1;
    std::vector<std::string> notes;
    for (int unit = 0; unit < kMaxUnits; ++unit)
        if (gUnit[unit].inUse != 0) ApplyRow(state, unit, notes);
    return notes;
}

bool ApplyGridEditsAndSave(FixerState& state, int slot, std::vector<std::string>* notes) {
    std::vector<std::string> held = ApplyGridEdits(state);
    if (notes) *notes = std::move(held);
    // What the user did not change goes out as the file gave it: the game's
    // set-up after the load rolls the map border again and rebuilds what it
    // works out at every load, and saving that would change a scenario that
    // was not edited.
    return WriteScenarioKeepingLoadedBytes(state.loadedTables, slot);
}

bool SaveScenarioWithTitle(FixerState& state, int slot, const std::string& title,
                           SaveOutcome* outcome) {
    SaveOutcome local;
    SaveOutcome& o = outcome ? *outcome : local;
    if (slot < 0) {
        o.failure = "no scenario is loaded";
        return false;
    }
    const std::filesystem::path scenario = SlotFile(kSaveKindScenario, slot, false);
    const auto old = zr::ReadFileBytes(scenario, kScenarioFileCapacity);
    if (!ApplyGridEditsAndSave(state, slot, &o.heldValues)) {
        o.failure = scenario.string() + ": " + zr::FileErrorText(errno);
        return false;
    }
    std::memset(gScenarioComment, 0, sizeof gScenarioComment);
    std::memcpy(gScenarioComment, title.data(),
                std::min(title.size(), sizeof gScenarioComment - 1));
    if (!WriteCommentFile(kSaveKindScenario, slot, gScenarioComment, kCommentFileSize)) {
        o.failure =
            SlotFile(kSaveKindScenario, slot, true).string() + ": " + zr::FileErrorText(errno);
        RestoreFile(scenario, old);
        return false;
    }
    return true;
}

bool SaveButton(FixerState& state, ScurranUi& ui, const std::string& title) {
    if (!ui.Ask(kSaveTitle, kSaveQuestion)) return false;
    return SaveAndTell(state, ui, title);
}

bool SaveAndTell(FixerState& state, ScurranUi& ui, const std::string& title) {
    SaveOutcome outcome;
    const bool saved = SaveScenarioWithTitle(state, state.loadedSlot, title, &outcome);
    // What the report showed and the records could not hold is told, and
    // the report shows what was stored.
    if (!outcome.heldValues.empty()) {
        std::string text = kValuesHeld;
        for (const std::string& note : outcome.heldValues)
            text += "\n" + note;
        ui.Message(kAppTitle, text);
    }
    if (saved) return true;
    ui.Error(kAppTitle, std::string(kSaveFailed) + "\n" + outcome.failure + ". " + kSaveKept);
    return false;
}

} // namespace scurran
