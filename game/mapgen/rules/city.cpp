#include "data/scenario.h"
#include "data/tilelayers.h"
#include "mapgen/rules/citygrid.h"
#include "mapgen/rules/hexaccess.h"
#include "mapgen/rules/mapgenstate.h"
#include "mapgen/rules/settlements.h"
#include "platform/mapmodel/hexedges.h"
#include "platform/random.h"

namespace {

constexpr int kObjectiveSections = 3; // on objectives 0, 7 and 14
constexpr int kDryDraws = 99;         // then a wet site is taken too
constexpr int kMaxSiteDraws = 1000;   // then the section is left out

bool HasPavedRoadTile(int x, int y) {
    const int tile = gPaved[HexIndex(x, y)];
    return tile >= TileOfSet24(988) && tile <= TileOfSet24(1037);
}

// A section's hex at multiples of 10 on a paved road, dry when one is found
// within 99 draws; false when 1,000 draws find no paved road.
bool FindSectionSite(int* x, int* y, int* half) {
    for (int draws = 1; draws <= kMaxSiteDraws; ++draws) {
        const int sx = Random(gMaxX) / 10 * 10;
        const int sy = Random(gMaxY) / 10 * 10;
        const int h = Random(5) + 15;
        if (HasPavedRoadTile(sx, sy) && (IsAreaDry(sx, sy, h) || draws >= kDryDraws)) {
            *x = sx;
            *y = sy;
            *half = h;
            return true;
        }
    }
    return false;
}

} // namespace

int GenerateCity(int urbanisation) {
    if (urbanisation < 5) return 0;
    int placed = 0;
    const bool large = gMaxX > 120 || gMaxY > 120;
    for (int pass = large ? 0 : 1; pass < 2; ++pass)
        for (int section = 0; section <= urbanisation; ++section) {
            int x, y, half;
            if (section < kObjectiveSections && pass == 1) {
                const int objective = section * 7;
                x = gScenario.objectiveX[objective];
                y = gScenario.objectiveY[objective];
                half = Random(5) + 15;
            } else if (!FindSectionSite(&x, &y, &half)) {
                continue;
            }
            MarkSectorLaid(x, y);
            PlaceCityGrid(x, y, half);
            ++placed;
        }
    return placed;
}
