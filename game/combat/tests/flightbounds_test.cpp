// Every kind of flight, in from every edge, over a small and a large map,
// with many seeds: each ends within its step limit, hands back the message
// delay, the animation preference and the cursor, leaves no unit standing on
// the map's border, and draws the same when it is flown again.
#include "combat/rules/bombruns.h"
#include "combat/rules/flightsupport.h"
#include "combat/rules/gliderlanding.h"
#include "combat/rules/landingcasualties.h"
#include "combat/rules/paradrop.h"
#include "combat/rules/spottingruns.h"
#include "combat/tests/flightfixture.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapview/animation.h"
#include "platform/mapview/mapcursor.h"
#include "platform/random.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int kBoundsLightAircraft = 50, kBoundsLevelBomber = 62, kBoundsGlider = 47,
              kBoundsTransport = 60;
constexpr int kBoundsParatroops = 96, kBoundsRifles = 1;

// A seeded generator that counts its draws.
class CountedDraws : public RandomSource {
  public:
    explicit CountedDraws(uint32_t seed) : state_(seed * 2654435761u + 1u) {
        SetRandomSource(this);
    }
    ~CountedDraws() override { SetRandomSource(nullptr); }
    CountedDraws(const CountedDraws&) = delete;
    CountedDraws& operator=(const CountedDraws&) = delete;
    int32_t Below(int32_t n) override {
        ++count_;
        state_ = state_ * 1103515245u + 12345u;
        return n <= 0 ? 0 : int32_t((state_ >> 16) % uint32_t(n));
    }
    long Count() const { return count_; }

  private:
    uint32_t state_;
    long count_ = 0;
};

enum Kind { kSpotting, kBombing, kGliding, kDropping };

struct BoundsOutcome {
    int steps;
    long draws;
};

class FlightBounds : public FlightTest {
  protected:
    // One flight of the kind over a fresh map of the size; the aircraft's
    // mission hex, damage and pilot come from the seed.
    BoundsOutcome Fly(Kind kind, int width, int height, int zone, uint32_t seed) {
        TearDown();
        SetUp();
        MapSize(width, height);
        gPref[kPrefDelay] = 2;
        gPref[kPrefAnimations] = int16_t(seed % 2);
        gCursorHidden = 0;
        CountedDraws draws(seed);
        const int classes[] = {kBoundsLightAircraft, kBoundsLevelBomber, kBoundsGlider,
                               kBoundsTransport};
        // Mission hexes anywhere, the border and a little past it included.
        const int mx = Random(width + 4) - 2, my = Random(height + 4) - 2;
        const int a = Aircraft(classes[kind], mx < 0 ? 0 : mx, my < 0 ? 0 : my);
        UnitRecord& r = gUnit[a];
        r.entryDir = uint8_t(zone);
        r.exitDir = uint8_t(Random(9));
        r.damage = int16_t(Random(12));
        r.experience = uint8_t(Random(100));
        r.speed = uint8_t(1 + Random(120));
        if (kind == kGliding || kind == kDropping) {
            Passenger(a, kBoundsParatroops);
            Passenger(a, kBoundsRifles, 3);
        }
        switch (kind) {
        case kSpotting:
            FlySpottingRun(a);
            break;
        case kBombing:
            FlyBombRun(a);
            break;
        case kGliding:
            FlyGliderLanding(a);
            break;
        case kDropping:
            FlyParadrop(a);
            ResolveLandingCasualties(0);
            break;
        }
        EXPECT_EQ(gPref[kPrefDelay], 2);
        EXPECT_EQ(gPref[kPrefAnimations], int16_t(seed % 2));
        EXPECT_EQ(+gCursorHidden, 0);
        for (int u = 0; u < gUnitCount; ++u) {
            const ObjectLocation& l = gLoc[u];
            if (gUnit[u].inUse && l.x >= 0) {
                EXPECT_FALSE(IsOffMap(l.x, l.y)) << "unit " << u << " at " << l.x << "," << l.y;
            }
        }
        return {Steps(), draws.Count()};
    }
};

TEST_F(FlightBounds, EveryFlightEndsInsideItsLimitAndPutsTheSettingsBack) {
    struct Map {
        int width, height;
    } const maps[] = {{20, 20}, {50, 60}};
    for (const Map& m : maps)
        for (Kind kind : {kSpotting, kBombing, kGliding, kDropping})
            for (uint32_t seed = 1; seed <= 200; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << m.width << "x" << m.height << " kind " << kind << " seed " << seed);
                const int zone = int(seed % 8);
                const BoundsOutcome first = Fly(kind, m.width, m.height, zone, seed);
                EXPECT_LE(first.steps, FlightStepLimit());
                // Flown again, it draws the same.
                const BoundsOutcome again = Fly(kind, m.width, m.height, zone, seed);
                EXPECT_EQ(again.draws, first.draws);
                EXPECT_EQ(again.steps, first.steps);
                if (HasFailure()) return;
            }
}

} // namespace
