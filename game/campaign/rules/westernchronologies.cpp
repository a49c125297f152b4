/*
 * Looks up fixed battlefields by date and nation and returns the region, while terrain, railway,
 * urbanisation, climate and name go out through the pick's setters.
 */
#include "campaign/rules/westernchronologies.h"

const WindowPick* FindWindowPick(std::span<const WindowPick> rows, int nationA, int nationB) {
    for (const WindowPick& row : rows) {
        // The first match wins, so a row for one nation must precede the general one: in 2/41
        // India gets 155, others 156.
        if (row.nation != 0 && !Involves(nationA, nationB, row.nation)) continue;
        if (InDates(row.fromMonth, row.fromYear, row.toMonth, row.toYear)) return &row;
    }
    return nullptr;
}

int ApplyWindowPick(const WindowPick& row) {
    if (row.look == Look::kArid) SetAridTerrain();
    if (row.look == Look::kMediterranean) SetMediterraneanTerrain();
    // Only a negative value leaves the railway alone; a row's 0 is set.
    if (row.railway >= 0) SetRailwayChance(row.railway);
    if (row.urbanisation >= 0) SetUrbanisation(row.urbanisation);
    if (row.climate != 0) SetClimate(row.climate);
    if (row.name.text[0] != 0) SetPickedName(row.name);
    return row.region;
}

int PlaceAt(int region, PlaceName name, int urbanisation) {
    SetPickedName(name);
    SetUrbanisation(urbanisation);
    return region;
}

int ItalianFrontRegion(int base, int alternative) {
    const int region = DrawAbove(50) ? alternative : base;
    SetMediterraneanTerrain();
    return region;
}
