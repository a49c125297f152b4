#include "orders/rules/moveclasses.h"

#include "data/unitclass.h"
#include "data/unitrecord.h"

bool IsWireStoppedClass(int unitClass) {
    return ClassIn(unitClass,
                   {3, 41, 42, 43, 46, 49, 109, 150, 172, 179, 182, 187, 188, 197, 198, 199});
}

bool IsWireTrainedClass(int unitClass) {
    return ClassIn(unitClass,
                   {83, 84, 85, 86, 87, 88, 111, 145, 146, 147, 219, 245, 246, 247, 248});
}

bool IsFlyingClass(int unitClass) {
    return ClassIn(unitClass, {44, 47, 50, 53, 60, 61, 62, 243, 255});
}

bool IsRiderClass(int unitClass) {
    return ClassIn(unitClass, {49, 109, 187, 188});
}

bool IsEngineerClass(int unitClass) {
    return ClassIn(unitClass,
                   {20, 36, 37, 140, 141, 145, 166, 170, 171, 174, 195, 207, 219, 235, 250});
}

bool IsSnowMobileUnit(int unit) {
    if (!IsUnitSlot(unit)) return false;
    const UnitRecord& u = gUnit[unit];
    return (u.unitClass >= 162 && u.unitClass <= 169) || u.unitClass == 239 ||
           u.moveClass == kMoveSnowmobile;
}

int MoveColumn(int unit) {
    const int kind = gUnit[unit].moveClass;
    if (kind == kMoveSnowmobile) return kMoveTrack;
    return kind > kMoveAir ? kMoveAir : kind;
}

bool IsVehicleLike(int unit) {
    return MoveColumn(unit) > kMoveFoot || IsRiderClass(gUnit[unit].unitClass);
}
