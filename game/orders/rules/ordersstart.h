// What the units of both sides show when a side starts giving its orders.
#pragma once

// Units still to arrive stand off the map, hidden and not dug in; vehicle
// wrecks on the map are seen by both sides.
void ReadyUnitsForOrders();
