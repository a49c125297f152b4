#include "platform/keptfiles.h"

#include "platform/filehelpers.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"

#include <string>
#include <unordered_map>

namespace {

struct KeptFiles {
    std::string folder; // the installation folder they were read from
    uint32_t pool = 0;  // the pool they lie in
    uint32_t releases = 0;
    std::unordered_map<std::string, void*> blocks; // by resolved path
};
KeptFiles gKept;

void Release(bool poolAlive) {
    if (poolAlive)
        for (auto& [path, block] : gKept.blocks)
            PoolFree(block);
    gKept.blocks.clear();
    ++gKept.releases;
}

} // namespace

void* KeptGameFile(const char* path) {
    if (!path) return nullptr;
    KeptFiles& k = gKept;
    if (k.pool != PoolGeneration()) {
        // The pool was made again: the blocks went with the old one.
        Release(false);
        k.pool = PoolGeneration();
    }
    if (k.folder != gGameFolder) {
        ReleaseKeptGameFiles();
        k.folder = gGameFolder;
    }
    std::string key = GamePath(path).string();
    auto it = k.blocks.find(key);
    if (it != k.blocks.end()) {
        if (PoolBlockIntact(it->second)) return it->second;
        k.blocks.erase(it);
    }
    void* block = ReadFileWhole(path);
    if (block) k.blocks.emplace(std::move(key), block);
    return block;
}

void ReleaseKeptGameFiles() {
    Release(gKept.pool == PoolGeneration());
    ForgetResolvedGamePaths();
}

uint32_t KeptGameFileReleases() {
    return gKept.releases;
}
