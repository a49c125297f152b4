// The purchase script of Germany: a long opening, four era formation slots
// drawn once per battle, and some forty blocks a round. The headquarters is
// free and no points are charged per round.
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// Codes compared with EnemyNation() here and with MapRegion() on the next line. All are plain
// ints, so the compiler will not notice one kind used for the other.
constexpr int kJapan = 5, kNorway = 29, kRussia = 11, kUsa = 12, kCanada = 30;
constexpr int kStalingrad = 42, kVelikyeLuki = 43, kCrete = 104, kCassino = 239;

// Made once per battle. Opening fills in the four slots and the first two flags, and the rounds
// then read them; special, antiAircraft, slot35 and winterInfantry go on changing from round to
// round.
struct GermanyState {
    bool westFront = false; // 6/40-6/44 against a western enemy
    // Set together with main 15 and alternative 8. It then steers the infantry and heavy armour
    // choices to slots of their own, so it must not be set without that pair.
    bool variant = false;
    // Must be 0 for the opening's slot 70 and below a fresh Draw(6) for FormationSlot's special
    // armour, so each rise makes that armour rarer.
    int special = 0;
    int antiAircraft = 0;
    int main = 14, alternative = 14, secondMain = 14, secondAlternative = 14;
    // slot35 decides between slots 47 and 35 in EarlyBlocks; winterInfantry turns 1 once the
    // special winter infantry has been chosen and is not put back.
    int slot35 = 0, winterInfantry = 0;
};

bool Western(const PurchaseScript& s) {
    return EnemyIsOneOf(s, {2, 6, 7, 12, 13, 15, 18, 30});
}
// The western enemies but France and the USMC.
bool WesternBesideFrance(const PurchaseScript& s) {
    return EnemyIsOneOf(s, {2, 7, 12, 15, 18, 30});
}
bool EasternOrFinnish(const PurchaseScript& s) {
    return EnemyIsOneOf(s, {1, 11, 35, 38});
}
// The list includes 11, kRussia's code, so the slots guarded by this test are open against Russia
// too.
bool Balkan(const PurchaseScript& s) {
    return EnemyIsOneOf(s, {11, 19, 20, 35});
}

void OpeningBuys(PurchaseScript& s, GermanyState& g) {
    int slot = 32;
    if (s.Draw(99) > 60 && s.Remaining() > 300) {
        slot = 35;
        if (s.Era(11, 36, 12, 46) && s.Draw(99) > 50) slot = 133;
        if (s.Era(2, 40, 12, 46) && s.Remaining() > 1500 && s.Draw(99) > 70) slot = 20;
    }
    s.Buy(slot);
    if (s.Remaining() > 750 && s.Era(6, 39, 12, 46)) {
        s.Buy(13);
        if (s.Remaining() > 200 && s.DelayOrDefend() && s.Era(5, 43, 12, 46)) s.Buy(549);
    }
    if (s.Remaining() > 1000 && s.Draw(99) > 5) {
        slot = 86;
        if (s.Era(2, 43, 12, 46) && s.Draw(99) > 40) slot = 80;
        // Replaces whichever slot was chosen above, so 86 or 80 is bought only on a draw of 20 or
        // less. An assault on a beach in turn replaces all of these.
        if (s.Draw(99) > 20) {
            slot = 47;
            if (s.Remaining() > 3500 && s.Draw(99) > 90) slot = 45;
        }
        if (s.Assaulting() && s.Beach()) slot = 57 + s.Draw(5);
        s.Buy(slot);
    }
    if (s.Remaining() > 500) s.Buy(111);
    if (s.Remaining() > 1250 && s.Era(8, 42, 12, 46) && s.Draw(99) > 80) {
        slot = 106;
        // Against enemies other than Russia, 8/42 to 10/42 gives 521 and 11/42 gives 44. Against
        // Russia, or from 12/42 on, 106 stands.
        if (s.EnemyNation() != kRussia && s.Era(8, 42, 11, 42))
            slot = s.Era(11, 42, 11, 42) ? 44 : 521;
        s.Buy(slot);
        ++g.special;
    }
    // Needs special still at 0, so it is shut both by the 10 that Opening may set against a
    // western enemy and by the buy just above.
    if (s.Remaining() > 2999 && s.Era(12, 42, 5, 43) && s.Draw(99) > 70 && g.special == 0 &&
        Western(s)) {
        s.Buy(70);
        g.special = 1;
    }
}

void OpeningAntiAircraft(PurchaseScript& s, GermanyState& g) {
    const bool westOrRussia = Western(s) || s.EnemyNation() == kRussia;
    if (s.Remaining() > 200) {
        int slot = 22;
        if (s.Remaining() > 2750) slot = 67;
        if (s.Era(1, 30, 2, 35) || s.Remaining() < 500) slot = 330;
        // The flag does not stop this buy, it only brings it down to 330. The rounds treat it
        // differently: there the main anti-aircraft block stays shut unless it is 0.
        if (gSkipAntiAircraft == 1) slot = 330;
        s.Buy(slot);
        if (s.Year() > 43 && s.Visibility() > 19 && s.Remaining() > 2500 && s.Draw(99) > 66 &&
            westOrRussia)
            s.Buy(slot);
        if (s.Year() > 40 && s.Visibility() > 9 && s.Remaining() > 1000 && s.Draw(99) > 15 &&
            !s.Assaulting() && westOrRussia) {
            s.Buy(78);
            // Only an attacker is put to the draw, and a draw under 41 turns it away; the other
            // missions pass without drawing.
            if (!(s.Attacking() && s.Draw(99) < 41) && s.Remaining() > 2500) {
                s.Buy(330);
                s.Buy(78);
                if (s.Draw(99) > 40 && s.Remaining() > 2000) s.Buy(22);
            }
        }
    }
    const int side = s.Side();
    if (gAirControl[side] > 0 && s.Visibility() > 19 && s.Remaining() > 750 && s.Draw(99) > 20 &&
        s.Era(1, 38, 12, 42)) {
        s.Buy(46);
        // The side's air control is tested again after the first buy instead of relying on the
        // value read before it. Only this second buy sets the anti-aircraft count.
        if (s.Remaining() > 1250 &&
            (s.MapRegion() == kStalingrad || s.MapRegion() == kVelikyeLuki) &&
            s.Era(9, 42, 11, 42) && gAirControl[side] > 0) {
            s.Buy(46);
            g.antiAircraft = 1;
        }
    }
}

// Runs once from Opening and fixes the slots for all rounds. The windows overlap and the last that
// holds wins. In 6/42 main is 12 and the second pair 190 and 188; a draw over 60 makes that pair
// 102 and 161, and against Russia a draw over 75 then changes the second main alone to 5. Moving a
// block changes the result for the shared months.
void EraSlots(PurchaseScript& s, GermanyState& g) {
    g.main = g.alternative = 14;
    if (s.Era(7, 34, 12, 37)) g.main = g.alternative = 43;
    if (s.Era(9, 34, 12, 37)) g.alternative = 17;
    if (s.Era(1, 38, 8, 39)) {
        g.main = 201;
        g.alternative = 532;
        // From 2/39 on a failed first draw gets a second one, so 533 is likelier then than in
        // 10/38 to 1/39.
        if ((s.Era(10, 38, 8, 39) && s.Draw(99) > 50) || (s.Era(2, 39, 8, 39) && s.Draw(99) > 50))
            g.alternative = 533;
    }
    if (s.Era(9, 39, 10, 42)) {
        g.main = 12;
        g.alternative = 186;
        if (s.Era(9, 39, 4, 40) && s.Draw(99) > 70) g.alternative = 197;
    }
    if (s.Era(11, 42, 12, 46)) {
        g.main = 11;
        g.alternative = 3;
        if (s.Draw(99) > 50) {
            g.main = 12;
            g.alternative = 2;
        }
        // Draws only when westFront is false, so a western enemy through 6/44 cannot bring the
        // variant in here.
        if (!g.westFront && s.Draw(99) > 80) {
            g.main = 15;
            g.alternative = 8;
            g.variant = true;
        }
        if (s.Era(2, 44, 6, 44) && s.Draw(99) > 66 && !g.variant) g.alternative = 164;
    }
    // Copied before the second pair's own windows so that a date without one keeps the first pair:
    // in 1936 both pairs are 43 and 17.
    g.secondMain = g.main;
    g.secondAlternative = g.alternative;
    if (s.Era(7, 37, 12, 37)) g.secondMain = 201;
    if (s.Era(1, 38, 8, 39)) g.secondMain = s.Draw(99) > 60 ? 197 : 536;
    if (s.Era(3, 38, 8, 39)) g.secondAlternative = 197;
    if (s.Era(9, 39, 10, 42)) {
        g.secondMain = 190;
        g.secondAlternative = s.Era(5, 40, 10, 42) ? 188 : 187;
    }
    // Counts through 10/42 only. In 11/42 the draw is still taken, but the next window overwrites
    // the pair.
    if (s.Era(5, 40, 11, 42) && s.Draw(99) > 60) {
        g.secondMain = 102;
        g.secondAlternative = 161;
    }
    if (s.Era(11, 42, 12, 46)) {
        g.secondMain = 169;
        g.secondAlternative = s.Era(2, 44, 6, 44) ? 164 : 162;
    }
    if (s.Era(6, 42, 10, 43) && s.Draw(99) > 75 && s.EnemyNation() == kRussia) {
        g.secondMain = 5;
        if (s.Era(1, 43, 10, 43)) g.secondAlternative = 6;
    }
    if (s.Era(7, 44, 12, 46) && s.Draw(99) > 75) {
        g.secondMain = 15;
        g.secondAlternative = 8;
    }
    // Stands last and changes just the first pair, so it overrules every earlier main and
    // alternative while the second pair stays as chosen.
    if (s.Era(12, 44, 1, 46) && s.Draw(99) > 40 && s.EnemyNation() == kUsa) {
        g.main = 15;
        g.alternative = 8;
        g.variant = true;
    }
}

// The order matters: special must be drawn before OpeningBuys tests it, and westFront must be
// known before EraSlots reads it. The four slots are ready only when this returns, so no round may
// run before it.
void Opening(PurchaseScript& s, GermanyState& g) {
    g.westFront = s.Era(6, 40, 6, 44) && Western(s);
    if (Western(s) && s.Draw(99) > 33) g.special = 10;
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    OpeningBuys(s, g);
    OpeningAntiAircraft(s, g);
    EraSlots(s, g);
    if (s.Attacking() && MissionsDiffer() && !s.Beach() && s.Remaining() > 4000)
        s.DiscountBuy(52, 2);
}

// Slot 449, or 455 from 1944 (253 from 1945 on a draw when delaying or defending).
int LastInfantry(PurchaseScript& s) {
    if (!s.Era(1, 44, 12, 46)) return 449;
    if (s.Era(1, 45, 12, 46) && s.Draw(99) > 50 && s.DelayOrDefend()) return 253;
    return 455;
}

// The caller's slot survives only outside the windows, that is before 6/34 or after 12/46;
// Garrison is set to 0 even then. The variant comes last and replaces whatever the plain dates
// gave.
int AttackInfantry(PurchaseScript& s, const GermanyState& g, int slot) {
    s.Garrison(0);
    if (s.Era(6, 34, 8, 43)) slot = 333;
    if (s.Era(9, 43, 12, 46)) slot = 334;
    if (s.Remaining() > 1500 && s.Draw(99) > 30 && s.Era(6, 39, 12, 46)) {
        slot = 356;
        // The starting months narrow the choice step by step: 356 from 6/39, 357 from 4/40 and, on
        // a draw, 358 from 11/43.
        if (s.Era(4, 40, 12, 46)) {
            slot = 357;
            if (s.Era(11, 43, 12, 46) && s.Draw(99) > 50) slot = 358;
        }
    }
    if (g.variant && s.Era(1, 38, 12, 46)) {
        slot = s.Era(11, 43, 12, 46) ? 344 : 343;
        if (s.Era(11, 42, 12, 46) && s.Remaining() > 1500 && s.Draw(99) > 40)
            slot = s.Era(11, 43, 12, 46) && s.Draw(99) > 40 ? 366 : 365;
    }
    return slot;
}

// A chain of tests in which each that holds replaces the slot, followed by a single buy at the
// end. The order is the ranking: enemy and map region overrule the date, winter may overrule
// those, and an attacker's even round comes last. With 300 points or fewer the chain is skipped.
void MainInfantry(PurchaseScript& s, GermanyState& g) {
    s.Garrison(1);
    if (s.Remaining() < 301) {
        s.Garrison(0);
        s.Buy(LastInfantry(s));
        return;
    }
    int slot = s.Era(1, 44, 12, 46) ? 440 : 446;
    if (s.Remaining() < 1000 && s.Era(3, 44, 12, 46) && s.Draw(99) > 70) {
        slot = 256;
        if (EasternOrFinnish(s) && s.Draw(99) > 50) slot = 461;
        if (s.Era(2, 45, 12, 46) && s.Draw(99) > 70 && s.DelayOrDefend()) slot = 254;
    }
    // The limit moves with the draw: with 800 points left Draw(400) must exceed 200, while below
    // 600 any draw of 0 or more will do.
    if (s.Remaining() < s.Draw(400) + 600 && s.Era(10, 42, 12, 46) && s.Draw(99) > 30 &&
        EasternOrFinnish(s))
        slot = 461;
    if (s.Remaining() > 700 && s.Year() > 37 &&
        (g.variant || (s.Year() > 42 && s.EnemyNation() == kRussia && s.Draw(99) > 70)))
        slot = s.Draw(99) > 66 ? 303 : 304;
    if (s.EnemyNation() == kCanada && s.Remaining() > 700) {
        if (s.Era(5, 44, 9, 44)) slot = 303;
        // Both windows hold in 8/44 and 9/44 and this later one wins, leaving 303 for 5/44 to
        // 7/44.
        if (s.Era(8, 44, 9, 44)) slot = 261;
    }
    if (s.MapRegion() == kCassino && s.Year() > 39 && s.Remaining() > 700) slot = 262;
    // Unlike the region above, this one asks for neither points nor year.
    if (s.MapRegion() == kCrete) slot = 262;
    if ((s.EnemyNation() == kNorway && s.Draw(99) > 40 && s.Era(6, 34, 12, 46)) ||
        (s.WinterSeason() && s.Remaining() > 750 && s.Draw(99) > 90 && s.Era(6, 34, 12, 46)))
        slot = s.Era(1, 44, 12, 46) ? 248 : 247;
    if (s.WinterSeason() && s.Remaining() > 750 && s.Draw(99) > 90 && s.Era(1, 36, 12, 46) &&
        s.EnemyNation() != kNorway && g.winterInfantry == 0) {
        s.Garrison(1);
        slot = 421;
        if (s.Era(1, 44, 12, 46)) slot = 422;
        if (g.variant && s.Era(8, 42, 12, 46)) slot = 426;
        // Set when the slot is chosen, not when it is bought. The attack choice below may still
        // replace the slot, and the battle's one chance is then used up all the same.
        g.winterInfantry = 1;
    }
    if (s.Attacking() && s.EvenRound() && s.Remaining() > 1000 && s.Draw(99) > 60 &&
        s.RoundNumber() > 1)
        slot = AttackInfantry(s, g, slot);
    s.Buy(slot);
}

void EarlyBlocks(PurchaseScript& s, GermanyState& g) {
    if (s.Defending() && s.Beach() && s.Remaining() > 20 && gMineBuy < 400) s.MineBuy();
    if (s.Year() < 42 && s.Remaining() > 500 && s.EvenRound()) {
        // From 1938 on the count is lifted to 2 at once, and since 47 needs a count below 2, only
        // 35 is left. In earlier years 47 can come up until two of these buys have been made.
        if (s.Year() >= 38 && g.slot35 < 2) g.slot35 = 2;
        s.Buy(s.Remaining() > 1500 && s.Draw(99) > 60 && g.slot35 < 2 ? 47 : 35);
        ++g.slot35;
    }
    MainInfantry(s, g);
    if (s.Remaining() > 750 && s.Remaining() < 2000 && s.Era(6, 39, 12, 46) && s.Draw(99) > 20) {
        int slot = 13;
        if (s.Remaining() > 1000 && s.Draw(99) > 70) {
            slot = 12;
            if (s.Era(11, 42, 12, 46)) slot = 11;
        }
        s.Buy(slot);
    } else if (s.Remaining() > 200 && s.DelayOrDefend() && s.Era(5, 43, 12, 46)) {
        s.Buy(549);
    }
    // The first round adds basic infantry on top of the main choice: one more slot, or two in a
    // town, on a beach or at a crossing. Forces with DoubleBuy go without.
    if (s.RoundNumber() == 0 && s.Remaining() > 1000 && !s.DoubleBuy()) {
        s.Garrison(0);
        const int slot = s.Era(1, 44, 12, 46) ? 440 : 446;
        s.Buy(slot);
        if ((s.UrbanMap() || s.Beach() || s.RiverCrossing()) && s.Remaining() > 750) s.Buy(slot);
    }
    s.Garrison(1);
    if (s.UrbanMap() && s.DelayOrDefend() && s.Era(3, 45, 12, 46) && s.Remaining() > 200) {
        s.Buy(254);
        s.Buy(30);
        if (s.Remaining() > 400) s.Buy(549);
    }
    if (s.DelayOrDefend() && s.Remaining() > 200 && s.RoundNumber() == 0) s.Buy(78);
    if (s.Draw(99) > 66) {
        s.Garrison(0);
        s.Buy(378);
        // Put back at once, so that only 378 is bought with 0 and the slots 30 after it with 1.
        s.Garrison(1);
        if (s.Year() > 42) {
            s.Buy(30);
            if (s.UrbanMap()) s.Buy(30);
        }
    }
    if (s.Draw(99) > 50 && s.EvenRound() && s.Year() > 40 && s.Remaining() > 500 && !s.Beach() &&
        !s.RiverCrossing() && s.Attacking()) {
        s.Garrison(0);
        s.Buy(353);
    }
}

void MissionBlocks(PurchaseScript& s, GermanyState& g) {
    s.Garrison(1);
    int slot = 0;
    // No draw is made before round 4, so in rounds 0 to 3 a defender gets 81 for certain. Later a
    // draw under 51 leaves the slot at 0, which lies outside the 1..999 that FormationCost
    // accepts; the third case below does the same from round 2 on.
    if (s.Defending() && !(s.RoundNumber() >= 4 && s.Draw(99) < 51)) slot = 81;
    if (s.Assaulting()) {
        slot = s.Era(1, 30, 5, 34) ? 239 : 240;
        if (s.WinterSeason() && s.Draw(99) > 80 && s.Year() > 36) {
            slot = 423;
            if (s.Draw(99) > 80 && s.Year() > 42 && g.variant) slot = 428;
        }
    }
    if (!s.Assaulting() && !s.Defending() && !(s.RoundNumber() >= 2 && s.Draw(99) < 71)) {
        slot = 104;
        if (s.Draw(99) > 80) s.Garrison(0);
        if (s.WinterSeason() && s.Draw(99) > 90 && s.Year() > 36 && s.Remaining() > 1500)
            slot = 420;
    }
    s.Buy(slot);
    if (s.Defending()) {
        // Gives a defender without mines a first buy free of any draw. The next line tests
        // gMineBuy afresh and may add another in the same round.
        if (s.Remaining() > 20 && gMineBuy == 0) s.MineBuy();
        if (s.Remaining() > 50 && gMineBuy < 240 && s.Draw(99) < 75) s.MineBuy();
    }
    if (s.Remaining() > 200) {
        // The alternative needs both DoubleBuy and more than 2500 points; everyone else gets main
        // here, whatever the mission.
        s.Buy(s.DoubleBuy() && s.Remaining() > 2500 && s.Draw(99) > 25 ? g.alternative : g.main);
        if (s.Assaulting() && s.Remaining() > 200) s.RiverCrossingBuy();
    }
    if (s.Remaining() > 200 && (s.Draw(99) > 20 || s.UrbanMap()) && s.EvenRound() &&
        !s.Assaulting()) {
        slot = 35;
        if (s.Draw(99) > 50) slot = 32;
        if (s.Remaining() > 400 && s.Era(1, 41, 12, 46) && s.Draw(99) > 50) slot = 125;
        if (s.Era(6, 44, 9, 44) && EnemyIsOneOf(s, {7, 12, 30, 2}) && s.Draw(99) > 60) {
            slot = 128;
            if (s.Remaining() > 1500 && s.RoundNumber() < 2 && s.Draw(99) > 70) slot = 123;
        }
        s.Buy(slot);
    }
}

void AntiAircraftAndAir(PurchaseScript& s, GermanyState& g) {
    // A poor force takes this short way: at most one buy, no air support, and nothing added to the
    // count, so these buys leave the later limit of 3 untouched.
    if (s.Remaining() <= 500) {
        if (s.Remaining() > 100 && s.Draw(99) > 50)
            s.Buy(s.Remaining() > 200 && s.Draw(99) > 50 && s.Year() > 39 ? 22 : 330);
        return;
    }
    if ((g.antiAircraft < 3 || s.Draw(99) > 70) && s.Visibility() > 10 && gSkipAntiAircraft == 0) {
        int slot = 22;
        if (s.Remaining() > 750) slot = 67;
        if (s.Era(1, 30, 2, 35)) slot = 330;
        s.Buy(slot);
        ++g.antiAircraft;
        // The bar lies at 750 plus the draw: with 1000 points left, Draw(500) must come out below
        // 250.
        if (s.Era(3, 38, 12, 46) && s.Draw(500) + 750 < s.Remaining() && s.EvenRound()) s.Buy(21);
    }
    const int side = s.Side();
    if (gAirControl[side] > 0 && s.Visibility() > 9 && s.Draw(500) + 500 < s.Remaining() &&
        s.RoundNumber() > 0) {
        s.Buy(46);
        if (s.Year() > 37 && s.Remaining() > 1500 && gAirControl[side] > 0) s.Buy(46);
        // Adds 2 whether one or two buys of slot 46 were made, which brings the limit of 3 above
        // nearer in the next round.
        g.antiAircraft += 2;
    }
}

void SupportBlocks(PurchaseScript& s) {
    if ((s.Draw(99) > 66 || s.EnemyNation() == kJapan) && s.Era(7, 34, 12, 46) &&
        s.Remaining() > 200) {
        // Slot 9 is the fallback and each later test overrules the ones before it. The one for
        // delaying or defending forces stands last and needs only a draw over 25, so from 6/43 on
        // it mostly turns their choice into 549.
        int slot = 9;
        if (s.Era(1, 43, 12, 44) && s.Draw(99) > 60 && Balkan(s)) slot = 467;
        if (s.Era(10, 41, 12, 44) && s.Draw(99) > 50 && Balkan(s)) slot = 4;
        if (s.Era(10, 43, 12, 46) && s.Draw(99) > 50 && !s.UrbanMap()) slot = 71;
        if (s.Era(6, 43, 12, 46) && s.Draw(99) > 25 && s.DelayOrDefend()) slot = 549;
        s.Buy(slot);
        if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(slot);
    }
    if (s.UrbanMap() && s.DelayOrDefend() && s.Era(3, 45, 12, 46)) {
        s.Garrison(1);
        s.Buy(254);
        s.Buy(30);
    }
    if (s.DelayOrDefend() && s.Era(3, 43, 12, 46)) BuyFortifications(s);
    if (s.Era(1, 44, 12, 46) && !MissionsDiffer() && s.Remaining() > 100 && s.Draw(99) > 80)
        s.Buy(999);
    if (s.Remaining() > 1500 && s.EvenRound() && !s.Assaulting() && s.Visibility() > 19 &&
        s.Year() > 35 && !s.UrbanMap() && s.Draw(99) > 60)
        s.Buy(134);
    if (s.Remaining() < 500) {
        s.Garrison(1);
        s.Buy(LastInfantry(s));
        if (s.DelayOrDefend() && s.Era(1, 41, 12, 46)) s.Buy(30);
    }
    if (s.Remaining() > 100) {
        int slot = 32;
        if (s.Draw(99) > 60) {
            slot = 35;
            if (s.Attacking() && s.Remaining() > 1000 && s.Draw(99) > 70 && s.Era(4, 40, 12, 46))
                slot = 10;
            if (s.Era(11, 36, 12, 46) && s.Draw(99) > 40) slot = 133;
        }
        // In rounds 0 to 2 with more than 1500 points the choice made above is dropped for 83 or
        // 84. The draws above have been taken by then, so they are spent either way.
        if (s.RoundNumber() < 3 && s.Remaining() > 1500)
            slot = s.Draw(99) > 60 && s.Era(11, 36, 12, 46) ? 83 : 84;
        s.Buy(slot);
    }
}

void ArtilleryBlocks(PurchaseScript& s) {
    if (s.Remaining() > 750 && s.Draw(99) > 50) {
        int slot = 86;
        if (s.Draw(99) > 20) {
            slot = 47;
            if (s.Remaining() > 1250 && s.Draw(99) > 70) slot = 45;
        }
        if (s.Era(6, 41, 12, 46) && s.Draw(99) > 70) {
            slot = s.Draw(99) > 66 && s.Remaining() > 1500 ? 124 : 123;
            // Against these enemies through 12/43, a draw over 20 takes back the 123 or 124 just
            // chosen and gives 47, or 80 with enough points and another draw.
            if (WesternBesideFrance(s) && s.Era(6, 41, 12, 43) && s.Draw(99) > 20)
                slot = s.Remaining() > 1000 && s.Draw(99) > 60 ? 80 : 47;
        }
        if (s.Assaulting() && s.Beach()) slot = 57 + s.Draw(5);
        s.Buy(slot);
    }
    if (s.Assaulting() && s.Remaining() > 750 && s.RoundNumber() < 5) {
        int slot = 47;
        // Dearer slots need more points plus a draw. With 2100 left and a Draw(500) of 100, the
        // next test compares 1850 with 2100 and gives 45; since more than 2000 are left, that
        // becomes 50 or 55. So 45 and 58 are bought only at 2000 points or fewer.
        if (s.Draw(250) + 1250 < s.Remaining()) slot = 52;
        if (s.Draw(500) + 1750 < s.Remaining()) {
            slot = 45;
            if (s.Draw(99) > 75 && s.Year() > 33 && s.EvenRound()) slot = 58;
            if (s.Remaining() > 2000) {
                slot = 50;
                if (s.Draw(99) > 50 && s.Year() > 33 && s.EvenRound()) slot = 55;
            }
        }
        // Replaces everything chosen above, so on a beach the points decide only whether the block
        // runs and not which slot it takes.
        if (s.Beach()) slot = 57 + s.Draw(3);
        s.DiscountBuy(slot, 1);
        if (s.EvenRound() && s.Remaining() > 1500 && s.Draw(99) > 66 && s.Era(3, 43, 12, 46) &&
            !s.Beach()) {
            slot = 114;
            if (WesternBesideFrance(s) && s.Era(6, 41, 12, 43) && s.Draw(99) > 30) slot = 80;
            s.Buy(slot);
        }
    }
}

// Round block 24's armour choice against Russia, or elsewhere from 3/43.
int HeavyArmour(PurchaseScript& s, const GermanyState& g, bool& heavy) {
    int slot = s.Era(5, 43, 12, 46) ? 140 : 106;
    // Also handed back to FormationSlot, which charges more to special for a heavy buy. With 3000
    // points left Draw(2000) must be below 1000; at 2000 or fewer it cannot pass.
    heavy = s.Draw(2000) + 2000 < s.Remaining();
    if (heavy) {
        slot = g.variant ? 143 : 27;
        if (s.Era(5, 43, 12, 46)) slot = g.variant ? 144 : 139;
    }
    return slot;
}

void FormationSlot(PurchaseScript& s, GermanyState& g) {
    const int round = s.RoundNumber();
    // The round test keeps rounds 0 to 2 from counting, so the second pair comes in from round 3
    // on wherever this flag is used.
    const bool third = s.RoundMultipleOf3() && round >= 3;
    int slot;
    // A rich force, for example one with 2000 points and a Draw(1000) under 750, gets an
    // alternative when free to move. A later-round delay or defence, a later-round town, a
    // crossing or a beach keeps it to the main slots, as does a lack of points.
    if (s.Draw(1000) + 1250 < s.Remaining() || (s.Remaining() > 1500 && s.DoubleBuy())) {
        if ((s.DelayOrDefend() && round >= 1) || (s.UrbanMap() && round >= 2) ||
            s.RiverCrossing() || s.Beach())
            slot = s.RoundMultipleOf3() ? g.secondMain : g.main;
        else
            slot = third ? g.secondAlternative : g.alternative;
    } else {
        slot = third ? g.secondMain : g.main;
    }
    if (s.Era(12, 42, 12, 46) && s.Remaining() > 1750 && s.EvenRound() && s.Draw(99) > 66 &&
        g.special < s.Draw(6)) {
        bool heavy = false;
        if (s.EnemyNation() == kRussia) {
            slot = HeavyArmour(s, g, heavy);
            ++g.special;
        } else if (s.Era(3, 43, 12, 46)) {
            // Outside Russia special rises faster: 2 through 5/44, 1 after that, and 2 more when
            // heavy. A heavy choice in 4/44 adds 4 and so leaves few draws of Draw(6) that can
            // open this block again.
            slot = HeavyArmour(s, g, heavy);
            g.special += s.Era(3, 43, 5, 44) ? 2 : 1;
            if (heavy) g.special += 2;
        } else {
            ++g.special;
        }
    }
    // Compares with main so that only a plain main slot turns into 43; an alternative or second
    // slot is left alone.
    if (s.Era(8, 34, 9, 39) && s.EvenRound() && s.Draw(99) > 60 && slot == g.main) slot = 43;
    // Comes after the special armour and may replace it for a delaying or defending force, though
    // special has been raised by then.
    if (s.DelayOrDefend() && s.Remaining() > 200 && s.Remaining() < 3000 && s.Era(7, 43, 12, 46) &&
        s.Draw(99) > 40)
        slot = s.Remaining() > 1500 && s.Draw(99) > 40 ? 192 : 16;
    s.Buy(slot);
    if (s.Assaulting() && s.Remaining() > 400 && s.RiverCrossingBuy() && s.Remaining() > 1250)
        s.RiverCrossingBuy();
}

void AttackBlocks(PurchaseScript& s) {
    if (s.Attacking() && s.Remaining() > 400 && !s.Beach() && !s.RiverCrossing()) {
        s.Garrison(0);
        int slot = 14;
        if (s.EvenRound() && s.Year() > 37) {
            slot = 229;
            if (s.Era(10, 42, 12, 46) && s.Draw(99) > 33) slot = 71;
        }
        s.Buy(slot);
        // Set back between the two buys: the first copy of the slot is bought with 0, a DoubleBuy
        // copy with 1.
        s.Garrison(1);
        if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(slot);
        if (s.Draw(99) > 66 && s.RoundMultipleOf3() && s.RoundNumber() > 1 && s.Remaining() > 500) {
            slot = 101;
            if (s.Remaining() > 1000 && s.Draw(999) > 66) slot = 37;
            if (s.Remaining() > 3000 && s.Year() < 42 && s.Draw(99) > 75) slot = 38;
            s.Buy(slot);
        }
        if (s.Assaulting() && s.Remaining() > 200) s.RiverCrossingBuy();
    }
    if (s.DelayOrDefend()) {
        if (s.Era(1, 44, 12, 46) && s.Remaining() > 600 && s.RoundNumber() < 2 && !s.DoubleBuy()) {
            s.Garrison(1);
            int slot = 440;
            if (s.Era(3, 45, 12, 46) && s.Draw(99) > 50 && s.Remaining() < 1250 && s.UrbanMap())
                slot = 253;
            s.Buy(slot);
            s.Buy(30);
            s.Garrison(0);
            if (s.Remaining() > 200) s.Buy(78);
            if (!s.UrbanMap() && s.Remaining() > 200) s.Buy(549);
        }
        s.Buy(378);
    }
    // Delaying and defending forces pass without a draw; an advancing one needs an early round and
    // a draw over 80.
    if (s.Remaining() > 200 && !s.Assaulting() &&
        (s.DelayOrDefend() || (s.Advancing() && s.RoundNumber() < 4 && s.Draw(99) > 80))) {
        int slot = 78;
        if (s.DelayOrDefend() && s.Remaining() > 600 && s.Era(1, 36, 12, 49) && s.EvenRound() &&
            s.Draw(99) > 50 && s.EnemyNation() != kJapan && s.Visibility() > 29)
            slot = 138;
        s.Buy(slot);
        if (s.Defending() && s.RoundNumber() < 3 && s.Remaining() > 750 && s.Draw(99) > 66)
            s.Buy(slot);
    }
}

void LateBlocks(PurchaseScript& s) {
    if (s.EvenRound() && s.Era(10, 42, 12, 46) && s.Draw(99) > 33 && s.RoundNumber() < 7 &&
        s.Remaining() > 1500) {
        int slot = 19;
        if (s.DelayOrDefend() && s.Draw(99) > 50) slot = 191;
        if (s.Era(12, 44, 1, 46) && s.EnemyNation() == kUsa && s.Draw(99) > 50) slot = 152;
        s.Buy(slot);
    }
    if (s.Era(5, 40, 12, 49) && s.Draw(99) > 10 && s.Remaining() > 300) {
        // Up to 900 points 44 stands; above that the date gives 17 or 191, and a rich defence may
        // go on to 192, 158 or 72. The two tests at the end look at neither of these, so in 4/42
        // to 10/42 a draw over 10 gives 521 at any number of points.
        int slot = 44;
        if (s.Remaining() > 900) {
            slot = s.Era(7, 43, 12, 49) ? 17 : 191;
            if (s.RoundMultipleOf3() && s.Draw(99) > 50 && s.Remaining() > 2500 &&
                s.DelayOrDefend() && s.Era(5, 42, 12, 46)) {
                slot = s.Era(7, 43, 12, 46) ? 192 : 158;
                if (s.Era(1, 44, 12, 46) && s.Draw(99) > 50) slot = 72;
            }
        }
        if (s.Era(4, 42, 10, 42) && s.Draw(99) > 10) slot = 521;
        if (s.Remaining() < 500 && s.Year() > 43 && s.Draw(99) > 33 && s.DelayOrDefend())
            slot = 549;
        s.Buy(slot);
        if ((s.DoubleBuy() && s.Remaining() > 750) || s.Remaining() > 2500) s.Buy(slot);
    }
    // Block 31: one choice among 69, 242 and 244, the last test that holds
    // deciding its one buy.
    if (s.Assaulting()) {
        s.Garrison(0);
        int slot = 0;
        if (s.RoundMultipleOf3() && s.Remaining() > 1250 && s.Draw(99) > 70 && s.Era(6, 39, 12, 46))
            slot = 69;
        if (s.EvenRound() && s.Remaining() > 750 && s.Draw(99) > 60 && s.Era(9, 37, 12, 46))
            slot = s.Era(6, 39, 12, 46) && s.Draw(99) > 50 ? 241 : 242;
        if (s.RoundMultipleOf3() && s.Draw(99) > 80 && s.Remaining() > 2500) {
            // The windows below overlap from 11/42 to 8/43. There 243 is set first and a draw over
            // 40 turns it into 208, so swapping the lines would lose 208 in those months.
            slot = 244;
            if (s.Era(6, 34, 8, 43)) slot = 243;
            if (s.Era(1, 30, 5, 34)) slot = 236;
            if (s.Era(11, 42, 12, 46) && s.Draw(99) > 40) slot = 208;
        }
        s.Buy(slot);
        s.Garrison(1);
    }
    if ((s.Assaulting() || AdvancingAgainstOther(s)) && s.RoundNumber() < 2 &&
        s.Remaining() > 1250 && s.Draw(99) > 75)
        s.Buy(89);
    if (s.Assaulting() && s.RoundNumber() < 2 && s.Remaining() > 400) s.RiverCrossingBuy();
}

void ClosingBlocks(PurchaseScript& s, GermanyState& g) {
    if (s.Remaining() < 250) {
        s.Garrison(1);
        s.Buy(30);
        // Only the infantry is bought with 0. The slot 30 before it takes 1, and 1 is restored for
        // the blocks that follow.
        s.Garrison(0);
        s.Buy(s.Year() > 43 ? 455 : 449);
        s.Garrison(1);
    }
    if (s.Remaining() > 150 && s.DelayOrDefend() && s.Era(5, 43, 12, 46))
        s.Buy(s.Remaining() > 750 && s.Draw(99) > 50 ? 191 : 549);
    if (s.Remaining() > 300) s.Buy(42);
    // An extra copy of the battle's own slots for DoubleBuy forces. With 1500 points left the
    // alternative needs a Draw(500) below 250, otherwise main is bought.
    if (s.DoubleBuy()) s.Buy(s.Draw(500) + 1250 < s.Remaining() ? g.alternative : g.main);
    if (s.Assaulting() && s.Remaining() > 400) s.RiverCrossingBuy();
    if (s.Era(5, 45, 12, 45) && s.Remaining() > 2000 && s.Draw(99) > 97 && s.RoundNumber() == 0)
        s.Buy(126);
    if (s.Defending() && (s.RoundNumber() < 5 || s.Remaining() < 1000) && s.Draw(99) > 50 &&
        s.Era(3, 45, 12, 46)) {
        s.Garrison(1);
        // In 3/45 and 4/45 the result is 256 whatever is drawn, because 254 also needs a date from
        // 5/45 on.
        s.Buy(s.Draw(99) > 33 && s.Era(5, 45, 12, 46) ? 254 : 256);
        s.Garrison(0);
    }
}

} // namespace

// Both functions hold the same state by reference, which is how the slots fixed in the opening
// reach the rounds. The blocks of a round run in a fixed order and share the remaining points, so
// an earlier block can starve a later one; ClosingBlocks comes last to spend what is left.
void BuyForceGermany(int side) {
    ScriptProfile profile = ProfileFromAllowed(0, 0, false, 0, true);
    PurchaseScript script(side, profile);
    GermanyState g;
    script.Run([&](PurchaseScript& s) { Opening(s, g); },
               [&](PurchaseScript& s) {
                   EarlyBlocks(s, g);
                   MissionBlocks(s, g);
                   AntiAircraftAndAir(s, g);
                   SupportBlocks(s);
                   ArtilleryBlocks(s);
                   FormationSlot(s, g);
                   AttackBlocks(s);
                   LateBlocks(s);
                   ClosingBlocks(s, g);
               });
}
