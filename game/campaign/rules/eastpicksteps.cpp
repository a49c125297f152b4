/*
 * Turns a table row into a region while setting the name, urbanisation and climate on the way.
 * PickNamedMonth applies the row first, so a place whose draw passes in TryPlaces overrides it.
 */
#include "campaign/rules/eastpicksteps.h"

int BattleMonthKey() {
    return MonthKey(BattleDateMonth(), BattleDateYear());
}

int DrawChain(int region, int threshold, std::initializer_list<int> alternatives) {
    // Later alternatives still draw after one has passed, so the last to pass wins.
    for (int alternative : alternatives)
        if (DrawAbove(threshold)) region = alternative;
    return region;
}

int TryPlaces(int region, const NamedPlace* places, size_t count) {
    for (size_t i = 0; i < count && places[i].threshold >= 0; ++i) {
        const NamedPlace& place = places[i];
        if (!DrawAbove(place.threshold)) continue;
        SetPickedName(place.name);
        if (place.region >= 0) region = place.region;
        if (place.urbanisation >= 0) SetUrbanisation(place.urbanisation);
    }
    return region;
}

int PickNamedMonth(const NamedMonth& row) {
    if (row.name.text[0] != 0) SetPickedName(row.name);
    if (row.urbanisation >= 0) SetUrbanisation(row.urbanisation);
    if (row.climate >= 0) SetClimate(row.climate);
    return TryPlaces(row.region, row.places);
}
