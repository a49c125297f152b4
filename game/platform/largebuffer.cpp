#include "platform/largebuffer.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;

} // namespace

LargeBuffer::LargeBuffer(std::size_t bytes) : size_(bytes) {
    if (bytes == 0) return;
    // Mapped a large page more than asked, so that the buffer can start on
    // a large page's edge: only whole aligned large pages can be given.
    const std::size_t length = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* p = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) {
        mapped_ = p;
        mappedSize_ = length + kLargePage;
        const auto at = reinterpret_cast<uintptr_t>(p);
        data_ = reinterpret_cast<uint8_t*>((at + kLargePage - 1) & ~(kLargePage - 1));
        // Advice only: without large pages the buffer works page by page.
        madvise(data_, length, MADV_HUGEPAGE);
        return;
    }
    data_ = static_cast<uint8_t*>(std::calloc(bytes, 1));
    if (!data_) throw std::bad_alloc();
}

LargeBuffer::~LargeBuffer() {
    if (mapped_)
        munmap(mapped_, mappedSize_);
    else
        std::free(data_);
}
