#include "mapgen/rules/mapedits.h"

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/mapgenstate.h"

#include <cstring>

namespace {

int16_t& HexNumberField(HexRecord& h, HexNumber which) {
    switch (which) {
    case HexNumber::Height:
        return h.height;
    case HexNumber::ObstacleHeight:
        return h.obstacleHeight;
    case HexNumber::Density:
        break;
    }
    return h.density;
}

} // namespace

void SetMapSeason(uint8_t season) {
    gScenario.season = season;
}

void SwitchJungleMap(uint8_t entryTerrainClass) {
    gJungleMap = gJungleMap ? 0 : 1;
    gScenario.climate = gJungleMap ? uint8_t(kJungleTheatre) : entryTerrainClass;
}

void ClearMapTexts() {
    std::memset(gMapText, 0, sizeof gMapText);
    for (HexRecord& h : gBlock)
        h.mapText = 0;
}

void SetHexNumber(int x, int y, HexNumber which, int16_t value) {
    HexNumberField(MutableHex(x, y), which) = value;
}
