// The game's one random source and the battle-date window test.
#pragma once

#include <cstdint>

// Sets the generator's state (the run-time library's seed call).
void SetRandomSeed(uint32_t seed);
// The generator's whole state, to be set again later with SetRandomState so
// that the draws from there repeat.
uint64_t RandomState();
void SetRandomState(uint64_t state);
// Seeds the generator from the time of day (a fixed seed under the scripted
// back end when one was given).
void SeedRandom();
// The raw draw: advances the state and yields 0 .. 2^31 - 1.
int32_t RandomDraw();
// Counts draws since the last reset, so tests can check how many a rule takes.
uint64_t RandomDrawCount();
void ResetRandomDrawCount();

// A source that answers the draws in place of the generator (the tests'
// scripted draws); the game never installs one.
struct RandomSource {
    virtual ~RandomSource() = default;
    // The value of a draw 0 .. n - 1.
    virtual int32_t Below(int32_t n) = 0;
};
// Installs a source (null puts the generator back).
void SetRandomSource(RandomSource* source);

int32_t RandomBelow(int32_t n); // 0 for n <= 0 (no draw), else 0 .. n - 1
// Draws out[0] .. out[count - 1] as `count` calls of Random(n) would, in
// order, leaving the generator and the draw count where they would be.
void RandomFill(uint32_t* out, int count, int32_t n);
int32_t Random(int32_t n);  // 0 for n <= 0 (no draw), else 0 .. n - 1
int32_t RollDie(int32_t n); // 0 for n = 0, else 1 .. n
