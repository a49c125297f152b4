// The orders phase on the scripted back end in a copy of the starter
// installation: its buttons and keys, the move and fire orders given by
// clicks on the map, and the ways out of the turn.
#include "orders/screens/ordersphase.h"

#include "battle/rules/battleend.h"
#include "battle/tests/battlemenustest.h"
#include "combat/rules/fireorder.h"
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/pbempassword.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "orders/rules/mapexit.h"
#include "orders/rules/unitcycling.h"
#include "orders/screens/ordersbuttons.h"
#include "orders/screens/ordersscreen.h"
#include "orders/tests/ordersbattle.h"
#include "orders/tests/scriptsteps.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapdraw.h"
#include "platform/mapview/mapview.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/toolkit/statusline.h"

#include <cstring>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zrtest::Steps;

constexpr int kOrderMoves = 300;
const std::string kEndTurn = Steps({"key q\n", "key y\n"});

struct Point {
    int x, y;
};

class OrdersPhaseTest : public BattleMenus {
  protected:
    using ScriptMaker = std::function<std::string(const OrdersBattle&)>;

    // Where hex (x, y) is on the screen once the orders phase has centred
    // the map on its first unit, the squad.
    Point HexPoint(int x, int y) const {
        int px, py;
        HexCentreToScreen(x - view_.x, y - view_.y, &px, &py);
        return {px + pane_.x, py + pane_.y};
    }
    std::string Click(int x, int y) const {
        const Point p = HexPoint(x, y);
        return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }

    // Runs side 0's orders phase with the script that `make` writes; the
    // hexes' screen points come from a first start of the game without
    // input that builds the same battle. `adjust` changes the battle before
    // the screen opens.
    void Play(const ScriptMaker& make, const std::function<void(OrdersBattle&)>& adjust = {}) {
        Begin("");
        b_ = Build();
        CentreMapOn(gMaxX / 2, gMaxY / 2, 0, 0);
        CentreMapOn(gLoc[b_.squad].x, gLoc[b_.squad].y, 0, 0);
        view_ = {gViewOriginX, gViewOriginY};
        pane_ = {gPaneRect[0].x0, gPaneRect[0].y0};
        const std::string script = Steps({""}, 30) + make(b_);
        TearDown();
        Begin(script);
        b_ = Build();
        if (adjust) adjust(b_);
        OrdersPhaseScreen(0);
    }

    OrdersBattle Build() const {
        OrdersBattle b = BuildOrdersBattle(enemyDistance_);
        SetZoom(kFullSizeZoom);
        gGameSlot = 7;
        return b;
    }

    // The buttons the screen offered last: id -> the log line's fields.
    std::vector<std::string> ButtonLines() const {
        std::vector<std::string> lines;
        std::istringstream in(Log());
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("button ", 0) == 0) lines.push_back(line);
        return lines;
    }
    bool Offered(int id, int x, int y, const std::string& key) const {
        const std::string prefix = "button " + std::to_string(id) + " " + std::to_string(x) + " " +
                                   std::to_string(y) + " ";
        for (const std::string& line : ButtonLines()) {
            if (line.rfind(prefix, 0) != 0) continue;
            std::istringstream f(line.substr(prefix.size()));
            std::string x2, y2, k;
            f >> x2 >> y2 >> k;
            if (k == key) return true;
        }
        return false;
    }

    OrdersBattle b_{};
    Point view_{}, pane_{};
    int enemyDistance_ = 4;
};

} // namespace

// The side panel as the screen offers it: every icon button in its column
// and row with its key, the crew key off the screen, the replay button,
// and their mouse-over help; END TURN then ends the turn.
TEST_F(OrdersPhaseTest, TheSidePanelOffersEveryButtonWithItsKeyAndHelp) {
    Play([](const OrdersBattle&) { return kEndTurn; });
    const int L = 552, R = 587;
    struct Row {
        int id, x, y;
        const char* key;
        const char* help;
    } rows[] = {
        {5, R, 26, "p", "Find the Last Unit\n"},
        {4, L, 26, "n", "Find the Next Unit\n"},
        {2, L, 56, "?", "Go to Help Screen"},
        {3, R, 56, "g", "Find the Next Formation HQ Unit\n"},
        {12, L, 86, "l", "Load Unit onto a Vehicle OR Load Vehicle with a Unit\n"},
        {25, R, 86, "y", "Set the Firing Range for the Current Unit\n"},
        {7, L, 116, "b", "Plan a Bombardment, Airborne or AOP spotter Mission\n"},
        {9, R, 116, "r", "Reduce Suppression of Current Unit\n"},
        {15, L, 146, "f", "Fire Weapons at Target of Current Unit\n"},
        {14, R, 146, "t", "Set Direct Fire Target for Current Unit\n"},
        {20, L, 176, "z", "Attack a Hex with Area Fire\n"},
        {21, R, 176, "x", "Create Smoke in a Hex with Direct Fire\n"},
        {18, L, 206, "+", "Zoom the Map\n"},
        {19, R, 206, "-", "Unzoom the Map\n"},
        {17, L, 236, "u", "Clear Dark and Smoke Hexes\n"},
        {910, R, 236, "j", "Go to the unit menu"},
        {13, L, 266, "-", "Undo the last Move\n"},
        {6, R, 266, "h", "Go to the Headquarters menu\n"},
        {401, L, 296, "e", "Go to the Weapons Encyclopaedia"},
        {219, R, 296, "/", "End the Game and EXIT"},
        {22, L, 326, "s", "Go to the Save Game Menu\n"},
        {26, R, 326, "q", "Quit the Orders Phase\n"},
        {783, 777, 777, "@", nullptr},
        {786, 603, 6, "v", nullptr},
    };
    for (const Row& r : rows) {
        EXPECT_TRUE(Offered(r.id, r.x, r.y, r.key)) << r.id;
        if (r.help) {
            const char* help = FindButtonHelp(int16_t(r.id));
            ASSERT_NE(help, nullptr) << r.id;
            EXPECT_STREQ(help, r.help) << r.id;
        }
    }
    EXPECT_STREQ(FindButtonHelp(kOrdPreferences), "Go to the preferences menu");
    EXPECT_STREQ(FindButtonHelp(kOrdUnitView),
                 "Show all hexes visible to unit (in all directions) [}]");
    EXPECT_STREQ(FindButtonHelp(kOrdRallyHex), "Set Formation Rally Point hex [^]");
    const std::string log = Log();
    for (const char* caption : {"- Preferences", "} Unit View", "^ Rally Hex"})
        EXPECT_NE(log.find(caption), std::string::npos) << caption;
    // Without cheat mode there are no cheat keys.
    EXPECT_FALSE(Offered(777, 777, 777, "1"));
    EXPECT_NE(log.find("Do you want to end your turn now? Y/N"), std::string::npos);
    EXPECT_EQ(gTurnEnded, 1);
    EXPECT_EQ(+gOrdersPhaseOver, 1);
    EXPECT_EQ(+gScenario.phase, 3);
    EXPECT_EQ(gHqMenuUnit, b_.squad);
}

// p reaches the previous-unit button, never the Preferences button that
// follows it; Preferences opens on a click.
TEST_F(OrdersPhaseTest, PSelectsThePreviousUnitAndPreferencesOpenOnlyByClick) {
    Play([](const OrdersBattle&) { return Steps({"key p\n"}) + kEndTurn; });
    EXPECT_EQ(Log().find("GENERAL PREFERENCES"), std::string::npos);
    // What the cycling gives for the squad, in the battle as it stands.
    EXPECT_EQ(gHqMenuUnit, PreviousUnitOfSide(b_.squad));
    TearDown();

    Play([](const OrdersBattle&) {
        return Steps({"press Preferences\n", "key Esc\n"}) + kEndTurn;
    });
    EXPECT_NE(Log().find("GENERAL PREFERENCES"), std::string::npos);
    EXPECT_EQ(gTurnEnded, 1);
}

// In cheat mode key 1 forces result 1 and ends the battle instead of the
// PBEM panel; key 8 recrews instead of reversing: the tank, selected by a
// click, stays where it is.
TEST_F(OrdersPhaseTest, CheatModeTakesKeysOneAndEight) {
    Play([](const OrdersBattle&) { return Steps({"key 1\n"}); },
         [](OrdersBattle&) { gCheatMode = 1; });
    EXPECT_EQ(+gForcedResult, 1);
    EXPECT_EQ(+gScenario.turn, 99);
    EXPECT_EQ(+gOrdersPhaseOver, 1);
    gCheatMode = 0;
    gForcedResult = 0;
    TearDown();

    for (int cheat = 0; cheat < 2; ++cheat) {
        int x = 0, y = 0;
        Play(
            [this](const OrdersBattle& b) {
                return Steps({Click(b.tankX, b.tankY), "key 8\n"}) + kEndTurn;
            },
            [&](OrdersBattle& b) {
                gCheatMode = uint8_t(cheat);
                x = gLoc[b.tank].x;
                y = gLoc[b.tank].y;
            });
        const bool stayed = gLoc[b_.tank].x == x && gLoc[b_.tank].y == y;
        EXPECT_EQ(stayed, cheat == 1) << cheat;
        EXPECT_EQ(gHqMenuUnit, b_.tank) << cheat;
        gCheatMode = 0;
        TearDown();
    }
}

// A click on an empty hex moves the current unit unless its moves are
// spent (200) or it is Pinned on foot; a Pinned vehicle still moves. The
// enemy waits off the map, so no reaction stops a move.
TEST_F(OrdersPhaseTest, MoveOrdersFollowStatusAndMovesSpent) {
    struct Case {
        bool tank;
        uint8_t status, movesUsed;
        bool moves;
    } cases[] = {
        {false, kStatusReady, 0, true},
        {false, kStatusReady, 200, false},
        {false, kStatusPinned, 0, false},
        {true, kStatusPinned, 0, true},
    };
    for (const Case& c : cases) {
        int unit = -1, x = 0, y = 0;
        Play(
            [&](const OrdersBattle& b) {
                const int x = c.tank ? b.tankX : b.x0, y = c.tank ? b.tankY : b.row;
                return Steps({Click(x, y), Click(x + 2, y)}, kOrderMoves) + kEndTurn;
            },
            [&](OrdersBattle& b) {
                unit = c.tank ? b.tank : b.squad;
                gUnit[unit].status = c.status;
                gUnit[unit].movesUsed = c.movesUsed;
                for (int foe : {b.enemy, b.enemy2}) {
                    PlaceObject(foe, -1, -1);
                    gUnit[foe].offMapNow = 1;
                }
                x = gLoc[unit].x;
                y = gLoc[unit].y;
            });
        const bool moved = gLoc[unit].x != x || gLoc[unit].y != y;
        EXPECT_EQ(moved, c.moves) << c.tank << " " << +c.status << " " << +c.movesUsed;
        EXPECT_EQ(Log().find("orders move ") != std::string::npos, c.moves) << c.tank;
        TearDown();
    }
}

// A click on the current target fires at once and keeps its shot count; a
// click on a new visible target starts the count again and stretches the
// fire range to reach it. Each fire order is followed by the reaction pass.
// The log's fire line holds the firer's count and range as it fires.
TEST_F(OrdersPhaseTest, AClickOnAnEnemyFiresAtIt) {
    enemyDistance_ = 2;
    for (int same = 0; same < 2; ++same) {
        Play(
            [this](const OrdersBattle& b) {
                return Steps({Click(b.x0 + 2, b.row)}, kOrderMoves) + kEndTurn;
            },
            [&](OrdersBattle& b) {
                UnitRecord& u = gUnit[b.squad];
                u.target = int16_t(same ? b.enemy : -1);
                u.shotsThisTurn = 5;
                u.maxFireRange = 1;
            });
        const std::string squad = std::to_string(b_.squad);
        const std::string expected = "orders fire " + squad + " at " + std::to_string(b_.enemy) +
                                     (same ? " shots 5 range 1" : " shots 0 range 3");
        const std::string log = Log();
        const auto fire = log.find(expected);
        ASSERT_NE(fire, std::string::npos) << same;
        EXPECT_NE(log.find("orders reaction " + squad, fire), std::string::npos) << same;
        TearDown();
    }
}

// A right click turns the current unit to face the hex. A fixed defence
// (a pillbox of class 0, no speed) with a turret in its picture keeps its
// hull direction when it faces an empty hex, but turns it towards an enemy;
// one without a turret (second sprite -1) turns neither.
TEST_F(OrdersPhaseTest, ARightClickTurnsAPillboxOnlyWithATurret) {
    struct Case {
        bool enemy;
        int16_t turretSprite;
        bool hullTurns, turretTurns;
    } cases[] = {{false, 4321, false, true},
                 {true, 4321, true, true},
                 {false, -1, false, false},
                 {true, -1, false, false}};
    for (const Case& c : cases) {
        int towards = 0, before = 0;
        Play(
            [&](const OrdersBattle& b) {
                const Point p = c.enemy ? HexPoint(b.x0 + enemyDistance_, b.row)
                                        : HexPoint(b.tankX, b.tankY - 2);
                // The enemy's quick data waits for a key.
                return Steps({Click(b.tankX, b.tankY),
                              "rclick " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n",
                              c.enemy ? "key Space\n" : ""},
                             kOrderMoves) +
                       kEndTurn;
            },
            [&](OrdersBattle& b) {
                gUnit[b.tank].unitClass = 0;
                gUnit[b.tank].speed = 0;
                gLoc[b.tank].sprite[1] = c.turretSprite;
                const int tx = c.enemy ? gLoc[b.enemy].x : b.tankX;
                const int ty = c.enemy ? gLoc[b.enemy].y : b.tankY - 2;
                towards = DirectionToHex(b.tankX, b.tankY, tx, ty);
                before = (towards + 3) % 6;
                gLoc[b.tank].dir[0] = gLoc[b.tank].dir[1] = int16_t(before);
            });
        const std::string name = std::string(c.enemy ? "enemy" : "empty hex") + " turret " +
                                 std::to_string(c.turretSprite);
        EXPECT_EQ(gHqMenuUnit, b_.tank) << name;
        EXPECT_EQ(gLoc[b_.tank].dir[0], c.hullTurns ? towards : before) << name;
        EXPECT_EQ(gLoc[b_.tank].dir[1], c.turretTurns ? towards : before) << name;
        TearDown();
    }
}

// END TURN and EXIT GAME in and out of an e-mail game.
TEST_F(OrdersPhaseTest, EndTurnAndExitGameInAndOutOfPbem) {
    struct Case {
        bool pbem;
        const char* script;
        int phase, turn, turnEnded, quit, suspended;
    } cases[] = {
        {true, "q y", 4, 1, 1, 0, 0},
        {true, "/ y Space", 3, 1, 0, 0, 1},
        {false, "/ y", 3, 99, 0, 1, 0},
        {false, "/ n q n q y", 3, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Play(
            [&](const OrdersBattle&) {
                std::istringstream keys(c.script);
                std::string script, key;
                while (keys >> key)
                    script += Steps({"key " + key + "\n"}, 30);
                return script;
            },
            [&](OrdersBattle&) {
                if (c.pbem) {
                    SetPbemPassword(0, "alpha");
                    SetPbemPassword(1, "bravo");
                }
                gPbemTurnSuspended = 0;
            });
        EXPECT_EQ(+gScenario.phase, c.phase) << c.script;
        EXPECT_EQ(+gScenario.turn, c.turn) << c.script;
        EXPECT_EQ(gTurnEnded, c.turnEnded) << c.script;
        EXPECT_EQ(+gQuitBattle, c.quit) << c.script;
        EXPECT_EQ(gPbemTurnSuspended, c.suspended) << c.script;
        EXPECT_EQ(+gOrdersPhaseOver, 1) << c.script;
        // The first redraw of an e-mail game shows both players' counters.
        EXPECT_EQ(Log().find("Player 1 (Germany): Loads: 000, Quits: 000 Fails: 000") !=
                      std::string::npos,
                  c.pbem)
            << c.script;
        TearDown();
    }
}

// A unit destroyed by the cheat key is replaced by the next usable unit of
// the side before anything else reads it.
TEST_F(OrdersPhaseTest, ADestroyedCurrentUnitGivesWayToTheNextUsableOne) {
    // The redraw after the loss drops a pending key: pointer moves wait for it.
    Play([](const OrdersBattle&) { return Steps({"key 6\n"}, 12) + kEndTurn; },
         [](OrdersBattle&) { gCheatMode = 1; });
    gCheatMode = 0;
    EXPECT_GE(+gUnit[b_.squad].status, +kStatusAbandoned);
    EXPECT_EQ(gHqMenuUnit, b_.tank);
}

// The screen of the battle at zoom 4 with the squad selected.
TEST_F(OrdersPhaseTest, TheOrdersScreenLooksAsItShould) {
    const auto shot = dir_.path() / "orders.png";
    Play([&](const OrdersBattle&) { return Steps({"shot " + shot.string() + "\n"}) + kEndTurn; });
    auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    zrtest::ExpectGoldenPicture(*image,
                                zrtest::SourceDir() / "game/orders/tests/golden/orders_screen.png");
}

// The map key m hides the place names written on the map (MAP EDIT's map
// text) and shows them again: the map around a named hex changes with the
// first press and is as before after the second.
TEST_F(OrdersPhaseTest, TheMapKeyMHidesAndShowsThePlaceNames) {
    const auto shown = dir_.path() / "names_shown.png";
    const auto hidden = dir_.path() / "names_hidden.png";
    const auto again = dir_.path() / "names_again.png";
    Point named{};
    Play(
        [&](const OrdersBattle& b) {
            named = HexPoint(gLoc[b.squad].x, gLoc[b.squad].y - 2);
            // Each key waits its second with its message, then the map is
            // drawn again.
            return Steps({"shot " + shown.string() + "\n", "key m\n",
                          "shot " + hidden.string() + "\n", "key m\n",
                          "shot " + again.string() + "\n"},
                         20) +
                   kEndTurn;
        },
        [](OrdersBattle& b) {
            std::memset(gMapText, 0, sizeof gMapText);
            std::strcpy(reinterpret_cast<char*>(gMapText) + 64, "Hill Farm");
            gBlock[gLoc[b.squad].x * 200 + gLoc[b.squad].y - 2].mapText = 1;
            gShowMapTexts = 1;
        });
    const auto a = zr::ReadPng(shown), b = zr::ReadPng(hidden), c = zr::ReadPng(again);
    ASSERT_TRUE(a && b && c);
    auto differing = [&](const zr::IndexedImage& x, const zr::IndexedImage& y) {
        int n = 0;
        for (int py = named.y - 6; py <= named.y + 6; ++py)
            for (int px = named.x - 30; px <= named.x + 30; ++px) {
                const std::size_t i = std::size_t(py) * std::size_t(x.width) + std::size_t(px);
                n += x.pixels[i] != y.pixels[i];
            }
        return n;
    };
    EXPECT_GT(differing(*a, *b), 20) << "the name hidden";
    EXPECT_EQ(differing(*a, *c), 0) << "the name shown again";
    EXPECT_EQ(gShowMapTexts, 1);
    std::memset(gMapText, 0, sizeof gMapText);
}

namespace {

// Draws answered from a list, in order.
struct ListedDraws : RandomSource {
    std::vector<int> values;
    std::size_t next = 0;
    int32_t Below(int32_t n) override {
        const int v = next < values.size() ? values[next++] : 0;
        return v < n ? v : n - 1;
    }
};

} // namespace

// The computer's answer to a player's fire lands in the map's inner
// columns, the first draw added and the second taken away.
TEST(OrdersArtilleryAnswer, TheJitteredColumnStaysOnTheMap) {
    gMaxX = 40;
    struct Case {
        int x, plus, minus, expected;
    } cases[] = {{10, 2, 0, 12}, {10, 0, 2, 8}, {1, 0, 2, 1}, {38, 2, 0, 38}, {37, 2, 1, 38}};
    for (const Case& c : cases) {
        ListedDraws draws;
        draws.values = {c.plus, c.minus};
        SetRandomSource(&draws);
        EXPECT_EQ(JitteredAnswerColumn(c.x), c.expected) << c.x << " " << c.plus << c.minus;
        EXPECT_EQ(draws.next, 2u);
        SetRandomSource(nullptr);
    }
}

// A Retreating or Routed unit on an edge column leaves the map with its
// message; one further in, or a Ready unit on the edge, stays.
TEST_F(OrdersPhaseTest, AFleeingUnitOnAnEdgeColumnExitsTheMap) {
    Begin("");
    const OrdersBattle b = Build();
    struct Case {
        uint8_t status;
        int x;
        bool exits;
    } cases[] = {{kStatusRetreating, 1, true},
                 {kStatusRouted, 39, true},
                 {kStatusRetreating, 2, false},
                 {kStatusReady, 1, false}};
    for (const Case& c : cases) {
        gUnit[b.squad].status = c.status;
        gUnit[b.squad].offMapNow = 0;
        gLoc[b.squad].x = int16_t(c.x);
        EXPECT_EQ(ExitMapIfFleeing(b.squad), c.exits) << c.x;
        EXPECT_EQ(gUnit[b.squad].offMapNow, c.exits ? 1 : 0) << c.x;
    }
    EXPECT_NE(Log().find("Schuetzengruppe EXITS MAP"), std::string::npos);
}
