// The purchase screens' fixture: a copy of the starter installation after
// game initialisation, on the scripted back end, with a small order of
// battle of a fixture nation built in memory and written into it.
#pragma once

#include "common/oobfile.h"
#include "shell/tests/shelltestsupport.h"

#include <initializer_list>
#include <memory>
#include <string>

class PurchaseScreens : public ShellGame {
  protected:
    static constexpr int kFixtureNation = 37;

    void SetUp() override {}
    // Unit type `n` of the fixture nation in service 1930-1949.
    zr::OobUnitType& AddUnit(int n, int unitClass, int cost = 50);
    // Formation slot `n` of the fixture nation in service 1930-1949.
    zr::OobFormationType& AddFormation(int n, int formType, std::initializer_list<int> entries,
                                       int buyPage = 0);
    // Starts the game with the script, writes the fixture nation's order of
    // battle, and sets a battle in June 1943 of side 0 (the fixture nation)
    // with `mission0` against side 1 (Germany), 5000 points, two air
    // strikes, every purchase mode off. The script paces itself on a first
    // poll, as after the screen before.
    void Begin(const std::string& script, int mission0 = 3);
    bool Shows(const std::string& line) const { return Log().find(line) != std::string::npos; }
    bool ShowsAfter(const std::string& input, const std::string& line) const {
        return LogAfter(input).find(line) != std::string::npos;
    }
    int CountInLog(const std::string& line) const;

    std::unique_ptr<zr::OobFile> oob_ = std::make_unique<zr::OobFile>();
};
