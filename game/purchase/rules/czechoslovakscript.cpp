// The purchase script of Czechoslovakia: the pre-war army (to 3/39), the
// force raised abroad (1/42-10/43) and the later force (from 11/43).
#include "data/campaigntables.h"
#include "data/purchasetables.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/rules/scriptconditions.h"

namespace {

// BuyForceCzechoslovakia makes one per purchase, outside the callbacks, so the counts survive from
// round to round. The block functions raise them and test them to cap later buys.
struct CzechState {
    bool october44 = false; // October 1944 against Germany
    int antiAircraft = 0, i = 0, k = 0, r = 0, s = 0, u = 0, v = 0, w = 0, x = 0;
};

// The eras leave a gap: from 4/39 to 12/41 none of PreWar, Abroad and Later holds, so ByEra gives
// 0 and only default slots, such as 23 and 39 in Infantry, remain.
bool PreWar(PurchaseScript& s) {
    return s.Era(1, 30, 3, 39);
}
bool Abroad(PurchaseScript& s) {
    return s.Era(1, 42, 10, 43);
}
bool Later(PurchaseScript& s) {
    return s.Era(11, 43, 12, 49);
}

// A slot by era: the pre-war army's, the later force's, or none.
int ByEra(PurchaseScript& s, int preWar, int later) {
    return PreWar(s) ? preWar : Later(s) ? later : 0;
}

void Infantry(PurchaseScript& s, CzechState& c) {
    s.Garrison(1);
    // At 300 or less one slot is bought and c.i stays as it is, so these short runs do not count
    // towards the tests of c.i below.
    if (s.Remaining() <= 300) {
        int slot = 39;
        if (Abroad(s)) slot = 220;
        if (Later(s)) slot = 200;
        s.Buy(slot);
        return;
    }
    int slot = 23;
    if (Abroad(s)) slot = 220;
    if (Later(s) && !c.october44) {
        slot = 199;
        if (s.EvenRound()) s.Garrison(0);
        if (s.Remaining() > 1500 && s.Draw(99) > 90 && s.Era(2, 44, 12, 49)) slot = 209;
        // Overrides the 209 choice above. c.i > 2 means that three full runs have gone before, so
        // slot 207 cannot appear before the fourth.
        if (s.Era(6, 45, 12, 49) && s.Attacking() && c.i > 2 && s.Remaining() > 1000 &&
            s.Draw(99) > 70) {
            slot = 207;
            s.Garrison(0);
        }
    }
    if (c.october44) {
        slot = 209;
        if (s.Draw(2) == 1) slot = 220;
    }
    s.Buy(slot);
    // c.i is raised only at the end, so its values 0 to 7 give the first eight full runs a second
    // buy on an urban map.
    if (s.UrbanMap() && c.i < 8) s.Buy(slot);
    int second = 0;
    if (s.Defending() && !c.october44) second = 167;
    if (s.Assaulting() && PreWar(s)) second = 41;
    if (s.Assaulting() && Later(s)) second = 197;
    s.Buy(second);
    ++c.i;
}

void AntiAircraftAndAir(PurchaseScript& s, CzechState& c) {
    if (!c.october44 && (c.antiAircraft < 4 || s.Draw(99) > 70) && s.Visibility() > 10) {
        int slot = 33;
        if (Abroad(s)) slot = 0;
        if (Later(s)) slot = 251;
        if (gSkipAntiAircraft == 1) slot = 0;
        s.Buy(slot);
        if (s.Remaining() > 1600 && slot != 0 && c.antiAircraft == 0) {
            if (PreWar(s) && s.Draw(99) > 50)
                s.Buy(22);
            else
                s.Buy(slot);
        }
        ++c.antiAircraft;
    }
    if (gAirControl[s.Side()] > 0 && s.Visibility() >= 20) {
        const int slot = ByEra(s, 44, 285);
        if (slot != 0) {
            s.Buy(slot);
            // An air buy weighs as much as three anti-aircraft passes: a first round with one of
            // each ends at 1 + 3 = 4, and from then on the block above needs its draw of over 70.
            c.antiAircraft += 3;
            // Air control is tested afresh because buying an air formation can lower it: a side
            // that had 1 may now have 0 and gets no second buy.
            if (Later(s) && gAirControl[s.Side()] > 0) s.Buy(slot);
        }
    }
}

// Block 5's armour choice in the slots of one era.
int ArmourChoice(PurchaseScript& s, const int (&slots)[7]) {
    // Each name gives the pre-war slot at that position, with 275 at position 3 ahead of 274 at
    // position 4. The later table must keep this order, so 304 stands before 303 there.
    enum { k271, k272, k273, k275, k274, k276, k51 };
    int slot = slots[k271];
    // Each test that passes overwrites the last choice: with 2200 left and high draws the pre-war
    // slot goes through 272, 273 and 275 and ends at 274.
    if (s.Remaining() > 1000 && s.Draw(99) > 60) {
        slot = slots[k272];
        if (s.Draw(99) > 75) slot = slots[k273];
        if (s.Remaining() > 1250 && s.Draw(99) > 75) slot = slots[k275];
        if (s.Remaining() > 2000 && s.Draw(99) > 80) slot = slots[k274];
    }
    if (s.Assaulting() && s.Remaining() > 1500 && s.Draw(90) > 50) {
        slot = slots[k272];
        if (s.Draw(99) > 60) {
            slot = slots[k274];
            if (s.Remaining() > 2500 && s.Draw(99) > 75) slot = slots[k276];
        }
    }
    if (s.Remaining() < 300) slot = slots[k51];
    return slot;
}

void Armour(PurchaseScript& s, CzechState& c) {
    // While c.k is below 2 the gate opens whatever is drawn. After that, a side that neither
    // assaults nor defends must draw less than it has left, so armour thins out as the money goes.
    if (s.Assaulting() || s.Defending() || s.Draw(600) < s.Remaining() || c.k < 2) {
        static const int kPreWar[7] = {271, 272, 273, 275, 274, 276, 51};
        static const int kLater[7] = {300, 301, 302, 304, 303, 305, 260};
        const int slot = PreWar(s)  ? ArmourChoice(s, kPreWar)
                         : Later(s) ? ArmourChoice(s, kLater)
                                    : 0;
        if (slot != 0) {
            s.Buy(slot);
            ++c.k;
        }
    }
}

void Recce(PurchaseScript& s, CzechState& c) {
    // In October 1944 against Germany only DoubleBuy can open this block, since both other ways
    // exclude that case.
    if (!((s.Draw(450) < s.Remaining() && !c.october44) || s.DoubleBuy() ||
          (c.r == 0 && s.Remaining() > 200 && !c.october44)))
        return;
    int slot = 0;
    if (s.Era(1, 30, 12, 34)) slot = 70;
    if (s.Era(1, 35, 3, 39)) {
        slot = 66;
        // Slot 70 stands only at 500 or less: with 550 left this line may set it, but the next
        // test replaces it with 68.
        if (s.Era(1, 35, 9, 36) && s.Remaining() < 600 && s.Draw(99) > 50) slot = 70;
        if (s.Remaining() > 500) {
            slot = 68;
            if (s.Era(3, 38, 3, 39) && s.Draw(99) > 80) slot = 25;
        }
        if (!s.SmallForce() && s.Remaining() > 1000 && s.Draw(99) > 70) slot = 2;
    }
    if (Later(s)) {
        slot = 235;
        if (s.Era(6, 45, 2, 48) && s.Draw(99) > 70) slot = 411;
        if (!s.SmallForce() && s.Remaining() > 1000 && s.Draw(99) > 70) {
            slot = 236;
            if (s.Era(6, 45, 2, 48) && s.Draw(99) > 70) slot = 410;
        }
    }
    // Abroad, and in the gap between the eras, the block ends here: c.r is not raised and there is
    // no river crossing buy.
    if (slot == 0) return;
    s.Buy(slot);
    ++c.r;
    if (s.DoubleBuy() && s.Remaining() > 750) s.Buy(slot);
    s.RiverCrossingBuy();
}

void HeavyArmourAndGuns(PurchaseScript& s, CzechState& c) {
    // Blocks 7 and 8.
    if (s.Assaulting() && s.Remaining() > 1000 && c.k < 2) {
        const int slot = ByEra(s, 273, 302);
        if (slot != 0) {
            s.Buy(slot);
            ++c.k;
        }
    }
    if (s.DelayOrDefend() && s.Remaining() > 1000 && c.k < 2) {
        int slot = ByEra(s, 273, 302);
        if (Later(s) && s.Draw(99) > 70) slot = 270;
        if (slot != 0) {
            s.Buy(slot);
            ++c.k;
        }
    }
    // Block 9.
    if (s.Draw(200) < s.Remaining() && s.Remaining() > 100 && s.EvenRound()) {
        int slot = PreWar(s) ? 51 : 0;
        if (Later(s)) {
            slot = 260;
            if (s.Draw(99) > 80) slot = 262;
            if (s.Remaining() > 1000 && s.Draw(99) > 60) {
                slot = 261;
                // c.s counts each buy of block 9, whatever the slot, so 270 is possible only until
                // two of them have been made.
                if (s.Remaining() > 1500 && s.Draw(99) > 60 && c.s < 2) slot = 270;
            }
        }
        if (slot != 0) {
            s.Buy(slot);
            ++c.s;
        }
    }
    // Block 10.
    if (s.DelayOrDefend() || s.Draw(99) > 70 || s.Remaining() < 100 || s.UrbanMap()) {
        const int slot = ByEra(s, 178, 205);
        if (slot != 0) {
            s.Buy(slot);
            if (s.UrbanMap() && s.Remaining() > 100) s.Buy(slot);
        }
    }
    // Block 11.
    if (s.Draw(4) > c.u && s.RoundMultipleOf3() && s.DelayOrDefend()) {
        const int slot = ByEra(s, 105, 263);
        if (slot != 0) {
            s.Buy(slot);
            ++c.u;
        }
    }
    // Block 12.
    if ((s.Draw(6) > c.v && s.DelayOrDefend()) || (s.Remaining() > 600 && s.Draw(99) > 70)) {
        int slot = 0;
        if (PreWar(s)) {
            slot = 177;
            if (s.DelayOrDefend() && s.Remaining() > 750) slot = 61;
        }
        if (Later(s)) slot = 281;
        if (slot != 0) {
            s.Buy(slot);
            ++c.v;
            // c.v is already raised here, so only the block's first buy can be doubled.
            if (s.Assaulting() && c.v < 2 && s.Remaining() > 1500) s.Buy(slot);
        }
    }
}

void Closing(PurchaseScript& s, CzechState& c) {
    // Block 13.
    if (s.Remaining() > 300 && s.Draw(99) > 20 && Later(s)) {
        int slot = 241;
        // c.w counts the 241 buys too, so four buys of any kind in this block end the choice of
        // 231 and 232.
        if (s.Era(7, 44, 12, 49) && s.Attacking() && s.Remaining() > 1250 && c.w < 4) {
            slot = 231;
            if (s.Draw(99) > 50) slot = 232;
        }
        s.Buy(slot);
        ++c.w;
    }
    // Block 14.
    if (s.Attacking() && c.x < 4 && !c.october44 && s.Remaining() > 500 && s.EvenRound()) {
        s.Garrison(0);
        int slot = 220;
        if (PreWar(s)) {
            slot = 72;
            if (s.Draw(99) > 60 && s.Year() > 34) slot = 115;
            if (s.Draw(99) > 60) {
                slot = 92;
                if (s.Year() > 34 && s.Draw(99) > 70) slot = 98;
            }
        } else if (Later(s)) {
            slot = 233;
            if (s.Draw(99) > 70) slot = 118;
            if (s.Era(7, 44, 12, 49) && s.Draw(99) > 70) slot = 218;
        }
        s.Buy(slot);
        ++c.x;
        if (s.Draw(99) > 70) s.Garrison(1);
        s.Buy(PreWar(s) ? 59 : Later(s) ? 60 : 220);
    }
    // Block 15.
    if (s.EvenRound() && s.Remaining() > 200) {
        int slot = 0;
        if (s.Era(1, 33, 3, 39)) {
            slot = 8;
            if (s.Attacking() && s.Draw(99) > 70 && s.Remaining() > 1000) slot = 11;
        }
        if (s.Era(7, 44, 12, 49)) {
            slot = 238;
            if (s.DelayOrDefend() && s.Draw(99) > 33) slot = 241;
            if (s.Draw(99) > 60 && s.Remaining() > 1000) {
                slot = 239;
                if (s.DelayOrDefend()) slot = 232;
            }
        }
        s.Buy(slot);
    }
    // Block 16.
    if (s.Remaining() > 300 && s.EvenRound()) {
        s.Garrison(1);
        s.Buy(ByEra(s, 42, 215));
    }
    // Block 17.
    s.Garrison(0);
    int slot = 39;
    if (Abroad(s)) slot = 220;
    if (Later(s)) slot = 200;
    s.Buy(slot);
}

} // namespace

void BuyForceCzechoslovakia(int side) {
    ScriptProfile profile = ProfileFromAllowed(150, 150, false, 2);
    PurchaseScript script(side, profile);
    CzechState c;
    script.Run(
        [&](PurchaseScript& s) {
            if (Abroad(s)) gAirControl[s.Side()] = 0;
            if (s.Defending() && s.Remaining() > 100) s.MineBuy();
            c.october44 = s.Era(10, 44, 10, 44) && s.EnemyNation() == 16;
        },
        [&](PurchaseScript& s) {
            if (s.Defending() && s.Remaining() > 20 && gMineBuy < 160 && s.Draw(99) < 65)
                s.MineBuy();
            // The order matters: each block works with the money left by those before it, and
            // blocks 7 and 8 rely on the c.k that Armour has raised.
            Infantry(s, c);
            AntiAircraftAndAir(s, c);
            Armour(s, c);
            Recce(s, c);
            HeavyArmourAndGuns(s, c);
            Closing(s, c);
        });
}
