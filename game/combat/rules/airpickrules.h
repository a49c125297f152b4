// Which air units the mission planner lists for a new mission: gliders and
// transport aircraft for landings, light aircraft for observation passes.
// The lists fill the availability tables of data/airmissions.h and name each
// unit in a row of exactly 19 characters.
#pragma once

#include <cstdint>

enum class AirPickKind : uint8_t { Landing, Observation };

constexpr int kAirRowTextLength = 19;

// Glider, Paratroop Transport, Transport Aircraft and Heavy Glider for
// landings; Light Aircraft for observation passes.
bool IsAirPickClass(AirPickKind kind, int unitClass);

// True while the side may not plot air missions: outside the scenario
// editor, in turns 0 and 1, when both sides have the same mission or the
// side delays or defends.
bool IsAirPlottingRestricted(int side);

// Fills the availability tables for the side's units of the kind: units in
// use, Ready or Pinned, arrived and undamaged (and, for observation, not
// carried) may take a mission; units out of contact with their headquarters
// and every unit of a restricted side may not. A landing list clears all
// three tables first, an observation list only `gCanBombard`.
void MarkAirPickUnits(AirPickKind kind, int side);

// True when the unit gets a row: any table set for landings, `gCanBombard`
// for observation passes.
bool IsAirPickListed(AirPickKind kind, int unit);

// The row text "<letters><position>> <name>" cut or padded with blanks to
// exactly 19 characters.
void AirRowText(int unit, char (&out)[kAirRowTextLength + 1]);
