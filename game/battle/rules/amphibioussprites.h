// Swimming and snorkelling tanks: while such a tank is in deep water its map
// shows it afloat or submerged, and on leaving the water it gets its own
// sprites back.
#pragma once

// The unit states of a tank in deep water.
constexpr int kSwimmingState = 4;  // a DD tank afloat
constexpr int kSubmergedState = 5; // a snorkel tank under water

// Swaps the map sprites of every DD and snorkel tank in use and not
// destroyed: into the swimming sprite in deep water (below height -2), back
// to the put-aside sprites out of it.
void UpdateAmphibiousSprites();
