/*
 * Copies the scenario tables named by the chunk list and writes a scenario that keeps the loaded
 * file's bytes wherever nothing was edited. Every copy is made by the same walk, so the same index
 * means the same table in each. For a save, the merged bytes are put into the live tables, written
 * from there, and then replaced by the working values.
 */
#include "scenutil/core/loadedtables.h"

#include "common/safefile.h"
#include "data/gamefilekinds.h"
#include "data/savechunks.h"
#include "platform/gamefolder.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace scurran {

namespace {

// Each table of the scenario's chunk list, in its order.
template <typename Each> void ForEachScenarioTable(Each each) {
    const SaveChunkList list = DefaultChunkList();
    for (uint32_t id : list.ids) {
        const int row = FindSaveChunk(int(id));
        // Skipped entries get no call and so no index; callers that count with k must count calls,
        // not ids.
        if (row < 0) continue;
        const int32_t size = ChunkWriteSize(gSaveChunkTable[row]);
        if (size <= 0) continue;
        each(id, std::span<uint8_t>(static_cast<uint8_t*>(gSaveChunkTable[row].address),
                                    std::size_t(size)));
    }
}

} // namespace

std::vector<std::vector<uint8_t>> CopyScenarioTables() {
    std::vector<std::vector<uint8_t>> copy;
    ForEachScenarioTable(
        [&](uint32_t, std::span<uint8_t> table) { copy.emplace_back(table.begin(), table.end()); });
    return copy;
}

std::vector<std::vector<uint8_t>> ScenarioFileTables(int slot) {
    // Starting from the tables in memory gives a full set even when the file or one of its chunks
    // cannot be had.
    std::vector<std::vector<uint8_t>> tables = CopyScenarioTables();
    std::string rel;
    if (!MakeGameFilePath(rel, kSaveKindScenario, slot)) return tables;
    const auto image = zr::ReadFileBytes(GamePath(rel), kLargestGameFile);
    std::vector<StagedChunk> staged;
    if (!image || StageGameFileImage(*image, gSaveChunkTable, DefaultChunkList(), staged) !=
                      GameFileReadError::None)
        return tables;
    std::size_t k = 0;
    ForEachScenarioTable([&](uint32_t id, std::span<uint8_t>) {
        // k advances even when the file lacks the chunk, or later tables would get the wrong
        // bytes.
        std::vector<uint8_t>& table = tables[k++];
        if (const StagedChunk* chunk = FindStagedChunk(staged, id))
            std::memcpy(table.data(), chunk->bytes.data(),
                        std::min(table.size(), chunk->bytes.size()));
    });
    return tables;
}

bool WriteScenarioKeepingLoadedBytes(const LoadedTables& loaded, int slot) {
    if (!loaded.kept) return WriteGameFile(kSaveKindScenario, slot, 0, nullptr) != 0;
    std::vector<std::vector<uint8_t>> now = CopyScenarioTables();
    // With differing table counts the indexes no longer match, so memory is written as it stands.
    if (now.size() != loaded.asRead.size() || now.size() != loaded.asPrepared.size())
        return WriteGameFile(kSaveKindScenario, slot, 0, nullptr) != 0;
    std::size_t k = 0;
    ForEachScenarioTable([&](uint32_t, std::span<uint8_t> table) {
        const std::vector<uint8_t>& read = loaded.asRead[k];
        const std::vector<uint8_t>& prepared = loaded.asPrepared[k++];
        // With 60 read and 0 prepared, a byte still 0 goes out as 60, while one edited to 5 goes
        // out as 5.
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i] == prepared[i]) table[i] = read[i];
    });
    const bool written = WriteGameFile(kSaveKindScenario, slot, 0, nullptr) != 0;
    // Restores the working values whether or not the write succeeded, so that editing goes on from
    // them and a later save can compare with `asPrepared` again.
    k = 0;
    ForEachScenarioTable([&](uint32_t, std::span<uint8_t> table) {
        std::memcpy(table.data(), now[k++].data(), table.size());
    });
    return written;
}

} // namespace scurran
