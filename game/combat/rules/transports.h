// Units riding other units: loading, unloading whole chains of passengers,
// weights and capacities, mount-up orders and the helicopter's height.
#pragma once

#include "platform/mapmodel/mapobjects.h"

// Results of CanLoadUnit besides the carrier's slot.
enum LoadResult {
    kLoadBadUnits = -1,
    kLoadTooHeavy = -2,
    kLoadAlreadyLinked = -3,
    kLoadCarrierShaken = -4,
    kLoadCannotLand = -5,
    kLoadChainEndsInVehicle = -6,
};
// Results of UnloadPassenger besides the last unit unloaded.
enum UnloadResult {
    kUnloadNone = -1,
    kUnloadDeepWater = -2,
    kUnloadHelicopterCannotLand = -3,
};

int CargoWeight(int unit);
int CarriedWeight(int carrier);
int CarryCapacity(int carrier);
int CanLoadUnit(int carrier, int passenger);
int UnloadPassenger(int carrier, bool spotting, int hits, int weapon, int firer);
void MountUnitsIntoTransports(int side, bool noSupport, bool airOnly);
void MountSideFormations(int side);
void MountFormation(int side, int formation);
// Loads the formation's unmotorised units of hex (x, y) (x or y below 0: of
// every hex) into its transports standing with them; the map cursor is put
// on each transport that takes one. The last such transport, -1 none.
int MountFormationInHex(int side, int formation, int x, int y);
int TopCarrier(int unit);
int OutermostCarrier(int unit);
void ClampOffMapPosition(int unit, int* x, int* y);
