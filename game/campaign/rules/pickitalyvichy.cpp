// Italy's wars against the British Commonwealth and the United States, and
// Vichy France's against everyone: East Africa, the Western Desert, Tunisia,
// Sicily and Italy; Gabon, the Levant, Madagascar, Algeria and Morocco.
#include "campaign/rules/theatrepickers.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickdraws.h"
#include "campaign/rules/westernchronologies.h"
#include "data/battlestate.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"

namespace {

// Italy from the Sicily landings on: the front at large, villages or a town.
int ItalyInvaded() {
    SetRailwayChance(5);
    int region = ItalianFrontRegion(61, 60);
    if (InDates(7, 43, 8, 43)) region = 59;
    VillagesThenTown(60, 70);
    return region;
}

// The Tunisian and Algerian desert maps the Vichy fighting uses: 192; d>66
// 191; d>66 190; arid, with few buildings.
int VichyDesert() {
    int region = 192;
    if (DrawAbove(66)) region = 191;
    if (DrawAbove(66)) region = 190;
    SetAridTerrain();
    SetUrbanisation(1);
    return region;
}

// 6/41..7/41: Syria and Lebanon, with the places of the June advance.
int Levant() {
    const int region = VichyDesert();
    SetPickedName("Lebanon");
    if (DrawAbove(50)) SetPickedName("Syria");
    if (InMonth(6, 41) && DrawAbove(70)) {
        SetPickedName("Litani, Lebanon");
        if (DrawAbove(50)) SetPickedName("Kiswa, Lebanon");
        if (DrawAbove(50)) SetPickedName("El Kuneitrah, Lebanon");
        if (DrawAbove(66)) SetPickedName("Izra, Lebanon");
        SetUrbanisation(5);
    }
    return region;
}

// A colony: its port town (134) when d>portDraw passes, else the colony at
// large (102) with few settlements. The Free French took Gabon in 11/40, the
// British Madagascar in 9/42..10/42.
int Colony(int portDraw, PlaceName port, PlaceName colony, int urbanisation) {
    if (DrawAbove(portDraw)) return PlaceAt(134, port, 5);
    return PlaceAt(102, colony, urbanisation);
}

// 11/42: the landings in Algeria.
int Algeria() {
    const int region = VichyDesert();
    SetPickedName("Algeria");
    if (gBeach != 0 || DrawAbove(70)) {
        SetPickedName("Near Algiers, Algeria");
        SetUrbanisation(5);
    }
    return region;
}

// The first battle of a campaign in 11/42: the Americans land at Safi,
// attacking from the sea with the air over them.
int SafiLanding() {
    MarkLanding();
    gBeach = 1;
    SetAridTerrain();
    gAirControlOverride[0] = 18;
    gAirControlOverride[1] = 1;
    gScenario.mission[0] = kMissionAssault;
    gScenario.mission[1] = kMissionDefend;
    return PlaceAt(191, "Safi, French Morocco", 5);
}

// 10/42..11/42: the Americans in Morocco, inland or at its ports.
int FrenchMorocco() {
    SetAridTerrain();
    SetUrbanisation(1);
    SetPickedName("French Morocco");
    if (DrawAbove(80)) {
        SetUrbanisation(5);
        SetPickedName("Fedala, French Morocco");
        if (DrawAbove(60)) SetPickedName("Port Lyautey, French Morocco");
        if (DrawAbove(60)) {
            SetUrbanisation(Random(2) + 6);
            SetPickedName("Casablanca, French Morocco");
            if (DrawAbove(60)) SetPickedName("Oran, French Morocco");
        }
    }
    return 191;
}

} // namespace

int PickItalianBritishLocation(int year, int month, int nationA, int nationB) {
    ApplyDateMoves(kItalianBritishMoves, year, month);
    SetRailwayChance(0);
    if (InMonth(1, 41)) {
        // Bardia for the Australians, the Sudan for the Indians.
        int region = 154;
        if (Involves(nationA, nationB, kAnzac) || DrawAbove(50)) region = 151;
        return Involves(nationA, nationB, kIndia) ? 153 : region;
    }
    if (const WindowPick* row = FindWindowPick(kItalianBritishMonths, nationA, nationB))
        return ApplyWindowPick(*row);
    if (InDates(10, 40, 12, 42)) {
        // The desert in general.
        if (DrawBelow(51)) return 3;
        return DrawBelow(51) ? 71 : 70;
    }
    if (InDates(7, 43, 12, 46)) return ItalyInvaded();
    return 3;
}

int PickItalianAmericanLocation(int, int, int, int) {
    if (const WindowPick* row = FindWindowPick(kItalianAmericanMonths, 0, 0))
        return ApplyWindowPick(*row);
    if (InDates(7, 43, 12, 46)) return ItalyInvaded();
    // Before the Americans were at war.
    return 2;
}

int PickVichyFranceLocation(int year, int month, int nationA, int nationB) {
    const auto involved = [&](int nation) { return Involves(nationA, nationB, nation); };
    if (involved(kFrance)) {
        // The Free French.
        if (InMonth(11, 40)) return Colony(60, "Libreville, Gabon", "Gabon", 2);
        if (InDates(6, 41, 7, 41)) {
            const int region = Levant();
            if (InMonth(7, 41) && DrawAbove(70)) {
                SetPickedName("Es Suweida, Lebanon");
                SetUrbanisation(5);
            }
            return region;
        }
        return 3;
    }
    if (involved(kThai)) return PickThailandLocation(year, month, nationA, nationB);
    if (involved(kBritain) || involved(kIndia) || involved(kAnzac)) {
        if (InDates(6, 41, 7, 41)) {
            const int region = Levant();
            if (InMonth(7, 41) && DrawAbove(70)) {
                SetPickedName("Deir ez Zoar, Syria");
                SetUrbanisation(4);
                if (DrawAbove(66)) SetUrbanisation(5);
            }
            return region;
        }
        if (InDates(9, 42, 10, 42)) return Colony(90, "Majunga, Madagascar", "Madagascar", 1);
        if (InMonth(11, 42)) return Algeria();
        return 3;
    }
    if ((involved(kUsa) || involved(kUsmc)) && InDates(10, 42, 11, 42)) {
        if (gCamp == 1 && gScenario.userCampaignNode == 0 && InMonth(11, 42)) return SafiLanding();
        return FrenchMorocco();
    }
    return 3;
}
