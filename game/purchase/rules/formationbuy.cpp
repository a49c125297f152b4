/*
 * Prices a formation from a nation's order of battle and buys it as units, leaders and formation
 * records. FormationCost expands the formation into gPurchaseList, choosing for each listed unit a
 * type in service at the battle date, and sums the prices. BuyFormation walks that same list, so
 * FormationCost must have run last for the same side and slot. It charges gSpent against gAllowed
 * and has InitUnitFromOob fill each unit, passing the experience and morale modifiers through
 * globals. Radios are settled at the end, when the headquarters are known.
 */
#include "purchase/rules/formationbuy.h"

#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/debuglog.h"
#include "platform/random.h"
#include "purchase/rules/classpredicates.h"
#include "purchase/rules/nationratings.h"
#include "purchase/rules/oobview.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/unitleaders.h"

#include <cstdio>
#include <cstring>

namespace {

bool IsFormationNumber(int slot) {
    return slot >= 1 && slot < zr::kOobFormationTypes;
}

// Missions 0 and 1 count as attacking; masking with 1 keeps the index on one of the two sides.
bool SideAttacks(int side) {
    return gScenario.mission[side & 1] <= 1;
}

// Makes the side's nation's order of battle the loaded one; says so in the
// diagnostic file (when it is on) and the log when it cannot.
bool LoadSideOob(int side) {
    const int nation = gScenario.nation[side & 1];
    if (LoadNationOob(nation)) return true;
    char line[200];
    std::snprintf(line, sizeof line, "Purchase: nothing bought for nation %d: %s", nation,
                  OobLoadError());
    WriteDebugLine(line);
    return false;
}

// Weight of a candidate type: low weights win the draws.
int CandidateWeight(const zr::OobUnitType& u, bool listed, int unitClass, int best,
                    int listedDivisor, int rareFactor, double commonFactor, int retiredFactor) {
    // The 4 keeps a free type from weighing nothing. A type costing 20 weighs 24: as the listed
    // type with divisor 4 it drops to 6, under rule 1 with factor 10 it rises to 240, under rule 2
    // with 0.5 it drops to 12.
    int w = u.cost + 4;
    if (listed && unitClass != 44) return w / listedDivisor;
    switch (oobview::PickRule(u)) {
    case 1:
        return w * rareFactor;
    case 2:
        return TruncatedProduct(w, commonFactor);
    default:
        // best is the last service year of the current choice. Against 49, a type ending in 44 is
        // made heavier (48 < 49), one ending in 45 is not.
        return u.lastYear + 4 < best ? w * retiredFactor : w;
    }
}

// The type in service at the battle date that stands for listed unit `e`:
// one type per class in a purchase, the listed or common types favoured.
class TypePicker {
  public:
    explicit TypePicker(int side) : beachAttack_(gBeach == 1 && SideAttacks(side)) {}

    int Pick(int e) {
        if (e <= 0 || e >= zr::kOobUnitTypes) return 0;
        const zr::OobUnitType& listed = oobview::Unit(e);
        const int c = listed.unitClass;
        // Remembered by class, not by listed unit, so two different listed units of one class get
        // the same type. A class that found nothing stays 0 and is scanned again.
        if (chosen_[c] != 0) return chosen_[c];
        const int year = gScenario.year, month = gScenario.month;
        int result = 0, best = 0;
        const auto& types = oobview::Units();
        for (int t = 0; t < zr::kOobUnitTypes; ++t) {
            const zr::OobUnitType& u = types[t];
            if (u.unitClass != c) continue;
            // Types dearer than 999 are given nation 99, which keeps them out unless they are the
            // listed unit itself or that unit's nation is 99.
            const int nationality = (u.cost > 999 && t != e) ? 99 : u.nation;
            if (nationality != listed.nation) continue;
            // The score is the last year of service, and 0 rules a type out, since the final test
            // asks for at least the battle year. The months matter only when service starts or
            // ends in that very year.
            int score = u.lastYear;
            if ((u.firstYear == year && u.firstMonth > month) ||
                (u.lastYear == year && u.lastMonth < month))
                score = 0;
            // Types with a naval first weapon are for beach attacks only; in such an attack,
            // classes 10, 155 and 156 accept nothing else.
            const bool naval = oobview::WeaponClass(u.weapon[0]) == 10;
            if (naval && !beachAttack_) score = 0;
            if (!naval && beachAttack_ && ClassIn(c, {10, 155, 156})) score = 0;
            const int w = CandidateWeight(u, t == e, c, best, 4, 10, 0.5, 2);
            // A rule 3 type is chosen only when it is the listed unit. It then wins at once,
            // whatever its score, and ends the scan.
            if (oobview::PickRule(u) == 3) {
                if (t == e) {
                    result = t;
                    best = score;
                    break;
                }
                score = 0;
            }
            // Assault boats are not chosen, unless a fixed-rule boat is
            // listed itself: that one was taken above.
            if (c == 42) score = 0;
            if ((u.firstYear < 10 ? 10 : u.firstYear) > year) score = 0;
            // From the second suitable type on, the current choice and the newcomer each draw up
            // to their weight, and the newcomer is dropped if its number is higher; a tie lets it
            // in. A listed choice of cost 20 draws from 24 / 3 = 8 against 24 for a plain newcomer
            // of equal cost, so it mostly stays.
            if (result != 0 && score > 0) {
                const int wp =
                    CandidateWeight(oobview::Unit(result), result == e, c, best, 3, 9, 0.6, 3);
                const int keep = Random(wp);
                const int take = Random(w);
                if (keep < take) score = 0;
            }
            if (score >= year) {
                result = t;
                best = score;
            }
        }
        chosen_[c] = static_cast<int16_t>(result);
        return result;
    }

  private:
    bool beachAttack_;
    int16_t chosen_[256] = {};
};

int16_t SubunitAt(const zr::OobFormationType& f, int j) {
    return static_cast<int16_t>(f.subunit[j]);
}

// The price of one unit type for the side, with the formation's modifiers
// and the support discount.
int EntryPrice(int type, int side, const zr::OobFormationType& bought) {
    int price = UnitCostForSide(oobview::Unit(type).cost, side, static_cast<int8_t>(bought.morMod),
                                static_cast<int8_t>(bought.expMod));
    if (gSupportDiscount == 1) {
        // A price of 41 becomes 30 in mode 1 and 20 in mode 2, fractions being cut. FormationCost
        // and BuyFormation both price through here, so the price shown and the price charged
        // follow one rule.
        if (gArtilleryCommandMode == 1) price = TruncatedProduct(price, 0.75);
        if (gArtilleryCommandMode == 2) price = TruncatedProduct(price, 0.5);
    }
    return price;
}

// Nations whose formation headquarters got more radios as the war went on.
bool RadiosGrewInWar(int nation) {
    return ClassIn(nation, {2, 6, 7, 12, 13, 15, 16, 18, 27, 30});
}

int HeadquartersRadioChance(int type, int nation) {
    const int radio = oobview::Unit(type).radioChance;
    // Rounded down to tens first: 35 becomes 30. For a nation on the list that makes 50 in 1942
    // and 70 in 1944, or 40 and 60 for nation 16.
    int b = radio - radio % 10;
    const int year = gScenario.year;
    if (RadiosGrewInWar(nation)) {
        if (year > 41) b += 20;
        if (year > 43) b += 20;
        if (nation == 16 && year > 41) b -= 10;
    }
    return b;
}

void RaiseRally(int unit, int by) {
    if (!IsLeaderSlot(unit)) return;
    // Added up as an int and capped at 255 before narrowing, as a byte would wrap round to a low
    // rally.
    const int rally = gLeader[unit].rally + by;
    gLeader[unit].rally = static_cast<uint8_t>(rally > 255 ? 255 : rally);
}

// Does not set inUse. RecordBoughtFormation does that with the first unit really bought, so a
// formation that gets no unit stays free.
void StartFormation(int f, int formationSlot) {
    FormationRecord& form = gForm[f];
    form.reactTurn = 99;
    gFormCon[f] = 0;
    std::memset(form.name, 0, sizeof form.name);
    std::memcpy(form.name, oobview::Formation(formationSlot).name, zr::kOobNameLength);
    for (WayPoint& w : gWay[f])
        w = {-1, -1};
    form.word53 = -1;
    form.word55 = -1;
    form.level = 0;
}

// Runs for each unit bought and rewrites the same values within a group. The modifiers come from
// the formation the player bought, even when the group is a nested one.
void RecordBoughtFormation(int f, int hq, int formationSlot, const zr::OobFormationType& bought) {
    FormationRecord& form = gForm[f];
    form.purchase51 = bought.expMod;
    form.purchase52 = bought.morMod;
    form.designatedHq = static_cast<int16_t>(hq);
    form.oobFormation = static_cast<int16_t>(formationSlot);
    form.campMode = static_cast<uint8_t>(gCamp);
    form.word48 = 99;
    form.deployState = 10;
    form.commandLink = 12;
    form.inUse = 1;
}

uint8_t ClampedRating(int v, int cap) {
    return static_cast<uint8_t>(v < 0 ? 0 : v > cap ? cap : v);
}

} // namespace

int FormationCost(int slot, int side) {
    // Cleared before any check, so a failed call leaves an empty list and a BuyFormation after it
    // finds nothing to buy.
    std::memset(gPurchaseList, 0, sizeof gPurchaseList);
    if (!IsFormationNumber(slot) || !LoadSideOob(side)) return 0;
    const zr::OobFormationType f = oobview::Formation(slot);
    if (!oobview::FormationInWindow(f)) return 0;
    TypePicker picker(side);
    const int type = f.formType;
    int i = 0, group = 0;
    for (int j = 0; j < 10 && i < kPurchaseListEntries; ++j) {
        const int entry = SubunitAt(f, j);
        // A type 5 formation is bought as its first entry alone; empty entries are passed over.
        if ((type == 5 && j > 0) || entry <= 0) continue;
        gPurchaseList[i].formation = static_cast<int16_t>(slot);
        if (entry < 1000) {
            gPurchaseList[i].unit = static_cast<int16_t>(picker.Pick(entry));
            // Direct units at the start have group 0 and each nested formation takes the next
            // number. A direct unit listed after a nested formation shares that formation's group.
            gPurchaseList[i].group = static_cast<int16_t>(group);
            ++i;
            continue;
        }
        // Entries from 1000 up point to formations: 1005 is formation 5.
        const int n = entry - 1000;
        const zr::OobFormationType nested = oobview::Formation(n);
        // Limits the nesting: types 0 and 1 hold no formations, type 2 takes nested types up to 1,
        // and type 3 takes type 0 only.
        if (type == 0 || type == 1 || !oobview::FormationInWindow(nested) ||
            (type == 3 && nested.formType > 0) || (type == 2 && nested.formType > 1))
            continue;
        gPurchaseList[i].formation = static_cast<int16_t>(n);
        ++group;
        int filled = 0;
        for (int h = 0; h < 10; ++h)
            filled += SubunitAt(nested, h) > 0;
        // The first `filled` positions are expanded; an empty one among them
        // is no unit (no pick is made for it). A formation nested a second
        // level down is not a unit type either: it stays empty rather than
        // reading past the unit table. The list holds 60 entries: the rest
        // are dropped.
        for (int h = 0; h < filled && i < kPurchaseListEntries; ++h) {
            const int e = SubunitAt(nested, h);
            // A repeated entry copies its neighbour, including a 0, which would otherwise start a
            // new scan with new draws.
            if (h > 0 && e == SubunitAt(nested, h - 1))
                gPurchaseList[i].unit = gPurchaseList[i - 1].unit;
            else
                gPurchaseList[i].unit = static_cast<int16_t>(e < 1000 ? picker.Pick(e) : 0);
            gPurchaseList[i].group = static_cast<int16_t>(group);
            ++i;
        }
    }
    // Summed in full: cut to 16 bits, a list of very dear units would show a
    // small price on the buy screens.
    int total = 0;
    for (const PurchaseEntry& e : gPurchaseList)
        if (e.unit > 0) total += EntryPrice(e.unit, side, f);
    return total;
}

void BuyFormation(int side, int slot) {
    int n = CountUnits(side);
    // An attacker already above 350 units on a beach or 400 at a wide river gets nothing more; a
    // defender is not held to this.
    if (SideAttacks(side) && ((gBeach == 1 && n > 350) || (gWideRiver == 1 && n > 400))) return;
    if (!IsFormationNumber(slot) || !LoadSideOob(side)) return;
    const int limit = gCamp == 1 ? 200 : kMaxUnitsPerSide;
    const zr::OobFormationType bought = oobview::Formation(slot);
    bool nested = false;
    for (int j = 0; j < 10; ++j)
        nested = nested || SubunitAt(bought, j) >= 1000;
    const bool air = FormationHasAirSupport(slot, false);
    // InitUnitFromOob reads these two globals, so they must be set before the loop creates units.
    gBuyExperienceMod = static_cast<int8_t>(bought.expMod);
    gBuyMoraleMod = static_cast<int8_t>(bought.morMod);
    int type = bought.formType;
    int group = -1, position = 0, first = -1, f = -1, topFormation = -1, hq = -1;
    int groupFormation = slot;
    bool any = false;
    // Every entry is walked, the empty ones after the last unit too: behind
    // a nested formation they open one more formation record, which buys
    // nothing and stays free, and so is the last one created.
    for (int i = 0; i < kPurchaseListEntries; ++i) {
        const int s = AllocateUnit(side);
        if (s < 0) break;
        if (i == 0) first = s;
        n = CountUnits(side);
        if (n > limit) break;
        const PurchaseEntry& entry = gPurchaseList[i];
        const int k = entry.unit;
        const int cost = k > 0 ? EntryPrice(k, side, bought) : 0;
        if (entry.group != group) {
            group = entry.group;
            f = AllocateFormation(side);
            if (f < 0) return;
            // The record keeps the order-of-battle formation its group was
            // expanded from; the later entries of a nested formation carry
            // no formation number of their own and would leave it 0.
            groupFormation = entry.formation;
            StartFormation(f, groupFormation);
            hq = s;
            if (i == 0)
                topFormation = f;
            else
                nested = true;
            type = oobview::Formation(groupFormation).formType;
        }
        // An entry that costs too much is skipped and the walk goes on: with 1000 allowed and 950
        // spent, a unit of 80 is left out but a later one of 40 still comes in.
        if (k <= 0 || static_cast<int>(gSpent) + cost > static_cast<int>(gAllowed) || n > limit)
            continue;
        gSpent = static_cast<uint16_t>(gSpent + cost);
        UnitRecord& u = gUnit[s];
        u.formation = static_cast<int16_t>(f);
        // Counts through the whole purchase without starting again at a nested formation; skipped
        // entries take no number.
        u.formPosition = static_cast<uint8_t>(position++);
        InitUnitFromOob(s, k, side, true);
        u.cost = static_cast<int16_t>(cost);
        u.supportAssignment =
            gSupportDiscount == 1 ? static_cast<uint8_t>(gArtilleryCommandMode) : 0;
        RecordBoughtFormation(f, hq, groupFormation, bought);
        FormationRecord& form = gForm[f];
        LeaderRecord& leader = gLeader[s];
        // The headquarters over nested formations: it gets a radio outright and answers to the
        // side's first unit, while the nested headquarters answer to it.
        if (i == 0 && nested) {
            int rank = 6;
            // The die is rolled for a combat group too; its HQ gets 5 all the same.
            if (RollDie(3) == 1) rank = 7;
            if (type == 3) rank = 5;
            leader.rank = static_cast<uint8_t>(rank);
            RaiseRally(s, rank);
            form.hq = static_cast<int16_t>(first);
            form.higherHq = FirstUnitOfSide(side);
            form.level = 1;
            u.radio = 1;
        } else if (s == hq) {
            int rank = 3;
            if (type != 0) {
                rank = 5;
                if (RollDie(4) == 1) rank = 4;
            }
            u.radio = Random(90) < HeadquartersRadioChance(k, u.nation) ? 1 : 0;
            leader.rank = static_cast<uint8_t>(rank);
            RaiseRally(s, rank);
            form.hq = static_cast<int16_t>(hq);
            form.higherHq = nested ? static_cast<int16_t>(first) : FirstUnitOfSide(side);
        }
        any = true;
    }
    // With nothing bought, the last record opened is released, and neither promotion nor air
    // control is touched.
    if (!any) {
        if (f >= 0) ClearFormation(f);
        return;
    }
    const int top = topFormation >= 0 ? gForm[topFormation].designatedHq : -1;
    const int topClass = IsUnitSlot(top) ? gUnit[top].unitClass : -1;
    // When the top headquarters is the side's first unit, rank 8 replaces the loop's rank and the
    // rally gain is added to the earlier one: 6 for rank 6, then 10, makes 16.
    if (IsLeaderSlot(top) && top == FirstUnitOfSide(side)) {
        gLeader[top].rank = 8;
        RaiseRally(top, 10);
        gForm[f].level = 3;
    }
    if ((topClass >= 0 && gClassMovement[topClass] == kMobAir) || air) {
        uint8_t& airControl = gAirControl[side & 1];
        if (airControl > 0 && gEditorMode == 0 && (air || ClassIn(topClass, {44, 243, 50, 62})))
            --airControl;
    }
    ClearRadiosWithoutHqRadio();
}

// Returns the side's unit count, on a bad slot too, where nothing is written.
int InitUnitFromOob(int unit, int type, int side, bool makeLeader) {
    if (!IsUnitSlot(unit)) return CountUnits(side);
    UnitRecord& u = gUnit[unit];
    u.inUse = 1;
    NoteUnitSlotsWritten();
    u.nation = gScenario.nation[side & 1];
    u.shotsCharged = 0;
    const int r = RatingsNation(side);
    u.artNation = static_cast<uint8_t>(r);
    u.oobType = static_cast<int16_t>(type);
    u.edited = 0;
    const int t = CacheOobUnit(unit, -1, -1);
    const int band = BattleYearBand();
    int e, m;
    if (gPref[kPrefCountryExp] == 1) {
        e = NationExperience(r, band) & 0xff;
        m = NationMorale(r, band) & 0xff;
    } else {
        e = m = TroopQuality(side);
    }
    // Computed signed: a low base or a negative modifier stops at 0 instead
    // of wrapping round to a veteran's rating, and a high one at 255.
    e -= Random(10);
    e += Random(10) + gBuyExperienceMod;
    m -= Random(10);
    m += Random(10) + gBuyMoraleMod;
    u.experience = ClampedRating(e, 255);
    u.morale = ClampedRating(m, 95);
    u.pickupPartner = -1;
    u.status = kStatusReady;
    const UnitTemplate* tmpl = TemplateAt(t);
    u.unitClass = tmpl ? tmpl->unitClass : oobview::Unit(type).unitClass;
    NoteUnitClassesWritten();
    u.mounted = gBuyGarrison;
    // Added after the clamp, so class 0 can go above the cap of 95, up to 125.
    if (u.unitClass == 0) u.morale = static_cast<uint8_t>(u.morale + 30);
    RebuildUnitFromOob(unit, true, true);
    LoadUnitArmour(unit);
    std::memset(u.slope, 0, 6);
    const int c = u.unitClass;
    const int category = gClassCategory[c];
    const bool artilleryBranch = category == kCatGun || category == kCatArtillery ||
                                 ClassIn(c, {63, 212, 216, 57, 50, 46, 43, 210, 249, 38, 21, 130});
    // The category is asked first: an infantry or support unit stays in branch 0 even if its class
    // is on the artillery list.
    const int branch = (category == kCatInfantry || category == kCatSupport) ? 0
                       : artilleryBranch                                     ? 1
                                                                             : 2;
    if (makeLeader) {
        const int l = CreateUnitLeader(side, branch, 2, unit);
        gLeader[l].unit = static_cast<int16_t>(unit);
        u.leader = static_cast<int16_t>(l);
        u.campaignExp = 0;
        LeaderRecord& leader = gLeader[l];
        // This list lacks 38, 21 and 130, so those classes fall to rank 3 unless they move by air
        // or count as artillery. Leaders matching no case keep the rank CreateUnitLeader gave
        // them.
        if (gClassMovement[c] == kMobAir || ClassIn(c, {63, 212, 216, 57, 50, 46, 210, 249, 43}) ||
            category == kCatArtillery)
            leader.rank = 4;
        else if (branch == 1)
            leader.rank = 3;
        else if (branch == 2 && !IsSoftTarget(unit))
            leader.rank = RollDie(2) == 1 ? 2 : 3;
    }
    if (gCamp == 1 && !ClassIn(c, {0, 41, 42, 43, 44, 46, 47, 50, 60, 61, 62, 243, 254, 255}))
        u.coreUnit = 1;
    u.dugIn = 0;
    u.status = kStatusReady;
    return CountUnits(side);
}

// Goes over both sides' units and looks only at each formation's own headquarters, not at
// higherHq. It has to run after the headquarters radios are drawn, or it would act on old values.
void ClearRadiosWithoutHqRadio() {
    for (UnitRecord& u : gUnit) {
        if (!u.inUse || !IsFormationSlot(u.formation)) continue;
        const FormationRecord& form = gForm[u.formation];
        if (form.inUse && IsUnitSlot(form.designatedHq) && gUnit[form.designatedHq].radio == 0)
            u.radio = 0;
    }
}
