// The generator of what is only shown: the scatter of bursts and shot
// impacts, the photographs of a menu page, the fire sounds, the intro and
// closing pictures. It keeps a state of its own, apart from the game's
// generator (random.h): a draw here never moves the game's sequence, so a
// battle plays out the same whether it is drawn, how it is drawn, or not
// drawn at all. Nothing it answers may change the battle's state.
#pragma once

#include <cstdint>

// Sets the state; the battle driver seeds it from the battle it plays.
void SetViewRandomSeed(uint32_t seed);
// Seeds it from the time of day (the fixed seed under the scripted back end
// when one was given), for pictures shown outside a battle.
void SeedViewRandom();
// 0 for n <= 0 (no draw), else 0 .. n - 1.
int32_t ViewRandom(int32_t n);
// The same, from a stream of its own for the fire sounds, which the turn's
// recording holds: the animations' draws never move it, so a battle records
// the same sounds whether or not it is drawn. Seeded with the view's stream.
int32_t SoundRandom(int32_t n);
