// Where Japan and Thailand fight: China, Manchuria and Mongolia, Indo-China,
// Malaya and Burma, the South and Central Pacific month by month, New
// Guinea, Borneo, and the home islands at the end of the war.
#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pickasiantables.h"
#include "campaign/rules/pickdraws.h"
#include "campaign/rules/theatrepickers.h"
#include "platform/random.h"

using namespace asianpicks;

namespace asianpicks {

namespace {

bool InWindow(const Window& w) {
    return InDates(w.fromMonth, w.fromYear, w.toMonth, w.toYear);
}

bool GatePasses(StepGate gate, int value, bool lastFailed) {
    switch (gate) {
    case kAlways:
        return true;
    case kDieIsOne:
        return RollDie(value) == 1;
    case kDrawAbove:
        return DrawAbove(value);
    case kDrawBelow:
        return DrawBelow(value);
    case kOtherwise:
        return lastFailed;
    }
    return false;
}

} // namespace

int ApplyMonthSteps(const MonthStep* steps, size_t count, int region) {
    bool lastFailed = false;
    for (size_t i = 0; i < count; ++i) {
        const MonthStep& s = steps[i];
        if (!InWindow(s.when)) {
            lastFailed = false;
            continue;
        }
        const bool passes = GatePasses(s.gate, s.gateValue, lastFailed);
        lastFailed = !passes;
        if (!passes) continue;
        if (s.region != kKeepRegion)
            region = s.region + (s.regionSpread > 0 ? Random(s.regionSpread) : 0);
        if (s.name.text[0] != 0) SetPickedName(s.name);
        if (s.urbanisation != kKeepUrbanisation)
            SetUrbanisation(s.urbanisation + (s.urbanSpread > 0 ? Random(s.urbanSpread) : 0));
        if (s.climate != 0) SetClimate(s.climate);
    }
    return region;
}

} // namespace asianpicks

namespace {

bool InvolvesAny(int a, int b, int first, int second) {
    return Involves(a, b, first) || Involves(a, b, second);
}

// The region of the first row of a month list that holds the battle date,
// else `otherwise`.
template <size_t N> int MonthRegion(const MonthPick (&rows)[N], int otherwise) {
    const MonthPick* row = FindDatedRow(rows);
    return row ? row->region : otherwise;
}

constexpr SettlementNames kJapanese = {"Japan (Villages)", "Japan (Town)", "Japan (City)"};
constexpr SettlementNames kChinese = {"China (Villages)", "China (Town)", "China (City)"};
constexpr SettlementNames kIndoChinese = {"IndoChina (Villages)", "IndoChina (Town)",
                                          "IndoChina (City)"};

// Villages grown into a town and a city of urbanisation 7..9.
void Settle(const SettlementNames& names, int townDraw, int cityDraw) {
    GrowSettlement(names, townDraw, cityDraw, 3);
}

// The hills, fought on the mountain map: urbanisation `level`, or 1 when a
// draw passes the middle.
int Hills(PlaceName name, int level) {
    SetUrbanisation(level);
    if (DrawAbove(50)) SetUrbanisation(1);
    SetPickedName(name);
    return 239;
}

// The home islands: open farmland, the hills, or villages growing into a
// town and a city.
int PickHomeIslands() {
    int region = 10;
    SetRailwayChance(5);
    if (DrawBelow(51)) {
        if (DrawAbove(60)) region = Hills("Japan (Hills)", 3);
    } else {
        Settle(kJapanese, 60, 70);
    }
    return region;
}

// China against the Communists or the Nationalists: the hills need a draw
// above `hillsDraw`.
int PickChina(int hillsDraw) {
    int region = 106;
    SetRailwayChance(5);
    if (DrawAbove(80)) region = 13;
    if (DrawBelow(61)) {
        if (DrawAbove(hillsDraw)) region = Hills("China (Hills)", 0);
    } else {
        Settle(kChinese, 70, 70);
    }
    return region;
}

int PickIndoChina() {
    SetPickedName("IndoChina");
    SetRailwayChance(5);
    int region = 72;
    if (DrawAbove(50)) region = 76;
    if (DrawAbove(60)) Settle(kIndoChinese, 70, 90);
    return region;
}

int PickBritishFront() {
    SetRailwayChance(5);
    const int region = MonthRegion(kBritishFront, 6);
    if (InMonth(2, 42) && DrawAbove(60)) {
        SetUrbanisation(Random(2) + 7);
        SetPickedName("Singapore");
    }
    return region;
}

// Manchuria and Mongolia against the Russians, with the Nomonhan battles of
// the summer of 1939 and the invasion of August 1945.
int PickManchurianFront() {
    SetRailwayChance(5);
    MarkDeepWinter();
    if (InDates(1, 30, 7, 45)) {
        int region = 20;
        SetPickedName("Manchukuo");
        if (DrawAbove(80)) region = 41;
        if (InDates(5, 39, 8, 39)) {
            region = 41;
            SetPickedName("Nomohan/Khalkin Gol Area");
            SetUrbanisation(1);
        }
        return region;
    }
    return InDates(8, 45, 12, 45) ? 232 : 6;
}

int PickAnzacFront() {
    SetRailwayChance(0);
    int region = ApplyMonthSteps(kAnzacSteps, 5);
    if (InDates(kAnzacMonthStepWindow.fromMonth, kAnzacMonthStepWindow.fromYear,
                kAnzacMonthStepWindow.toMonth, kAnzacMonthStepWindow.toYear))
        region = ApplyMonthSteps(kAnzacMonthSteps, region);
    return region;
}

int PickCanadianFront() {
    if (InMonth(12, 41)) SetRailwayChance(5);
    return ApplyMonthSteps(kCanadianSteps, 6);
}

int PickMarineFront() {
    SetRailwayChance(0);
    const int region = MonthRegion(kMarineFront, 6);
    if (InMonth(12, 41)) {
        SetUrbanisation(0);
        SetPickedName("Wake Island");
    }
    return region;
}

} // namespace

int PickJapanLocation(int year, int month, int nationA, int nationB) {
    if (InDates(11, 45, 12, 46) || (nationA == kJapan && nationB == kJapan))
        return PickHomeIslands();
    if (Involves(nationA, nationB, kChineseCommunists)) return PickChina(50);
    if (Involves(nationA, nationB, kNationalistChina)) return PickChina(70);
    if (InvolvesAny(nationA, nationB, kFrance, kVichyFrance)) return PickIndoChina();
    if (InvolvesAny(nationA, nationB, kBritain, kIndia)) return PickBritishFront();
    if (Involves(nationA, nationB, kRussia)) return PickManchurianFront();
    if (Involves(nationA, nationB, kAnzac)) return PickAnzacFront();
    if (Involves(nationA, nationB, kCanada)) return PickCanadianFront();
    if (Involves(nationA, nationB, kUsa)) {
        SetRailwayChance(0);
        return MonthRegion(kAmericanFront, 4);
    }
    if (Involves(nationA, nationB, kUsmc)) return PickMarineFront();
    if (Involves(nationA, nationB, kNetherlands)) {
        SetRailwayChance(0);
        return InDates(3, 42, 10, 45) ? 102 : 238;
    }
    if (Involves(nationA, nationB, kThai))
        return PickThailandLocation(year, month, nationA, nationB);
    return 6;
}

int PickThailandLocation(int, int, int nationA, int nationB) {
    SetRailwayChance(5);
    const int roll = RollDie(16);
    const bool french = Involves(nationA, nationB, kFrance);
    if (french || Involves(nationA, nationB, kVichyFrance))
        SetPickedName("Indo-China");
    else
        SetPickedName("Thailand");
    // The city is Indo-China's only when France fights; against Vichy France
    // it keeps Thailand's name.
    if (roll == 1) {
        if (french)
            SetPickedName("Indo-China (City)");
        else
            SetPickedName("Thailand (City)");
    }
    return kThaiRegionByRoll[roll - 1];
}
