// The back buffer that every screen draws into, its palette, and the call
// that shows it.
#pragma once

#include "backend.h"

#include <cstdint>
#include <vector>

struct BackBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height palette indices
    zr::PaletteEntry palette[256] = {};
};

extern BackBuffer gBackBuffer;

// Makes the back buffer the given size, cleared to colour 0.
void CreateBackBuffer(int width, int height);
void DestroyBackBuffer();
// Shows the back buffer through the back end.
void PresentBackBuffer();
