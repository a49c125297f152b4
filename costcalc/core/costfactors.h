// The class cost routines and the cost factors they add up: small formulas
// over one or two fields of a unit type and its class scale q, each logging
// its result.
#pragma once

#include "costcalc/core/costsheet.h"

namespace tallyon {

// One unit slot being costed: its fields as read from the image, its class
// and its class scale.
struct UnitData {
    int slot = 0;
    zr::OobUnitType type{};
    int classId = 0;
    int q = kClassScaleDefault;
};

UnitData UnitDataFor(const CostSheet& sheet, int slot);
// The weapon number in slot k (0..3); a number the file has no weapon for
// (above 249) counts as an empty slot.
int UnitWeapon(const UnitData& unit, int k);

int CrewCost(CostSheet& sheet, const UnitData& unit);
int SizeCost(CostSheet& sheet, const UnitData& unit);
int CarryCapacityCost(CostSheet& sheet, const UnitData& unit);
int GroundMoveCost(CostSheet& sheet, const UnitData& unit);
int SwimCost(CostSheet& sheet, const UnitData& unit);
int ElectronicWarfareCost(CostSheet& sheet, const UnitData& unit);
int AirElectronicWarfareCost(CostSheet& sheet, const UnitData& unit);
int RadioCost(CostSheet& sheet, const UnitData& unit);
int FireControlCost(CostSheet& sheet, const UnitData& unit, bool aaaRule);
int RangeFinderCost(CostSheet& sheet, const UnitData& unit);
int StabiliserCost(CostSheet& sheet, const UnitData& unit);
int SurvivabilityCost(CostSheet& sheet, const UnitData& unit);
int RateOfFireCost(CostSheet& sheet, const UnitData& unit);
int SmokeDischargerCost(CostSheet& sheet, const UnitData& unit);
int VisionCost(CostSheet& sheet, const UnitData& unit);
int ArmourValue(CostSheet& sheet, const UnitData& unit);
int AircraftSpeedCost(CostSheet& sheet, const UnitData& unit);
int AircraftArmourValue(CostSheet& sheet, const UnitData& unit);

// The class routines: each logs its line, adds up its factors into the
// unit's Base column and returns the class cost.
int CalcMortar(CostSheet& sheet, const UnitData& unit);
int CalcAAA(CostSheet& sheet, const UnitData& unit);
int CalcOnMapArty(CostSheet& sheet, const UnitData& unit);
int CalcOFFMapArty(CostSheet& sheet, const UnitData& unit);
int CalcStrikePlane(CostSheet& sheet, const UnitData& unit);
int CalcTransportPlane(CostSheet& sheet, const UnitData& unit);
int CalcHelicopter(CostSheet& sheet, const UnitData& unit);
int CalcSpotter(CostSheet& sheet, const UnitData& unit);
int Calcothers(CostSheet& sheet, const UnitData& unit);
int DoDemolition(CostSheet& sheet, const UnitData& unit);

int RunClassRoutine(CostSheet& sheet, const UnitData& unit, ClassRoutine routine);

} // namespace tallyon
