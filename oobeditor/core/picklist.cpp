/*
 * Builds the numbered lists from which the user picks a slot or a code, and turns the picked row
 * back into a number. MakePickList takes a kind's caption, last number and digit count from one
 * table, then words each entry from the record, the settings or a name function. PickedNumber
 * relies on the invalid flags stored beside the entries, so both vectors must stay equally long.
 * IsUsedInFormation stands apart and only scans formation slots.
 */
#include "oobeditor/core/picklist.h"

#include <cstdio>

namespace rosterix {

namespace {

// The last number is itself listed, and digits is a least width, not a limit: unit class 7 shows
// as 07 and 255 as 255.
struct KindInfo {
    const char* caption;
    int last;
    int digits;
};

// Indexed by PickKind, so the rows must keep the order of that enum.
constexpr KindInfo kKinds[] = {
    {"Pick List : Unit", 999, 3},         {"Pick List : Formation", 999, 3},
    {"Pick List : Movement Class", 9, 2}, {"Pick List : Formation Type", 4, 2},
    {"Pick List : Nationality", 99, 2},   {"Pick List : Unit Class", 255, 2},
    {"Pick List : Unit Weapon", 249, 3},  {"Pick List : Weapon Class", 20, 2},
    {"Pick List : Purchase Page", 10, 2},
};

} // namespace

PickList MakePickList(int kind, const OobRecord& record, const RosterixSettings& names,
                      int editedFormationType) {
    PickList list;
    // An unknown kind gives a list without entries, for which PickedNumber returns kPickCancelled
    // at whatever index.
    if (kind < 0 || kind > kPickPurchasePage) return list;
    const KindInfo& info = kKinds[kind];
    list.caption = info.caption;
    for (int i = 0; i <= info.last; ++i) {
        std::string text;
        bool invalid = false;
        switch (kind) {
        case kPickUnit:
            text = i == 0 ? "NO UNIT" : NameText(record.units[i].name);
            break;
        case kPickFormation:
            if (i == 0) {
                text = "NO UNIT";
                break;
            }
            {
                const int type = record.formations[i].formType;
                // Types above 1 cannot be chosen; while a formation of type 3 is edited, type 1 is
                // refused too and only type 0 stays.
                invalid = type > 1 || (editedFormationType == 3 && type != 0);
                text = invalid ? kInvalidChoiceText : NameText(record.formations[i].name);
            }
            break;
        case kPickMoveClass:
            text = MoveClassName(i);
            break;
        case kPickFormationType:
            text = FormTypeName(i);
            break;
        case kPickNationality:
            text = NationName(names, i);
            break;
        case kPickUnitClass:
            text = UnitClassName(names, i);
            break;
        case kPickWeapon:
            text = i == 0 ? "NO WEAPON IN SLOT" : NameText(record.weapons[i].name);
            break;
        case kPickWeaponClass:
            text = WeaponClassName(i);
            break;
        case kPickPurchasePage:
            text = BuyPageName(i);
            break;
        }
        char number[16];
        std::snprintf(number, sizeof number, "%.*d", info.digits, i);
        list.entries.push_back(std::string(number) + " - " + text);
        list.invalid.push_back(invalid);
    }
    return list;
}

int PickedNumber(const PickList& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.entries.size())) return kPickCancelled;
    return list.invalid[index] ? 0 : index;
}

bool IsUsedInFormation(const OobRecord& record, int number) {
    for (int f = 1; f <= kLastFormation; ++f)
        for (uint16_t slot : record.formations[f].subunit)
            if (slot == number) return true;
    return false;
}

} // namespace rosterix
