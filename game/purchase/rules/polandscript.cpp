// The purchase script of Poland: the pre-war army to 10/39, the army in
// France (11/39-6/40) with French formations alongside, and the army in the
// west from 7/40 with British ones.
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

constexpr int kFrance = 6, kBritain = 7;
constexpr int kGeneralSupport = 2;

// One set of counts for the whole run. Blocks also read counts they do not raise: the
// anti-aircraft block tests defence, and Artillery and Attack share artillery.
struct PolishState {
    int antiAircraft = 0, defence = 0, mortars = 0, guns = 0, artillery = 0, armour = 0, recce = 0,
        attack = 0;
};

// PreWar, InFrance and InTheWest follow on from each other without a gap from 1/30 to 12/49. After
// that none holds, and a choice built on all three falls to 0, which buys nothing.
bool PreWar(PurchaseScript& s) {
    return s.Era(1, 30, 10, 39);
}
bool InFrance(PurchaseScript& s) {
    return s.Era(11, 39, 6, 40);
}
bool InTheWest(PurchaseScript& s) {
    return s.Era(7, 40, 12, 49);
}
bool SmallForceOff(PurchaseScript& s) {
    return !s.SmallForce();
}

void Opening(PurchaseScript& s) {
    if (s.Defending() && s.Remaining() > 100) s.MineBuy();
    if (s.Remaining() > 1500 && s.Year() > 41) s.Buy(279);
    if (s.Remaining() > 1000) {
        int slot = 3;
        if (InTheWest(s)) slot = 339;
        if (s.Assaulting() && s.Beach()) slot = 60;
        s.Buy(slot);
    }
    if (s.Remaining() > 400 && s.Era(1, 30, 9, 39) && s.Visibility() > 10) s.Buy(24);
}

void Infantry(PurchaseScript& s) {
    s.Garrison(1);
    // The flag stays as set until the next Garrison call, so a 0 drawn here covers the infantry
    // buys below, up to the 1 set by AirAndAntiAircraft.
    if (s.Draw(99) > 60) s.Garrison(0);
    if (s.Remaining() < 301) {
        s.Buy(PreWar(s) ? 300 : InFrance(s) ? 302 : InTheWest(s) ? 304 : 0);
        return;
    }
    int slot = PreWar(s) ? 301 : InFrance(s) ? 303 : InTheWest(s) ? 305 : 0;
    if (InTheWest(s) && s.RoundNumber() >= 3 && s.Attacking() && s.Remaining() > 1500 &&
        s.Draw(99) > 80 && s.Era(10, 43, 12, 49)) {
        s.Garrison(0);
        slot = 299;
    }
    s.Buy(slot);
    if (s.Remaining() > 500 && (s.UrbanMap() || s.RoundNumber() <= 1)) s.Buy(slot);
    if (s.Defending() && s.Remaining() > 500) {
        s.Buy(63);
    } else if (s.Assaulting()) {
        const int assault = s.Era(1, 30, 6, 40) ? 350 : InTheWest(s) ? 351 : 0;
        s.Buy(assault);
        if (s.Remaining() > 1000) s.Buy(assault);
    }
}

void AirAndAntiAircraft(PurchaseScript& s, PolishState& c) {
    s.Garrison(1);
    if (s.Remaining() > 500 && s.Draw(99) > 40 && s.EvenRound() && c.defence < 4 &&
        s.Era(1, 37, 10, 39))
        s.Buy(322);
    // At exactly three the block stops; past three (the air block's buys)
    // a die roll lets it through now and then.
    if ((c.antiAircraft < 3 || (c.antiAircraft > 3 && s.Die(5) == 1)) && s.Remaining() > 200 &&
        s.Visibility() > 10 && gSkipAntiAircraft == 0) {
        int slot = 329;
        if ((s.Remaining() < 300 || s.Draw(99) > 66) && s.Era(1, 30, 9, 39)) slot = 24;
        s.Buy(slot);
        ++c.antiAircraft;
        if (PreWar(s) && s.Remaining() > 500)
            s.Buy(s.Draw(99) > 40 && s.Era(1, 30, 9, 39) ? 24 : 153);
        if (s.Era(1, 43, 12, 44) && s.EvenRound() && s.Remaining() > 750) s.Buy(159);
    }
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20 && s.Remaining() > 500) {
        if (PreWar(s)) {
            // From 10/30 on, a draw above 50 skips both the buy and its count; before that date no
            // draw is taken and 307 is chosen outright.
            if (!(s.Era(10, 30, 10, 39) && s.Draw(99) > 50)) {
                s.Buy(307);
                c.antiAircraft += 3;
            }
        } else {
            if (InFrance(s))
                s.AlliedBuy(kFrance, 45);
            else
                s.AlliedBuy(kBritain, 47);
            // The air buy comes after the anti-aircraft block, so its three count from the next
            // round: one anti-aircraft buy and one air buy give 4, and then only a roll of 1 on
            // Die(5) lets the block in. An air buy on a count of 0 gives exactly 3, which shuts
            // the block until another air buy adds to it.
            c.antiAircraft += 3;
        }
    }
}

void Defence(PurchaseScript& s, PolishState& c) {
    if (s.Assaulting() && s.Remaining() > 1500 && c.armour < 4 && s.Era(1, 43, 12, 49) &&
        s.Draw(99) > 20)
        s.Buy(64);
    if (s.DelayOrDefend() && s.Remaining() > 200 && s.Draw(99) > 20) {
        int slot = 0;
        if (PreWar(s)) {
            // The first four counted buys pass without a draw; from the fifth on, a draw below 71
            // refuses.
            if (!(c.defence > 3 && s.Draw(99) < 71)) slot = 322;
        } else if (InFrance(s)) {
            if (!(c.defence > 3 && s.Draw(99) < 71)) {
                slot = 337;
                // At 500 points or fewer 337 stands. Above that it is 319 for the first four buys,
                // with a chance of 335 from the third on while 1000 or less is left: with two
                // bought and 800 left, a draw of 40 gives 335, but with 1200 left 319 stays.
                if (c.defence < 4 && s.Remaining() > 500) {
                    slot = 319;
                    if (c.defence > 1 && s.Remaining() < 1001 && s.Draw(99) < 51) slot = 335;
                }
            }
        } else {
            slot = s.Remaining() <= 500 ? 337 : 335;
            if (s.Era(6, 44, 12, 49) && c.defence > 2)
                slot = s.Remaining() > 750 && s.Draw(99) > 50 ? 43 : 31;
        }
        if (slot != 0) {
            s.Buy(slot);
            ++c.defence;
        }
    }
}

void Support(PurchaseScript& s, PolishState& c) {
    if (c.mortars < s.Draw(6) && s.EvenRound() && s.Remaining() > 200) {
        int slot = 312;
        if (c.mortars < 2 && s.Draw(99) > 50 && s.Remaining() > 1000 && s.Era(1, 41, 12, 49))
            slot = 314;
        s.Buy(slot);
        ++c.mortars;
    }
    if (s.Draw(99) > 20) {
        // InFrance matches neither case below, so the slot stays 0 and nothing is bought or
        // counted there.
        int slot = 0;
        if (PreWar(s)) {
            if (c.guns < 3 || s.DelayOrDefend()) slot = 326;
        } else if (InTheWest(s)) {
            if (!(c.guns > 3 && s.Draw(99) < 61)) slot = 324;
        }
        if (slot != 0) {
            s.Buy(slot);
            ++c.guns;
        }
    }
    if (s.Draw(9) < 3 && s.DelayOrDefend() && s.Remaining() > 150 && s.RoundMultipleOf3())
        s.Buy(s.Era(11, 39, 12, 49) ? 316 : 85);
}

// Block 12's General Support artillery: the choice, 0 for none.
int SupportArtillery(PurchaseScript& s, const PolishState& c) {
    int slot = 0;
    if (s.Era(1, 30, 6, 40)) {
        slot = 360;
        if (s.Era(1, 35, 10, 39) && s.Draw(99) > 50) {
            slot = 358;
            if (s.Draw(99) > 60) slot = 357;
        }
    } else if (InTheWest(s)) {
        slot = 359;
        if (s.Draw(99) > 60) slot = 356;
        if (s.Remaining() > 1500) {
            slot = 364;
            if (s.Draw(99) > 60) {
                slot = 362;
                if (s.Draw(99) > 60) slot = 363;
            }
        }
    }
    // Assaulting and Advancing are different missions, so the limit for an advance and the beach
    // rule never meet; a beach assault replaces the choice at any date.
    if (s.Advancing() && c.artillery > 2) slot = 0;
    if (s.Assaulting() && s.Beach()) slot = 60 + s.Draw(3);
    return slot;
}

// The armour of the pre-war army, when its draw lets it choose.
int PreWarArmour(PurchaseScript& s, const PolishState& c) {
    const bool strong = !s.SmallForce() && s.Attacking();
    // From here a later line that holds replaces the earlier result, so the order sets the
    // priority. A draw is taken only when the tests before it pass, so moving a condition also
    // changes which random numbers the later choices get.
    int slot = 380;
    if (s.Era(9, 30, 10, 39) && s.Draw(99) > 60) slot = 373;
    if (s.Era(7, 37, 10, 39) && s.Draw(99) > 60) slot = 383;
    if (s.Remaining() < 500 && s.Draw(99) > 70) slot = 393;
    if (s.Remaining() > 1500 && c.armour < 4 && (s.Draw(99) > 50 || s.DoubleBuy()) && strong)
        slot = 381;
    // The heavier model of each era replaces the lighter one.
    const auto heavier = [&] {
        return s.Remaining() > 2000 && c.armour < 3 && (s.Draw(99) > 50 || s.DoubleBuy()) && strong;
    };
    // The three bands join up from 6/32 to 10/39. In 3/37, attacking at full size with 2200
    // points, one armour buy counted and draws above 50, heavier() holds and 387 is taken; at 1900
    // points it is 386.
    if (s.Era(6, 32, 10, 39) && s.Draw(99) > 50) {
        if (s.Era(6, 32, 7, 33))
            slot = heavier() ? 385 : 384;
        else if (s.Era(8, 33, 5, 34))
            slot = heavier() ? 372 : 370;
        else if (s.Era(6, 34, 10, 39))
            slot = heavier() ? 387 : 386;
    }
    if (s.Era(7, 37, 9, 39) && s.Remaining() > 500 && s.Draw(99) > 33) slot = heavier() ? 389 : 388;
    // Stands last so that a first armour buy with over 2500 points can overrule every choice
    // above.
    if (s.Remaining() > 2500 && c.armour == 0 && s.Era(3, 39, 9, 39) &&
        (s.Draw(99) > 25 || s.DoubleBuy())) {
        slot = 389;
        if (s.Era(7, 39, 9, 39) && s.Draw(99) > 90) slot = 216;
    }
    return slot;
}

void Armour(PurchaseScript& s, PolishState& c) {
    if (s.Remaining() > 300 || s.DoubleBuy()) {
        const bool strong = SmallForceOff(s) && s.Attacking();
        if (PreWar(s) && (s.Draw(99) > 25 || s.DoubleBuy())) {
            s.Buy(PreWarArmour(s, c));
        } else if (InFrance(s)) {
            if (s.Remaining() > 1000 && c.armour < 2 && (s.Draw(99) > 50 || s.DoubleBuy()) &&
                strong)
                s.AlliedBuy(kFrance, s.Draw(99) > 50 ? 2 : 91);
            else
                s.AlliedBuy(kFrance, s.Draw(99) > 50 ? 9 : 170);
        } else if (s.Era(7, 40, 12, 43)) {
            // The heavier choice falls away once three armour buys are counted: with 1300 points,
            // a full force, a count of 2 and a draw of 40 it is 119, with a count of 3 it is 11.
            const bool heavy = s.Remaining() > 1200 && c.armour < 3 &&
                               (s.Draw(99) > 33 || s.DoubleBuy()) && SmallForceOff(s);
            s.AlliedBuy(kBritain, heavy ? 119 : 11);
        } else if (s.Era(1, 44, 5, 44)) {
            const bool heavy = s.Remaining() > 1500 && c.armour < 3 &&
                               (s.Draw(99) > 33 || s.DoubleBuy()) && SmallForceOff(s);
            s.Buy(heavy ? 377 : 379);
        } else {
            const bool heavy =
                s.Remaining() > 1500 && (s.Draw(99) > 33 || s.DoubleBuy()) && SmallForceOff(s);
            if (s.Era(6, 44, 10, 44))
                s.Buy(heavy ? 375 : 376);
            else
                s.Buy(heavy ? 12 : 13);
        }
        ++c.armour;
        s.RiverCrossingBuy();
    }
    // When the block above has run, it has already raised c.armour this round. A first round then
    // comes here with 1; a buy in the last branch makes it 2, and without DoubleBuy this block
    // stays shut from then on. The two allied buys leave the count as it is.
    if (s.Attacking() && s.Remaining() > 300 && (c.armour < 2 || s.DoubleBuy())) {
        if (InFrance(s)) {
            s.AlliedBuy(kFrance, 20);
        } else if (s.Era(7, 40, 5, 44)) {
            s.AlliedBuy(kBritain, 10);
        } else {
            int slot = 320;
            if (s.Era(9, 31, 5, 39) && s.Draw(99) > 50) slot = 403;
            if (s.Era(6, 39, 10, 39) && s.Draw(99) > 50) slot = 405;
            if (s.Era(7, 44, 12, 49)) slot = 184;
            s.Buy(slot);
            ++c.armour;
        }
        s.RiverCrossingBuy(149);
    }
}

void Artillery(PurchaseScript& s, PolishState& c) {
    if ((s.Assaulting() || AdvancingAgainstOther(s)) && c.artillery < 4 && s.Remaining() > 1000) {
        const int slot = SupportArtillery(s, c);
        if (slot != 0) {
            s.DiscountBuy(slot, kGeneralSupport);
            ++c.artillery;
        }
    }
    if (s.RiverCrossingBuy() && s.Remaining() > 1000) s.RiverCrossingBuy();
}

void Attack(PurchaseScript& s, PolishState& c) {
    if (s.Draw(99) > 33 && c.attack < 3 && s.EvenRound() && s.Era(9, 44, 12, 49) &&
        s.Remaining() > 400) {
        s.Buy(s.Remaining() > 1000 && s.Draw(99) > 60 ? 89 : 88);
        ++c.attack;
    }
    if (s.Remaining() > 1000) {
        int slot = 0;
        if (s.Era(1, 30, 6, 40)) {
            slot = 366;
            if (s.Era(1, 35, 10, 39) && s.Draw(99) > 50 && c.artillery < 4 && s.Remaining() > 750)
                slot = 365;
        } else if (InTheWest(s)) {
            slot = 359;
            if (s.Draw(99) > 60 && c.artillery < 4 && s.Remaining() > 1000) slot = 356;
        }
        if (s.Assaulting() && s.Beach()) slot = 60;
        // Stands after the beach line, so up to 6/40 an even round with artillery already counted
        // drops even the beach choice. Buys made by Artillery count here too.
        if (s.Era(1, 30, 6, 40) && s.EvenRound() && c.artillery > 0) slot = 0;
        if (slot != 0) {
            s.Buy(slot);
            ++c.artillery;
        }
    }
    if (s.Attacking() && s.Remaining() > 1000 && s.EvenRound() && !s.Beach() &&
        !s.RiverCrossing() && (c.recce == 0 || s.Draw(99) > 70)) {
        s.Garrison(0);
        int slot = PreWar(s) ? 393 : InFrance(s) ? 354 : InTheWest(s) ? 287 : 0;
        if (s.Era(10, 43, 12, 49) && s.Draw(99) > 33) {
            slot = 371;
            if (s.Draw(99) > 60) slot = 298;
        }
        s.Buy(slot);
        s.Garrison(1);
        ++c.recce;
    }
    if (s.Remaining() > 500) {
        s.Buy(42);
        // From here the flag stays 0 for the rest of the round; Infantry sets it to 1 at the start
        // of the next.
        s.Garrison(0);
        s.Buy(49);
    }
    if (s.Remaining() > 500 && s.Era(1, 30, 6, 40) && s.EvenRound()) {
        // The chance of 366 grows with the points: at 700 left a draw below 200 takes it,
        // otherwise it is 3.
        s.Buy(s.Draw(250) + 500 < s.Remaining() ? 366 : 3);
        if (s.Attacking() && PreWar(s)) s.Buy(s.Remaining() > 1500 && s.Draw(99) > 60 ? 321 : 320);
    }
}

} // namespace

void BuyForcePoland(int side) {
    PurchaseScript script(side, ProfileFromAllowed(450, 150, false, 2));
    PolishState c;
    script.Run(Opening, [&](PurchaseScript& s) {
        // At 40 a buy, a gMineBuy that began at 0 reaches 160 after four buys, the opening's
        // included.
        if (s.Defending() && s.Remaining() > 20 && gMineBuy < 160 && s.Draw(99) < 60 &&
            s.EvenRound())
            s.MineBuy();
        Infantry(s);
        AirAndAntiAircraft(s, c);
        Defence(s, c);
        Support(s, c);
        // Artillery goes before Armour, so its test for over 1000 points sees what is left before
        // this round's armour is paid for; Attack, last, gets the rest.
        Artillery(s, c);
        Armour(s, c);
        Attack(s, c);
    });
}
