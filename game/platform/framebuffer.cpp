#include "framebuffer.h"

BackBuffer gBackBuffer;

void CreateBackBuffer(int width, int height) {
    gBackBuffer.width = width;
    gBackBuffer.height = height;
    gBackBuffer.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                              0);
}

void DestroyBackBuffer() {
    gBackBuffer.pixels.clear();
    gBackBuffer.pixels.shrink_to_fit();
    gBackBuffer.width = gBackBuffer.height = 0;
}

void PresentBackBuffer() {
    if (!zr::HasBackend() || gBackBuffer.pixels.empty()) return;
    zr::Backend().Present(gBackBuffer.pixels.data(), gBackBuffer.width, gBackBuffer.height,
                          gBackBuffer.width, gBackBuffer.palette);
}
