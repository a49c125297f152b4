#include "common/testsupport/tempdir.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "platform/adh.h"
#include "platform/keptfiles.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/mapview/tests/fixturemap.h"
#include "platform/mapview/tests/golden.h"
#include "platform/mempool.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/waits.h"
#include "platform/viewrandom.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The fixture map's screen with the starter installation's shot and effect
// archives; animations on.
class Animations : public zrtest::FixtureScreenTest {
  protected:
    void SetUp() override {
        FixtureScreenTest::SetUp();
        gPref[kPrefAnimations] = 1;
        gDisplayDelays = 1;
        gFireSound = 0;
        ClearAnimationQueue();
        SetViewRandomSeed(7);
    }
    void TearDown() override {
        StopAllAnimations();
        gAnimationFrameHook = nullptr;
        gDisplayDelays = 1;
        FixtureScreenTest::TearDown();
    }
    // The map centred and drawn, and the picture of each shot's fourth frame
    // collected into the list returned.
    static std::vector<zr::IndexedImage>& CollectFourthFrames() {
        CentreMapOn(18, 14, 0, 0);
        RedrawMap(1, 0);
        static std::vector<zr::IndexedImage> pictures;
        pictures.clear();
        gAnimationFrameHook = [](uint32_t frame) {
            if (frame == 4) pictures.push_back(zrtest::BackBufferPicture(0, 18, 534, 438));
        };
        return pictures;
    }
    // The same shot each time, from the same seed, run to its end.
    static void ShootOnce() {
        SetViewRandomSeed(7);
        ASSERT_EQ(StartShotAnimation(15, 13, 20, 13, 1, 1574, -1, nullptr, nullptr), 2);
        RunAnimations(0);
    }
    char dummyShape_[64] = {};
};

TEST_F(Animations, TimelineAndDrawOrderPutTheLaterOfEqualEntriesFirst) {
    AnimationStep* a = BuildStepScript(0, 2, 3, 65536, 65536);
    AnimationStep* b = BuildStepScript(0, 2, 3, 65536, 65536);
    AnimationStep* c = BuildStepScript(0, 2, 3, 65536, 65536);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a[0].next, 1);
    EXPECT_EQ(a[2].next, -1);
    EXPECT_EQ(a[2].frame, 2);
    const int first = StartAnimation(0, 10, 10, 0, a, 5, 3, nullptr, dummyShape_);
    const int second = StartAnimation(0, 10, 10, 0, b, 5, 3, nullptr, dummyShape_);
    const int early = StartAnimation(0, 10, 10, 0, c, 1, 9, nullptr, dummyShape_);
    ASSERT_GE(first, 0);
    MarkScriptsOwned(-1);
    EXPECT_EQ(gActiveActors, 3);
    ASSERT_EQ(gTimelineCount, 3);
    EXPECT_EQ(gTimeline[0].actor, early);
    EXPECT_EQ(gTimeline[1].actor, second);
    EXPECT_EQ(gTimeline[2].actor, first);
    EXPECT_EQ(gDrawOrder[0].actor, second);
    EXPECT_EQ(gDrawOrder[2].actor, early);
    EndAnimation(second);
    EXPECT_EQ(gActiveActors, 2);
    EXPECT_EQ(gTimelineCount, 2);
    EXPECT_EQ(gDrawOrderCount, 2);
}

TEST_F(Animations, NothingStartsWithoutDisplayDelaysAScriptOrAFreeActor) {
    ASSERT_TRUE(AdhLoad(gIconGroup, 15)); // the effect archive stays cached
    const int32_t pool = PoolFreeTotal();
    gDisplayDelays = 0;
    AnimateExplosion(200, 200, 1526, 4, 1, 0);
    EXPECT_EQ(gActiveActors, 0);
    AnimateUnitAction(9, 12, 17, 12, 1, 1526, -1);
    EXPECT_EQ(gActiveActors, 0);
    EXPECT_EQ(gFrameCounter, 0u);
    EXPECT_EQ(PoolFreeTotal(), pool);
    gDisplayDelays = 1;
    EXPECT_EQ(StartAnimation(0, 0, 0, 0, nullptr, 0, 0, nullptr, dummyShape_), -1);
    for (int i = 0; i < kAnimationActors; ++i)
        ASSERT_GE(StartAnimation(0, 0, 0, 0, BuildStepScript(0, 1, 1, 65536, 65536), 0, 0, nullptr,
                                 dummyShape_),
                  0);
    MarkScriptsOwned(-1);
    AnimationStep* spare = BuildStepScript(0, 1, 1, 65536, 65536);
    EXPECT_EQ(StartAnimation(0, 0, 0, 0, spare, 0, 0, nullptr, dummyShape_), -1);
    PoolFree(spare);
    // The animation preference off: no explosion, no shot.
    StopAllAnimations();
    gPref[kPrefAnimations] = 0;
    AnimateExplosion(200, 200, 1526, 1, 0, 0);
    EXPECT_EQ(gActiveActors, 0);
    int tx, ty;
    EXPECT_EQ(StartShotAnimation(9, 12, 17, 12, 1, 0, -1, &tx, &ty), 0);
}

TEST_F(Animations, ABurstCountIsCutToNine) {
    AnimateExplosion(200, 200, 1526, 12, 1, 0);
    EXPECT_EQ(gActiveActors, 9);
    EXPECT_EQ(gFireSound, 4); // left for the caller to play once
}

TEST_F(Animations, ALargeBurstAtZoomFourScattersWithinItsHex) {
    SetZoom(4);
    int lo = 1000, hi = -1000;
    for (int trial = 0; trial < 100; ++trial) {
        AnimateExplosion(200, 150, 1526, 4, 1, 0);
        ASSERT_EQ(gActiveActors, 4);
        for (int i = 0; i < kAnimationActors; ++i) {
            if (!gActor[i].active) continue;
            for (int d : {gActor[i].x - 200, gActor[i].y - 150}) {
                lo = std::min(lo, d);
                hi = std::max(hi, d);
            }
        }
        // The first burst's steps last one frame, the others' the start delay.
        for (int k = 0; k < gTimelineCount; ++k) {
            const AnimationActor& a = gActor[gTimeline[k].actor];
            EXPECT_EQ(gTimeline[k].delay, uint32_t(gShellExpDelayMulti));
            EXPECT_EQ(int(a.script[13].frame), kEndFrame);
            EXPECT_EQ(int(a.script[0].frame), 26);
        }
        StopAllAnimations();
    }
    EXPECT_GE(lo, -26);
    EXPECT_LE(hi, 25);
    EXPECT_LT(lo, -20);
    EXPECT_GT(hi, 20);
}

// The scatter of bursts and of shots at a hex comes from the view's
// generator: drawing them takes nothing from the game's, so a battle plays
// the same with animations on and off.
TEST_F(Animations, ScatteredBurstsAndShotsTakeNoGameDraw) {
    CentreMapOn(18, 14, 0, 0);
    ResetRandomDrawCount();
    AnimateExplosion(200, 150, 1526, 4, 1, 0);
    ASSERT_EQ(gActiveActors, 4);
    StopAllAnimations();
    int tx = 0, ty = 0;
    ASSERT_EQ(StartShotAnimation(13, 12, 20, 13, 0, 1526, -1, &tx, &ty), 2);
    StopAllAnimations();
    AnimateUnitAction(15, 13, 20, 13, 0, 1574, -1);
    EXPECT_EQ(RandomDrawCount(), 0u);
}

TEST_F(Animations, RunningToTheEndFreesEveryScriptAndRestoresTheMap) {
    CentreMapOn(18, 14, 0, 0);
    RedrawMap(0, 0);
    const auto before = zrtest::BackBufferPicture(0, 18, 534, 438);
    ASSERT_TRUE(AdhLoad(gIconGroup, 15));
    const int32_t pool = PoolFreeTotal();
    AnimateExplosion(260, 200, 1574, 4, 1, 0);
    ASSERT_EQ(gActiveActors, 4);
    // The bursts draw from the effect archive: it stays in memory until they ran.
    EXPECT_EQ(AdhHandle(gIconGroup + 15)->pinned, 1);
    RunAnimations(0);
    EXPECT_EQ(gActiveActors, 0);
    EXPECT_EQ(gTimelineCount, 0);
    EXPECT_EQ(gDrawOrderCount, 0);
    EXPECT_EQ(PoolFreeTotal(), pool);
    EXPECT_EQ(AdhHandle(gIconGroup + 15)->pinned, 0);
    // The last frame restores the background before it finds nothing to draw.
    EXPECT_EQ(zrtest::BackBufferPicture(0, 18, 534, 438).pixels, before.pixels);
}

TEST_F(Animations, AShotFromHexToHexFliesAlongItsPathThenBursts) {
    CentreMapOn(18, 14, 0, 0);
    RedrawMap(0, 0);
    // The shot: ends with the end marker, steps from the source towards
    // the target point.
    int tx = 0, ty = 0;
    ASSERT_EQ(StartShotAnimation(13, 12, 20, 13, 1, 1526, -1, &tx, &ty), 2);
    ASSERT_EQ(gActiveActors, 1);
    const AnimationActor& shot = gActor[gTimeline[0].actor];
    int steps = 0;
    while (shot.script[steps].next != -1)
        ++steps;
    EXPECT_EQ(shot.script[steps].frame, kEndFrame);
    EXPECT_GT(steps, 3);
    EXPECT_EQ(shot.script[0].frame, 0);
    // Each step nearer the target than the one before.
    for (int i = 1; i < steps; ++i)
        EXPECT_LT(std::abs(shot.x + shot.script[i].dx - tx),
                  std::abs(shot.x + shot.script[i - 1].dx - tx));
    StopAllAnimations();
    // The same hex: no flight, but the target point is given.
    EXPECT_EQ(StartShotAnimation(13, 12, 13, 12, 1, 1526, -1, &tx, &ty), 1);
    EXPECT_EQ(gActiveActors, 0);
    // A hex off the map: nothing.
    EXPECT_EQ(StartShotAnimation(13, 12, 90, 13, 1, 1526, -1, &tx, &ty), 0);
    // A hex of the map's outer ring is shown, so a shot from it flies.
    ASSERT_EQ(StartShotAnimation(gMaxX - 1, 13, 20, 13, 1, 1526, -1, &tx, &ty), 2);
    StopAllAnimations();
    // Machine guns fly three tracers.
    ASSERT_EQ(StartShotAnimation(13, 12, 20, 13, 0, kMachineGunAnim, -1, &tx, &ty), 2);
    EXPECT_EQ(gActiveActors, 3);
    EXPECT_EQ(gActor[gTimeline[0].actor].script[0].frame, 1);
}

// The scripted run of a shot: a picture of the shell in flight and one of
// its burst, each compared with its golden picture.
TEST_F(Animations, AShotAndItsBurstMatchTheirGoldenPictures) {
    CentreMapOn(18, 14, 0, 0);
    RedrawMap(1, 0);
    static int run;
    static std::vector<zr::IndexedImage> pictures;
    run = 0;
    pictures.clear();
    gAnimationFrameHook = [](uint32_t frame) {
        if (frame == 1) ++run;
        if (frame == (run == 1 ? 4u : 5u))
            pictures.push_back(zrtest::BackBufferPicture(0, 18, 534, 438));
    };
    AnimateUnitAction(15, 13, 20, 13, 1, 1574, -1);
    EXPECT_EQ(gActiveActors, 0);
    ASSERT_EQ(pictures.size(), 2u);
    zrtest::ExpectGolden(pictures[0], "anim_shot_in_flight.png");
    zrtest::ExpectGolden(pictures[1], "anim_shot_burst.png");
}

// Shots read their sprite once and keep it: a shot after a shot draws the
// same pictures from it and takes nothing more from the pool.
TEST_F(Animations, AShotAfterAShotDrawsTheSamePicturesFromTheKeptSprite) {
    const std::vector<zr::IndexedImage>& pictures = CollectFourthFrames();
    int32_t pool[2] = {};
    for (int32_t& free : pool) {
        ASSERT_NO_FATAL_FAILURE(ShootOnce());
        free = PoolFreeTotal();
    }
    EXPECT_EQ(pool[1], pool[0]);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[1].pixels, pictures[0].pixels);
    zrtest::ExpectGolden(pictures[1], "anim_shot_in_flight.png");
}

// A sprite file changed between battles is drawn as it is then: the kept
// file and its scaled frames go when a battle starts, also when the new file
// is as long as the old one and lands where it lay.
TEST_F(Animations, ASpriteChangedBetweenBattlesIsDrawnAsItIsThen) {
    const std::vector<zr::IndexedImage>& pictures = CollectFourthFrames();
    const std::filesystem::path file = dir_->path() / "game data/graphics/anim0000.shp";
    const std::string kept = zrtest::ReadText(file);
    // The colour of the first run of the shell's first row, another colour.
    ASSERT_EQ(kept.size(), 146u);
    ASSERT_EQ(kept[59], '\x0d');
    std::string changed = kept;
    changed[59] = '\x0f';
    const std::string* sprites[] = {&kept, &changed, &kept};
    for (const std::string* sprite : sprites) {
        std::ofstream(file, std::ios::binary) << *sprite;
        ReleaseKeptGameFiles(); // as a battle starting does
        ASSERT_NO_FATAL_FAILURE(ShootOnce());
    }
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_NE(pictures[1].pixels, pictures[0].pixels);
    EXPECT_EQ(pictures[2].pixels, pictures[0].pixels);
}

} // namespace
