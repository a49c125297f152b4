// The boxes of the map's sprites as a redraw measured them: a redraw drawn
// part by part first measures every picture of the map, then draws each
// part with all the map's passes held to it. The sprites of a part's pass
// come in the order the measuring pass met them, so each part skips the
// sprites whose box misses it without looking their pictures up (the units
// of the view and their shadows, at every part).
//
// With ZR_MAP_CHECK=1 in the environment the map's drawing skips nothing:
// each sprite a part could skip is looked up, and the program stops when
// its box is not the one measured.
#pragma once

#include "platform/gfx.h"
#include "platform/mapview/mapdrawlog.h"

#include <cstddef>
#include <cstdint>

// What a sprite is drawn from and where: its archive and frame, turned by
// angle (tenths of a degree), mirrored, at the zoom's scale, centred on pane
// point (x, y), through the selected table or not.
struct MapSpriteCall {
    int archive = 0, frame = 0, angle = 0;
    bool mirrored = false;
    int scale = 0, x = 0, y = 0;
    const uint8_t* table = nullptr;
    bool operator==(const MapSpriteCall&) const = default;
};

// Starts a pass of the map on `pane` in log mode `mode`: a measuring pass
// notes its sprites' boxes, a pass that draws (held to a part) after the
// measuring of the same redraw skips by them. Ends with the pass.
class MapSpritePass {
  public:
    MapSpritePass(const GfxPane* pane, MapLogMode mode);
    ~MapSpritePass();
    MapSpritePass(const MapSpritePass&) = delete;
    MapSpritePass& operator=(const MapSpritePass&) = delete;
};

// While it lives, sprites drawn again out of the pass's order (a check
// drawing a pass a second time) neither skip nor end the skipping of the
// pass around them.
class MapSpritePassPaused {
  public:
    MapSpritePassPaused();
    ~MapSpritePassPaused();
    MapSpritePassPaused(const MapSpritePassPaused&) = delete;
    MapSpritePassPaused& operator=(const MapSpritePassPaused&) = delete;

  private:
    int pass_;
    std::size_t next_;
    bool wouldSkip_;
};

// Forgets the boxes measured: at the start of each redraw.
void ForgetMapSpriteBoxes();

// True when the part under way can skip the sprite: the measuring pass met
// the same sprite at this point of the pass and its box misses the part.
bool MapSpriteMissesPart(const MapSpriteCall& call);
// Notes the pane box the sprite covers (null: it draws nothing); after a
// sprite the part could skip, stops the program unless the box is the one
// measured.
void NoteMapSpriteBox(const MapSpriteCall& call, const MapPaneBox* box);
