// The purchase script of Nationalist Spain: the civil war army (7/36-9/41),
// the Blue Division years and the post-war army; in 6/37-5/39 it buys some
// Italian formations.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "mapgen/rules/mapgenstate.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

constexpr int kItaly = 34;

// Lives for one BuyForceNationalistSpain call and is shared by the blocks of every round. The
// counters mostly serve as limits or mark a first buy, so a block must raise its counter only when
// it has really bought.
struct NationalistState {
    int antiAircraft = 0, main = 0, mortars = 0, guns = 0, defence = 0, heavy = 0, armour = 0,
        artillery = 0, assaultGuns = 0, recce = 0;
    bool italianDone = false;
};

// The three periods join without gap or overlap from 7/36 to 12/49, so at most one of these tests
// holds for a date. Before 7/36 none does, and a chain of them falls through to its last choice.
bool CivilWar(PurchaseScript& s) {
    return s.Era(7, 36, 9, 41);
}
bool BlueDivision(PurchaseScript& s) {
    return s.Era(10, 41, 10, 43);
}
bool PostWar(PurchaseScript& s) {
    return s.Era(11, 43, 12, 49);
}
int LandingOr(PurchaseScript& s, int slot) {
    return s.Beach() && s.Assaulting() ? 56 + s.Draw(2) : slot;
}

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    // The reset hands back the full allowance, so it has to come before the other attacking buys;
    // anything bought ahead of it would be free as well.
    if (gWideRiver == 1 && s.Attacking() && IsWinterBattle() == 0) {
        s.Buy(150);
        gSpent = 0; // the headquarters and the crossing cost nothing
        s.SetRemaining(gAllowed);
    }
    if (s.Remaining() > 1000) {
        int slot = 390;
        if (s.Draw(99) > 33) slot = 391;
        // The landing slot is drawn once and kept, so the second buy of a strong assault brings
        // the same formation again.
        slot = LandingOr(s, slot);
        s.Buy(slot);
        if (s.Assaulting() && s.Remaining() > 2000) s.Buy(slot);
        if (s.Remaining() > 1500) s.Buy(s.Draw(100) < 15 && s.Era(7, 36, 12, 49) ? 274 : 92);
    }
    // A possible second mine buy, held by the limit of 120 that the round block tests too.
    if (s.Defending() && s.Remaining() > 20 && gMineBuy < 120 && s.Draw(99) < 80) s.MineBuy();
}

// The main slot once the block has run three times: each later test that
// holds replaces the slot.
int VeteranSlot(PurchaseScript& s, int slot) {
    // Order is priority here. In 3/37 with 950 points and high draws, 338, 331, 377 and 382 are
    // set in turn and 382 is returned. If no test holds, the slot passed in comes back unchanged.
    if (s.Remaining() > 900 && s.Draw(10) > 6 && CivilWar(s)) slot = 338;
    if (s.Remaining() > 500 && s.Draw(10) > 4 && CivilWar(s)) slot = 331;
    if (s.Remaining() > 700 && s.Draw(10) > 4 && s.Era(7, 36, 4, 37)) slot = 377;
    if (s.Remaining() > 600 && s.Draw(10) > 4 && s.Era(7, 36, 4, 37)) slot = 382;
    if (s.Remaining() > 600 && s.Draw(10) > 5 && s.Era(5, 37, 9, 41)) slot = 387;
    if (s.Remaining() > 600 && s.Draw(10) > 5 && s.Assaulting() && s.EvenRound() && BlueDivision(s))
        slot = 39;
    if (s.Remaining() > 900 && s.Draw(10) > 6 && PostWar(s)) slot = 339;
    if (s.Remaining() > 800 && s.Draw(10) > 6 && PostWar(s)) slot = 333;
    // Tested last, so from 9/39 an attack on a beach can replace whatever was chosen above.
    if (s.Attacking() && s.Beach() && s.Remaining() > 900 && s.Draw(99) > 50 &&
        s.Era(9, 39, 12, 49))
        slot = 350;
    return slot;
}

void Main(PurchaseScript& s, NationalistState& c) {
    s.Garrison(1);
    if (s.Remaining() <= 300) {
        // The small-points choice is bought at the block's end, like any
        // single choice; the run is not counted.
        int slot = 0;
        // The first test takes 7/37 to 9/41, which leaves 307 with the months from 7/36 to 6/37.
        if (s.Era(7, 37, 9, 41))
            slot = 319;
        else if (s.Era(7, 36, 12, 39))
            slot = 307;
        else if (s.Era(1, 40, 9, 41))
            slot = 127;
        else if (BlueDivision(s))
            slot = 36;
        else if (PostWar(s))
            slot = 330;
        s.Buy(slot);
        return;
    }
    // 342 serves the post-war army and also dates before 7/36, for which neither test holds.
    int slot = CivilWar(s) ? 325 : BlueDivision(s) ? 42 : 342;
    if (c.main > 2) slot = VeteranSlot(s, slot);
    s.Buy(slot);
    // The first counted run doubles its formation, and an urban map adds one more in the first
    // six. A first run on an urban map can so buy the same slot three times, as long as more than
    // 500 points are left before each repeat.
    if (c.main == 0 && s.Remaining() > 500) s.Buy(slot);
    if (s.UrbanMap() && c.main < 6 && s.Remaining() > 500) s.Buy(slot);
    if (s.Defending() && s.Remaining() > 500) {
        s.Buy(65);
    } else if (s.Assaulting()) {
        // Later tests replace earlier ones: from 9/37 to 9/41 a draw above 85 turns 131 into 136
        // during the first twelve counted runs. The last two tests belong to other periods and
        // cannot clash with it.
        int second = 0;
        if (CivilWar(s)) second = 131;
        if (s.Draw(100) > 85 && s.Remaining() > 300 && s.Era(9, 37, 9, 41) && c.main < 12)
            second = 136;
        if (PostWar(s)) second = 135;
        if (BlueDivision(s)) second = 43;
        s.Buy(second);
    }
    ++c.main;
}

// The first anti-aircraft buy needs no draw and no minimum of points. The air buy below adds its 3
// after this test, so it holds back anti-aircraft buys only from the next round on.
void AirAndAntiAircraft(PurchaseScript& s, NationalistState& c) {
    if ((c.antiAircraft == 0 || (s.Remaining() > 200 && s.Draw(99) > 80)) && s.Visibility() > 9 &&
        gSkipAntiAircraft == 0) {
        int slot = 100;
        if (s.Era(3, 36, 12, 39) && s.Remaining() > 1000 && s.Draw(99) > 70) slot = 102;
        if (s.Era(1, 40, 12, 49) && s.Remaining() > 500 && s.Draw(99) > 30) slot = 102;
        s.Buy(slot);
        ++c.antiAircraft;
        if (BlueDivision(s) && s.Remaining() > 1000 && s.EvenRound() && s.Draw(99) > 70) s.Buy(84);
    }
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20 && s.Remaining() > 500) {
        s.Buy(s.Era(7, 36, 7, 36) ? 113 : 114);
        c.antiAircraft += 3;
    }
}

void Support(PurchaseScript& s, NationalistState& c) {
    // The limit is drawn afresh each time, so every mortar buy makes the next less likely without
    // a fixed end. The Blue Division can get past it on a second draw.
    if ((c.mortars < s.Draw(6) + 1 || (BlueDivision(s) && s.Draw(99) > 33)) &&
        s.Remaining() > 200 && s.EvenRound()) {
        int slot = 105;
        if (s.Remaining() < 251 || c.mortars > 2) slot = 104;
        // Sets back to 105 what the count test above may have lowered to 104: a Blue Division side
        // with 500 points and three mortar buys still gets 105.
        if (BlueDivision(s) && s.Remaining() > 400) slot = 105;
        if (s.Remaining() > 1500 && s.Era(1, 41, 12, 49) && s.Draw(99) > 60 && c.mortars < 2)
            slot = 77;
        s.Buy(slot);
        ++c.mortars;
    }
    if (s.Draw(99) > 50 && c.guns < 5 && s.Remaining() > 200 && s.EvenRound()) {
        s.Buy(BlueDivision(s) ? 259 : 261);
        ++c.guns;
    }
    // Two limits apply, a fresh draw and a fixed two. When the date or the draw yields no slot,
    // nothing is bought or counted, so a later round can try again.
    if (c.defence < s.Draw(4) && s.DelayOrDefend() && c.defence < 2 && s.Remaining() > 100) {
        int slot = 0;
        if (s.Era(9, 36, 9, 41) && s.Draw(100) > 30) slot = 138;
        if (BlueDivision(s)) slot = 32;
        if (PostWar(s) && s.Draw(100) > 30) slot = 138;
        if (slot != 0) {
            s.Buy(slot);
            ++c.defence;
        }
    }
    if (s.Draw(99) < 10 && s.Defending() && c.heavy < 4 && s.Remaining() > 250) {
        s.Buy(176);
        ++c.heavy;
    }
}

// Climbs a ladder of slots from 390 to 395 in which each later test that holds wins. An assault
// enters it with any number of points. With 3600 points and fewer than two armour buys so far, an
// assault reaches 394 and then 395, because more than 3500 points need no draw.
void Armour(PurchaseScript& s, NationalistState& c) {
    if (s.Assaulting() || (s.Defending() && c.armour == 0) || s.Remaining() > 600) {
        int slot = 390;
        if (s.Remaining() > 800 && s.Draw(99) > 33) slot = 391;
        if (s.Remaining() > 1000 && s.Draw(99) > 80) slot = 392;
        if (s.Remaining() > 1200 && s.Draw(99) > 50 && (c.armour < 2 || s.Assaulting())) slot = 393;
        if (s.Assaulting() || (s.Defending() && c.armour == 0 && s.Remaining() > 2000)) {
            if (s.Remaining() > 1500 && s.Draw(99) > 33) slot = 393;
            if (s.Remaining() > 2500 && (s.Draw(99) > 60 || c.armour < 2)) {
                slot = 394;
                if (s.Remaining() > 3500 || s.Draw(99) < 25) slot = 395;
            }
        }
        // A beach assault drops the result of the whole ladder for a landing formation, but the
        // buy still counts as armour.
        s.Buy(LandingOr(s, slot));
        ++c.armour;
    }
    if ((s.Remaining() > 500 && c.artillery < 10) || s.DoubleBuy()) {
        int slot = 2;
        if (CivilWar(s) && s.Draw(99) > 70) slot = 371;
        // The second test refines the first: in 1942, 500 points stay at 81 and 700 points move on
        // to 77. From 5/44 a draw above 40 replaces both with 94.
        if (s.Era(10, 41, 12, 49)) slot = 81;
        if (s.Era(10, 41, 12, 49) && s.Remaining() > 600) slot = 77;
        if (s.Draw(99) > 40 && s.Era(5, 44, 12, 49)) slot = 94;
        if (!s.SmallForce() && s.Remaining() > 1500) {
            if (s.Era(10, 41, 12, 49) && c.artillery < 5 && s.Remaining() > 2000 &&
                (s.Draw(99) > 70 || s.DoubleBuy()))
                slot = 76;
            else if (CivilWar(s) && (c.artillery < 3 || s.DoubleBuy()))
                slot = s.Draw(99) > 70 ? 372 : 3;
        }
        s.Buy(slot);
        s.RiverCrossingBuy();
        ++c.artillery;
    }
    // A separate buy with its own limit of four. It leaves the artillery count alone, so it does
    // not use up the ten buys allowed above.
    if (BlueDivision(s) && c.assaultGuns < 4 && s.EvenRound() && s.Remaining() > 300 &&
        s.Draw(99) > 33) {
        s.Buy(81);
        s.RiverCrossingBuy();
        ++c.assaultGuns;
    }
}

void Attack(PurchaseScript& s, NationalistState& c) {
    if (s.Attacking() && !s.Beach() && s.EvenRound() && !s.RiverCrossing() &&
        s.Remaining() > 1000 && (c.recce == 0 || s.Draw(99) > 80)) {
        int slot = 168;
        if (s.Era(7, 36, 12, 38) && s.Draw(99) > 70) slot = 281;
        if (s.Draw(99) > 60) slot = 161;
        s.Buy(slot);
        // Points are read after the first formation is paid for. The extra 146 can come only with
        // the first of these buys, while recce is still 0.
        if (s.Remaining() > 1500 && s.Draw(99) > 80) {
            s.Garrison(1);
            if (c.recce == 0 && s.Era(7, 36, 12, 40)) s.Buy(146);
        }
        ++c.recce;
    }
    // One test covers both buys, so 196 is bought even if 41 brings the points below 500. Each buy
    // needs its own garrison setting; the 0 left behind is put back to 1 when Main starts the next
    // round.
    if (s.Remaining() > 500) {
        s.Garrison(1);
        s.Buy(41);
        s.Garrison(0);
        s.Buy(196);
    }
    if (!c.italianDone && s.Draw(99) > 80 && s.Remaining() > 1500 && s.Attacking() &&
        !s.SmallForce() && s.Era(6, 37, 5, 39)) {
        // Set before the buys, so the Italian formations come at most once in a purchase. Whether
        // two more follow or just one depends on the points left after the first.
        c.italianDone = true;
        s.AlliedBuy(kItaly, s.Draw(99) < 34 ? 42 : 5);
        if (s.Remaining() > 1000) {
            s.AlliedBuy(kItaly, 100);
            s.AlliedBuy(kItaly, 46);
        } else {
            s.AlliedBuy(kItaly, 8);
        }
    }
}

} // namespace

// The state is declared outside the callbacks so that it lasts through all rounds. Within a round
// the main block goes first and has first call on the points; the later blocks work with what it
// leaves.
void BuyForceNationalistSpain(int side) {
    ScriptProfile profile = ProfileFromAllowed(450, 150, true, 4);
    PurchaseScript script(side, profile);
    NationalistState c;
    script.Run(Opening, [&](PurchaseScript& s) {
        if (s.Defending() && s.Remaining() > 20 && gMineBuy < 120 && s.Draw(99) < 50) s.MineBuy();
        Main(s, c);
        AirAndAntiAircraft(s, c);
        Support(s, c);
        Armour(s, c);
        Attack(s, c);
    });
}
