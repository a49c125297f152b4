// The data page of an order-of-battle unit type (the encyclopaedia's page,
// the buy list's and the status line's), and the short page of aircraft.
#pragma once

// side -1 shows the list cost, another side that side's cost; buyList 1
// when the buy list draws it.
void WeaponEncyclopaediaPage(int type, int side, int buyList);
void AircraftDataPage(int type);
