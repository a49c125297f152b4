// Zoomed terrain archives: every frame of a full-size terrain set drawn at
// another zoom level's scale and captured as a sprite archive of its own.
// The game builds a missing level this way when a view first needs it
// (startup.cpp, with progress marks and its frame waits); the installation
// generator builds every level ahead with the same calls, so that the files
// it ships are the ones the game would have written.
#pragma once

#include "platform/adh.h"
#include "platform/gfx.h"

#include <cstdint>
#include <vector>

// The zoom level the terrain archives are drawn at; the others are built
// from it.
constexpr int32_t kBaseTerrainZoom = 4;

// The scale factor of a zoom level in 1/65536; other levels count as 4.
int32_t ZoomScaleFactor(int32_t level);
// The side of the square work pane a zoomed frame is drawn in.
int32_t ZoomWorkSide(int32_t level);
// The bytes of work area a frame needs to be drawn scaled: its unscaled
// width x height.
uint32_t ZoomFrameWorkBytes(GfxShape base, int32_t frame);
// Clears `work` to transparent, draws frame `frame` of `base` into it at
// the level's scale (`scratch`: ZoomFrameWorkBytes bytes) and captures the
// scaled area as image data into `out`; a null `out` only measures. Returns
// the image's length, 0 for a frame that scales to nothing.
int32_t ScaleTerrainFrame(GfxShape base, int32_t frame, int32_t level, const GfxPane* work,
                          void* scratch, uint8_t* out);
// The archive header: "1.10", the image count, and each image's offset with
// no palette block.
void WriteZoomedArchiveIndex(uint8_t* archive, const std::vector<uint32_t>& offsets);
// The whole archive of `level` built from the full-size set `base` in a work
// pane of its own: no screen, no waits, no pool. The bytes the game writes
// to "TER%2.2dz%d.shp" for the same set; empty when `base` holds no frame.
std::vector<uint8_t> BuildZoomedTerrain(GfxShape base, int32_t level);
