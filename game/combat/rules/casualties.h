// Men lost by a soft target that hits have landed on: cover, toughness,
// dodging and going to ground.
#pragma once

// The cover of the unit's hex against a warhead of the given size, 0..100.
int CasualtyCover(int unit, int warhead);

// The chances per man, in 1200ths, of a unit that stands, moved one hex, or
// moved more, against kill value `kill` (already scaled by toughness) with
// cover `cover`.
struct CasualtyChances {
    int standing, movedOne, movedMore;
};
CasualtyChances CasualtyChancesFor(int unit, int kill, int cover);

// The men the unit loses to `hitsTimes100` / 100 hits of kill value `kill`
// and warhead `warhead` (0 .. the unit's men). Men who go to ground clear
// the unit's hexes-moved and has-fired bytes.
int ComputeCasualties(int unit, int warhead, int kill, int hitsTimes100);
