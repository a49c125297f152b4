// Germany's western chronologies: against the United States, Poland, France,
// the Low Countries, Greece and Canada. Their fixed months are the tables of
// westernchronologies.h; what draws is here. Where a pair fought beside the
// British, the British chronology picks.
#include "campaign/rules/theatrepickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "campaign/rules/westernchronologies.h"
#include "platform/random.h"

namespace {

// Germany itself in 1945: 9; d<71 [d>80 [57; d>80 u 5]] else [68].
int IntoGermany() {
    if (!DrawBelow(71)) return 68;
    if (!DrawAbove(80)) return 9;
    if (DrawAbove(80)) SetUrbanisation(5);
    return 57;
}

// The Ardennes: 66 (or the other Ardennes map, 67); d>70 249.
int ArdennesRegion(int base) {
    return DrawAbove(70) ? 249 : base;
}

// The Americans' last month in Tunisia: three named places, by shares of one
// draw.
int TunisiaMay1943() {
    SetAridTerrain();
    const int x = Random(100);
    if (x < 33) return PlaceAt(197, "Sidi Mansour, Tunisia", 3);
    if (x < 66) return PlaceAt(58, "Messeftine, Tunisia", 5);
    return PlaceAt(58, "Djebel ez Zarour, Tunisia", 2);
}

// 6/44: Normandy, and with a landing one of the American beaches.
int AmericanNormandy() {
    if (!BeachLandingChosen()) return 62;
    MarkLanding();
    NoRoadsideBanks();
    if (RollDie(3) == 1) return PlaceAt(40, "Utah Beach, Normandy", 4);
    return PlaceAt(8, "Omaha Beach, Normandy", 4);
}

// 12/44: the Bulge, in winter, at Stavelot or around Bastogne and St-Vith,
// where the defender's missions lean to holding on.
int AmericanArdennes() {
    const int region = ArdennesRegion(66);
    SetClimate(2);
    if (RollDie(4) == 1) {
        SetPickedName("Stavelot, Ardennes");
        SetUrbanisation(4);
    }
    if (RollDie(2) == 1) {
        SetPickedName("Near Bastogne, Ardennes");
        if (RollDie(2) == 1) SetPickedName("St-Vith, Ardennes");
        gMissionBias = 30;
        SetUrbanisation(5);
    }
    return region;
}

// Poland 1939: the Polish plains or Galicia, and one draw of ten for a named
// place or a settlement.
int Poland1939() {
    int region = RollDie(2) == 1 ? 21 : 49;
    if (RollDie(3) == 1) {
        region = 19;
        SetPickedName("Poland");
    }
    switch (RollDie(10)) {
    case 1:
        SetPickedName("Krosno");
        NoRoadsideBanks();
        return 144;
    case 2:
        NoRoadsideBanks();
        SetPickedName("Krojanty");
        return 65;
    case 3:
        SetPickedName("Cracow");
        if (DrawAbove(50)) SetPickedName("Kock");
        SetUrbanisation(Random(2) + 6);
        break;
    case 4:
    case 5:
        NoRoadsideBanks();
        SetUrbanisation(5);
        SetPickedName("Poland - Town");
        if (RollDie(3) == 1) {
            region = 19;
            SetPickedName("Lodz");
        }
        break;
    case 6:
        NoRoadsideBanks();
        SetUrbanisation(4);
        SetPickedName("Poland (Villages)");
        if (DrawAbove(60)) SetPickedName("Serokomla");
        break;
    default:
        break;
    }
    return region;
}

// 5/40 and 6/40: Laon, then Amiens, or France at large; villages or a town.
int FallOfFrance() {
    SetRailwayChance(20);
    int region = InMonth(5, 40) ? 27 : 28;
    if (DrawAbove(60)) region = 63;
    VillagesThenTown(60, 60);
    return region;
}

// 8/44..12/46: France liberated (Paris in 8/44), the Ardennes, then Germany.
int FranceLiberated() {
    int region = 63;
    SetRailwayChance(15);
    if (DrawAbove(80)) SetUrbanisation(5);
    if (InMonth(8, 44)) {
        if (DrawAbove(70)) {
            region = 131;
            SetPickedName("Paris");
        }
    } else if (InMonth(9, 44)) {
        if (DrawAbove(60)) region = 66;
        region = ArdennesRegion(region);
        if (DrawAbove(80)) SetUrbanisation(5);
    } else if (InDates(10, 44, 3, 45)) {
        region = ArdennesRegion(66);
    } else if (InDates(4, 45, 12, 46)) {
        region = IntoGermany();
    }
    return region;
}

// 6/44: Juno beach with a landing, else the bocage inland.
int CanadianNormandy() {
    if (BeachLandingChosen()) {
        MarkLanding();
        NoRoadsideBanks();
        return PlaceAt(63, "Juno Beach, Normandy", RollDie(3) == 1 ? 5 : 4);
    }
    if (DrawAbove(70)) {
        SetUrbanisation(5);
        SetPickedName("Rots, Normandy");
        if (DrawAbove(50)) SetPickedName("Le Mesnil Patry, Normandy");
    }
    return 62;
}

// 7/44: Caen, its outskirts, Carpiquet or the Orne valley.
int CanadianCaen() {
    SetRailwayChance(5);
    if (RollDie(3) == 1) return PlaceAt(247, "Caen", Random(3) + 8);
    if (RollDie(4) == 2) return PlaceAt(233, "Outskirts of Caen", DrawAbove(80) ? 5 : 4);
    if (DrawBelow(40)) return PlaceAt(63, "Carpiquet, Normandy", 5);
    if (DrawBelow(40)) return PlaceAt(30, "Orne Valley", 2);
    return 233;
}

// 8/44: closing the Falaise pocket.
int CanadianFalaise() {
    if (!DrawBelow(40)) return 234;
    if (!DrawBelow(40)) return PlaceAt(235, "Quesnay Wood, Normandy", 4);
    return PlaceAt(234, "St. Lambert Sur Dives", 5);
}

// 9/44..1/45: the Scheldt in 10/44 and 11/44, else the Netherlands; a wet
// autumn, then winter.
int CanadianScheldt() {
    int region = 64;
    if (InDates(10, 44, 11, 44)) {
        SetPickedName("Scheldt estuary");
        region = 14;
        if (InMonth(11, 44) && DrawAbove(80)) PlaceAt(region, "Bergen-op-Zoom", 5);
    } else {
        VillagesThenTown(60, 60);
    }
    if (InDates(10, 44, 12, 44)) SetClimate(96);
    if (InMonth(1, 45)) SetClimate(2);
    return region;
}

// 3/45: the Rhineland in winter.
int CanadianRhineland() {
    SetClimate(2);
    if (!DrawBelow(67)) return PlaceAt(68, "Sonsbeck, Germany", 5);
    if (DrawBelow(50)) return PlaceAt(227, "Balberger Wald, Germany", 4);
    if (DrawBelow(50)) return PlaceAt(229, "Xanten City, Germany", 8);
    return 229;
}

// 4/45..5/45: the Netherlands freed; Groningen in 4/45.
int CanadianNetherlands() {
    SetRailwayChance(15);
    if (!DrawAbove(60)) return 64;
    SetUrbanisation(4);
    if (DrawAbove(60)) SetUrbanisation(5);
    if (InMonth(4, 45) && DrawAbove(50)) return PlaceAt(14, "Groningen, Netherlands", 7);
    return 64;
}

} // namespace

int PickGermanAmericanLocation(int year, int month, int nationA, int nationB) {
    ApplyDateMoves(kGermanAmericanMoves, year, month);
    if (const WindowPick* row = FindWindowPick(kGermanAmericanMonths, nationA, nationB))
        return ApplyWindowPick(*row);
    if (InMonth(5, 43)) return TunisiaMay1943();
    if (InDates(7, 43, 5, 44)) {
        int region = ItalianFrontRegion(60, 61);
        SetRailwayChance(10);
        if (const MonthPick* battle = FindDatedRow(kGermanAmericanItaly)) region = battle->region;
        return region;
    }
    if (InMonth(6, 44)) return AmericanNormandy();
    if (InMonth(7, 44)) {
        SetRailwayChance(5);
        if (RollDie(3) == 1) SetUrbanisation(Random(3) + 5);
        return 119;
    }
    if (InMonth(12, 44)) return AmericanArdennes();
    if (InMonth(1, 45)) {
        SetClimate(2);
        return ArdennesRegion(67);
    }
    if (InDates(4, 45, 12, 46)) {
        SetRailwayChance(15);
        return IntoGermany();
    }
    // Before the Americans met the Germans.
    return 62;
}

int PickGermanPolishLocation(int year, int month, int nationA, int nationB) {
    ApplyDateMoves(kGermanPolishMoves, year, month);
    SetRailwayChance(5);
    if (InDates(1, 30, 11, 39)) return Poland1939();
    // The Polish army in exile fought beside the British.
    const bool inExile = InDates(4, 41, 12, 46);
    if (inExile) SetRailwayChance(0);
    if (const MonthPick* row = FindDatedRow(kGermanPolishMonths)) return row->region;
    if (inExile) return PickGermanBritishLocation(year, month, nationA, nationB);
    return 49;
}

int PickGermanFrenchLocation(int year, int month, int nationA, int nationB) {
    ApplyDateMoves(kGermanFrenchMoves, year, month);
    // Before the war the border country at large; it stands when no window
    // of the war holds.
    int region = 14;
    if (DrawAbove(50)) region = 27;
    if (DrawAbove(50)) region = 66;
    region = ArdennesRegion(region);
    SetRailwayChance(10);
    if (const WindowPick* row = FindWindowPick(kGermanFrenchMonths, nationA, nationB))
        return ApplyWindowPick(*row);
    if (InDates(5, 40, 6, 40)) return FallOfFrance();
    if (InDates(5, 41, 12, 42)) {
        // The Free French in the desert.
        SetRailwayChance(0);
        region = RollDie(2) == 1 ? 33 : 34;
        return InMonth(10, 42) ? 188 : region;
    }
    if (InDates(7, 43, 7, 44)) {
        SetRailwayChance(5);
        region = ItalianFrontRegion(60, 61);
        return InMonth(7, 43) ? 59 : region;
    }
    if (InDates(8, 44, 12, 46)) return FranceLiberated();
    return region;
}

int PickLowCountriesLocation(int year, int month, int nationA, int nationB) {
    SetRailwayChance(15);
    VillagesThenTown(60, 60);
    if (InDates(7, 40, 5, 45)) return PickGermanBritishLocation(year, month, nationA, nationB);
    return 14;
}

int PickGermanGreekLocation(int, int, int, int) {
    SetRailwayChance(5);
    SetMediterraneanTerrain();
    if (InMonth(4, 41)) {
        VillagesThenTown(70, 50);
        if (DrawAbove(50)) SetPickedName("Metaxas Line");
    }
    return InMonth(5, 41) ? 104 : 107;
}

int PickGermanCanadianLocation(int year, int month, int nationA, int nationB) {
    if (const WindowPick* row = FindWindowPick(kGermanCanadianMonths, nationA, nationB))
        return ApplyWindowPick(*row);
    if (InDates(1, 30, 6, 43) || InDates(6, 45, 12, 46))
        return PickGermanBritishLocation(year, month, nationA, nationB);
    if (InMonth(11, 43) || InDates(1, 44, 4, 44)) {
        SetRailwayChance(InMonth(11, 43) ? 10 : 5);
        const int region = ItalianFrontRegion(61, 60);
        VillagesThenTown(60, 70);
        return region;
    }
    if (InMonth(6, 44)) return CanadianNormandy();
    if (InMonth(7, 44)) return CanadianCaen();
    if (InMonth(8, 44)) return CanadianFalaise();
    if (InDates(9, 44, 1, 45)) return CanadianScheldt();
    if (InMonth(3, 45)) return CanadianRhineland();
    if (InDates(4, 45, 5, 45)) return CanadianNetherlands();
    return 0;
}
