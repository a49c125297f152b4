// The data page of an order-of-battle unit type (the encyclopaedia's page,
// the buy list's and the status line's), and the short page of aircraft.
// Both read the loaded nation's file image through its codec.
#pragma once

#include <cstdint>

// 1 while the encyclopaedia runs: the page takes its encyclopaedia layout.
extern uint8_t gInEncyclopaedia;
// Where the caller wants the page: every place on it is relative to this.
extern int16_t gPageOriginX;
extern int16_t gPageOriginY;

// side -1 shows the list cost, another side that side's cost; buyList 1
// when the buy list draws it.
void WeaponEncyclopaediaPage(int type, int side, int buyList);
void AircraftDataPage(int type);
