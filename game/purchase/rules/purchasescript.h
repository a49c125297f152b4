// The skeleton every computer purchase script runs on, and the words the
// scripts are written in: points remaining, rounds, eras, buys, mine buys,
// the garrison flag and the battle's conditions. A nation script is a
// profile (its opening settings) and two steps, the opening buys and the
// blocks of one round; each step reads and buys through the script object.
#pragma once

#include <cstdint>
#include <functional>

// Repeats of one buying block within a round while the draws allow: each
// repeat goes on only one time in three, so a run this long never happens
// by chance.
inline constexpr int kMostRepeatBuys = 50;

// One buy attempt of a computer purchase, as the trace hook sees it.
struct BuyAttempt {
    int side;
    int slot;
    int nation; // the nation whose order of battle the slot is read from
    int month;
    int year;
    int round; // -1 in the opening
};
// Called for every buy attempt while set. Nothing in the game sets it: tests
// record the slot sequence of a nation's script there, the attempts that
// buy nothing included, which no table keeps.
extern std::function<void(const BuyAttempt&)> gPurchaseTrace;

struct ScriptProfile {
    int smallForceBase = 450; // small force below base + Random (range)
    int smallForceRange = 150;
    bool smallForceBeforeHq = true;
    bool freeHq = false;           // the headquarters costs nothing
    bool remainingAfterHq = false; // points remaining start as gAllowed after the HQ buy
    int roundCharge = 0;           // added to gSpent after every round
    bool fixedUnitCap = false;     // rounds compare with 500 whatever the battle
};

class PurchaseScript {
  public:
    PurchaseScript(int side, const ScriptProfile& profile);

    // Runs the skeleton: headquarters, opening, rounds until the end test.
    void Run(const std::function<void(PurchaseScript&)>& opening,
             const std::function<void(PurchaseScript&)>& round);

    // Points remaining (signed: a round charge may take it below 0).
    int Remaining() const { return remaining_; }
    int RoundNumber() const { return round_; }
    bool EvenRound() const { return round_ % 2 == 0; }
    bool RoundMultipleOf3() const { return round_ % 3 == 0; }
    bool SmallForce() const { return smallForce_; }
    // Sets the small-force flag beyond the skeleton's own test.
    void SetSmallForce() { smallForce_ = true; }
    int Side() const { return side_; }
    int Year() const;
    int EnemyNation() const;
    int MapRegion() const;

    // buy slot N: the pair FormationCost, BuyFormation; points recomputed.
    void Buy(int slot);
    // allied buy: a slot of an ally's order of battle (BuyAlliedFormation).
    void AlliedBuy(int nation, int slot);
    // The river-crossing buy: slot 150 (or the script's own crossing slot)
    // when crossing a river that is not frozen while attacking; true when
    // it was bought.
    bool RiverCrossingBuy(int slot = 150);
    // A buy at Direct Support (mode 1, three quarters of the price) or
    // General Support (mode 2, half of it), the discount lifted after it.
    void DiscountBuy(int slot, int mode);
    // Mines and obstacles: 40 more, 20 points less until the next recomputation.
    void MineBuy();
    void Garrison(int flag);
    // Sets points remaining (the openings that start it from gAllowed).
    void SetRemaining(int points) { remaining_ = points; }

    // The battle.
    bool Era(int m1, int y1, int m2, int y2) const;
    bool Attacking() const;
    bool Assaulting() const;
    bool Advancing() const;
    bool Defending() const;
    bool DelayOrDefend() const;
    bool MeetingEngagement() const;
    bool Beach() const;
    bool RiverCrossing() const;
    bool UrbanMap() const;
    bool WinterSeason() const;
    bool DoubleBuy() const;
    int Visibility() const;
    // The winter test: winter, over 550 points, Random (99) > 60, 1942 on.
    bool WinterTest();
    // Draws of the one generator.
    int Draw(int n);
    int Die(int n);

  private:
    void Recompute();
    void Trace(int slot, int nation) const;

    int side_;
    ScriptProfile profile_;
    int remaining_ = 0;
    int round_ = -1;
    bool smallForce_ = false;
};
