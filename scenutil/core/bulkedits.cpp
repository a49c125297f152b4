/*
 * Edits the global unit and scenario tables in bulk, by nation code or by whole name. The grid in
 * the given state is only a picture of those tables, so each edit ends in RebuildReport; without
 * it the report would go on showing the old values.
 */
#include "scenutil/core/bulkedits.h"

#include "data/scenario.h"
#include "data/unitrecord.h"
#include "scenutil/core/textcells.h"
#include "scenutil/core/unitreport.h"

#include <cstring>

namespace scurran {

namespace {

int32_t NumberOrZero(const std::string& text) {
    const std::optional<long> v = ReadWholeNumber(Trimmed(text));
    return v ? static_cast<int32_t>(*v) : 0;
}

void RebuildReport(FixerState& state) {
    ResetUnitReportGrid(state);
    RefreshUnitReport(state);
}

} // namespace

RenationaliseChoice ReadRenationaliseChoice(const std::string& from, const std::string& to,
                                            bool changeIdTag, bool changeVictoryHexes) {
    return {NumberOrZero(from), NumberOrZero(to), changeIdTag, changeVictoryHexes};
}

void ApplyRenationalise(FixerState& state, const RenationaliseChoice& choice) {
    // The nation fields are one byte wide, so a larger code wraps: 272 is stored as 16.
    const auto to = static_cast<uint8_t>(choice.toNation);
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (u.inUse == 0 || u.nation != choice.fromNation) continue;
        u.nation = to;
        if (choice.changeIdTag) u.artNation = to;
    }
    if (choice.changeVictoryHexes) {
        // The victory hexes' owners are sides (0, 1, or 2 for neither), not
        // nations: a nation's number written there makes a scenario the game
        // refuses to load, so a change of nation leaves them as they are.
        for (uint8_t& nation : gScenario.nation)
            if (nation == choice.fromNation) nation = to;
    }
    RebuildReport(state);
}

int RenameUnits(FixerState& state, const std::string& oldName, const std::string& newName) {
    const std::string wanted = LowerCase(Trimmed(oldName));
    // The cut to the field's size keeps the memcpy below inside u.name.
    const std::string name = Trimmed(newName).substr(0, sizeof UnitRecord::name);
    int renamed = 0;
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (LowerCase(NameCellText(u.name, sizeof u.name)) != wanted) continue;
        // The whole field is zeroed first, so a shorter new name leaves no tail of the old one
        // behind it.
        std::memset(u.name, 0, sizeof u.name);
        std::memcpy(u.name, name.data(), name.size());
        u.nameEnd = 0;
        ++renamed;
    }
    RebuildReport(state);
    return renamed;
}

} // namespace scurran
