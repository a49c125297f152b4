// The pick lists through which the user chooses a code or a slot number.
#pragma once

#include "oobeditor/core/names.h"
#include "oobeditor/core/oobstore.h"

#include <string>
#include <vector>

namespace rosterix {

enum PickKind {
    kPickUnit = 0,
    kPickFormation = 1,
    kPickMoveClass = 2,
    kPickFormationType = 3,
    kPickNationality = 4,
    kPickUnitClass = 5,
    kPickWeapon = 6,
    kPickWeaponClass = 7,
    kPickPurchasePage = 8,
};
constexpr int kPickCancelled = -2;

struct PickList {
    std::string caption;
    std::vector<std::string> entries; // entry i is number i
    std::vector<bool> invalid;        // entries shown as the invalid choice
};

// The list of `kind`; `editedFormationType` is the type of the formation on
// the formation page (a combat group takes sections only).
PickList MakePickList(int kind, const OobRecord& record, const RosterixSettings& names,
                      int editedFormationType);
// The number a confirmed pick of `index` gives: an invalid entry gives 0.
int PickedNumber(const PickList& list, int index);

// True when a formation of the record names `number` in one of its slots.
bool IsUsedInFormation(const OobRecord& record, int number);

} // namespace rosterix
