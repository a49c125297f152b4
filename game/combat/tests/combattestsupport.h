// A small battle for the combat rules: a cleared state on an open 40 x 40
// map at visibility 20, both sides searching and hitting at 100 per cent,
// units made with their weapons in the cache.
#pragma once

#include "data/tests/unittestsupport.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class CombatTest : public BattleTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A weapon in cache slot `slot` (in use).
    static int Weapon(int slot, int weaponClass, int accuracy, int range, int warhead);
    // A unit of the side and class at (x, y) with experience, men and a
    // facing towards +x; Ready, unmoved, hidden from the enemy.
    int Unit(int side, int unitClass, int x, int y, int experience = 65);
    // Hex (x, y) becomes the first of the side's registered target hexes.
    static void RegisterHex(int side, int x, int y);
    // A leader for the unit with all three command ratings.
    static void GiveLeader(int unit, int rating);
    // Arms a slot: the weapon, switched on, with rounds by type.
    static void Arm(int unit, int slot, int weapon, int he, int ap = 0, int sabot = 0,
                    int heat = 0);

    // A rifle squad led at 50 three hexes from 9 unmoved enemy infantry of
    // experience 70 in the open; its rifle (accuracy 10, range 8, warhead 1,
    // HE kill 5) is in the cache but in no slot yet.
    struct RifleDuel {
        int rifle, squad, enemy;
    };
    RifleDuel MakeRifleDuel();

    // Random ground for the sight rules: a quarter of the hexes woods, the
    // rest grass, heights 0-2, one hex in eight smoked.
    static void RandomSightGround(std::mt19937& rng);
    // Every unit sees every other unit or not, at random.
    static void RandomSightings(std::mt19937& rng);
};

// A combat test whose rules print and wait: the scripted back end, infantry
// toughness 100 for both sides, the lines the text layer draws and the sound
// effects the recorder is told of.
class CombatScreenTest : public CombatTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The non-empty strings drawn since the test (or the last ClearLines) began.
    static const std::vector<std::string>& Lines();
    static void ClearLines();
    // True when a drawn line holds `part`.
    static bool Printed(const std::string& part);
    // How many drawn lines hold `part`.
    static int CountLines(const std::string& part);
    // The sound effects recorded since the test (or the last ClearSounds) began.
    static const std::vector<int>& Sounds();
    static void ClearSounds();
    static bool Sounded(int effect);
};
