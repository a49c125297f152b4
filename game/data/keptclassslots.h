// A kept list of the unit slots whose class passes a test, for the rules
// that look at a few kinds of unit after every step instead of at every
// slot.
#pragma once

#include <cstdint>

#include "data/unitrecord.h"

// The slots below the high-water mark whose unit class passes the test, in
// slot order, found by a walk over every slot; walked again when the
// high-water mark moved or a unit's class or slot may have been written
// since (gUnitClassWrites, gUnitSlotWrites). Whether a listed unit is in
// use, where it stands and whose it is are read live, so a unit leaving
// play needs no notice; a listed slot whose class changed since is passed
// over by the caller's own test.
class KeptClassSlots {
  public:
    using ClassTest = bool (*)(int unitClass);
    // `what` names the units in the check's message; with the environment
    // variable `checkVariable` set, the kept list is compared with a fresh
    // walk at every use and the program stops on a difference: a writer of
    // unit classes that does not note its write leaves a unit out.
    constexpr KeptClassSlots(ClassTest test, const char* what, const char* checkVariable)
        : test_(test), what_(what), checkVariable_(checkVariable) {}

    // Brings the list up to the slots first when it may be stale.
    void Update();
    int Count() const { return count_; }
    int Slot(int i) const { return slot_[i]; }

  private:
    struct Walk {
        uint32_t classWrites = 0;
        uint32_t slotWrites = 0;
        int walked = -1; // the slots walked; -1 before the first walk
    };
    void List(int slots, Walk& stamp, int& count, int16_t* slot) const;
    void Check(int slots) const;

    ClassTest test_;
    const char* what_;
    const char* checkVariable_;
    int checking_ = -1; // the variable read at the first check; -1 before it
    Walk stamp_;
    int count_ = 0;
    int16_t slot_[kMaxUnits] = {};
};
