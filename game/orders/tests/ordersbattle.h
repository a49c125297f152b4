// The battle the orders phase's tests play: Germany (side 0) against the
// Soviet Union (side 1) in July 1944 on a generated 40 x 40 map, a rifle
// squad and a light tank of side 0 facing two rifle squads of side 1 on a
// strip of dry land, turn 1 of 3, side 0's orders (phase 3). The squad,
// side 0's first unit, stands where the orders phase centres the map; the
// tank three hexes west of it and a row below.
#pragma once

struct OrdersBattle {
    int squad, tank, enemy, enemy2; // unit slots
    int x0, row;                    // the squad's hex
    int tankX, tankY;               // the tank's hex
};

// Clears the battle state and builds the battle with the order-of-battle
// files of the game folder; every unit Ready and seen by the other side.
// The enemy squads stand `enemyDistance` and two more hexes east of the
// squad.
OrdersBattle BuildOrdersBattle(int enemyDistance = 4);
