// The walk over the object slots visits exactly the slots on the map of its
// range, in order, wherever they stand in the groups of four it tests.
#include "platform/mapview/mapslotwalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

TEST(MapSlotWalk, VisitsEverySlotOnTheMapOfItsRangeInOrder) {
    static ObjectLocation saved[kMaxObjects];
    std::copy(std::begin(gLoc), std::end(gLoc), saved);
    constexpr int kFrom = kMineObjectBase + 2;
    struct Case {
        const char* what;
        int to;
        std::vector<int> placed; // offsets from kFrom
        std::vector<int> wanted; // offsets visited
    };
    const Case cases[] = {
        {"none", kFrom + 40, {}, {}},
        {"the first and the last", kFrom + 40, {0, 39}, {0, 39}},
        {"each place in a group of four", kFrom + 40, {4, 9, 14, 19}, {4, 9, 14, 19}},
        {"a whole group and a neighbour", kFrom + 40, {8, 9, 10, 11, 12}, {8, 9, 10, 11, 12}},
        {"a range cut inside a group", kFrom + 7, {2, 6}, {2, 6}},
        {"a range shorter than a group", kFrom + 3, {0, 2}, {0, 2}},
        {"either side of the ends of wide groups",
         kFrom + 100,
         {15, 16, 31, 32, 63, 64, 95, 96, 99},
         {15, 16, 31, 32, 63, 64, 95, 96, 99}},
        {"one slot inside a wide group", kFrom + 100, {47}, {47}},
        {"the first slot of a wide group", kFrom + 100, {64}, {64}},
        {"the last slot of a wide group", kFrom + 100, {63}, {63}},
        {"slots beyond either end", kFrom + 8, {-1, 3, 8}, {3}},
        {"the table's last slot",
         kMaxObjects,
         {kMaxObjects - 1 - kFrom},
         {kMaxObjects - 1 - kFrom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = kFrom - 4; i < std::min(c.to + 4, kMaxObjects); ++i) {
            gLoc[i] = ObjectLocation{};
            gLoc[i].x = -1;
            gLoc[i].y = 7; // only the column tells an empty slot
        }
        for (int k : c.placed)
            gLoc[kFrom + k].x = int16_t(k == 9 ? 0 : k == 14 ? -2 : 3);
        std::vector<int> visited;
        ForEachPlacedSlot(kFrom, c.to, [&](int i) { visited.push_back(i - kFrom); });
        EXPECT_EQ(visited, c.wanted);
    }
    std::copy(std::begin(saved), std::end(saved), gLoc);
}
