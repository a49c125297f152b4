/*
 * Brings up the memory, fonts, sprites, palette, panes and tables that the game shares, and takes
 * them down again. The pool comes first because the cache, the work buffer and the loaded files
 * live in it; a required piece that fails to load ends the program. Zoomed terrain is made from
 * the level 4 set in two passes, one to measure the scaled frames and one to write them into a
 * block, which is saved as a file and loaded back through the cache. Release destroys the pool, so
 * the pointers into it are cleared there too.
 */
#include "platform/toolkit/startup.h"

#include "common/fontfile.h"
#include "common/ilbm.h"
#include "common/safefile.h"
#include "common/shapefile.h"
#include "data/leadernames.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/unitplaces.h"
#include "platform/adh.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/gamefolder.h"
#include "platform/mempool.h"
#include "platform/palcycle.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/terrainzoom.h"
#include "platform/toolkit/waits.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// The largest pool TryPool will ask for. The default refuses nothing; a lower value makes startup
// step its request down.
int32_t gPoolCeiling = 0x7FFFFFFF;
uint8_t gRecorderMemoryOk = 1;
void* gFontFiles[8] = {};
GfxFont gFontLabel;
GfxFont gFontValue;
GfxFont gFontButton;
void* gTargetCursor = nullptr;
void* gShapeMbmuz = nullptr;
void* gShapePzbut = nullptr;
void* gShapeMenuBut[3] = {};
void* gShapeActMenu = nullptr;
void* gScreenWorkBuffer = nullptr;
uint8_t gDrawTranslation[256] = {};
uint8_t gShadowTable[256] = {};

namespace {

// The colour that each of the six text tables holds at entry 9.
constexpr uint8_t kDefaultInks[6] = {10, 11, 14, 15, 13, 118};

bool TryPool(int32_t size) {
    return size <= gPoolCeiling && PoolCreate(size);
}

void* ReadWhole(const char* path) {
    return ReadFileWhole(path);
}

// The size of a file ReadWhole read: its pool block's data.
int32_t ReadWholeSize(const void* block) {
    return int32_t(ShapeOfBlock(block).size);
}

// A font read whole and checked; a file that is not a font counts as missing.
void* LoadFont(const char* path) {
    void* block = ReadFileWhole(path);
    GfxFont f = FontOfBlock(block);
    // A missing file skips this check and comes back null too, so callers have one result to test.
    if (block && !zr::FontIsValid(f.data, f.size)) {
        PoolFree(block);
        return nullptr;
    }
    return block;
}

// A sprite archive whose index does not hold, or one of whose images claims
// more than its data holds, counts as missing.
bool IsDrawableShape(const void* block) {
    GfxShape s = ShapeOfBlock(block);
    std::string error;
    return block && zr::ShapeArchive::ParseDrawable({s.data, s.size}, error);
}

// Takes over the block: a bad one is freed here, so the caller must go on with the returned
// pointer and drop its own.
void* CheckedShape(void* block) {
    if (block && !IsDrawableShape(block)) {
        PoolFree(block);
        return nullptr;
    }
    return block;
}

[[noreturn]] void ShapeNotLoaded(const char* name) {
    std::string message = std::string("Shape file not loaded: ") + name + "\n";
    FatalExit(4, message.c_str());
}

void InitTextColourTables(int32_t background) {
    for (int t = 0; t < 6; ++t) {
        std::memset(gTextColourTables[t], 0, 256);
        gTextColourTables[t][9] = kDefaultInks[t];
        // Written after the ink, so a background of 9 would replace the ink with 255.
        if (background >= 0 && background < 256) gTextColourTables[t][background] = 255;
    }
    // These are pointers into the text tables, not copies, so a later change of ink shows in both.
    // The order is not the tables' own: entry 3 uses table 5 with ink 118, entry 4 uses table 3
    // with ink 15.
    gButtonStateColours[0] = gTextColourTables[1];
    gButtonStateColours[1] = gTextColourTables[2];
    gButtonStateColours[2] = gTextColourTables[4];
    gButtonStateColours[3] = gTextColourTables[5];
    gButtonStateColours[4] = gTextColourTables[3];
}

// Draws every frame of `base` scaled into the work pane, as the player
// watches: returns the image length of each (pass 1), or captures each into
// `out` bounded by `bound` (pass 2), with a progress mark every 16th frame
// and a 50 ms wait after every frame. False when a frame outgrows its bound.
bool ScaleFrames(GfxShape base, int32_t level, const GfxPane* work, std::vector<int32_t>& sizes,
                 uint8_t* out, std::vector<uint32_t>* offsets, uint32_t start, const char* mark) {
    const int32_t n = GfxShapeFrameCount(base);
    uint32_t end = start;
    for (int32_t f = 0; f < n; ++f) {
        // Sized for this frame alone and freed before the next, so only one such buffer is held at
        // a time.
        void* buffer = PoolAlloc(ZoomFrameWorkBytes(base, f));
        if (!buffer) FatalExit(77, "\nCan't create shape tranbuf\n");
        if (!out) {
            sizes.push_back(ScaleTerrainFrame(base, f, level, work, buffer, nullptr));
        } else {
            (*offsets)[std::size_t(f)] = end;
            // The frame is measured again before it is written, because the block has room only
            // for the sizes of pass 1 and a longer image could run past its end.
            if (ScaleTerrainFrame(base, f, level, work, buffer, nullptr) > sizes[std::size_t(f)]) {
                PoolFree(buffer);
                return false;
            }
            // Images are packed end to end. With two frames the images start at 24; if the first
            // takes 100 bytes, the offsets are 24 and 124.
            end += uint32_t(ScaleTerrainFrame(base, f, level, work, buffer, out + end));
        }
        PoolFree(buffer);
        // A progress mark at the first frame and at every 16th after it.
        if (f % 16 == 0) PrintAt(gTextCursorX, gTextCursorY, "%s", mark);
        PresentBackBuffer();
        WaitMs(50);
    }
    return true;
}

} // namespace

// Puts back entry 9 only; the background entries set at startup stay. The button state colours
// follow, as they point into the same tables.
void SetDefaultTextColours() {
    for (int t = 0; t < 6; ++t)
        gTextColourTables[t][9] = kDefaultInks[t];
}

bool BuildZoomedTerrainArchive(int32_t set, int32_t level) {
    // A level out of range falls back to 4, the size the others are scaled from, while a set out
    // of range is refused.
    if (level < 0 || level >= kZoomLevels) level = 4;
    if (set < 0 || set >= kTerrainHandles) return false;
    if (gTerrainShapes[level][set]) return AdhLoad(gZoomGroup[level], set);
    // Building is the last resort: an archive the cache can load is used as it is.
    if (AdhLoad(gZoomGroup[level], set)) return true;
    if (!AdhLoad(gZoomGroup[4], set)) return false;
    // ScaleFrames allocates from the pool, and a full pool calls the eviction hook, so the sets
    // are pinned while `base` points into one of them. Every path from here must reach the unpins
    // below.
    AdhPin(gZoomGroup[level], set);
    AdhPin(gZoomGroup[4], set);
    const int32_t side = ZoomWorkSide(level);
    GfxPane* work = GfxCreatePane(gBackBufferWindow, 0, 0, side - 1, side - 1);
    // The progress marks are printed in pane 3 from its top left corner; it is still the current
    // pane on return.
    gCurrentPane = 3;
    GfxFill(gPaneTable[3], 0);
    SetTextCursor(0, 0);
    const GfxShape base = ShapeOfBlock(gTerrainShapes[4][set]);
    const int32_t n = GfxShapeFrameCount(base);

    std::vector<int32_t> sizes;
    // Each pass waits 50 ms a frame, so a set of 100 frames spends about 10 seconds in the waits
    // of both passes.
    ScaleFrames(base, level, work, sizes, nullptr, nullptr, 0, ">");
    // An 8-byte header, 8 index bytes a frame, then the images: three frames of 100 bytes make 8 +
    // 24 + 300 = 332. The sum is 64-bit so that a huge one is refused below instead of wrapping.
    int64_t total = 8 + 8 * int64_t(n);
    for (int32_t s : sizes)
        total += s;

    bool ok = false;
    uint8_t* block =
        total < 0x7FFFFFFF ? static_cast<uint8_t*>(PoolAlloc(uint32_t(total))) : nullptr;
    // No room for the archive: nothing is written (there is nothing whole to
    // write) and the set is not drawn at this zoom; the next redraw tries
    // to build it again.
    if (block) {
        std::vector<uint32_t> offsets(std::size_t(n), 0);
        const uint32_t start = uint32_t(8 + 8 * n);
        if (ScaleFrames(base, level, work, sizes, block, &offsets, start, ".")) {
            WriteZoomedArchiveIndex(block, offsets);
            char path[64];
            // Set 3 at level 2 becomes TER03z2.shp.
            std::snprintf(path, sizeof path, "Game Data\\Graphics\\TER%2.2dz%d.shp", set, level);
            ok = zr::WriteFileAtomic(GamePath(path), block, std::size_t(total));
        }
        PoolFree(block);
    }
    AdhUnpin(gZoomGroup[level], set);
    AdhUnpin(gZoomGroup[4], set);
    // The work pane lies on the back buffer, so its last frame is wiped before the pane goes.
    GfxFill(work, 0);
    GfxDestroyPane(work);
    // Success means the cache could load the saved file; the block built here is already freed.
    return ok && AdhLoad(gZoomGroup[level], set);
}

// Runs late in startup because it needs the cache, the fonts and the panes. Level 4 is skipped as
// the source of the others, and a set that fails does not stop the rest.
void BuildAllZoomedTerrain() {
    if (gBuildAllTer != 1) return;
    for (int32_t level = 0; level < kZoomLevels; ++level) {
        if (level == 4) continue;
        for (int32_t set = 0; set < kTerrainHandles; ++set)
            BuildZoomedTerrainArchive(set, level);
    }
}

void LoadStartupResources() {
    // 1. The memory pool.
    int32_t request = kPoolFirstRequest;
    // Asks for 100000 bytes less after each refusal and gives up once the request falls below
    // kPoolLastRequest.
    while (!TryPool(request)) {
        request -= 100000;
        if (request < kPoolLastRequest) FatalExit(1, "Not enough memory for game\n");
    }
    // 2. The turn recorder needs room of its own.
    gRecorderMemoryOk = PoolSize() >= kRecorderPoolMinimum ? 1 : 0;
    if (!gRecorderMemoryOk) std::printf("INSUFFICIENT memory to use recorder (<%d)\n", 7500000);
    // 3. The resource cache.
    if (AdhInit(4550, PoolAlloc, PoolFree, GameFileSize, GraphicsGroupPath, ReadWhole,
                ReadWholeSize) < 1)
        FatalExit(1, "ADH unable to init\n");
    ReserveGraphicsGroups();
    // Installed after the cache is set up, because the hook makes room by evicting from it.
    PoolSetOutOfMemoryHook(EvictForPool);
    // 4.
    EnableShiftKey();
    // 5. The screen-sized work buffer.
    gScreenWorkBuffer = PoolAlloc(uint32_t(gScreenWidth) * uint32_t(gScreenHeight));
    if (!gScreenWorkBuffer) FatalExit(2, "Not enough memory for the screen work buffer\n");
    // 6. Fonts.
    const char* fontPaths[8] = {"game data/fonts/font1.dat",
                                "game data/fonts/font2.dat",
                                gUseLargeFont == 1 ? "game data/fonts/zrfont9.dat"
                                                   : "game data/fonts/zrfont4.dat",
                                "game data/fonts/zrfont6.dat",
                                "game data/fonts/zrfont1.dat",
                                "game data/fonts/zrfont7.dat",
                                "game data/fonts/zrfont8.dat",
                                "game data/fonts/zrfont9.dat"};
    for (int i = 0; i < 8; ++i) {
        gFontFiles[i] = LoadFont(fontPaths[i]);
        if (!gFontFiles[i]) {
            std::string message = std::string("Font not loaded: ") + fontPaths[i] + "\n";
            FatalExit(3, message.c_str());
        }
        // The background colour of the first font serves all six text tables.
        if (i == 0) {
            gFontLabel = FontOfBlock(gFontFiles[0]);
            InitTextColourTables(GfxFontBackground(gFontLabel));
        }
    }
    gFontValue = FontOfBlock(gFontFiles[2]);
    gFontButton = FontOfBlock(gFontFiles[4]);
    // 7. The value font is the current font.
    SetCurrentFont(gFontValue);
    // 8. Interface sprite archives.
    auto need = [](void* block, const char* name) {
        block = CheckedShape(block);
        if (!block) ShapeNotLoaded(name);
        return block;
    };
    gTargetCursor = need(ReadFileWhole("Game Data\\Graphics\\mouse.shp"), "mouse.shp");
    // The zoom builder takes a non-null entry as a set already loaded, so the table must be empty
    // before it runs.
    for (auto& level : gTerrainShapes)
        for (void*& p : level)
            p = nullptr;
    gShapeMbmuz = need(ReadFileWhole("Game Data\\Graphics\\mbmuz.shp"), "mbmuz.shp");
    gShapePzbut = need(ReadFileWhole("Game Data\\Graphics\\pzbut.shp"), "pzbut.shp");
    const char* menus[3] = {"menubut1.shp", "menubut2.shp", "menubut3.shp"};
    for (int i = 0; i < 3; ++i)
        gShapeMenuBut[i] = need(LoadGraphicsShape(menus[i]), menus[i]);
    gShapeActMenu = need(LoadGraphicsShape("actmenu.shp"), "actmenu.shp");
    // 9. The palette.
    void* picture = ReadFileWhole("Game Data/Pictures/Interface/palette.lbm");
    GfxShape bytes = ShapeOfBlock(picture);
    // The colours go into gPaletteTable, so the picture itself can be freed afterwards.
    if (!picture || !GfxPicturePalette(bytes.data, bytes.size, gPaletteTable)) {
        ShowErrorBox("Fatal Error", "palette.lbm not loaded\n");
        FatalExit(5, "palette.lbm not loaded\n");
    }
    PoolFree(picture);
    // 10. Every pane record gets the back buffer and its rectangle.
    for (int n = 0; n < kPaneCount; ++n) {
        const PaneRect& r = gPaneRect[n];
        // PaneRect ends are exclusive and GfxPane ends inclusive: a rectangle from 0 to 640
        // becomes 0 to 639.
        gPaneDescriptor[n] = GfxPane{gBackBufferWindow, r.x0, r.y0, r.x1 - 1, r.y1 - 1};
    }
    // 11. Drawing tables.
    for (int i = 0; i < 256; ++i)
        gDrawTranslation[i] = uint8_t(i >= 16 && i <= 127 ? i + 112 : i);
    GfxSelectTable(gDrawTranslation);
    BuildShadeTable(gShadowTable);
    GfxSetShadeTable(gShadowTable);
    // 12. The preferences are read and written back at once.
    SetMouseCursor(kCursorArrow);
    LoadPreferences();
    SavePreferences();
    LoadPalette();
    SetMouseCursor(kCursorArrow);
    // 13. Every object off the map, alone in its stack.
    for (ObjectLocation& loc : gLoc) {
        loc.x = -1;
        loc.stackIndex = 0;
        loc.stackSize = 1;
    }
    NoteAllUnitsPlaced();
    // 14-16.
    BuildAllZoomedTerrain();
    LoadLeaderNames();
    LoadRankTitles();
}

void ReleaseStartupResources() {
    if (gTargetCursor) PoolFree(gTargetCursor);
    if (gScreenWorkBuffer) PoolFree(gScreenWorkBuffer);
    // Cleared at once, so that a second call does not free them again.
    gTargetCursor = gScreenWorkBuffer = nullptr;
    ReleaseButtonSheet();
    // The cache was given PoolFree to release its blocks, so it must shut down while the pool
    // still exists.
    AdhShutdown();
    PoolDestroy();
    // These blocks are not freed one by one: they went with the pool, and only the pointers to
    // them are left to clear.
    gShapeMbmuz = gShapePzbut = gShapeActMenu = nullptr;
    for (void*& p : gShapeMenuBut)
        p = nullptr;
    for (void*& p : gFontFiles)
        p = nullptr;
    // The font records refer to data inside the font blocks, so they are emptied along with the
    // file pointers.
    gFontLabel = gFontValue = gFontButton = gCurrentFont = GfxFont{};
    for (auto& level : gTerrainShapes)
        for (void*& p : level)
            p = nullptr;
    for (void*& p : gIconShapes)
        p = nullptr;
}

void RequireButtonSheet(const char* name) {
    // The order matters: UseButtonSheet must succeed before gButtonSheet is checked, and the frame
    // size is read only from a sheet that passed. A sheet whose first frame has no width counts as
    // missing and ends the program.
    if (!UseButtonSheet(name) || !IsDrawableShape(gButtonSheet) ||
        GfxShapeFrameSize(ShapeOfBlock(gButtonSheet), 0).width == 0)
        ShapeNotLoaded(name);
}
