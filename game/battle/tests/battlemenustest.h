// The battle's menus on the scripted back end in a copy of the starter
// installation: a battle of Germany (player 1) against the USA in June 1944,
// turn 1, two human players.
#pragma once

#include "common/pngfile.h"
#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/scenario.h"
#include "platform/random.h"
#include "shell/tests/shelltestsupport.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

class BattleMenus : public ShellGame {
  protected:
    // Starts the game with the script; the script paces itself on a first
    // poll, as after the screen before.
    void Begin(const std::string& script) {
        Start(script);
        SetRandomSeed(5);
        gScenario.nation[0] = 16;
        gScenario.nation[1] = 12;
        gScenario.month = 6;
        gScenario.year = 44;
        gScenario.turn = 1;
        gScenario.phase = 3;
        gCompSide = 2;
        gCamp = 0;
        gCampNum = 0;
        gGameSlot = 7;
        gGameAbandoned = 0;
        gSpecialBattle = 0;
        gPBEMMode = 0;
        // Two people play: no side is the computer's, and the PBEM block
        // (passwords and load counts) is that of a game not yet saved,
        // whatever an earlier test of the program left in either.
        gSideIsComputer[0] = gSideIsComputer[1] = 0;
        std::memset(&gPbemBlock, 0, sizeof gPbemBlock);
        PollMenuInput(1);
    }
    // The keys that type the text, then Enter.
    static std::string Typed(std::string_view text) {
        std::string s;
        for (char c : text)
            s += "key " + std::string(1, c) + "\n";
        return s + "key Enter\n";
    }
    bool Shows(const std::string& line) const { return Log().find(line) != std::string::npos; }
    // Rows y0..y1 (exclusive) of a menu page.
    struct Rows {
        int y0, y1;
    };
    // The page's title and the side's name under it; the strip at the foot
    // with the password line.
    static constexpr Rows kTitleRows = {55, 95};
    static constexpr Rows kFootStripRows = {394, 446};
    // How many pixels of the rows differ between two shots; -1 when a shot
    // is missing or their sizes differ.
    static int ChangedPixels(const std::string& a, const std::string& b, Rows rows) {
        const auto one = zr::ReadPng(a), two = zr::ReadPng(b);
        if (!one || !two || one->width != two->width || one->height != two->height) return -1;
        int changed = 0;
        for (int y = rows.y0; y < rows.y1 && y < one->height; ++y)
            for (int x = 0; x < one->width; ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(one->width) + std::size_t(x);
                changed += one->pixels[i] != two->pixels[i];
            }
        return changed;
    }
    // The whole file at a path under the installation, empty when missing.
    std::string FileBytes(const std::string& relative) const {
        const std::filesystem::path p = dir_.path() / relative;
        return std::filesystem::exists(p) ? zrtest::ReadText(p) : std::string();
    }
};
