// The Balkans: the fictional Red nation's wars and Bulgaria's, in towns,
// villages and mountains; and Bulgaria beside the Germans in southern
// Russia until it changed sides in 1944.
#include "campaign/rules/eastpicksteps.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/theatrepickers.h"
#include "platform/random.h"

int PickBalkansLocation(int, int, int, int) {
    SetUrbanisation(-1);
    // One roll chooses between a town, villages, the mountains and open
    // country.
    const int roll = RollDie(100);
    // A second roll is made and left unread: it belongs to the sequence,
    // and every later draw of the battle's set-up follows it.
    RollDie(100);
    int region = 18;
    if (DrawAbove(66)) {
        region = 67;
        SetPickedName("The Balkans");
        region = DrawChain(region, 66, {51});
    }
    const bool mountains = roll >= 31 && roll <= 49;
    if (roll <= 9) {
        SetUrbanisation(5);
        SetPickedName("The Balkans (Town)");
        if (DrawAbove(70)) {
            region = 35;
            SetUrbanisation(Random(4) + 6);
            SetPickedName("The Balkans (City)");
        }
    } else if (roll >= 11 && roll <= 29) {
        SetUrbanisation(4);
        SetPickedName("The Balkans (Villages)");
    } else if (mountains) {
        SetPickedName("The Balkans");
        region = DrawChain(225, 70, {239});
    }
    // A railway through the valleys, never in the mountains.
    if (DrawBelow(15) && !mountains) SetRailwayChance(90);
    return region;
}

int PickBulgarianLocation(int year, int month, int nationA, int nationB) {
    SetRailwayChance(5);
    if (Involves(nationA, nationB, kRussia) && InDates(1, 41, 12, 45)) {
        const int region = DrawChain(19, 50, {41, 44});
        if (DrawAbove(80)) SetUrbanisation(5);
        if (InDates(1, 45, 12, 45))
            SetPickedName("Bulgaria");
        else
            SetPickedName("Southern USSR");
        return region;
    }
    if (Involves(nationA, nationB, kGermany))
        return PickBalkansLocation(year, month, nationA, nationB);
    return 1;
}
