// Moving a unit into another formation before the battle: the rules that
// keep support units and headquarters where they are, and the move itself.
#pragma once

enum NewHqRefusal {
    kNewHqAllowed = 0,
    kNewHqSupportUnit = 1,  // a formation bought for one campaign battle
    kNewHqHeadquarters = 2, // the formation's own headquarters unit
};
// Whether the unit may be given a new formation at all; support comes first.
NewHqRefusal NewHqRefusalOf(int unit);

enum NewHqPick {
    kNewHqPickIgnored = 0,     // not a unit of another own formation
    kNewHqPickCoreRefused = 1, // a core unit onto a unit that is not core
    kNewHqPickAssigned = 2,
};
// The unit picked on the map for the unit of `side`: ignored, refused, or
// the unit joins the picked unit's formation after the units already there.
NewHqPick AssignToFormationOf(int unit, int picked, int side);
