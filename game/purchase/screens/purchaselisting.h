// Which order-of-battle formations the purchase screen lists, in which
// category, and in which order: by the class category of each formation's
// representative class, then the class, then the slot.
#pragma once

#include <cstdint>

enum PurchaseCategory : int {
    kArmourPage = 1,
    kArtilleryPage = 2,
    kInfantryPage = 3,
    kMiscPage = 4
};

constexpr int kListedPerPage = 25;
constexpr int kOobSlots = 1000;

// The three slot flags of the loaded order of battle that the listing asks
// on every redraw, computed once per nation.
struct SlotFlags {
    uint8_t hasAirClass[kOobSlots];
    uint8_t hasAirSupport[kOobSlots];
    uint8_t allOffMapSupport[kOobSlots];
};
void ComputeSlotFlags(SlotFlags& flags);

// The unit standing for the slot: its first entry, or its second when that
// is a Barge-Carrier; a nested formation gives its own first entry. 0 none.
int RepresentativeUnit(int slot);
// The representative unit's class; for buy page 5 class 1 while the side
// has air strikes left, else 44.
int RepresentativeClass(int slot, int side);

// The listed slots of a category for the side in list order, at most
// `capacity` of them written; the number listed.
int ListPurchaseFormations(int side, int category, const SlotFlags& flags, int16_t* slots,
                           int capacity);
// The number of pages for a count of listed slots (at least 1).
int PurchasePageCount(int listed);
