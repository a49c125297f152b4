#include "mapeditor/editor/menuchoices.h"

#include "data/screens/saveloadscreens.h"
#include "platform/random.h"

namespace {

// The unit photos of the menu: the photograph sets of the save and load
// lists, one row each.
static_assert(kPhotoRows == kListPhotoSets);

struct PhotoTable {
    int row[kPhotoRows][3] = {};
    PhotoTable() {
        for (int r = 0; r < kPhotoRows; ++r) {
            int32_t set[3];
            ListPhotoSet(r, set);
            for (int k = 0; k < 3; ++k)
                row[r][k] = set[k];
        }
    }
};

const PhotoTable& Photos() {
    static const PhotoTable table;
    return table;
}

} // namespace

int NextClimateChoice(int choice) {
    return choice == 1 ? 0 : choice == 0 ? 2 : 1;
}

const int* PhotoRow(int row) {
    return Photos().row[row < 0 || row >= kPhotoRows ? 0 : row];
}

void PickPhotoRows(int& first, int& second) {
    first = RandomBelow(kPhotoRows);
    do {
        second = RandomBelow(kPhotoRows);
    } while (second == first);
}
