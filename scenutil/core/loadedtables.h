// The game's tables of the loaded scenario as its file holds them and as
// the load and the game's set-up after it left them. The load rebuilds units
// and formations, and the set-up (map border, water and hex edges, the
// units' looks and map objects) draws its border tiles at random: the game
// works all that out anew at every load. A save writes, of every byte that
// neither the user nor the save changed since, the value the file holds, so
// that a scenario saved with no edit is written again byte for byte.
#pragma once

#include <cstdint>
#include <vector>

namespace scurran {

struct LoadedTables {
    // One entry a chunk of the scenario's chunk list, in its order.
    std::vector<std::vector<uint8_t>> asRead, asPrepared;
    bool kept = false;
};

// The tables of the scenario's chunk list as they are now.
std::vector<std::vector<uint8_t>> CopyScenarioTables();
// The same tables as the scenario file of `slot` holds them: each chunk the
// file has over the table as it is now (nothing of the game's tables
// changes). The tables as they are when the file cannot be read.
std::vector<std::vector<uint8_t>> ScenarioFileTables(int slot);
// Writes the scenario of `slot` with the game's writer: every byte still as
// the set-up left it goes out as the file gave it. The tables are as they
// were afterwards. The writer's result.
bool WriteScenarioKeepingLoadedBytes(const LoadedTables& loaded, int slot);

} // namespace scurran
