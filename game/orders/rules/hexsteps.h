// The six steps from a hex as differences of table index, for the searches
// that walk the tables by index.
#pragma once

#include "data/maprecords.h"
#include "platform/mapmodel/hexgeometry.h"

#include <cstdlib>

static_assert(kMapMaxY % 2 == 0, "a hex's row parity is read from its table index");

// The neighbour offsets of a hex in directions 0..5, for even and odd rows,
// taken once from the map geometry; and each step in axial coordinates
// (column less half the row, and row), where it is the same for both rows.
struct NeighbourSteps {
    int dx[2][6], dy[2][6];
    int offset[2][6]; // the same steps as differences of table index
    int dq[6], dr[6];
    static int AxialQ(int x, int y) { return x - (y >> 1); }
    // The steps a move of `dq`, `dr` in axial coordinates takes on a map
    // without edges, and the steps between two hexes there: no path between
    // them is shorter.
    static int Length(int dq, int dr) {
        return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
    }
    static int Steps(int x0, int y0, int x1, int y1) {
        return Length(AxialQ(x1, y1) - AxialQ(x0, y0), y1 - y0);
    }
    NeighbourSteps() {
        for (int parity = 0; parity < 2; ++parity)
            for (int d = 0; d < 6; ++d) {
                int x = 10, y = 10 + parity;
                StepHex(d, 1, &x, &y);
                dx[parity][d] = x - 10;
                dy[parity][d] = y - 10 - parity;
                offset[parity][d] = dx[parity][d] * kMapMaxY + dy[parity][d];
                dq[d] = AxialQ(x, y) - AxialQ(10, 10 + parity);
                dr[d] = dy[parity][d];
            }
    }
    // The steps from the hex at table index `at`: the column holds an even
    // number of hexes, so its row parity is its index's.
    const int* From(int at) const { return offset[at & 1]; }
};
