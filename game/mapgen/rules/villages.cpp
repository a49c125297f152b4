/*
 * Scatters loose groups of houses over the map, the number of sites growing with the urbanisation
 * level. Each site is a centre hex, usually a road hex drawn at random, around which houses and
 * perhaps paving are rolled hex by hex, so a village has gaps and may even come out empty.
 */
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/settlements.h"
#include "platform/random.h"

namespace {

constexpr int kSiteDraws = 251;

// Inside the village squares' bounds: two hexes clear of every map edge.
bool IsVillageHex(int x, int y) {
    return x > 1 && y > 1 && x < gMaxX - 2 && y < gMaxY - 2;
}

// A road hex outside the city grid, drawn at most 251 times (then the last
// draw stands).
void DrawVillageSite(int* x, int* y) {
    for (int draw = 0; draw < kSiteDraws; ++draw) {
        *x = 2 + Random(gMaxX - 2);
        *y = 2 + Random(gMaxY - 2);
        const int i = HexIndex(*x, *y);
        if ((gRoad[i] != -1 || gPaved[i] != -1) && gCityGridMark[i] == 0) return;
    }
}

} // namespace

void GenerateVillages(int urbanisation) {
    const int a = urbanisation;
    if (a <= 0) return;
    const int sites = a * RollDie(6);
    for (int site = 0; site < sites; ++site) {
        int x, y;
        if (site == 0 && a < 4) {
            x = gScenario.objectiveX[0];
            y = gScenario.objectiveY[0];
        } else {
            DrawVillageSite(&x, &y);
        }
        // Taken before the houses are laid, so they cannot change the answer. The range check
        // covers a site from the objective table, which may be unplaced.
        const bool paved = IsHexInTables(x, y) && gPaved[HexIndex(x, y)] != -1;
        // With a = 2, draws of 0 to 2 out of 15 place a house.
        for (int hx = x - 2; hx <= x + 2; ++hx)
            for (int hy = y - 2; hy <= y + 2; ++hy)
                if (IsVillageHex(hx, hy) && Random(15) < a + 1)
                    PlaceBuilding(hx, hy, kHouseByUrbanisation);
        if (!paved) continue;
        for (int hx = x - 1; hx <= x + 1; ++hx)
            for (int hy = y - 1; hy <= y + 1; ++hy)
                if (IsVillageHex(hx, hy) && Random(5) < a + 1) PaveHex(hx, hy);
    }
}
