#include "mapgen/rules/mapedits.h"

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/mapgenstate.h"

#include <cstring>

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
    // The record is packed: each field is written by name, never through a
    // reference (a field at an odd address is undefined through one).
    HexRecord& h = MutableHex(x, y);
    switch (which) {
    case HexNumber::Height:
        h.height = value;
        return;
    case HexNumber::ObstacleHeight:
        h.obstacleHeight = value;
        return;
    case HexNumber::Density:
        break;
    }
    h.density = value;
}
