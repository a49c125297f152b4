// The battle set-up after a battle was loaded or built, before play.
#pragma once

// In order: the map's border ring, the last shaping of its water and the
// hex edges; aircraft that fly in (fighter-bombers, level bombers, ground
// attack) off the map view; in a battle whose current turn is 0 the units'
// looks from their types (a unit whose changed flag is clear gets the
// armour and the three icons of its type; a changed unit gets the type's
// icons only where its own are 0, its desert and winter icons falling back
// to its standard icon); every unit's side, sprites and strength figures;
// the ID tags taken off and laid again; the sprites of the mines and
// obstacles (wire above strength 1000, always seen); wire left where no
// wire obstacle stands cleared; and both sides' artillery overload
// penalties in the scenario header. Returns 1.
int PrepareBattleUnits();
