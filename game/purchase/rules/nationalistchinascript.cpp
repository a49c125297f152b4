// The purchase script of Nationalist China: infantry divisions with a few
// guns and tanks; in a civil war (against another Nationalist side as side 1,
// or now and then against the Communists) its main slots change.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "platform/random.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

constexpr int kCommunists = 14, kNationalistChina = 21;
constexpr int kCassino = 239;
// Handed to RiverCrossingBuy after both artillery buys in Artillery, so a crossing is tied to guns
// just bought.
constexpr int kCrossingSlot = 140;

// One instance lives for one BuyForceNationalistChina call and is captured by reference in both
// callbacks, so the counters carry over from round to round. civilWar is settled before the script
// runs and is only read after that.
struct NationalistChinaState {
    bool civilWar = false;
    int mainRuns = 2; // runs of the main block in round 0
    int main = 0, antiAircraft = 0, infantryGuns = 0, transport = 0, guards = 0, support = 0;
};

// Each later test that holds replaces the slot, and in a civil war the last block replaces it in
// every case. With 90 points the result is 379, or 387 in a civil war, whatever the draws say.
int SmallPointsSlot(PurchaseScript& s, const NationalistChinaState& c) {
    int slot = 0;
    if (s.Draw(99) > 50 || s.Remaining() < 100)
        slot = 379;
    else
        slot = s.Draw(99) > 50 ? 359 : 358;
    // Main calls this with at most 300 points, so this choice is open only from 251 to 300.
    if (s.Remaining() > 250 && s.Draw(99) > 70 && s.Era(7, 37, 12, 49)) slot = 362;
    if (c.civilWar) {
        if (s.Draw(99) > 50 || s.Remaining() < 150)
            slot = 387;
        else
            slot = s.Draw(99) > 60 ? 384 : 383;
    }
    return slot;
}

// Main comes here with at least 301 points. The tests run from weakest to strongest claim: a civil
// war discards the three choices above it, and the late attack test can still replace the civil
// war choice. In a civil war 310 points give 388, while 400 points leave a draw between 360 and
// 385.
int MainSlot(PurchaseScript& s, const NationalistChinaState& c) {
    int slot = 360;
    if (s.WinterSeason() && s.Remaining() > 600 && s.Draw(99) > 70) slot = 401;
    if (s.Remaining() < 500 && s.Draw(99) > 60) slot = 380;
    if (s.Era(8, 45, 12, 49) && s.Remaining() > 750 && s.Draw(99) > 90) slot = 395;
    if (c.civilWar) {
        if (s.Remaining() < 325)
            slot = 388;
        else
            slot = s.Draw(99) > 50 ? 360 : 385;
    }
    // main also counts small-points buys, so those use up the three runs in which this choice is
    // open. A civil war leaves only 340 here.
    if (s.Attacking() && s.Remaining() > 1500 && s.Era(9, 43, 12, 49) && s.Draw(99) > 66 &&
        c.main < 3)
        slot = s.Draw(99) > 60 && !c.civilWar ? 343 : 340;
    return slot;
}

// Buys one main formation with its companions. Points are read again after each buy, so the extras
// depend on what the main slot has left over. The small-points path skips the extras but still
// raises main, which brings the limits in MainSlot and below closer.
void Main(PurchaseScript& s, NationalistChinaState& c) {
    s.Garrison(0);
    if (s.Remaining() < 301) {
        s.Buy(SmallPointsSlot(s, c));
        ++c.main;
        return;
    }
    s.Buy(MainSlot(s, c));
    if (s.Assaulting()) s.Buy(36);
    if (s.Defending()) s.Buy(54);
    if (c.main < 4 && s.Remaining() > 1500) {
        s.Buy(226);
        // Only the first run of an assault gets 26. The other runs choose by the points left after
        // 226 was bought.
        if (c.main == 0 && s.Assaulting())
            s.Buy(26);
        else
            s.Buy(s.Remaining() > 1000 ? 86 : 85);
        s.Buy(62);
    }
    ++c.main;
}

// On a beach assault the slot passed in is dropped for a landing formation. The argument has been
// worked out by then, so its draws are used up either way.
int LandingOr(PurchaseScript& s, int slot) {
    return s.Assaulting() && s.Beach() ? 52 + s.Draw(2) : slot;
}

// The air buy comes first and adds 3 to antiAircraft. The test after it then no longer sees a zero
// count, and an anti-aircraft buy in the same round needs a draw above 65. With a count of zero no
// draw is made.
void AirAndAntiAircraft(PurchaseScript& s, NationalistChinaState& c) {
    if (s.MapRegion() == kCassino && s.Remaining() >= 500) {
        s.Garrison(1);
        s.Buy(398);
    }
    s.Garrison(1);
    // The draw is weighed against the points, so a richer side passes more often: a draw of 100
    // needs more than 300 points.
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20 && s.Draw(250) + 200 < s.Remaining()) {
        s.Buy(99);
        c.antiAircraft += 3;
    }
    if ((c.antiAircraft == 0 || s.Draw(99) > 65) && s.Era(1, 30, 12, 49) &&
        gSkipAntiAircraft == 0) {
        int slot = 27;
        if (s.Era(1, 36, 12, 49) && s.Remaining() > 200 && s.Draw(99) > 60) slot = 14;
        if (s.Era(6, 42, 12, 49) && s.Remaining() > 500 && s.Draw(99) > 70 && !c.civilWar)
            slot = 15;
        s.Buy(slot);
        ++c.antiAircraft;
    }
}

// Both buys raise infantryGuns, so assault buys also use up the limit of 10 on the first one. When
// both point tests below hold, 89 wins over 46 because it is tested last.
void Weapons(PurchaseScript& s, NationalistChinaState& c) {
    if (s.Draw(99) > 20 && s.Remaining() > 600 && c.infantryGuns < 10 && s.EvenRound()) {
        int slot = 42;
        if (s.Remaining() > 2000 && s.Draw(99) > 70) slot = 46;
        if (s.Remaining() > 1500 && s.Draw(99) > 60) slot = 89;
        s.Buy(LandingOr(s, slot));
        ++c.infantryGuns;
    }
    // An assault buys here whatever its points and counts; an advance only
    // against a side with another mission, with the points and on the draws.
    if (s.Assaulting() || (AdvancingAgainstOther(s) && s.Remaining() > 500 &&
                           (c.infantryGuns < s.Draw(4) + 4 || s.Draw(99) > 30))) {
        s.Buy(LandingOr(s, ChineseAssaultGunSlot(s, s.Remaining() > 500)));
        ++c.infantryGuns;
    }
    if (s.RoundMultipleOf3()) s.Buy(62);
}

// The date picks the group and the draws pick within it. Up to 12/39 it is 323 or 324, from 1/40
// to 10/42 the truck or one of two guns, and from 11/42 the later guns. A civil war changes the
// result only in that last period.
int ArtillerySlot(PurchaseScript& s, const NationalistChinaState& c) {
    int slot = 323;
    if (s.Era(3, 33, 12, 39) && s.Draw(99) > 80) slot = 324;
    if (s.Era(1, 40, 10, 42)) {
        // Two draws: the second decides between the truck and the guns, the
        // first between the two guns.
        const int first = s.Draw(99);
        const int second = s.Draw(99);
        // A second draw of 20 with a first draw of 60 gives 321; a second draw of 21 or more keeps
        // 76 and the first draw has no effect.
        slot = 76;
        if (second < 21) slot = first > 50 ? 321 : 322;
    } else if (s.Era(11, 42, 12, 49)) {
        slot = s.Draw(99) > 50 ? 330 : 329;
        if (s.RoundNumber() < 6 && s.Remaining() > 2000 && s.Draw(99) > 50 && s.Era(11, 43, 12, 49))
            slot = 331;
        if (c.civilWar) slot = s.Draw(99) > 66 ? 323 : 76;
    }
    return slot;
}

// DoubleBuy lets the first and the last buy through whatever the round, draw or points. The two
// buys between them have no such way in and are closed in a civil war.
void Artillery(PurchaseScript& s, NationalistChinaState& c) {
    if ((s.EvenRound() && s.Draw(99) < 90 && s.Remaining() > 600) || s.DoubleBuy()) {
        s.Buy(ArtillerySlot(s, c));
        s.RiverCrossingBuy(kCrossingSlot);
    }
    if (!c.civilWar && !s.Beach() && s.Remaining() > 2500 && s.RoundNumber() <= 1 &&
        s.Draw(99) > 75 && s.Attacking() && s.EnemyNation() != kCommunists) {
        // The threshold is lower in wartime: a draw of 60 buys 325 in 1944 but 324 in 1948.
        const int heavy = s.Era(3, 33, 6, 45) ? 51 : 67;
        s.Buy(s.Draw(99) >= heavy ? 325 : 324);
    }
    if (!c.civilWar && s.Remaining() > 1000) {
        // On a beach assault a failed first draw gets a second one.
        bool heavy = s.Draw(99) > 70;
        if (!heavy && s.Assaulting() && s.Beach()) heavy = s.Draw(99) > 70;
        if (heavy) s.Buy(406);
    }
    if ((s.Draw(99) < 50 && s.Remaining() > 750) || s.DoubleBuy()) {
        s.Buy(76);
        s.RiverCrossingBuy(kCrossingSlot);
        if (s.Draw(99) > 40 && s.Remaining() > 300 && s.Attacking() && s.RoundNumber() < 3)
            s.Buy(347);
    }
}

void Attack(PurchaseScript& s, const NationalistChinaState& c) {
    if (s.Attacking() && s.Draw(99) < 66 && s.Remaining() > 300 && s.EvenRound()) {
        s.Garrison(0);
        int slot = 120;
        if (s.Remaining() > 650 && s.Draw(99) > 50 && s.Year() <= 41) slot = 4;
        if (s.Era(1, 34, 12, 49) && s.Remaining() > 1250 && s.Draw(99) > 75) slot = 71;
        // Tested last, so a civil war gives 76 whatever was chosen above; otherwise a draw above
        // 60 does the same.
        if (c.civilWar || s.Draw(99) > 60) slot = 76;
        s.Buy(slot);
    }
    if (s.Attacking() && s.Draw(99) > 50 && s.Remaining() > 1000 && s.EvenRound()) {
        if (s.Era(1, 39, 12, 39)) {
            s.Garrison(0);
            s.Buy(335);
        } else {
            s.Buy(s.Era(3, 43, 12, 49) ? 19 : 18);
        }
    }
}

// More than 2500 points open the first buy in any round without a draw. transport counts every
// slot bought there, not just the limited ones: after two buys 95 is closed, and after three 300
// and 301 are closed too, which leaves 25 or 86.
void Support(PurchaseScript& s, NationalistChinaState& c) {
    if ((s.EvenRound() && s.Draw(99) > 66 && s.Remaining() > 300) || s.Remaining() > 2500) {
        int slot = s.Draw(99) > 40 ? 25 : 86;
        if (s.Draw(99) < 30 && c.transport < 3)
            slot = s.Remaining() > 1250 && s.Draw(99) < 75 ? 301 : 300;
        if (s.Remaining() > 1500 && s.Draw(99) > 60 && c.transport < 2) slot = 95;
        s.Buy(slot);
        ++c.transport;
    }
    BuyChineseGuardsAndSupport(s, c.guards, 12, c.support, 70);
    // Uses up a small remainder at the end of the round. With 350 points a civil war buys 388 and
    // otherwise 380; with 150 it is 387 or 379.
    if (s.Remaining() < 400) {
        s.Garrison(1);
        if (c.civilWar)
            s.Buy(s.Remaining() > 300 ? 388 : 387);
        else
            s.Buy(s.Remaining() > 200 ? 380 : 379);
    }
    if (s.Remaining() > 100 && s.Draw(99) > 70) {
        s.Garrison(1);
        s.Buy(37);
    }
}

} // namespace

void BuyForceNationalistChina(int side) {
    NationalistChinaState c;
    // The civil war is decided before the headquarters buy.
    const int enemy = gScenario.nation[(side & 1) ^ 1];
    // When both sides are Nationalist China only side 1 gets the flag, so the two armies buy from
    // different slots. The draw uses Random directly because the script object does not exist yet.
    c.civilWar = (enemy == kNationalistChina && (side & 1) == 1) ||
                 (enemy == kCommunists && Random(99) > 80);
    ScriptProfile profile;
    profile.smallForceBase = 150;
    profile.smallForceBeforeHq = false;
    profile.roundCharge = 1;
    PurchaseScript script(side, profile);
    script.Run(
        [&](PurchaseScript& s) {
            if (s.Defending()) s.MineBuy();
            s.Buy(226);
            if (s.Remaining() > 1000) {
                s.Buy(LandingOr(s, 95));
                // Tested after 226 is bought. A side still above 1000 points runs Main three times
                // in round 0 instead of twice.
                c.mainRuns = 3;
            }
            if (s.Remaining() > 200) s.Buy(27);
        },
        [&](PurchaseScript& s) {
            if (s.Defending() && s.Remaining() > 20) {
                // gMineBuy is read again for the second test, so a first mine buy counts towards
                // the limit of 120.
                if (gMineBuy == 0 && s.Draw(99) < 66) s.MineBuy();
                if (gMineBuy < 120 && s.Draw(99) < 40) s.MineBuy();
            }
            const int runs = s.RoundNumber() == 0 ? c.mainRuns : 1;
            for (int run = 0; run < runs; ++run)
                Main(s, c);
            AirAndAntiAircraft(s, c);
            Weapons(s, c);
            Artillery(s, c);
            Attack(s, c);
            Support(s, c);
        });
}
