#include "campaign/rules/longfronts.h"

#include "campaign/rules/longpickers.h"
#include "campaign/rules/nationcodes.h"
#include "data/scenario.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

// A window of months, both ends included; kAnyDate stands for "other dates"
// (the rows above it having taken theirs).
struct DateWindow {
    uint8_t month1, year1, month2, year2;
};
constexpr DateWindow kAnyDate{1, 0, 12, 255};

bool Holds(const DateWindow& w, int month, int year) {
    return IsDateInWindow(month, year, w.month1, w.year1, w.month2, w.year2);
}

// A row that offers no buttons and moves the campaign date to the first
// month of the nation's next battles instead, the zone with it when `zone`
// is not 0. A move that goes on tries the rows below it in the same pass;
// any other is looked at again from the top after the screen's redraw.
struct DateMove {
    uint8_t month, year;
    int16_t zone;
    bool goesOn;
};

// One row of a zone table: the nations it serves (a second of 0 for a row
// of one nation), its window, and either its buttons with their default
// zone or a date move.
struct ZoneRow {
    int nations[2];
    DateWindow window;
    ZoneButton buttons[kMostZoneButtons];
    int16_t defaultZone;
    DateMove move;
};

constexpr DateMove kNoMove{0, 0, 0, false};

// The rows of a nation are tried from the top; the first whose window holds
// applies.
constexpr ZoneRow kEuropeZones[] = {
    {{kGermany, 0}, {9, 39, 6, 40}, {{1, "Europe", 130}}, 1, kNoMove},
    {{kGermany, 0}, {7, 40, 2, 41}, {}, 0, {3, 41, 0, false}},
    {{kGermany, 0},
     {3, 41, 5, 41},
     {{8, "North Africa", 130}, {5, "The Balkans", 144}},
     8,
     kNoMove},
    {{kGermany, 0},
     {6, 41, 6, 43},
     {{8, "North Africa", 130}, {5, "The Balkans", 144}, {3, "Eastern Front", 158}},
     3,
     kNoMove},
    {{kGermany, 0},
     {7, 43, 5, 44},
     {{4, "Italy", 130}, {5, "The Balkans", 144}, {3, "Eastern Front", 158}},
     3,
     kNoMove},
    {{kGermany, 0},
     kAnyDate,
     {{4, "Italy", 130},
      {5, "The Balkans", 144},
      {3, "Eastern Front", 158},
      {1, "Western Front", 172}},
     3,
     kNoMove},

    {{kItaly, 0},
     {6, 40, 6, 40},
     {{8, "North Africa", 130}, {1, "Southern France", 144}},
     8,
     kNoMove},
    {{kItaly, 0}, {7, 40, 9, 40}, {{8, "North Africa", 130}}, 8, kNoMove},
    {{kItaly, 0}, {10, 40, 4, 41}, {{8, "North Africa", 130}, {5, "The Balkans", 144}}, 8, kNoMove},
    {{kItaly, 0}, {5, 41, 8, 41}, {{8, "North Africa", 130}}, 8, kNoMove},
    {{kItaly, 0},
     {9, 41, 5, 43},
     {{8, "North Africa", 130}, {3, "Eastern Front", 144}},
     8,
     kNoMove},
    {{kItaly, 0}, {6, 43, 6, 43}, {}, 0, {7, 43, 0, true}},
    {{kItaly, 0}, kAnyDate, {{4, "Italy", 130}}, 4, kNoMove},

    {{kPoland, 0}, {9, 39, 5, 40}, {{1, "Europe", 130}}, 1, kNoMove},
    {{kPoland, 0}, {6, 40, 6, 43}, {{8, "North Africa", 130}}, 8, kNoMove},
    {{kPoland, 0}, {7, 43, 5, 44}, {{4, "Italy", 130}}, 4, kNoMove},
    {{kPoland, 0}, kAnyDate, {{4, "Italy", 130}, {1, "Northern Europe", 144}}, 1, kNoMove},

    {{kFrance, 0}, {7, 40, 10, 40}, {}, 0, {11, 40, kZoneNorthAfrica, true}},
    // The Battle of France went on until the armistice of 22 June 1940.
    {{kFrance, 0}, {9, 39, 6, 40}, {{1, "Europe", 130}}, 1, kNoMove},
    {{kFrance, 0}, {11, 40, 6, 43}, {{8, "North Africa", 130}}, 8, kNoMove},
    {{kFrance, 0}, {7, 43, 5, 44}, {{4, "Italy", 130}}, 4, kNoMove},
    {{kFrance, 0}, kAnyDate, {{4, "Italy", 130}, {1, "Northern Europe", 144}}, 1, kNoMove},

    {{kBritain, 0}, {4, 40, 5, 40}, {{1, "Europe", 130}}, 1, kNoMove},
    {{kBritain, 0}, {6, 40, 6, 40}, {{1, "Europe", 130}, {8, "North Africa", 144}}, 1, kNoMove},
    {{kBritain, 0}, {7, 40, 2, 41}, {{8, "North Africa", 130}}, 8, kNoMove},
    {{kBritain, 0},
     {3, 41, 5, 41},
     {{8, "North Africa", 130}, {5, "The Balkans", 144}},
     8,
     kNoMove},
    {{kBritain, 0}, {6, 41, 6, 43}, {{8, "North Africa", 130}}, 8, kNoMove},
    {{kBritain, 0}, {7, 43, 5, 44}, {{4, "Italy", 130}}, 4, kNoMove},
    {{kBritain, 0}, kAnyDate, {{4, "Italy", 130}, {1, "Northern Europe", 144}}, 1, kNoMove},

    {{kCanada, 0}, {9, 30, 6, 43}, {}, 0, {7, 43, kZoneItaly, true}},
    {{kCanada, 0}, {7, 43, 5, 44}, {{4, "Italy", 130}}, 4, kNoMove},
    {{kCanada, 0}, kAnyDate, {{4, "Italy", 130}, {1, "Northern Europe", 144}}, 1, kNoMove},

    {{kUsa, 0}, {9, 30, 10, 42}, {}, 0, {11, 42, kZoneNorthAfrica, true}},
    {{kUsa, 0}, {11, 42, 6, 43}, {{8, "Torch - Tunisia", 130}}, 8, kNoMove},
    {{kUsa, 0}, {7, 43, 5, 44}, {{4, "Italy", 130}}, 4, kNoMove},
    {{kUsa, 0}, kAnyDate, {{4, "Italy", 130}, {1, "Northern Europe", 144}}, 1, kNoMove},

    {{kAnzac, kIndia}, {11, 40, 6, 43}, {{8, "North Africa", 144}}, 8, kNoMove},
    {{kAnzac, kIndia}, kAnyDate, {{4, "Italy", 130}}, 4, kNoMove},

    {{kRussia, 0}, {1, 39, 8, 39}, {}, 0, {9, 39, kZoneEurope, false}},
    {{kRussia, 0}, {10, 39, 11, 39}, {}, 0, {12, 39, kZoneEurope, false}},
    {{kRussia, 0}, {4, 40, 5, 41}, {}, 0, {6, 41, kZoneEasternFront, false}},
    {{kRussia, 0}, {9, 39, 9, 39}, {{1, "Poland", 130}}, 1, kNoMove},
    {{kRussia, 0}, {12, 39, 3, 40}, {{1, "Winter War, Finland", 130}}, 1, kNoMove},
    // While the war with Finland lasts a stored 3 or 1 stays, any other
    // zone becomes 1.
    {{kRussia, 0},
     {6, 40, 9, 44},
     {{3, "Great Patriotic War", 130}, {1, "Continuation War", 144}},
     1,
     kNoMove},
    // After the armistice with Finland of September 1944 the only front
    // left is the war with Germany: a zone 1 left from the Continuation War
    // becomes 3, so that no Finnish battle follows the peace.
    {{kRussia, 0}, kAnyDate, {{3, "Great Patriotic War", 130}}, 3, kNoMove},
};

constexpr ZoneRow kAsiaZones[] = {
    {{kJapan, 0},
     {12, 41, 8, 45},
     {{6, "SE Asia", 130}, {2, "Pacific", 144}, {9, "South West Pacific", 158}, {7, "China", 172}},
     6,
     kNoMove},
    {{kJapan, 0}, {7, 38, 8, 39}, {{7, "China", 130}, {10, "Manchuria", 144}}, 7, kNoMove},
    {{kJapan, 0}, kAnyDate, {{7, "China", 130}}, 7, kNoMove},
    {{kBritain, kIndia}, kAnyDate, {{6, "SE Asia", 130}}, 6, kNoMove},
    {{kUsa, kUsmc}, kAnyDate, {{2, "Pacific", 130}}, 2, kNoMove},
    {{kChineseCommunists, kNationalistChina}, kAnyDate, {{7, "China", 130}}, 7, kNoMove},
    {{kAnzac, 0}, kAnyDate, {{9, "South West Pacific", 130}}, 9, kNoMove},
};

bool Serves(const ZoneRow& row, int nation) {
    return row.nations[0] == nation || (row.nations[1] != 0 && row.nations[1] == nation);
}

bool IsMove(const ZoneRow& row) {
    return row.move.month != 0;
}

bool In(int nation, std::initializer_list<int> nations) {
    return std::find(nations.begin(), nations.end(), nation) != nations.end();
}

} // namespace

const char* ZoneName(int zone) {
    static const char* const kNames[] = {
        "EUROPE", "PACIFIC",      "EASTERN FRONT",      "ITALY",   "THE BALKANS", "SE ASIA/BURMA",
        "CHINA",  "NORTH AFRICA", "SOUTH WEST PACIFIC", "MONGOLIA"};
    return zone >= 1 && zone <= 10 ? kNames[zone - 1] : "SELECT A ZONE";
}

int EntryFront(int nation, int month, int year, int storedFront) {
    if (In(nation, {kPoland, kBritain, kRussia, kUsa, kGermany, kCanada, kItaly}))
        return kEuropeFront;
    if (In(nation, {kJapan, kUsmc})) return kAsiaFront;
    if (nation == kAnzac)
        return IsDateInWindow(month, year, 9, 39, 5, 42) ? kEuropeFront : kAsiaFront;
    if (nation == kIndia)
        return IsDateInWindow(month, year, 9, 39, 11, 41) ? kEuropeFront : kAsiaFront;
    if (storedFront == kEuropeFront || storedFront == kAsiaFront) return storedFront;
    // A campaign whose front was never set opens on the front of its war.
    return In(nation, {kChineseCommunists, kNationalistChina}) ? kAsiaFront : kEuropeFront;
}

bool OffersEurope(int nation, int month, int year) {
    // The Chinese nations fought only in Asia and have no zone in Europe:
    // with a "Europe" button they would be stranded on a front without
    // zones and without an "Asia" button to come back.
    if (In(nation, {kJapan, kUsmc, kChineseCommunists, kNationalistChina})) return false;
    if (nation == kUsa) return IsDateInWindow(month, year, 11, 42, 5, 45);
    return IsDateInWindow(month, year, 9, 39, 5, 45);
}

bool OffersAsia(int nation, int month, int year) {
    if (In(nation, {kJapan, kBritain, kUsmc, kUsa}))
        return IsDateInWindow(month, year, 12, 41, 8, 45);
    if (In(nation, {kAnzac, kIndia})) return IsDateInWindow(month, year, 6, 42, 12, 255);
    return false;
}

void OfferZones(FrontChoice& c) {
    c.buttonCount = 0;
    const ZoneRow* rows = c.front == kEuropeFront ? kEuropeZones : kAsiaZones;
    const std::size_t count =
        c.front == kEuropeFront ? std::size(kEuropeZones) : std::size(kAsiaZones);
    if (c.front != kEuropeFront && c.front != kAsiaFront) return;
    for (std::size_t i = 0; i < count; ++i) {
        const ZoneRow& row = rows[i];
        if (!Serves(row, c.nation) || !Holds(row.window, c.month, c.year)) continue;
        if (IsMove(row)) {
            c.month = row.move.month;
            c.year = row.move.year;
            if (row.move.zone != 0) c.zone = row.move.zone;
            if (row.move.goesOn) continue;
            return;
        }
        bool offered = false;
        for (const ZoneButton& b : row.buttons) {
            if (b.zone == 0) break;
            c.buttons[c.buttonCount++] = b;
            offered = offered || b.zone == c.zone;
        }
        if (!offered) c.zone = row.defaultZone;
        return;
    }
}

void SettleFrontChoice(FrontChoice& c) {
    // Every move goes forward in time, so the passes end; the bound only
    // guards against a table that would not.
    for (int pass = 0; pass < 8; ++pass) {
        if (c.nation == kUsa && !IsDateInWindow(c.month, c.year, 11, 42, 5, 45))
            c.front = kAsiaFront;
        c.europe = OffersEurope(c.nation, c.month, c.year);
        c.asia = OffersAsia(c.nation, c.month, c.year);
        const int month = c.month, year = c.year;
        OfferZones(c);
        if (c.month == month && c.year == year) return;
    }
}

FrontChoice OpenFrontChoice(int nation, int month, int year, int storedFront, int storedZone) {
    FrontChoice c;
    c.nation = nation;
    c.month = month;
    c.year = year;
    c.front = EntryFront(nation, month, year, storedFront);
    c.zone = storedZone;
    SettleFrontChoice(c);
    return c;
}

void StoreFrontChoice(const FrontChoice& c) {
    gScenario.month = uint8_t(c.month);
    gScenario.year = uint8_t(c.year);
    gScenario.longCampaignFront = int16_t(c.front);
    gScenario.longCampaignZone = int16_t(c.zone);
}

FrontChoice OpenFrontChoiceFromScenario() {
    return OpenFrontChoice(gScenario.nation[0], gScenario.month, gScenario.year,
                           gScenario.longCampaignFront, gScenario.longCampaignZone);
}

int ChooseFrontByRule() {
    FrontChoice c = OpenFrontChoiceFromScenario();
    if (c.buttonCount > 0) c.zone = c.buttons[0].zone;
    StoreFrontChoice(c);
    return c.front;
}
