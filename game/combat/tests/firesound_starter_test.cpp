// The starter installation has a sound for every shot its weapons make:
// each weapon of each nation's order of battle, fired by a unit of every
// class at a unit and with each hex order, gives a listed effect.
#include "combat/rules/firesound.h"
#include "combat/rules/targetrules.h"
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/oobcache.h"
#include "data/unitrecord.h"
#include "platform/gamefolder.h"
#include "platform/installedsounds.h"
#include "platform/random.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(StarterShotSounds, EveryStarterWeaponSoundsFromEveryFirer) {
    SetGameFolder(zrtest::GameDir());
    ClearBattleState();
    SetRandomSeed(3);
    std::set<int> sounds;
    int weapons = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(zrtest::GameDir() / "game data/oobs")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("zrob", 0) != 0) continue;
        const int nation = std::stoi(name.substr(4, 3));
        for (int number = 1; number < 250; ++number) {
            const int slot = CacheOobWeapon(nation, number);
            if (slot < 0 || gWeaponCache[slot].name[0] == 0) {
                ReleaseWeapon(slot);
                continue;
            }
            ++weapons;
            UnitRecord& f = gUnit[0];
            f.weapon[1] = int16_t(slot);
            for (int unitClass = 0; unitClass < 256; ++unitClass)
                for (int order : {1, kOrderBombard, kOrderSmokeMission, kOrderDirectSmoke})
                    // The table draws among a few sounds for some weapons.
                    for (int draw = 0; draw < 6; ++draw) {
                        f.unitClass = uint8_t(unitClass);
                        f.target = int16_t(order);
                        sounds.insert(FireSoundFor(0, 1));
                    }
            ReleaseWeapon(slot);
        }
    }
    EXPECT_GT(weapons, 100);
    for (int sound : sounds)
        EXPECT_TRUE(SoundEffectExists(sound)) << "sound " << sound;
    // The sounds of a hit: a penetration, shots that glance off, blasts and a
    // missile launch.
    for (int sound : {2, 4, 22, 25, 81, 82})
        EXPECT_TRUE(SoundEffectExists(sound)) << "sound " << sound;
    ClearBattleState();
    ClearOobCaches();
}

} // namespace
