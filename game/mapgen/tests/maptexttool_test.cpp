// The map-text tool on a screen of the scripted back end: the line typed at
// its prompt goes into the hex's slot, or the first free one, and an empty
// line frees the slot.
#include <cstring>
#include <string>

#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/tilelayers.h"
#include "mapgen/rules/terraintools.h"
#include "platform/toolkit/tests/screenfixture.h"

namespace {

using MapTextTool = zrtest::ScreenFixture;

std::string SlotText(int slot) {
    const char* text = reinterpret_cast<const char*>(&gMapText[slot * kMapTextSlotSize]);
    return std::string(text, strnlen(text, kMapTextSlotSize));
}

TEST_F(MapTextTool, TypedLinesFillReuseAndFreeSlots) {
    const std::string longLine(70, 'w');
    Start(Keys("Bridge") + "key Enter\n" + Keys("Hill 112") + "key Enter\n" + Keys("Old mill") +
          "key Enter\n" + "key Enter\n" + Keys(longLine) + "key Enter\n");
    ClearBattleState();
    gMaxX = 40;
    gMaxY = 40;
    gMapText[1 * kMapTextSlotSize] = 'X'; // slot 1 taken by another label
    auto label = [](int x, int y) { return int(gBlock[x * kMapMaxY + y].mapText); };

    SetHexTerrain(5, 5, kToolMapText);
    EXPECT_EQ(label(5, 5), 2);
    EXPECT_EQ(SlotText(2), "Bridge");
    SetHexTerrain(6, 6, kToolMapText);
    EXPECT_EQ(label(6, 6), 3);
    EXPECT_EQ(SlotText(3), "Hill 112");
    SetHexTerrain(5, 5, kToolMapText); // the hex's own slot is written again
    EXPECT_EQ(label(5, 5), 2);
    EXPECT_EQ(SlotText(2), "Old mill");
    SetHexTerrain(6, 6, kToolMapText); // an empty line frees the slot
    EXPECT_EQ(label(6, 6), 0);
    EXPECT_EQ(SlotText(3), "");
    EXPECT_EQ(FirstFreeMapTextSlot(), 3);
    SetHexTerrain(7, 7, kToolMapText); // at most 63 characters and the slot's zero byte
    EXPECT_EQ(label(7, 7), 3);
    EXPECT_EQ(SlotText(3), std::string(63, 'w'));
    EXPECT_EQ(SlotText(4), "") << "the line stays within its slot";
    EXPECT_NE(Log().find("Text> "), std::string::npos);
    ClearBattleState();
}

} // namespace
