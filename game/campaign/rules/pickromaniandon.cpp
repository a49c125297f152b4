// The Romanian armies from Sevastopol's fall to the retreat into Romania:
// the Don bend before Stalingrad, the Kuban and Taman bridgeheads, the
// Crimea again in 1944 and the fighting in Romania itself.
#include "campaign/rules/easternpicktables.h"
#include "campaign/rules/pickromanianrussian.h"

namespace {

// The open steppe of the Don and the Kuban: Kalach, the taiga or the
// Ukrainian plain.
int Steppe() {
    // The inner chain is an argument, so its draws come first and its result is the region the
    // outer chain starts from: 246 is tried before 223.
    return DrawChain(DrawChain(183, 66, {246}), 66, {223});
}

// Stalingrad itself, a great city under the region's own name.
int Stalingrad(int region) {
    // A failed draw hands the region back and leaves the name and urbanisation already set. A
    // passed one drops that name and sets urbanisation 12, so callers come here after drawing
    // their other places; a name set later would cover the city's own.
    if (!DrawAbove(80)) return region;
    ClearPickedName();
    SetUrbanisation(12);
    return 42;
}

// The Don bend in 10/42 and 11/42, with the villages and towns of the
// November offensive.
int PickDonBend(bool november) {
    int region = Steppe();
    SetPickedName("Kletskaya, USSR");
    // These draws are independent and the last one to pass wins, though Golovsky can only follow
    // Perelasovsky. With Raspopinskaya and Perelasovsky passed and the rest failed, the battle is
    // at the Perelasovsky villages, urbanisation 4, still on the steppe region.
    if (november) {
        if (DrawAbove(70)) {
            SetPickedName("Raspopinskaya, USSR");
            SetUrbanisation(5);
        }
        if (DrawAbove(70)) {
            SetPickedName("Perelasovsky villages");
            SetUrbanisation(4);
            if (DrawAbove(70)) {
                SetPickedName("Golovsky villages");
                region = 211;
                SetUrbanisation(1);
            }
        }
        if (DrawAbove(80)) {
            region = 211;
            SetUrbanisation(5);
            SetPickedName("Kotelnikovo, USSR");
        }
    }
    region = Stalingrad(region);
    SetClimate(2);
    return region;
}

} // namespace

const NamedPlace kChernayaValleyPlaces[3] = {
    {70, "Kamenka, USSR", 245, 5},
    {70, "Chernigof, USSR", 206, 5},
    {70, "Sharnutovsky, USSR", 198, 4},
};

const NamedPlace kKerchRegionPlaces[4] = {
    {70, "Karanky Town, Crimea", -1, 5},
    {70, "Novo Kerlut, Crimea", -1, 5},
    {70, "Sevastopol, Crimea", -1, 9},
    {90, "Yaila Mountains, Crimea", 239, 1},
};

const NamedPlace kRomaniaPlaces[3] = {
    {70, "Romania (Hills)", 239, 1},
    {70, "Romania (Town)", -1, 5},
    {70, "Romania (City)", 164, 6},
};

int PickDonAndKuban(int monthKey) {
    // The months between 7/42 and 8/44 that have no case below, such as 8/42 or 10/43, are taken
    // by PickRomanianRussianLocation before it calls this function, so 50 is left for dates
    // outside that span.
    int region = 50;
    switch (monthKey) {
    case MonthKey(7, 42):
        SetClimate(0);
        SetPickedName("Sevastopol City");
        // The city's name is already set, so a failed draw fights at Sevastopol on map 42; a
        // passed one moves the battle to Rostov and replaces the name.
        if (!DrawAbove(70)) return 42;
        SetPickedName("near Rostov On Don");
        SetUrbanisation(1);
        if (DrawAbove(70)) SetUrbanisation(4);
        return 183;
    case MonthKey(9, 42):
        if (DrawAbove(66)) region = DrawChain(45, 50, {8, 40});
        SetPickedName("near Novorosiysk, Taman");
        if (DrawAbove(80)) {
            SetPickedName("Novorosiysk, Taman");
            SetUrbanisation(6);
            region = 183;
        }
        return region;
    case MonthKey(10, 42):
    case MonthKey(11, 42):
        return PickDonBend(monthKey == MonthKey(11, 42));
    case MonthKey(12, 42):
        SetClimate(2);
        region = DrawChain(Steppe(), 50, {245});
        SetPickedName("Chernaya Valley, USSR");
        // The valley's places are settled first, as the argument, so Stalingrad can still replace
        // whichever of them was drawn.
        return Stalingrad(TryPlaces(region, kChernayaValleyPlaces));
    case MonthKey(3, 43):
        region = DrawChain(246, 66, {223});
        SetPickedName("Krepskaya, USSR");
        SetUrbanisation(5);
        return region;
    case MonthKey(4, 43):
    case MonthKey(5, 43):
    case MonthKey(6, 43):
        region = DrawChain(Steppe(), 50, {245});
        SetPickedName("Krimskaya, USSR");
        SetUrbanisation(4);
        if (DrawAbove(70)) {
            SetPickedName("Podgorniy, USSR");
            if (DrawAbove(70)) SetPickedName("Arnautsky, USSR");
            SetUrbanisation(5);
        }
        // Drawn last, the hill replaces name, urbanisation and region together. If Arnautsky was
        // drawn with urbanisation 5 and this passes too, nothing of the town is left: Hill 121,
        // urbanisation 1, map 208.
        if (DrawAbove(70)) {
            SetPickedName("Hill 121, USSR");
            SetUrbanisation(1);
            region = 208;
        }
        return region;
    case MonthKey(7, 43):
        SetUrbanisation(1);
        region = DrawChain(239, 66, {128});
        if (DrawAbove(66)) SetUrbanisation(4);
        SetPickedName("Dolgaye Mountain Sector");
        return region;
    case MonthKey(8, 43):
        region = DrawChain(Steppe(), 50, {245});
        SetPickedName("Krimskaya-Moldovanskoe");
        SetUrbanisation(4);
        return region;
    case MonthKey(4, 44):
        region = DrawChain(Steppe(), 50, {246});
        SetPickedName("Kerch Region, Crimea");
        SetUrbanisation(4);
        return TryPlaces(region, kKerchRegionPlaces);
    case MonthKey(6, 44):
    case MonthKey(7, 44):
    case MonthKey(8, 44):
        region = DrawChain(50, 70, {231, 204});
        SetPickedName("Romania");
        SetUrbanisation(2);
        if (DrawAbove(70)) SetUrbanisation(4);
        return TryPlaces(region, kRomaniaPlaces);
    }
    return region;
}
