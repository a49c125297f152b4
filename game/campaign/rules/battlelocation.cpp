/*
 * Chooses the map region for a battle from its two nations and its date. PickBattleLocation clears
 * the shared location settings, then PickByNations walks an ordered list of tests in which the
 * first match decides. Most matches hand over to a theatre picker, and some also set winter or the
 * railway chance on the way. Pairs that no earlier step settles, and those with Romania left over,
 * go through a last step for the late German regions. The order of the tests is part of the rules,
 * since many name one nation and would also catch pairs meant for another step.
 */
#include "campaign/rules/battlelocation.h"

#include "campaign/rules/nationcodes.h"
#include "campaign/rules/pairlocations.h"
#include "campaign/rules/pickdraws.h"
#include "campaign/rules/theatrepickers.h"

#include <initializer_list>

namespace {

// True if the battle pairs the nation with at least one of the others; an empty list gives false.
bool IsPairWithAny(int a, int b, int nation, std::initializer_list<int> others) {
    for (int other : others)
        if (IsPair(a, b, nation, other)) return true;
    return false;
}

// Germany's opponents whose theatre picker decides the whole pick.
struct GermanOpponentPicker {
    int opponent, alsoOpponent; // alsoOpponent 0: none
    int (*pick)(int year, int month, int nationA, int nationB);
};
// The rows name different opponents, so their order does not matter. Britain, India and Anzac are
// missing because they are settled before the table is read.
constexpr GermanOpponentPicker kGermanOpponentPickers[] = {
    {kUsa, kUsmc, PickGermanAmericanLocation},
    {kRussia, 0, PickEasternFrontLocation},
    {kPoland, 0, PickGermanPolishLocation},
    {kFrance, 0, PickGermanFrenchLocation},
    {kBelgium, kNetherlands, PickLowCountriesLocation},
    {kGreece, 0, PickGermanGreekLocation},
    {kCanada, 0, PickGermanCanadianLocation},
};

// The decision list without its first step and without the German regions
// of the end of the war, which may follow Romania's pick.
int PickByNations(int year, int month, int a, int b, bool& lateGermanRegions) {
    // These three come first and override the other side: Germany against kRed gets a Balkans
    // region and never reaches the German steps.
    if (Involves(a, b, kRed)) return PickBalkansLocation(year, month, a, b);
    if (Involves(a, b, kGreen)) return PickGreenLandscape();
    if (Involves(a, b, kBlue)) return PickBlueLandscape();
    if (IsPairWithAny(a, b, kGermany, {kBritain, kIndia, kAnzac})) {
        // Only India and Anzac go to the Gothic Line, from June 1944 to December 1946; Britain,
        // and those two at other dates, use the general picker.
        if (IsPairWithAny(a, b, kGermany, {kIndia, kAnzac}) && InDates(6, 44, 12, 46))
            return PickGothicLine();
        return PickGermanBritishLocation(year, month, a, b);
    }
    for (const GermanOpponentPicker& p : kGermanOpponentPickers)
        if (IsPair(a, b, kGermany, p.opponent) ||
            (p.alsoOpponent != 0 && IsPair(a, b, kGermany, p.alsoOpponent)))
            return p.pick(year, month, a, b);
    if (IsPair(a, b, kGermany, kFinland)) return PickGermanFinnishLocation();
    // kRsi matches here with whatever opponent is left, while Italy matches only against Germany.
    if (IsPair(a, b, kGermany, kItaly) || Involves(a, b, kRsi))
        return PickItalianCivilWarLocation();
    if (Involves(a, b, kSweden)) return PickSwedenLocation(year, month, a, b);
    if (Involves(a, b, kManchukuo)) return PickManchukuoLocation(a, b);
    if (IsPairWithAny(a, b, kItaly, {kBritain, kIndia, kAnzac, kCanada}))
        return PickItalianBritishLocation(year, month, a, b);
    if (IsPair(a, b, kItaly, kPoland)) {
        // The picker runs even from April to June 1941, when 142 replaces its region, so any
        // settings it makes still apply.
        const int region = PickItalianBritishLocation(year, month, a, b);
        return InDates(4, 41, 6, 41) ? 142 : region;
    }
    if (IsPair(a, b, kItaly, kGreece)) return PickItalianGreekLocation();
    if (IsPairWithAny(a, b, kItaly, {kUsa, kUsmc}))
        return PickItalianAmericanLocation(year, month, a, b);
    if (IsPair(a, b, kRussia, kItaly)) return PickRussianItalianLocation();
    if (IsPair(a, b, kItaly, kFrance)) return PickItalianFrenchLocation(year, month, a, b);
    if (IsPair(a, b, kHungary, kRussia)) return PickHungarianRussianLocation(year, month, a, b);
    if (IsPair(a, b, kRomania, kRussia)) return PickRomanianRussianLocation(year, month, a, b);
    if (IsPairWithAny(a, b, kRussia, {kPoland, kLwp})) return PickRussianPolishLocation();
    if (IsPair(a, b, kGermany, kLwp)) return PickGermanLwpLocation(year, month, a, b);
    // Outside these dates the pair matches no later test either and ends at the bottom with region
    // 0.
    if (IsPair(a, b, kNationalistSpain, kRussia) && InDates(6, 41, 12, 43)) {
        const int region = PickSpanishRussianLocation(year, month, a, b);
        MarkDeepWinter();
        return region;
    }
    if (IsPair(a, b, kFinland, kRussia)) {
        const int region = PickFinnishRussianLocation(year, month, a, b);
        MarkDeepWinter();
        return region;
    }
    if (IsPair(a, b, kNationalistSpain, kRepublicanSpain)) return PickSpanishCivilWarLocation();
    // From here on most tests name a single nation, so the earlier one wins: Japan against China
    // is settled here, not at the Chinese step below.
    if (Involves(a, b, kJapan)) return PickJapanLocation(year, month, a, b);
    if (Involves(a, b, kYugoslavia)) return PickYugoslavLocation();
    if (Involves(a, b, kVichyFrance)) return PickVichyFranceLocation(year, month, a, b);
    if (Involves(a, b, kBulgaria)) return PickBulgarianLocation(year, month, a, b);
    if (Involves(a, b, kNorway)) {
        WinterOutside(5, 7);
        return 7;
    }
    // Germany and Russia have had their own Finnish steps above, so this fixed region serves
    // Finland's remaining opponents.
    if (Involves(a, b, kFinland)) {
        SetRailwayChance(5);
        WinterOutside(5, 7);
        return 15;
    }
    if (Involves(a, b, kCzechoslovakia)) return PickCzechLocation(a, b);
    if (Involves(a, b, kSlovakRepublic)) {
        WinterOutside(3, 10);
        const int region = PickSlovakLocation(year, month, a, b);
        SetRailwayChance(5);
        return region;
    }
    if (Involves(a, b, kChineseCommunists) || Involves(a, b, kNationalistChina))
        return PickChineseLocation(a, b);
    if (Involves(a, b, kGreece)) return PickGreekLocation();
    if (Involves(a, b, kThai)) return PickThailandLocation(year, month, a, b);
    // Set before the Romanian test, so that both Romania's region and the 0 of an unmatched pair
    // go on to the late German step.
    lateGermanRegions = true;
    if (Involves(a, b, kRomania)) return PickRomanianLocation();
    return 0;
}

} // namespace

int PickBattleLocation(int year, int month, int nation1, int nation2) {
    // Must come before the picks, because they leave winter and railway settings behind that would
    // otherwise carry over from the previous battle.
    ResetBattleLocation();
    bool lateGermanRegions = false;
    const int region = PickByNations(year, month, nation1, nation2, lateGermanRegions);
    if (!lateGermanRegions) return region;
    // The region found so far, 0 if there is none, is passed in, and this last step has the final
    // word.
    return PickGermanRegionsLate(nation1, nation2, region);
}
