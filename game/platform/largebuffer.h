// Zeroed memory for pictures kept by the megabyte, taken from the system in
// 2 MB pages where it allows. Memory filled 4 KB page by page costs a fault
// for each page on first touch, which on some machines takes longer than
// drawing the picture that fills it.
#pragma once

#include <cstddef>
#include <cstdint>

class LargeBuffer {
  public:
    // `bytes` zeroed bytes; the pages are taken when first touched.
    explicit LargeBuffer(std::size_t bytes);
    ~LargeBuffer();
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;

    uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    // What was mapped for it (null: taken from the heap instead).
    void* mapped_ = nullptr;
    std::size_t mappedSize_ = 0;
};
