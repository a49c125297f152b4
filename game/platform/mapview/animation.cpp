#include "platform/mapview/animation.h"
#include "platform/recorder.h"

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"
#include "platform/adh.h"
#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/keptfiles.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/lineofsight.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/scaledframes.h"
#include "platform/mempool.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/waits.h"
#include "platform/viewrandom.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

AnimationActor gActor[kAnimationActors];
TimelineEntry gTimeline[kAnimationActors];
int16_t gTimelineCount = 0;
DrawOrderEntry gDrawOrder[kAnimationActors];
int16_t gDrawOrderCount = 0;
int16_t gActiveActors = 0;
uint32_t gFrameCounter = 0;
uint32_t gFramesConsumed = 0;
int16_t gFireSound = 0;
void (*gAnimationFrameHook)(uint32_t frame) = nullptr;

namespace {

constexpr int kMissileClass = 13;
constexpr int kMaxPathPoints = 639;

// The actors' frames scaled and turned once: a shot keeps its frame and
// angle all along its flight, and bursts of one kind share their frames,
// also with the bursts of later shots. The shots' sprites are kept files:
// the pictures go when those are let go (the effect archives' pictures go
// when the resource cache releases one).
ScaledFrames gActorFrames;
// The kept files' releases and the pool they were made under.
uint32_t gActorFramesOfKept = 0, gActorFramesOfPool = 0;

ScaledFrames& ActorFrames() {
    if (gActorFramesOfKept != KeptGameFileReleases() || gActorFramesOfPool != PoolGeneration()) {
        gActorFrames.Clear();
        gActorFramesOfKept = KeptGameFileReleases();
        gActorFramesOfPool = PoolGeneration();
    }
    return gActorFrames;
}

// Each actor's sprite as found when it started: the block it draws from
// stays in memory while the actor lives (a pinned effect archive or a kept
// file), so the frames need not look the block up in the pool again.
GfxShape gActorSprite[kAnimationActors];

// Effect archives pinned for bursts that play later (explosions started
// without waiting): they stay in memory until the animations have run.
int16_t gHeldArchives[kAnimationActors];
int gHeldArchiveCount = 0;

void HoldArchive(int archive) {
    for (int i = 0; i < gHeldArchiveCount; ++i)
        if (gHeldArchives[i] == archive) return;
    if (gHeldArchiveCount < kAnimationActors) {
        AdhPin(gIconGroup, archive);
        gHeldArchives[gHeldArchiveCount++] = static_cast<int16_t>(archive);
    }
}

void ReleaseHeldArchives() {
    for (int i = 0; i < gHeldArchiveCount; ++i)
        AdhUnpin(gIconGroup, gHeldArchives[i]);
    gHeldArchiveCount = 0;
}

bool AnimationsOn() {
    return gPref[kPrefAnimations] != 0;
}

void RemoveFromTimeline(int actor) {
    for (int i = 0; i < gTimelineCount; ++i)
        if (gTimeline[i].actor == actor) {
            std::memmove(&gTimeline[i], &gTimeline[i + 1],
                         sizeof(TimelineEntry) * std::size_t(gTimelineCount - i - 1));
            --gTimelineCount;
            return;
        }
}

void RemoveFromDrawOrder(int actor) {
    for (int i = 0; i < gDrawOrderCount; ++i)
        if (gDrawOrder[i].actor == actor) {
            std::memmove(&gDrawOrder[i], &gDrawOrder[i + 1],
                         sizeof(DrawOrderEntry) * std::size_t(gDrawOrderCount - i - 1));
            --gDrawOrderCount;
            return;
        }
}

// A new entry goes before the entries of an equal delay.
void InsertTimeline(uint32_t delay, int actor) {
    if (gTimelineCount >= kAnimationActors) return;
    int i = 0;
    while (i < gTimelineCount && gTimeline[i].delay < delay)
        ++i;
    std::memmove(&gTimeline[i + 1], &gTimeline[i],
                 sizeof(TimelineEntry) * std::size_t(gTimelineCount - i));
    gTimeline[i] = {delay, static_cast<int16_t>(actor)};
    ++gTimelineCount;
}

void InsertDrawOrder(int depth, int actor) {
    if (gDrawOrderCount >= kAnimationActors) return;
    int i = 0;
    while (i < gDrawOrderCount && gDrawOrder[i].depth < depth)
        ++i;
    std::memmove(&gDrawOrder[i + 1], &gDrawOrder[i],
                 sizeof(DrawOrderEntry) * std::size_t(gDrawOrderCount - i));
    gDrawOrder[i] = {static_cast<int16_t>(depth), static_cast<int16_t>(actor)};
    ++gDrawOrderCount;
}

bool ValidActor(int actor) {
    return actor >= 0 && actor < kAnimationActors;
}

void LoadStep(AnimationActor& a) {
    const AnimationStep& s = a.script[a.step];
    a.frame = s.frame;
    a.drawX = static_cast<int16_t>(a.x + s.dx);
    a.drawY = static_cast<int16_t>(a.y + s.dy);
    a.xScale = s.xScale;
    a.yScale = s.yScale;
    a.angle = s.angle;
}

// A box of back-buffer pixels, corners inclusive.
struct PixelBox {
    int32_t x0, y0, x1, y1;
};

// The map pane's picture under the actors of a run of animations, saved as
// they first cover it (the box saved grows to take in each new place), and
// the boxes the last frame drew over, which the next frame puts back before
// it draws: a frame copies and shows only what its actors touch.
struct UnderActors {
    GfxWindow* saved = nullptr; // the back buffer's size
    bool any = false;
    PixelBox box{};                // the part saved
    std::vector<PixelBox> drawn;   // drawn over by the last frame
    std::vector<PixelBox> drawing; // by this one
};
UnderActors gUnder;

void CopyBox(GfxWindow* from, GfxWindow* to, const PixelBox& b) {
    if (b.x0 > b.x1 || b.y0 > b.y1) return;
    const GfxPane source{from, b.x0, b.y0, b.x1, b.y1}, target{to, b.x0, b.y0, b.x1, b.y1};
    GfxCopy(&source, 0, 0, &target, 0, 0, -1);
}

// Saves what lies under `b` that is not saved yet: nothing drawn by an actor
// lies outside the box saved so far.
void SaveUnder(const PixelBox& b) {
    UnderActors& u = gUnder;
    if (!u.any) {
        KeepMapPicture();
        CopyBox(gBackBufferWindow, u.saved, b);
        u.box = b;
        u.any = true;
        return;
    }
    const PixelBox old = u.box;
    const PixelBox grown{std::min(old.x0, b.x0), std::min(old.y0, b.y0), std::max(old.x1, b.x1),
                         std::max(old.y1, b.y1)};
    CopyBox(gBackBufferWindow, u.saved, {grown.x0, grown.y0, grown.x1, old.y0 - 1});
    CopyBox(gBackBufferWindow, u.saved, {grown.x0, old.y1 + 1, grown.x1, grown.y1});
    CopyBox(gBackBufferWindow, u.saved, {grown.x0, old.y0, old.x0 - 1, old.y1});
    CopyBox(gBackBufferWindow, u.saved, {old.x1 + 1, old.y0, grown.x1, old.y1});
    u.box = grown;
}

// The part of the map pane an image drawn in `pane` at (x, y) covers;
// false when none. Only there is the picture put back, as a frame that
// copied the whole saved map pane back would.
bool CoveredMapBox(const GfxPane* pane, const GfxImage& image, int x, int y, const GfxPane* mapPane,
                   PixelBox* box) {
    int32_t px0, py0, px1, py1, mx0, my0, mx1, my1;
    if (!mapPane || mapPane->window != gBackBufferWindow || pane->window != gBackBufferWindow ||
        !GfxClipRect(pane, px0, py0, px1, py1) || !GfxClipRect(mapPane, mx0, my0, mx1, my1))
        return false;
    const int64_t left = int64_t(pane->x0) + x + image.x, top = int64_t(pane->y0) + y + image.y;
    const int64_t x0 = std::max<int64_t>({left, px0, mx0}), y0 = std::max<int64_t>({top, py0, my0});
    const int64_t x1 = std::min<int64_t>({left + image.width - 1, px1, mx1}),
                  y1 = std::min<int64_t>({top + image.height - 1, py1, my1});
    if (x0 > x1 || y0 > y1) return false;
    *box = {int32_t(x0), int32_t(y0), int32_t(x1), int32_t(y1)};
    return true;
}

void DrawActors(const GfxPane* mapPane) {
    for (int i = 0; i < gDrawOrderCount; ++i) {
        AnimationActor& a = gActor[gDrawOrder[i].actor];
        if (!a.active || a.step < 0 || !a.script) continue;
        if (a.frame == -1) LoadStep(a);
        if (a.frame >= kEndFrame || a.frame < 0) continue;
        const GfxPane* pane = a.pane >= 0 && a.pane < kPaneCount ? gPaneTable[a.pane] : nullptr;
        if (!pane || !gScreenWorkBuffer) continue;
        const GfxImage* image = ActorFrames().Get(gActorSprite[gDrawOrder[i].actor], a.frame,
                                                  a.angle, a.xScale, a.yScale);
        if (!image) continue;
        // The frame is centred on the draw point.
        const int x = a.drawX - image->boxWidth / 2, y = a.drawY - image->boxHeight / 2;
        PixelBox box;
        if (gUnder.saved && CoveredMapBox(pane, *image, x, y, mapPane, &box)) {
            SaveUnder(box);
            gUnder.drawing.push_back(box);
        }
        GfxDrawImage(pane, *image, x, y, nullptr);
    }
}

// One frame of the loop: the due actors step on and are re-timed.
void PlayFrame(const GfxPane* mapPane) {
    ++gFrameCounter;
    const uint32_t elapsed = gFrameCounter - gFramesConsumed;
    int due = gTimelineCount > 0 ? 1 : 0;
    for (int i = 1; i < gTimelineCount; ++i) {
        if (gTimeline[i].delay <= elapsed)
            due = i + 1;
        else
            gTimeline[i].delay -= elapsed;
    }
    // The map picture comes back where the last frame drew.
    for (const PixelBox& b : gUnder.drawn)
        CopyBox(gUnder.saved, gBackBufferWindow, b);
    gUnder.drawn.clear();
    int16_t dueActors[kAnimationActors];
    for (int i = 0; i < due; ++i)
        dueActors[i] = gTimeline[i].actor;
    for (int i = 0; i < due; ++i) {
        AnimationActor& a = gActor[dueActors[i]];
        if (a.step == -9999)
            a.step = 0;
        else if (a.step >= 0)
            a.step = a.script ? a.script[a.step].next : -1;
        if (a.step != -1) a.frame = -1;
    }
    DrawActors(mapPane);
    gUnder.drawn.swap(gUnder.drawing);
    for (int i = 0; i < due; ++i) {
        const int actor = dueActors[i];
        AnimationActor& a = gActor[actor];
        RemoveFromTimeline(actor);
        if (a.step >= 0 && a.script)
            InsertTimeline(static_cast<uint32_t>(a.script[a.step].duration), actor);
        else
            EndAnimation(actor);
    }
    gFramesConsumed += elapsed;
    PresentBackBuffer();
    if (gAnimationFrameHook) gAnimationFrameHook(gFrameCounter);
}

// The shot's source and target points; false when the shot is not drawn.
bool ShotPoints(int x0, int y0, int x1, int y1, int exact, int* sx, int* sy, int* tx, int* ty) {
    if (x0 >= 0 && y0 >= 0) {
        // On the map means a hex the map picture shows, its outer ring included.
        if (!IsHexInTables(x0, y0) || !IsHexInTables(x1, y1)) return false;
        HexCentreToScreen(x0 - gViewOriginX, y0 - gViewOriginY, sx, sy);
        if (exact)
            HexCentreToScreen(x1 - gViewOriginX, y1 - gViewOriginY, tx, ty);
        else
            HexToScreen(x1 - gViewOriginX, y1 - gViewOriginY, tx, ty);
    } else {
        const int a = -x0, b = -y0;
        if (a < 0 || b < 0 || a >= gUnitCount || b >= gUnitCount) return false;
        auto point = [](int unit, int* px, int* py) {
            const ObjectLocation& l = LocationOf(unit);
            int hx, hy;
            HexToScreen(l.x - gViewOriginX, l.y - gViewOriginY, &hx, &hy);
            StackPoint(hx, hy, l.stackIndex, l.stackSize, px, py);
        };
        point(a, sx, sy);
        point(b, tx, ty);
    }
    if (!exact) {
        const int w = ColumnStep(), h = HexOutline()[2];
        *tx += w / 2 - ViewRandom(w);
        *ty += h / 2 - ViewRandom(h);
    }
    return true;
}

} // namespace

int StartAnimation(int pane, int x, int y, int animNumber, AnimationStep* script,
                   uint32_t startDelay, int depth, const char* fileName, void* shape) {
    if (gDisplayDelays == 0 || !script) return -1;
    int actor = -1;
    for (int i = 0; i < kAnimationActors; ++i)
        if (!gActor[i].active) {
            actor = i;
            break;
        }
    if (actor < 0) return -1;
    AnimationActor& a = gActor[actor];
    if (!shape) {
        // Every shot reads the same few sprite files: they are kept once read.
        char path[260];
        if (fileName && fileName[0])
            std::snprintf(path, sizeof path, "%s", fileName);
        else
            std::snprintf(path, sizeof path, "game data/Graphics/anim%4.4d.shp", animNumber);
        shape = KeptGameFile(path);
    }
    if (!shape) return -1;
    a.animNumber = static_cast<int16_t>(animNumber);
    a.x = static_cast<int16_t>(x);
    a.y = static_cast<int16_t>(y);
    a.script = script;
    a.step = -9999;
    a.pane = pane;
    a.active = 1;
    a.shape = shape;
    gActorSprite[actor] = ShapeOfBlock(shape);
    a.scriptOwned = 0;
    ++gActiveActors;
    InsertTimeline(startDelay, actor);
    InsertDrawOrder(depth, actor);
    return actor;
}

AnimationStep* BuildStepScript(int firstFrame, int duration, int count, int32_t xScale,
                               int32_t yScale) {
    if (count < 1) return nullptr;
    auto* steps =
        static_cast<AnimationStep*>(PoolAllocZeroed(uint32_t(count), sizeof(AnimationStep)));
    if (!steps) return nullptr;
    for (int i = 0; i < count; ++i) {
        AnimationStep& s = steps[i];
        s.frame = static_cast<int16_t>(firstFrame + i);
        s.duration = static_cast<int16_t>(duration);
        s.next = static_cast<int16_t>(i + 1 < count ? i + 1 : -1);
        s.xScale = xScale;
        s.yScale = yScale;
        s.angle = 0;
    }
    return steps;
}

void MarkScriptsOwned(int actor) {
    if (actor == -1) {
        for (AnimationActor& a : gActor)
            if (a.active) a.scriptOwned = 1;
    } else if (ValidActor(actor)) {
        gActor[actor].scriptOwned = 1;
    }
}

bool AnimationsRunning() {
    return gActiveActors > 0;
}

void EndAnimation(int actor) {
    if (!ValidActor(actor) || !gActor[actor].active) return;
    AnimationActor& a = gActor[actor];
    if (a.scriptOwned && a.script) PoolFree(a.script);
    a.shape = nullptr;
    gActorSprite[actor] = {};
    a.script = nullptr;
    a.scriptOwned = 0;
    a.active = 0;
    --gActiveActors;
    RemoveFromTimeline(actor);
    RemoveFromDrawOrder(actor);
}

void StopAllAnimations() {
    for (int i = 0; i < kAnimationActors; ++i)
        EndAnimation(i);
    ReleaseHeldArchives();
}

void ClearAnimationQueue() {
    gFrameCounter = 0;
    gFramesConsumed = 0;
}

void PauseAnimations() {}
void ResumeAnimations() {}

void RunAnimations(int) {
    const GfxPane* mapPane = MapPane();
    UnderActors& u = gUnder;
    if (mapPane && gBackBufferWindow) {
        if (!u.saved || u.saved->width != gBackBufferWindow->width ||
            u.saved->height != gBackBufferWindow->height) {
            GfxDestroyWindow(u.saved);
            u.saved = GfxCreateWindow(gBackBufferWindow->width, gBackBufferWindow->height);
        }
    }
    u.any = false;
    u.drawn.clear();
    u.drawing.clear();
    ClearAnimationQueue();
    const uint32_t period = gGraphDelay > 0 ? uint32_t(gGraphDelay) : 1u;
    const bool clock = zr::HasBackend();
    uint32_t next = clock ? zr::Backend().NowMs() : 0;
    while (gActiveActors > 0) {
        const uint32_t now = clock ? zr::Backend().NowMs() : next;
        if (int32_t(now - next) < 0) {
            zr::Backend().SleepMs(next - now);
            continue;
        }
        PlayFrame(mapPane && gBackBufferWindow ? mapPane : nullptr);
        next += period;
        if (int32_t(next - now) < 0) next = now + period;
    }
    u.any = false;
    u.drawn.clear();
    ReleaseHeldArchives();
}

int StartShotAnimation(int x0, int y0, int x1, int y1, int exact, int anim, int weapon, int* tx,
                       int* ty) {
    if (!AnimationsOn()) return 0;
    int frame = 0, spacing = gDefaultSpeed, duration = gDefaultShotDelay, actors = 1;
    const int weaponClass =
        weapon >= 0 && weapon < kWeaponCacheSize ? gWeaponCache[weapon].weaponClass : -1;
    if (weaponClass == kMissileClass) {
        frame = 2;
        spacing = gMissilesSpeed;
    } else if (anim == kMachineGunAnim) {
        frame = 1;
        spacing = gMGSpeed;
        duration = gMGShotDelay;
        actors = 3;
    }
    if (spacing < 1) spacing = 1; // a speed of 0 in the settings file still flies
    int sx, sy, px, py;
    if (!ShotPoints(x0, y0, x1, y1, exact, &sx, &sy, &px, &py)) return 0;
    if (tx) *tx = px;
    if (ty) *ty = py;
    if (x0 == x1 && y0 == y1) return 1;

    const GfxPane* pane = MapPane();
    if (!pane) return 0;
    const int count = TraceLinePoints(px, py, sx, sy, 0);
    const int points = count < kMaxPathPoints ? count : kMaxPathPoints;
    const int w = GfxPaneWidth(pane), h = GfxPaneHeight(pane);
    int last = -1;
    for (int i = points - 1; i >= 0; --i)
        if (gLinePoints[i].x >= 0 && gLinePoints[i].x < w && gLinePoints[i].y >= 0 &&
            gLinePoints[i].y < h) {
            last = i;
            break;
        }
    if (last < 0) return 0;
    const int angle = BearingBetweenHexes(sx, sy, px, py) * 10;
    const int steps = last / spacing + 1;

    AnimationStep* scripts[3] = {};
    for (int n = 0; n < actors; ++n) {
        scripts[n] = BuildStepScript(0, duration, steps, gZoomScale, gZoomScale);
        if (!scripts[n]) {
            for (int k = 0; k < n; ++k)
                PoolFree(scripts[k]);
            return 1;
        }
        int i = 0;
        for (int k = last; k > 0 && i < steps - 1; k -= spacing, ++i) {
            AnimationStep& s = scripts[n][i];
            s.frame = static_cast<int16_t>(frame);
            s.angle = angle;
            s.dx = static_cast<int16_t>(gLinePoints[k].x - sx);
            s.dy = static_cast<int16_t>(gLinePoints[k].y - sy);
        }
        scripts[n][steps - 1].frame = kEndFrame;
    }
    if (AnimationsRunning()) RunAnimations(0);
    StopAllAnimations();
    for (int n = 0; n < actors; ++n)
        if (StartAnimation(gMapPane, sx, sy, 0, scripts[n], 0, 0, nullptr, nullptr) < 0)
            PoolFree(scripts[n]);
    MarkScriptsOwned(-1);
    return 2;
}

void AnimateUnitAction(int x0, int y0, int x1, int y1, int exact, int anim, int weapon) {
    // Recorded whether or not animations show it: the replay shows it as the
    // replaying player's preferences say, and a turn's recording does not
    // hang on the recording player's.
    RecordEventValues(kEventUnitAction, {x0, y0, x1, y1, exact, anim, weapon, gFireSound});
    if (!AnimationsOn()) return;
    int tx = 0, ty = 0;
    const int result = StartShotAnimation(x0, y0, x1, y1, exact, anim, weapon, &tx, &ty);
    if (result == 2) {
        ClearAnimationQueue();
        RunAnimations(0);
    }
    if (result != 1 && result != 2) return;
    int a = 5, b = 1, weaponClass = -1;
    if (weapon >= 0 && weapon < kWeaponCacheSize) {
        a = gWeaponCache[weapon].warhead;
        b = gWeaponCache[weapon].kill[0];
        weaponClass = gWeaponCache[weapon].weaponClass;
    }
    if (b < 3 * a || a <= 1 || weaponClass == kMissileClass)
        AnimateExplosion(tx, ty, anim, 1, 0, 1);
    else
        AnimateExplosion(tx, ty, anim, 4, 1, 1);
}

void AnimateExplosion(int x, int y, int anim, int count, int spread, int wait) {
    if (!AnimationsOn() || anim < 0) return;
    if (count > 9) count = 9;
    const int frames = anim == kBurningAnim ? 31 : 14;
    const int archive = anim / 100, first = anim % 100;
    if (archive >= kIconHandles || !AdhLoad(gIconGroup, archive) || !gIconShapes[archive]) return;
    AdhPin(gIconGroup, archive);
    void* shape = gIconShapes[archive];
    if (wait) {
        int sound = gFireSound;
        if (sound == 0)
            sound = anim == 1574 ? 10 : anim == kMachineGunAnim ? 9 : anim == 1526 ? 4 : 2;
        PlaySoundEffectByNumber(sound);
        StopAllAnimations();
        AdhPin(gIconGroup, archive); // stopping released the archives held for later

    } else if (gFireSound == 0) {
        gFireSound = static_cast<int16_t>(anim == kMachineGunAnim ? 9 : anim == 1526 ? 4 : 2);
    }
    const int column = ColumnStep();
    const int r = spread >= 1 ? (spread - 1) * column + column / 2 : 0;
    uint32_t previousDelay = 1;
    for (int i = 0; i < count; ++i) {
        AnimationStep* script =
            BuildStepScript(first, int(previousDelay), frames, gZoomScale, gZoomScale);
        if (!script) break;
        script[frames - 1].frame = kEndFrame;
        int bx = x, by = y;
        uint32_t delay = 0;
        if (count > 1) {
            bx = x - r + ViewRandom(2 * r);
            by = y - r + ViewRandom(2 * r);
            delay = anim == kBurningAnim ? 1u : uint32_t(gShellExpDelayMulti);
        }
        if (StartAnimation(gMapPane, bx, by, 0, script, delay, 0, nullptr, shape) < 0) {
            PoolFree(script);
            break;
        }
        previousDelay = delay;
    }
    MarkScriptsOwned(-1);
    if (wait) {
        ClearAnimationQueue();
        RunAnimations(0);
        AdhUnpin(gIconGroup, archive);
    } else {
        HoldArchive(archive); // the bursts still draw from it
    }
}

void FinishAnimations() {
    if (AnimationsRunning()) RunAnimations(0);
}
