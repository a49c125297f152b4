#include "common/ini.h"
#include "common/settingskeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Each kind of key read from one document: missing keys give their default,
// flags are on only at exactly 1, numbers are kept in the game's width and
// then held to their bounds.
TEST(SettingKeys, ReadingRules) {
    const zr::IniDocument ini("[graphics]\nUnitMoveDelay=-2\nMGspeed=70000\n"
                              "[Screen]\nshowintro=2\nUseLargeFont=1\n"
                              "[game]\nZRQScenarioYear=99\nZRQScenarioMonth=-4\n"
                              "ZRQPlayer0=260\nAIAdjustPercent=-1\n");
    struct Case {
        const char* section;
        const char* key;
        int32_t expected;
    } cases[] = {
        {"graphics", "UnitMoveDelay", 65534}, // 16 bits unsigned, at least 5
        {"graphics", "MGspeed", 4464},        // 16 bits signed
        {"graphics", "Graphdelay", 20},       // missing: the default
        {"screen", "ShowIntro", 0},           // a flag of 2 is off
        {"SCREEN", "uselargefont", 1},
        {"game", "ZRQScenarioYear", 46},
        {"game", "ZRQScenarioMonth", 12}, // 8 bits: -4 is 252
        {"game", "ZRQPlayer0", 4},        // 8 bits
        {"game", "AIAdjustPercent", 0},
        {"game", "NoSuchKey", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zr::ReadSetting(ini, c.section, c.key), c.expected) << c.section << "/" << c.key;
}

// Every row can be found by its own name, and no key is listed twice.
TEST(SettingKeys, TableRowsAreUniqueAndConsistent) {
    std::set<std::string> seen;
    for (const zr::SettingKey& k : zr::SettingKeys()) {
        EXPECT_EQ(zr::FindSettingKey(k.section, k.key), &k) << k.key;
        EXPECT_TRUE(seen.insert(std::string(k.section) + "/" + k.key).second) << k.key;
        EXPECT_LE(k.min, k.max) << k.key;
        EXPECT_EQ(zr::ReadSetting(zr::IniDocument(""), k),
                  k.kind == zr::SettingKind::Flag ? (k.defaultValue == 1 ? 1 : 0)
                  : k.defaultValue < k.min        ? k.min
                  : k.defaultValue > k.max        ? k.max
                                                  : k.defaultValue)
            << k.key;
    }
}
