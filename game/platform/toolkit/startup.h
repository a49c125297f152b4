// Start-up resources: the memory pool, the resource cache, the fonts, the
// interface sprite archives, the palette and colour tables, the zoomed
// terrain archives the game builds once, and the leader names and rank
// titles (data/leadernames.h) loaded last.
#pragma once

#include "platform/backend.h"
#include "platform/gfx.h"

#include <cstdint>

// The pool requests start here and go down by 100,000 to 4,000,000.
constexpr int32_t kPoolFirstRequest = 40000000;
constexpr int32_t kPoolLastRequest = 4000000;
constexpr int32_t kRecorderPoolMinimum = 7600000;
// The most the machine grants the pool (tests lower it to shrink the pool).
extern int32_t gPoolCeiling;
// 1 while the pool is large enough for the turn recorder.
extern uint8_t gRecorderMemoryOk;

// The fonts, each a pool block holding the whole font file.
extern void* gFontFiles[8];
extern GfxFont gFontLabel;  // font1.dat
extern GfxFont gFontValue;  // zrfont4.dat, or zrfont9.dat with UseLargeFont
extern GfxFont gFontButton; // zrfont1.dat

// Interface sprite archives held for the whole run.
extern void* gTargetCursor; // mouse.shp
extern void* gShapeMbmuz;
extern void* gShapePzbut;
extern void* gShapeMenuBut[3];
extern void* gShapeActMenu;
// The screen-sized work buffer.
extern void* gScreenWorkBuffer;

// Colours 16..127 drawn as 128..239; and the shade table of the map's
// shadows, which darkens the colours under a shadow (BuildShadeTable).
extern uint8_t gDrawTranslation[256];
extern uint8_t gShadowTable[256];

// The whole start-up sequence; ends the process with its exit code on
// failure (1 memory or cache, 2 work buffer, 3 font, 4 sprite archive,
// 5 palette, 77 zoom work buffer).
void LoadStartupResources();
void ReleaseStartupResources();
// Makes `name` the button sheet (UseButtonSheet) of a screen that has no
// working button without it: a sheet that is missing, is not a drawable
// archive or has no frame 0 ends the game as a missing start-up archive does
// (exit code 4, "Shape file not loaded: <name>\n"). Every screen of the
// installation's sheets loaded on demand ("battle.shp", "newbut.shp",
// "batbut.shp", "pref.shp", "vexopen.shp") takes its sheet so: a screen
// drawn without its buttons would wait for ever for a click it cannot get
// (a failure passed off as success otherwise).
void RequireButtonSheet(const char* name);
void SetDefaultTextColours();

// Makes terrain set `set` of zoom `level` resident, building its archive
// from the full-size set (level 4) when it is missing. False when it is not
// resident afterwards; a build that cannot finish writes nothing.
bool BuildZoomedTerrainArchive(int32_t set, int32_t level);
// With FLAGBuildAllTer: builds every set of every level but 4.
void BuildAllZoomedTerrain();
