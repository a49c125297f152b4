// A battle fixture for the purchase: a cleared battle with a date, nations
// and missions, and a small order of battle built in memory and written into
// the temporary installation.
#pragma once

#include "data/tests/unittestsupport.h"

#include <initializer_list>
#include <memory>

class PurchaseTest : public BattleTest {
  protected:
    void SetUp() override;

    // Unit type `n` of nationality 1 in service in the given years.
    zr::OobUnitType& AddUnit(int n, int unitClass, int cost, int firstYear = 30, int lastYear = 49,
                             int pickRule = 0);
    // Formation slot `n` of the given type and entries, in service 1930-1949.
    zr::OobFormationType& AddFormation(int n, int formType, std::initializer_list<int> entries);
    // Writes the order of battle as the file of `nation` and makes the
    // battle's side 0 that nation.
    void Install(int nation = 37);
    void SetBattle(int year, int month, int mission0, int mission1);
    // A cleared battle for one computer purchase of `side`'s nation against
    // `enemy` on the other side: the date and missions, visibility 30, air
    // control 2 for the side, the computer on both sides, no budget scaling,
    // nothing spent; kind 0 plain, 1 beach, 2 river, 3 urban, 4 winter. The
    // points and the seed are the caller's.
    void ComputerPurchaseBattle(int side, int nation, int enemy, int year, int month, int mission0,
                                int mission1, int kind = 0);
    // Buys a slot for side 0 with a large budget; the cost FormationCost gave.
    int Buy(int slot, int side = 0);
    // Units in use of the side, in slot order.
    std::vector<int> UnitsOf(int side) const;

    std::unique_ptr<zr::OobFile> oob_ = EmptyOob();
};
