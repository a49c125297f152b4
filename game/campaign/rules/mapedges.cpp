/*
 * Places the players on the left and right edges by finding one reference nation and its edge; the
 * opponent gets the opposite edge. The rules run from the most decisive nation down and the first
 * match ends the search, so their order is part of the result. The road search at the end stands
 * apart from this and only reads the map.
 */
#include "campaign/rules/mapedges.h"

#include "campaign/rules/nationcodes.h"
#include "data/battleoptions.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "orders/rules/hexflags.h"
#include "platform/random.h"

#include <initializer_list>

namespace {

bool Involved(int nation) {
    return gScenario.nation[0] == nation || gScenario.nation[1] == nation;
}

bool AnyInvolved(std::initializer_list<int> nations) {
    for (int n : nations)
        if (Involved(n)) return true;
    return false;
}

// The date is month/year or later.
bool FromDate(int month, int year) {
    return gScenario.year > year || (gScenario.year == year && gScenario.month >= month);
}

struct Reference {
    int nation; // -1: player 1's nation keeps its present side
    int side;
};

Reference GermanSide() {
    if (AnyInvolved({kFrance, kNationalistSpain, kItaly, kRsi, kUsmc, kUsa, kNetherlands, kBelgium,
                     kRepublicanSpain, kGreece}))
        return {kGermany, 1};
    if (Involved(kPoland)) return {kGermany, FromDate(6, 44) ? 1 : 0};
    // Germany is on the right before 7/40 and again from 6/44, and on the left between: 5/40 gives
    // 1, 7/40 gives 0, 6/44 gives 1.
    if (AnyInvolved({kBritain, kAnzac, kIndia, kCanada}))
        return {kGermany, !FromDate(7, 40) || FromDate(6, 44) ? 1 : 0};
    return {kGermany, 0};
}

// The nation the rules place and the edge it takes, the first rule that
// applies deciding.
Reference FindReference() {
    // Germany comes before Russia, so Germany against Russia puts Germany left by GermanSide's
    // last line, and Russia's own rule is not reached.
    if (Involved(kGermany)) return GermanSide();
    if (Involved(kRussia))
        return {kRussia,
                AnyInvolved({kJapan, kChineseCommunists, kNationalistChina, kManchukuo}) ? 0 : 1};
    for (int commonwealth : {kBritain, kIndia, kCanada, kAnzac})
        if (Involved(commonwealth)) return {commonwealth, AnyInvolved({kItaly, kRsi}) ? 1 : 0};
    if (Involved(kUsa)) return {kUsa, Involved(kJapan) ? 1 : 0};
    if (Involved(kUsmc)) return {kUsmc, Involved(kJapan) ? 1 : 0};
    // Italy is the reference even when only the RSI fights: player 2 then
    // takes Italy's edge whichever nation he has.
    if (AnyInvolved({kItaly, kRsi}))
        return {kItaly, AnyInvolved({kNationalistSpain, kRepublicanSpain, kFrance}) ? 1 : 0};
    if (Involved(kFrance))
        return {kFrance, AnyInvolved({kNationalistSpain, kRepublicanSpain}) ? 1 : 0};
    if (Involved(kJapan)) return {kJapan, 1};
    if (Involved(kSweden)) return {kSweden, Involved(kFinland) ? 0 : 1};
    if (Involved(kChineseCommunists)) return {kChineseCommunists, 0};
    // No rule fits: player 1 keeps his edge, and a stored value other than 1 becomes 0.
    return {-1, gScenario.mapEdge[0] == 1 ? 1 : 0};
}

} // namespace

uint8_t ChooseMapEdgesByNation() {
    if (gSidesLocked == 1) return 0;
    const Reference ref = FindReference();
    const uint8_t side = uint8_t(ref.side);
    const uint8_t other = side == 1 ? 0 : 1;
    // When both players have the reference nation, player 1 is the one placed.
    if (ref.nation < 0 || gScenario.nation[0] == ref.nation) {
        gScenario.mapEdge[0] = side;
        gScenario.mapEdge[1] = other;
    } else {
        gScenario.mapEdge[1] = side;
        gScenario.mapEdge[0] = other;
    }
    return 0;
}

int FindRoadHexInColumn(int x) {
    if (x < 0 || x >= gMaxX || x >= kMapMaxX) return -1;
    int row = -1;
    // Row 0 and the last two rows never count.
    for (int y = 1; y <= gMaxY - 3; ++y) {
        // One pass draws the row without counting candidates first. With roads at rows 4, 9 and
        // 12, row 12 wins half the time and the other two a quarter each.
        if (!(HexAt(x, y).flags & kHexRoadOrBridge)) continue;
        if (row == -1 || RollDie(2) == 1) row = y;
    }
    return row;
}
