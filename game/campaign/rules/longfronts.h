// The fronts and zones of the long campaign: which front and zones player
// 1's nation can fight on at the campaign date, the months without battles
// that CHOOSE FRONT skips, and the zones' names.
#pragma once

#include <cstdint>

// The zone's name as CHOOSE FRONT prints it ("SELECT A ZONE" for no zone).
const char* ZoneName(int zone);

// A zone button of CHOOSE FRONT: the zone it chooses, its caption and the
// row of the screen it stands on.
struct ZoneButton {
    int16_t zone;
    const char* caption;
    int16_t y;
};

constexpr int kMostZoneButtons = 4;

// CHOOSE FRONT's working values: the date, front and zone it keeps in the
// scenario header, the two front buttons it shows and the zone buttons it
// offers on the front.
struct FrontChoice {
    int nation = 0;
    int month = 0, year = 0;
    int front = 0, zone = 0;
    bool europe = false, asia = false;
    int buttonCount = 0;
    ZoneButton buttons[kMostZoneButtons] = {};
};

// The front a nation's campaign opens CHOOSE FRONT on at the date; a nation
// without one of its own keeps the stored front.
int EntryFront(int nation, int month, int year, int storedFront);
// Whether the screen shows the "Europe" and the "Asia" button.
bool OffersEurope(int nation, int month, int year);
bool OffersAsia(int nation, int month, int year);

// The zone buttons of a front at a date: the months the nation fought no
// battle on that front are skipped (the date moves on, and the zone with it
// where the move names one), and a zone the buttons do not offer becomes
// the front's default. Date, zone and buttons go into `c`; a nation
// without zones on the front keeps its zone and gets no button.
void OfferZones(FrontChoice& c);

// Brings the values to rest as the screen's redraws do: the USA held on
// the Pacific front outside the months it fought in Europe, the front
// buttons, the date moves and the zone's default, again until the date no
// longer moves.
void SettleFrontChoice(FrontChoice& c);

// CHOOSE FRONT as it opens: the entry front of the nation, then settled.
FrontChoice OpenFrontChoice(int nation, int month, int year, int storedFront, int storedZone);

// The date, front and zone into the scenario header; and the values from it
// (player 1's nation, the campaign date, front and zone).
void StoreFrontChoice(const FrontChoice& c);
FrontChoice OpenFrontChoiceFromScenario();

// CHOOSE FRONT without a player, as the headless long campaign makes it:
// the front player 1's nation must fight on, the date moves and the zone
// corrections of the screen, then the first zone offered. Front and zone
// are stored in the scenario header; returns the front.
int ChooseFrontByRule();
