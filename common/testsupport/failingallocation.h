// An allocation that fails, as one the system refuses does: for tests of the
// paths that an exhausted memory takes.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>

namespace zrtest {

// Asks the allocator for a block larger than any it can give: throws
// std::bad_alloc without touching the system's memory. The size is read
// at run time, so the request is never left out.
inline void AllocateBeyondAnyMemory() {
    std::allocator<char> memory;
    volatile std::size_t largest = std::numeric_limits<std::ptrdiff_t>::max();
    char* block = memory.allocate(largest + 1);
    memory.deallocate(block, largest + 1);
}

} // namespace zrtest
