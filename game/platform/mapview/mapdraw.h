// Drawing the map view: the whole map pane from scratch, pass by pass, from
// the tile layers, edge overlays, shadows, grid, objects, units, place names,
// smoke and the cursor.
#pragma once

#include "platform/gfx.h"

#include <cstdint>

// Masks of the terrain flags that select hexes for a pass; this one
// selects every hex.
constexpr uint32_t kEveryHex = 0x80000000u;

extern uint8_t gShowMapTexts; // place names drawn
extern uint8_t gShowSmoke;    // the smoke layer drawn
constexpr int kPrefHexGrid = 4;

// The colour tables of the map: the shade table that darkens what lies under
// a shadow, and the marked-hex table (colours 16..127 moved by 112).
const uint8_t* ShadowTable();
const uint8_t* MarkTable();

// Terrain set `set` of the current zoom, made present (loaded, or built from
// the full-size set); an empty shape when it cannot be.
GfxShape TerrainSetOfZoom(int set);

// While it lives, text goes to the map pane in `ink` and `font` over no
// background; the text state before comes back when it ends.
class MapTextStyle {
  public:
    MapTextStyle(uint8_t ink, GfxFont font);
    ~MapTextStyle();
    MapTextStyle(const MapTextStyle&) = delete;
    MapTextStyle& operator=(const MapTextStyle&) = delete;

  private:
    uint8_t ink_, zero_;
    int16_t background_;
    GfxFont font_;
    int32_t pane_;
};

// Text centred on (x, y) of the map pane in the current map text style,
// ringed by the label outline so that it reads on any ground.
void PrintMapLabel(int x, int y, const char* format, ...);
// The part of the map pane, x0..x1 by y0..y1 (ends excluded), that
// PrintMapLabel (x, y) of the text covers in the current font, its ring
// included.
struct MapLabelBox {
    int x0, y0, x1, y1;
};
MapLabelBox MapLabelPlace(int x, int y, const char* text);

void RedrawMap(int present, int side);
// The same picture as RedrawMap, drawing again only the parts of the pane
// that show something else: what changed on the map since the last
// drawing of the view, and what was drawn over the pane since. A view
// shown lately starts from the picture it was left with; a view scrolled
// by less than most of the pane from one shown lately starts from that
// picture moved along, and draws what it shows new too. When the view is
// none of those, the colour tables changed, or most of the pane changed,
// the whole map is drawn. A change of the side drawn for changes only the
// units, labels and marks shown: those are drawn again.
void RedrawChangedMap(int present, int side);
// Keeps the map pane's picture among the pictures of views shown lately,
// before something (a burst, a shot) is drawn over it: a view left and come
// back to then starts from its picture as drawn.
void KeepMapPicture();
// For tests: while `on`, each drawing of the changed parts is followed by a
// drawing of the whole map, and the pixels of the pane that the whole map
// shows otherwise are counted.
struct MapRedrawCheck {
    bool on = false;
    int partDrawings = 0;    // drawings of the changed parts checked
    int pixelsOtherwise = 0; // pixels they left otherwise than the whole map
};
extern MapRedrawCheck gMapRedrawCheck;
// How the map was drawn since the program started: whole, or part by part
// (`scrolled` of those from the picture of a view it scrolled away from).
struct MapRedrawCounts {
    long whole = 0, parts = 0, scrolled = 0;
};
extern MapRedrawCounts gMapRedrawCounts;
void DrawTileLayer(const int16_t* layer, uint32_t mask);
void DrawTileShadows(const int16_t* layer, uint32_t mask);
void DrawEdgeOverlays();
void DrawHexGrid();
void DrawMapTexts();
// Called after terrain or the season changed; nothing needs redoing.
void MapTerrainChanged();
void MapSeasonChanged();
void MapSeasonSelected(int32_t season);
