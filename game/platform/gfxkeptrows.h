// Frames of sprite archives decoded once into pictures with the spans of
// their drawn pixels, so that a frame drawn again (a terrain tile at every
// hex that shows it) copies whole spans instead of reading its run codes
// one by one. A picture is found by the bytes of its codes, which are
// compared whole at each use: codes read again into other memory, or
// written over in place, are decoded afresh.
//
// With ZR_FRAME_ROWS_CHECK=1 in the environment each frame drawn from its
// kept picture is drawn from its codes too, and the first pixel that
// differs stops the program with its place.
#pragma once

#include "platform/gfx.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// The picture of `rowCount` rows of run codes with the first stored pixel
// at its column 0 of row 0; null when the codes end before the last row
// or the picture would be too large to keep (drawn from the codes then).
// Valid until the next call.
const GfxImage* KeptFrameRows(std::span<const uint8_t> codes, int64_t rowCount);

// Lists the spans of drawn pixels of each row of the image.
void FindImageSpans(GfxImage& image);

// Copies n pixels: a short span (most of a sprite's or a tile's) with a few
// word moves instead of a call.
inline void CopyPixels(uint8_t* to, const uint8_t* from, std::size_t n) {
    if (n > 64) {
        std::memcpy(to, from, n);
    } else if (n >= 16) {
        // Whole words of 16, the last one overlapping the one before.
        for (std::size_t i = 0; i + 16 <= n; i += 16)
            std::memcpy(to + i, from + i, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            to[i] = from[i];
    }
}

bool KeptFrameRowsChecked();
void SetKeptFrameRowsChecked(bool on);

// Frames decoded and frames drawn from their kept picture, since the
// program started.
struct KeptFrameRowsCounts {
    long decoded = 0, kept = 0;
};
extern KeptFrameRowsCounts gKeptFrameRowsCounts;
