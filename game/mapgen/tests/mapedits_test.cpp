// The map editor's steps with no screen: the jungle look switches the
// theatre on and back to the class the editor was entered with, clearing the
// texts leaves no hex naming one, and each hex number reaches its own field.
#include <cstring>
#include <gtest/gtest.h>

#include "common/testsupport/byvalue.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/mapedits.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/tests/mapgentestsupport.h"

namespace {

class MapEdits : public MapGenTest {};

TEST_F(MapEdits, TheJungleLookSwitchesTheTheatreOnAndBack) {
    gJungleMap = 0;
    gScenario.climate = 1;
    SwitchJungleMap(1);
    EXPECT_EQ(gJungleMap, 1);
    EXPECT_EQ(gScenario.climate, kJungleTheatre);
    SwitchJungleMap(1);
    EXPECT_EQ(gJungleMap, 0);
    EXPECT_EQ(gScenario.climate, 1);
}

TEST_F(MapEdits, ClearedTextsLeaveNoHexNamingOne) {
    MutableHex(3, 4).mapText = 2;
    MutableHex(39, 39).mapText = 7;
    gMapText[5] = 'A';
    ClearMapTexts();
    for (const HexRecord& h : gBlock)
        ASSERT_EQ(h.mapText, 0);
    for (uint8_t c : gMapText)
        ASSERT_EQ(c, 0);
}

TEST_F(MapEdits, EachHexNumberReachesItsOwnField) {
    const struct {
        HexNumber which;
        int16_t HexRecord::*field;
    } cases[] = {{HexNumber::Height, &HexRecord::height},
                 {HexNumber::ObstacleHeight, &HexRecord::obstacleHeight},
                 {HexNumber::Density, &HexRecord::density}};
    for (const auto& c : cases) {
        HexRecord& h = MutableHex(6, 7);
        h.height = h.obstacleHeight = h.density = 1;
        SetHexNumber(6, 7, c.which, -3);
        for (const auto& other : cases)
            EXPECT_EQ(zrtest::ByValue(h.*other.field), other.field == c.field ? -3 : 1);
    }
}

} // namespace
