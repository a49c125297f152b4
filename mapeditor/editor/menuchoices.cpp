#include "mapeditor/editor/menuchoices.h"

#include "platform/random.h"

namespace {

// The unit photos of the menu: 22 rows of the nations' own pictures, then
// eleven rows of the photo set from 24000 up.
struct PhotoTable {
    int row[kPhotoRows][3] = {
        {16, 21, 50},          {24, 55, 63},          {6003, 6014, 6019},    {6047, 6049, 6050},
        {6062, 6065, 6068},    {11001, 11005, 11008}, {11012, 11015, 11021}, {11028, 11029, 11038},
        {11039, 11040, 11027}, {11054, 11064, 11065}, {11051, 11056, 11058}, {11042, 11043, 11045},
        {12001, 12002, 12003}, {12012, 12013, 12039}, {12016, 12017, 12020}, {12028, 12050, 12052},
        {12060, 12063, 12004}, {12047, 12048, 12049}, {12043, 12044, 12041}, {13027, 13030, 13063},
        {12176, 938, 946},     {12183, 12182, 400},
    };
    PhotoTable() {
        for (int r = 22; r < kPhotoRows; ++r)
            for (int k = 0; k < 3; ++k)
                row[r][k] = 24000 + (r - 22) * 3 + k;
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
