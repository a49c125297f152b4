// What follows a hit that knocks out a vehicle or sets off ammunition: the
// crew bails out, the wreck shows an effect sprite, an ammunition carrier's
// load blasts the units around it; and the stand-off launch an air attack
// asks for before its dive.
#pragma once

#include <cstdint>

// Effect sprites the hit rules show on a wreck.
constexpr int kBurningWreckSprite = 1467;
// The radius of an ammunition carrier's blast in hexes.
constexpr int kAmmoBlastRadius = 3;

// The crew of a knocked-out vehicle may get out (all, some, one man or
// none) as a unit of its own; `blast` is the force of what struck it.
void CrewBailOut(int vehicle, int blast);
// The unit's effect object (1000 + unit) shows sprite + a draw below
// `spread` on its hex; a burning vehicle in deep water sinks instead.
void SetUnitFxSprite(int unit, int sprite, int spread);
// The blast of an exploding ammunition carrier (`source`) at hex (x, y) on
// every unit within three hexes but the source itself.
void AmmoExplosionBlast(int x, int y, int source);
// The hit rules call it at two points of a hit; it does nothing.
void EmptyHitHook();
// Whether the aircraft launches a stand-off missile instead of diving: no
// weapon of the tables is such a missile, so never. Both flags become 0 and
// the answer is 0.
int StandOffLaunch(int aircraft, int16_t* arm, int16_t* pgm);
// The same question under the air attack's name for it.
int TryStandOffAttack(int aircraft, int16_t* arm, int16_t* pgm);
