// The saved game's round trip, a check that tests and headless runs make
// at any point of a battle: the battle saved with the game's writer, read
// back into cleared tables with the game's reader and saved again must
// give the same bytes, and the state that no file carries must come back.
#pragma once

#include <string>
#include <vector>

struct SaveRoundTrip {
    std::string loadError;                // why the saved image was refused; empty when read
    std::vector<std::string> differences; // one line per table or state that did not come back
    bool Sound() const { return loadError.empty() && differences.empty(); }
};

// Builds the saved game's image (the saved game's chunk list) in memory,
// clears the whole battle state and the state no file carries, reads the
// image back as a saved game is loaded (ReadGameImage) and builds the image
// again. A difference names the chunk and the first byte (and record) of
// its table that differs; gCompSide, gSideIsComputer and gViewSide are
// compared with their values before the save, and put back when the load
// did not set them.
// The battle goes on from the loaded state; when the image is refused the
// tables stay cleared.
SaveRoundTrip CheckSaveRoundTrip();
