/*
 * Builds one line of text for a hex by appending fixed words in a fixed order: trees and
 * buildings, one word for the way or the ground, works and damage, and last the summed objective
 * value. WayWord is asked first and GroundWord fills in when it returns null, so a hex is named by
 * its road, bridge or rail or by its ground, not by both. In both functions the first test that
 * matches returns, so the order of the tests is the priority of the words. The map tables and the
 * scenario are read and left unchanged.
 */
#include "orders/rules/hexterrain.h"

#include <cstdio>

#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "orders/rules/hexflags.h"

namespace {

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// An id outside the listed ranges is still a field and gets the plain word. Id 190, for example,
// falls in 184..198 and gives the wheat word.
const char* FieldWord(int terId) {
    if (InRange(terId, 230, 245)) return "Rice Paddies ";
    if (terId == 55 || InRange(terId, 184, 198)) return "Wheat Field ";
    if (terId == 31 || InRange(terId, 199, 213)) return "Light snow ";
    if (InRange(terId, 301, 316)) return "Tilled Field ";
    if (InRange(terId, 317, 332)) return "Snow-covered  ";
    if (InRange(terId, 415, 430)) return "Crop Stubble  ";
    return "Field  ";
}

// The ground word of a hex without a road, bridge, rail or impassable mark.
std::string GroundWord(uint32_t f, int height, int terId) {
    // The field flag outranks water, stream and the table below: a hex with both field and stream
    // bits is named by its field.
    if (f & kHexFields) return FieldWord(terId);
    // Water at or above the level names no ground at all: nothing is printed
    // in place of the ground word.
    if (f & kHexWater) return height == -1 ? "Shallow Water " : height <= -2 ? "Deep Water " : "";
    if (f & kHexStream) {
        // A ford is named before the frost test, so it reads the same in every season.
        if (height == -1) return "Ford ";
        const bool frozen = gScenario.season == 2 && gScenario.climate != 3 &&
                            (gScenario.month == 1 || gScenario.month == 2);
        return frozen ? "Frozen Stream" : "Stream  ";
    }
    // Scanned from the top, and the first bit that is set wins: a hex with both mud and grass
    // reads as mud. The place of a new entry therefore decides what it hides.
    static const struct {
        uint32_t bit;
        const char* word;
    } kGrounds[] = {
        {kHexSwamp, "Swamp  "},
        {kHexMud, "Mud "},
        {kHexSnowdrifts, "Snowdrifts "},
        {kHexSoftSand, "Soft Sand "},
        {kHexRough, "Rough  "},
        {kHexHedgerow, "Hedgerow "},
        {kHexVolcanicSand, "Volcanic Sand "},
        {kHexClear, "Clear "},
        {kHexGrass, "Grass "},
    };
    for (const auto& g : kGrounds)
        if (f & g.bit) return g.word;
    // Tall grass is named in the temperate climates and jungle grass in the
    // tropical one; a climate code beyond those names the ground beneath.
    if ((f & kHexTallGrass) && gScenario.climate < 3) return "Tall grass ";
    if ((f & kHexTallGrass) && gScenario.climate == 3) return "Jungle grass ";
    // The terrain id counts only when no flag above has returned a word. Id 500, for example, lies
    // in 484..515 and reads as grass.
    if (InRange(terId, 450, 465) || InRange(terId, 534, 549)) return "Earth  ";
    if (InRange(terId, 484, 515)) return "Grass  ";
    if (InRange(terId, 466, 481)) return "Sand  ";
    if (InRange(terId, 518, 533)) return "Leaves  ";
    if (terId == 482) return "Brick  ";
    if (terId == 483) return "Cobblestones  ";
    if (f & kHexPavedGround)
        return (f & kHexSecondaryRoad) ? "CityS.Road "
               : (f & kHexPavedRoad)   ? "CityP.Road "
                                       : "Paved Clear ";
    return terId == kTerIdThickIce ? "Thick Ice  " : "Clear  ";
}

// Roads, bridges and rails take the place of the ground word.
const char* WayWord(uint32_t f) {
    // Rails come before the plain bridges, because a hex with a rail bit and a bridge bit has to
    // read as a rail bridge.
    if (f & (kHexTramline | kHexRailway)) {
        if (f & kHexWoodenBridge) return "W. Rail Bridge ";
        if (f & kHexStoneBridge) return "S. Rail Bridge ";
        return (f & kHexTramline) ? "Tramlines " : "Railway ";
    }
    if (f & kHexWoodenBridge) return "Wood Bridge  ";
    if (f & kHexStoneBridge) return "Stone Bridge  ";
    if (f & kHexSecondaryRoad) return "Secondary Road  ";
    if (f & kHexPavedRoad) return "Paved Road  ";
    // Tested last, so a road or bridge through an impassable hex is still named as the way it is.
    if (f & kHexImpassable) return "Impassable ";
    // Null tells HexTerrainText to use the ground word instead.
    return nullptr;
}

} // namespace

std::string HexTerrainText(int x, int y) {
    // This test comes before the index is used, since the layers below are read with it unchecked.
    if (!IsHexInTables(x, y)) return "";
    const int index = x * kMapMaxY + y;
    const HexRecord& hex = HexAt(x, y);
    const uint32_t f = hex.flags;
    std::string text;
    if (f & kHexTrees) text += "Trees  ";
    if (f & kHexStoneBuilding) text += BuildingKindAt(x, y) == 1 ? "A.Building " : "S. Building  ";
    if (f & kHexWoodenBuilding) text += "W.Building  ";
    const char* way = WayWord(f);
    text += way ? way : GroundWord(f, hex.height, gTerId[index]);
    if (f & kHexTrench) text += "Trench ";
    if (gWire[index] == 1) text += "Barbed Wire ";
    if (gDragon[index] == 1) text += "Dragons Teeth ";
    if (gMineDetect[index] == 1) text += "Mines ";
    if (f & kHexCrater) text += "Hole  ";
    if (f & kHexSlope) text += "Slope  ";
    // Several objective slots may share the hex and their values add up: 50 and 25 print as 75.
    // The separate flag lets an objective worth 0 still print its value.
    int value = 0;
    bool objective = false;
    for (int i = 0; i < kObjectiveCount; ++i)
        if (gScenario.objectiveX[i] == x && gScenario.objectiveY[i] == y) {
            objective = true;
            value += gScenario.objectiveValue[i];
        }
    if (objective) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "Value %d", value);
        text += buf;
    }
    return text;
}
