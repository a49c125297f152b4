// The information page of an order-of-battle unit type: its weapons with
// their ratings, the ammunition, armour, mobility and the other ratings, the
// cost, its photograph and its description text. It reads the order of
// battle loaded in memory and changes nothing.
#pragma once

// Shows the page until a key or a click; the key stays for the caller.
void ShowOobUnitInfo(int unit, int nation);
// The page of a battle unit's type (unit slot 0..999), read from its
// nation's order of battle; the order of battle loaded before is loaded
// again afterwards. Nothing is shown when the nation's file cannot be read.
void ShowBattleUnitOobInfo(int slot);
// Draws the page into the back buffer and shows it.
void DrawOobUnitInfoPage(int unit, int nation);
// The description text of a nation's unit type, "game data/text/etNNNUUU.txt".
void OobUnitTextPath(int unit, int nation, char* buffer, int size);
