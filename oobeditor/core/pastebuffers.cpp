/*
 * Keeps copied slots in three buffers and builds the text that lists them. CopyAll fills one
 * buffer from a record and PasteAll writes one back, both by number: entry n goes with slot n, and
 * entry 0 is skipped.
 */
#include "oobeditor/core/pastebuffers.h"

#include <cstdio>

namespace rosterix {

// PasteAsTargetNation is left out because it is not one of the unit-only options, so its setting
// survives.
void PasteOptions::ClearUnitOnlyOptions() {
    PasteArmourOnly = KeepTargetDates = KeepTargetWeapons = KeepTargetIcons = KeepTargetUnitClass =
        PasteOnlyIconData = false;
}

// One element more than the entry count lets the slot number serve as the index: entry 999 needs
// 1000 elements.
PasteBuffers::PasteBuffers()
    : units(kPasteEntries + 1), weapons(kPasteEntries + 1), formations(kPasteEntries + 1) {}

namespace {

// Marks every entry unused and from no nation; the records stay in place.
template <class R> void MarkUnused(std::vector<PasteEntry<R>>& buffer) {
    for (auto& e : buffer) {
        e.used = false;
        e.sourceNation = kNoNation;
    }
}

template <class R>
void CopySlots(std::vector<PasteEntry<R>>& buffer, const R* slots, int last, int oobNation) {
    for (int n = 1; n <= last; ++n) {
        buffer[n].record = slots[n];
        // A slot without a name is copied too but marked unused, so PasteAll still writes it while
        // PasteFromEntry passes over it.
        buffer[n].used = slots[n].name[0] != 0;
        buffer[n].sourceNation = oobNation;
    }
}

} // namespace

void PasteBuffers::Clear() {
    MarkUnused(units);
    MarkUnused(weapons);
    MarkUnused(formations);
}

void PasteBuffers::CopyAll(int kind, const OobRecord& record, int oobNation) {
    // A kind outside the three matches no case and leaves the buffers as they were.
    switch (kind) {
    case kPasteUnits:
        CopySlots(units, record.units, kLastUnit, oobNation);
        break;
    case kPasteWeapons:
        CopySlots(weapons, record.weapons, kLastWeapon, oobNation);
        break;
    case kPasteFormations:
        CopySlots(formations, record.formations, kLastFormation, oobNation);
        break;
    }
}

void PasteBuffers::PasteAll(int kind, OobRecord& record) const {
    switch (kind) {
    case kPasteUnits:
        // The slope bytes go with the unit although no page shows them: the
        // game reads them as part of the armour, so a unit pasted over another
        // slot must not take that slot's slopes.
        for (int n = 1; n <= kLastUnit; ++n)
            record.units[n] = units[n].record;
        break;
    case kPasteWeapons:
        for (int n = 1; n <= kLastWeapon; ++n) {
            // The slot's own byte has to be saved first, as assigning the whole record overwrites
            // it.
            const uint8_t kept = record.weapons[n].extra;
            record.weapons[n] = weapons[n].record;
            record.weapons[n].extra = kept;
        }
        break;
    case kPasteFormations:
        for (int n = 1; n <= kLastFormation; ++n)
            record.formations[n] = formations[n].record;
        break;
    }
}

std::string PasteStatusLabel(int kind, int action) {
    const char* what = kind == kPasteWeapons ? "weapon buffer "
                       : kind == kPasteUnits ? "unit buffer"
                                             : "formation buffer ";
    return std::string("Select ") + what +
           (action == kActionPaste ? " to PASTE from" : " to COPY to");
}

std::string PasteBufferLine(int n, const std::string& name, bool used, int sourceNation,
                            const RosterixSettings& names) {
    char number[16];
    std::snprintf(number, sizeof number, "%.3d: ", n);
    // The flag decides, not the name: after Clear the old record and its name are still in the
    // entry.
    std::string namePart = used ? name : "*Unused*";
    if (namePart.size() < 15) namePart.resize(16, ' ');
    // Unused entries end here, so the kNoNation mark of a cleared one is not printed as a nation.
    if (!used) return number + namePart + " [..]  ...";
    char nation[24];
    // At least two digits: nation 7 shows as [07].
    std::snprintf(nation, sizeof nation, " [%.2d] ", sourceNation);
    return number + namePart + nation + " " + NationName(names, sourceNation);
}

} // namespace rosterix
