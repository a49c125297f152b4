// The unit classes and kinds of movement that the movement rules tell apart.
#pragma once

// Movement kinds of a unit (`moveClass`); Snowmobile prices as Track.
enum MoveKind : int {
    kMoveFoot = 0,
    kMoveWheel = 1,
    kMoveAtWheel = 2,
    kMoveTrack = 3,
    kMoveBarge = 4,
    kMoveBoat = 5,
    kMoveAmphib = 6,
    kMoveAir = 7,
    kMoveSnowmobile = 8,
};

// Classes that barbed wire stops outright (horses, bicycles, boats...).
bool IsWireStoppedClass(int unitClass);
// Commandos and rangers, trained to cross wire and broken ground.
bool IsWireTrainedClass(int unitClass);
// Foot units that move like vehicles: motorcycles and wagons.
bool IsRiderClass(int unitClass);
// The motorcycles among them: they never bog down and set their passenger
// down when they meet mines, which a wagon does not.
bool IsMotorcycleClass(int unitClass);
// The engineer classes, who clear obstacles and work demolitions.
bool IsEngineerClass(int unitClass);
// Ski and snow units and Snowmobiles: no winter surcharges.
bool IsSnowMobileUnit(int unit);
// Snow vehicles: class 167 whatever its movement kind, or a unit moving as a
// Snowmobile; they bog down and pay for mud as snow vehicles.
bool IsSnowVehicle(int unit);
// The unit's movement kind as the price table's column: 0..7, Snowmobile as Track.
int MoveColumn(int unit);
// A vehicle or a rider: pays the vehicle surcharges of rough ground.
bool IsVehicleLike(int unit);
