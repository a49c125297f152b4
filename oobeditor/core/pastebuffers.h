// The three paste buffers, which keep copied units, weapons and formations
// across file loads, and the options that shape pasting a single unit.
#pragma once

#include "oobeditor/core/names.h"
#include "oobeditor/core/oobstore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rosterix {

constexpr int kPasteEntries = 999;

// One buffer entry; the transfer records of the main window have the same
// layout.
template <class R> struct PasteEntry {
    R record{};
    int32_t sourceNation = kNoNation;
    bool used = false;
};
using UnitTransfer = PasteEntry<OobUnit>;
using WeaponTransfer = PasteEntry<OobWeapon>;
using FormationTransfer = PasteEntry<OobFormation>;

enum PasteKind { kPasteWeapons = 0, kPasteUnits = 1, kPasteFormations = 2 };
enum PasteAction { kActionPaste = 1, kActionCopy = 2 };

struct PasteOptions {
    bool PasteArmourOnly = false;
    bool PasteAsTargetNation = false;
    bool KeepTargetDates = false;
    bool KeepTargetWeapons = false;
    bool KeepTargetIcons = false;
    bool KeepTargetUnitClass = false;
    bool PasteOnlyIconData = false;
    // Opening the manager for formations clears the six unit-only options.
    void ClearUnitOnlyOptions();
};

struct PasteBuffers {
    PasteBuffers();
    // Entries 1..999 of each (entry 0 unused).
    std::vector<UnitTransfer> units;
    std::vector<WeaponTransfer> weapons;
    std::vector<FormationTransfer> formations;
    PasteOptions options;

    // Every entry unused and from no nation. The records stay in the entries,
    // so "All" in paste mode still pastes them over their slots.
    void Clear();
    // "All" in copy mode: the whole record into the buffer of `kind`. Weapons
    // fill entries 1..249 only; 250..999 keep what they held.
    void CopyAll(int kind, const OobRecord& record, int oobNation);
    // "All" in paste mode: every entry over its slot, used or not. The bytes
    // the editor does not know of a weapon stay with the slot.
    void PasteAll(int kind, OobRecord& record) const;
};

// "Select unit buffer to COPY to" and the like.
std::string PasteStatusLabel(int kind, int action);
// "007: Panzer IV        [16]  Germany"; unused entries "*Unused*".
std::string PasteBufferLine(int n, const std::string& name, bool used, int sourceNation,
                            const RosterixSettings& names);

template <class R>
std::vector<std::string> PasteBufferLines(const std::vector<PasteEntry<R>>& buffer,
                                          const RosterixSettings& names) {
    std::vector<std::string> lines;
    for (int n = 1; n <= kPasteEntries; ++n)
        lines.push_back(PasteBufferLine(n, NameText(buffer[n].record.name), buffer[n].used,
                                        buffer[n].sourceNation, names));
    return lines;
}

// OK on entry n: copy stores the transfer record there; paste fetches the
// entry's record when it is used and leaves the transfer record otherwise.
template <class R>
void CopyToEntry(std::vector<PasteEntry<R>>& buffer, int n, const PasteEntry<R>& transfer) {
    if (n < 1 || n > kPasteEntries) return;
    buffer[n].record = transfer.record;
    buffer[n].sourceNation = transfer.sourceNation;
    buffer[n].used = true;
}
template <class R>
void PasteFromEntry(const std::vector<PasteEntry<R>>& buffer, int n, PasteEntry<R>& transfer) {
    if (n < 1 || n > kPasteEntries || !buffer[n].used) return;
    transfer.record = buffer[n].record;
}

} // namespace rosterix
