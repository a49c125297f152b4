#include "scenutil/core/reportsave.h"

#include "common/safefile.h"
#include "data/commentfile.h"
#include "data/gamefilekinds.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "platform/gamefolder.h"
#include "scenutil/core/textcells.h"

#include <algorithm>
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

uint8_t ClampedByte(long value) {
    return static_cast<uint8_t>(std::clamp(value, 0L, 255L));
}

// Stores an icon cell; true when the stored icon differs from the one the
// report showed.
bool ApplyIconCell(const std::string& cell, int16_t& field, uint16_t remembered) {
    const std::optional<long> v = ReadWholeNumber(cell);
    if (v) field = static_cast<int16_t>(static_cast<uint16_t>(*v));
    return static_cast<uint16_t>(field) != remembered;
}

void ApplyRow(FixerState& state, int unit) {
    UnitRecord& u = gUnit[unit];
    const ReportRow& row = state.grid[unit + 1];
    const std::string name = row[kColName].substr(0, kNameLength);
    std::memset(u.name, 0, sizeof u.name);
    std::memcpy(u.name, name.data(), name.size());
    u.nameEnd = 0;
    if (auto v = ReadWholeNumber(row[kColNation]))
        u.nation = *v >= kFirstResetNation || *v < 0 ? 0 : static_cast<uint8_t>(*v);
    if (auto v = ReadWholeNumber(row[kColIdTag]))
        u.artNation = static_cast<uint8_t>(std::clamp(*v, 0L, long(kHighestIdTag)));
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
    if (auto v = ReadWholeNumber(row[kColMorale])) u.morale = ClampedByte(*v);
    if (auto v = ReadWholeNumber(row[kColExperience])) u.experience = ClampedByte(*v);
    if (auto v = ReadWholeNumber(row[kColMen])) u.men = ClampedByte(*v);
    if (auto v = ReadWholeNumber(row[kColOobIndex]))
        u.oobType = static_cast<int16_t>(static_cast<uint16_t>(*v));
    if (!iconChanged) {
        const std::string changed = LowerCase(row[kColChanged]);
        if (!changed.empty()) u.edited = changed.find('y') != std::string::npos ? 1 : 0;
    }
    state.grid[unit + 1][kColOobIndex] = std::to_string(static_cast<uint16_t>(u.oobType));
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

void ApplyGridEdits(FixerState& state) {
    gScenario.preparedScenario = 1;
    for (int unit = 0; unit < kMaxUnits; ++unit)
        if (gUnit[unit].inUse != 0) ApplyRow(state, unit);
}

bool ApplyGridEditsAndSave(FixerState& state, int slot) {
    ApplyGridEdits(state);
    return WriteGameFile(kSaveKindScenario, slot, 0, nullptr) != 0;
}

bool SaveScenarioWithTitle(FixerState& state, int slot, const std::string& title) {
    if (slot < 0) return false;
    const std::filesystem::path scenario = SlotFile(kSaveKindScenario, slot, false);
    const auto old = zr::ReadFileBytes(scenario, kScenarioFileCapacity);
    if (!ApplyGridEditsAndSave(state, slot)) return false;
    std::memset(gScenarioComment, 0, sizeof gScenarioComment);
    std::memcpy(gScenarioComment, title.data(),
                std::min(title.size(), sizeof gScenarioComment - 1));
    if (!WriteCommentFile(kSaveKindScenario, slot, gScenarioComment, kCommentFileSize)) {
        RestoreFile(scenario, old);
        return false;
    }
    return true;
}

bool SaveButton(FixerState& state, ScurranUi& ui, const std::string& title) {
    if (!ui.Ask(kSaveTitle, kSaveQuestion)) return false;
    if (SaveScenarioWithTitle(state, state.loadedSlot, title)) return true;
    ui.Message(kAppTitle, kSaveFailed);
    return false;
}

} // namespace scurran
