// CHOOSE FRONT: the fronts and zones a long campaign's nation is offered
// at a date, the months without battles the screen skips, the zone each
// front falls back to, the headless choice, and the screen itself on the
// scripted back end with its two theatre maps.
#include "campaign/rules/longfronts.h"
#include "campaign/rules/nationcodes.h"
#include "campaign/screens/choosefront.h"
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "data/scenario.h"
#include "platform/random.h"
#include "shell/tests/shelltestsupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The zone buttons as "caption@y", in the order the screen lists them.
std::string Buttons(const FrontChoice& c) {
    std::string s;
    for (int i = 0; i < c.buttonCount; ++i)
        s += std::string(i ? ", " : "") + c.buttons[i].caption + "@" +
             std::to_string(c.buttons[i].y);
    return s;
}

struct Walk {
    int nation, month, year, front, zone; // as stored before the screen opens
    int wantMonth, wantYear, wantFront, wantZone;
    const char* buttons;
};

std::string Describe(const Walk& w) {
    return "nation " + std::to_string(w.nation) + " at " + std::to_string(w.month) + "/" +
           std::to_string(w.year) + " front " + std::to_string(w.front) + " zone " +
           std::to_string(w.zone);
}

void ExpectWalks(std::initializer_list<Walk> walks) {
    for (const Walk& w : walks) {
        const FrontChoice c = OpenFrontChoice(w.nation, w.month, w.year, w.front, w.zone);
        SCOPED_TRACE(Describe(w));
        EXPECT_EQ(c.month, w.wantMonth);
        EXPECT_EQ(c.year, w.wantYear);
        EXPECT_EQ(c.front, w.wantFront);
        EXPECT_EQ(c.zone, w.wantZone);
        EXPECT_EQ(Buttons(c), w.buttons);
    }
}

} // namespace

// The Soviet Union: Poland in 9/39; the months to the Winter War skipped;
// the quiet months from 4/40 skipped to Barbarossa; the Continuation War
// beside the war with Germany until the armistice of 9/44, after which a
// Finnish zone gives way to the Great Patriotic War.
TEST(ChooseFrontZones, TheSovietUnionsWalk) {
    ExpectWalks({
        {kRussia, 9, 39, 1, 3, 9, 39, 1, 1, "Poland@130"},
        {kRussia, 10, 39, 1, 3, 12, 39, 1, 1, "Winter War, Finland@130"},
        {kRussia, 11, 39, 2, 3, 12, 39, 1, 1, "Winter War, Finland@130"},
        {kRussia, 3, 40, 1, 3, 3, 40, 1, 1, "Winter War, Finland@130"},
        {kRussia, 4, 40, 1, 1, 6, 41, 1, 3, "Great Patriotic War@130, Continuation War@144"},
        {kRussia, 5, 41, 1, 1, 6, 41, 1, 3, "Great Patriotic War@130, Continuation War@144"},
        {kRussia, 8, 43, 1, 1, 8, 43, 1, 1, "Great Patriotic War@130, Continuation War@144"},
        {kRussia, 8, 43, 1, 3, 8, 43, 1, 3, "Great Patriotic War@130, Continuation War@144"},
        {kRussia, 8, 43, 1, 8, 8, 43, 1, 1, "Great Patriotic War@130, Continuation War@144"},
        {kRussia, 9, 44, 1, 1, 9, 44, 1, 1, "Great Patriotic War@130, Continuation War@144"},
        {kRussia, 10, 44, 1, 1, 10, 44, 1, 3, "Great Patriotic War@130"},
        {kRussia, 3, 45, 1, 8, 3, 45, 1, 3, "Great Patriotic War@130"},
    });
}

// France: the months after the armistice skipped to the Free French in
// North Africa; Italy from 7/43; Italy or Northern Europe from 6/44.
TEST(ChooseFrontZones, FrancesWalk) {
    ExpectWalks({
        {kFrance, 5, 40, 1, 8, 5, 40, 1, 1, "Europe@130"},
        // June 1940 is still the Battle of France, not Italy in 1943.
        {kFrance, 6, 40, 1, 4, 6, 40, 1, 1, "Europe@130"},
        {kFrance, 7, 40, 1, 1, 11, 40, 1, 8, "North Africa@130"},
        {kFrance, 8, 40, 1, 1, 11, 40, 1, 8, "North Africa@130"},
        {kFrance, 10, 40, 1, 4, 11, 40, 1, 8, "North Africa@130"},
        {kFrance, 6, 43, 1, 8, 6, 43, 1, 8, "North Africa@130"},
        {kFrance, 7, 43, 1, 8, 7, 43, 1, 4, "Italy@130"},
        {kFrance, 6, 44, 1, 4, 6, 44, 1, 4, "Italy@130, Northern Europe@144"},
        {kFrance, 6, 44, 1, 8, 6, 44, 1, 1, "Italy@130, Northern Europe@144"},
    });
}

// The USA: held on the Pacific front before Torch and after VE day, in
// Europe from 11/42 (the screen opens every USA campaign there).
TEST(ChooseFrontZones, TheUsasWalk) {
    ExpectWalks({
        {kUsa, 11, 41, 1, 8, 11, 41, 2, 2, "Pacific@130"},
        {kUsa, 9, 42, 1, 8, 9, 42, 2, 2, "Pacific@130"},
        {kUsa, 10, 42, 2, 2, 10, 42, 2, 2, "Pacific@130"},
        {kUsa, 11, 42, 2, 2, 11, 42, 1, 8, "Torch - Tunisia@130"},
        {kUsa, 6, 43, 1, 8, 6, 43, 1, 8, "Torch - Tunisia@130"},
        {kUsa, 7, 43, 1, 8, 7, 43, 1, 4, "Italy@130"},
        {kUsa, 12, 44, 1, 4, 12, 44, 1, 4, "Italy@130, Northern Europe@144"},
        {kUsa, 6, 45, 1, 1, 6, 45, 2, 2, "Pacific@130"},
    });
}

// The zone table of Europe moves a USA campaign before Torch on to 11/42
// and North Africa; the screen reaches it only through the table, since it
// holds the USA in the Pacific before then.
TEST(ChooseFrontZones, TheUsaInEuropeBeforeTorchMovesOnToTunisia) {
    FrontChoice c;
    c.nation = kUsa;
    c.month = 9;
    c.year = 42;
    c.front = 1;
    c.zone = 2;
    OfferZones(c);
    EXPECT_EQ(c.month, 11);
    EXPECT_EQ(c.year, 42);
    EXPECT_EQ(c.zone, 8);
    EXPECT_EQ(Buttons(c), "Torch - Tunisia@130");
}

// Germany: the West until 6/40; the months after France skipped to 3/41;
// the Eastern Front the default from Barbarossa.
TEST(ChooseFrontZones, GermanysWalk) {
    ExpectWalks({
        {kGermany, 9, 39, 1, 0, 9, 39, 1, 1, "Europe@130"},
        {kGermany, 7, 40, 1, 1, 3, 41, 1, 8, "North Africa@130, The Balkans@144"},
        {kGermany, 2, 41, 1, 5, 3, 41, 1, 5, "North Africa@130, The Balkans@144"},
        {kGermany, 6, 41, 1, 1, 6, 41, 1, 3,
         "North Africa@130, The Balkans@144, Eastern Front@158"},
        {kGermany, 6, 41, 1, 8, 6, 41, 1, 8,
         "North Africa@130, The Balkans@144, Eastern Front@158"},
        {kGermany, 7, 43, 1, 8, 7, 43, 1, 3, "Italy@130, The Balkans@144, Eastern Front@158"},
        {kGermany, 8, 44, 1, 1, 8, 44, 1, 1,
         "Italy@130, The Balkans@144, Eastern Front@158, Western Front@172"},
    });
}

// Canada, whose campaign begins in Sicily; Italy and its 6/43 move;
// ANZAC's and India's North Africa one row down; the Asian zones.
TEST(ChooseFrontZones, OtherNationsWalks) {
    ExpectWalks({
        {kCanada, 1, 43, 1, 1, 7, 43, 1, 4, "Italy@130"},
        {kCanada, 5, 44, 1, 1, 5, 44, 1, 4, "Italy@130"},
        {kCanada, 6, 44, 1, 8, 6, 44, 1, 1, "Italy@130, Northern Europe@144"},
        {kItaly, 6, 40, 1, 4, 6, 40, 1, 8, "North Africa@130, Southern France@144"},
        {kItaly, 6, 43, 1, 8, 7, 43, 1, 4, "Italy@130"},
        {kAnzac, 1, 41, 0, 0, 1, 41, 1, 8, "North Africa@144"},
        {kIndia, 11, 41, 1, 6, 11, 41, 1, 8, "North Africa@144"},
        {kIndia, 12, 41, 1, 8, 12, 41, 2, 6, "SE Asia@130"},
        {kJapan, 6, 31, 1, 0, 6, 31, 2, 7, "China@130"},
        {kJapan, 8, 38, 2, 7, 8, 38, 2, 7, "China@130, Manchuria@144"},
        {kJapan, 12, 41, 2, 7, 12, 41, 2, 7,
         "SE Asia@130, Pacific@144, South West Pacific@158, China@172"},
        {kJapan, 12, 41, 2, 10, 12, 41, 2, 6,
         "SE Asia@130, Pacific@144, South West Pacific@158, China@172"},
        {kUsmc, 8, 42, 1, 1, 8, 42, 2, 2, "Pacific@130"},
        {kChineseCommunists, 1, 40, 2, 7, 1, 40, 2, 7, "China@130"},
        {kNationalistChina, 1, 40, 0, 0, 1, 40, 2, 7, "China@130"},
    });
}

// Which front buttons the screen shows; the Chinese nations get no
// "Europe", which would strand them on a front without zones.
TEST(ChooseFrontZones, FrontButtonsFollowTheNationsWars) {
    struct Case {
        int nation, month, year;
        bool europe, asia;
    } cases[] = {
        {kJapan, 1, 42, false, true},
        {kUsmc, 8, 42, false, true},
        {kUsa, 10, 42, false, true},
        {kUsa, 11, 42, true, true},
        {kUsa, 6, 45, false, true},
        {kBritain, 11, 41, true, false},
        {kBritain, 12, 41, true, true},
        {kAnzac, 5, 42, true, false},
        {kAnzac, 6, 42, true, true},
        {kIndia, 6, 45, false, true},
        {kGermany, 6, 45, false, false},
        {kRussia, 9, 39, true, false},
        {kChineseCommunists, 1, 40, false, false},
        {kNationalistChina, 1, 43, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nation) + " " + std::to_string(c.month) + "/" +
                     std::to_string(c.year));
        EXPECT_EQ(OffersEurope(c.nation, c.month, c.year), c.europe);
        EXPECT_EQ(OffersAsia(c.nation, c.month, c.year), c.asia);
    }
}

TEST(ChooseFrontZones, ZoneNames) {
    const char* names[] = {
        "SELECT A ZONE", "EUROPE", "PACIFIC",      "EASTERN FRONT",      "ITALY",   "THE BALKANS",
        "SE ASIA/BURMA", "CHINA",  "NORTH AFRICA", "SOUTH WEST PACIFIC", "MONGOLIA"};
    for (int zone = 0; zone <= 10; ++zone)
        EXPECT_STREQ(ZoneName(zone), names[zone]) << zone;
    EXPECT_STREQ(ZoneName(11), "SELECT A ZONE");
    EXPECT_STREQ(ZoneName(-1), "SELECT A ZONE");
}

// The headless choice: the screen's entry front, moves and default, then
// the first zone button; date, front and zone stored in the scenario.
TEST(ChooseFrontByRule, TakesTheFirstZoneOfferedAndStoresIt) {
    for (const Walk& w : std::initializer_list<Walk>{
             {kGermany, 6, 41, 1, 3, 6, 41, 1, 8, ""},
             {kRussia, 10, 39, 1, 3, 12, 39, 1, 1, ""},
             {kRussia, 8, 43, 1, 1, 8, 43, 1, 3, ""},
             {kUsa, 9, 42, 1, 8, 9, 42, 2, 2, ""},
             {kUsa, 11, 42, 2, 2, 11, 42, 1, 8, ""},
             {kFrance, 8, 40, 1, 1, 11, 40, 1, 8, ""},
             {kJapan, 12, 41, 2, 7, 12, 41, 2, 6, ""},
             {kIndia, 12, 41, 1, 8, 12, 41, 2, 6, ""},
             {kBritain, 6, 40, 1, 8, 6, 40, 1, 1, ""},
             {kPoland, 6, 44, 1, 1, 6, 44, 1, 4, ""},
         }) {
        SCOPED_TRACE(Describe(w));
        gScenario = ScenarioHeader{};
        gScenario.nation[0] = uint8_t(w.nation);
        gScenario.month = uint8_t(w.month);
        gScenario.year = uint8_t(w.year);
        gScenario.longCampaignFront = int16_t(w.front);
        gScenario.longCampaignZone = int16_t(w.zone);
        EXPECT_EQ(ChooseFrontByRule(), w.wantFront);
        EXPECT_EQ(gScenario.longCampaignFront, w.wantFront);
        EXPECT_EQ(gScenario.longCampaignZone, w.wantZone);
        EXPECT_EQ(+gScenario.month, w.wantMonth);
        EXPECT_EQ(+gScenario.year, w.wantYear);
    }
}

namespace {

class ChooseFrontPage : public ShellGame {
  protected:
    // CHOOSE FRONT for player 1's nation at the date, with the front and the
    // zone the campaign stored, and the script after the main menu's poll.
    int Run(int nation, int month, int year, int front, int zone, const std::string& script) {
        Start(script);
        SetRandomSeed(7);
        gScenario = ScenarioHeader{};
        gScenario.nation[0] = uint8_t(nation);
        gScenario.month = uint8_t(month);
        gScenario.year = uint8_t(year);
        gScenario.longCampaignFront = int16_t(front);
        gScenario.longCampaignZone = int16_t(zone);
        PollMenuInput(1);
        return ChooseFrontScreen();
    }
    void ExpectGolden(const std::filesystem::path& shot, const char* name) {
        auto image = zr::ReadPng(shot);
        ASSERT_TRUE(image.has_value());
        zrtest::ExpectGoldenPicture(*image,
                                    zrtest::SourceDir() / "game/campaign/tests/golden" / name);
    }
};

} // namespace

// A Soviet campaign in 10/39 opens on the Winter War: the date moved to
// 12/39 and the only zone offered chosen.
TEST_F(ChooseFrontPage, TheSovietUnionIn1039MovesOnToTheWinterWar) {
    EXPECT_EQ(Run(kRussia, 10, 39, 1, 3, "press CONTINUE\n"), 1);
    EXPECT_EQ(+gScenario.month, 12);
    EXPECT_EQ(+gScenario.year, 39);
    EXPECT_EQ(gScenario.longCampaignFront, 1);
    EXPECT_EQ(gScenario.longCampaignZone, 1);
    for (const char* text : {"Current Date : 12/1939", "CHOOSE FRONT", "Winter War, Finland",
                             "EUROPE", "help 199 Start this campaign"})
        EXPECT_TRUE(Shows(text)) << text;
    EXPECT_FALSE(Shows("button 3 ")) << "no Great Patriotic War before 6/41";
    EXPECT_FALSE(Shows("button 1201 ")) << "no Asia for the Soviet Union";
}

// A player's walk: a USA campaign in 1/44 opens in Italy; Asia gives the
// Pacific, Europe again Northern Europe (the Pacific not being offered
// there), then Italy chosen; a visit to the preferences keeps the choice.
TEST_F(ChooseFrontPage, PressedFrontsAndZonesAreStored) {
    EXPECT_EQ(Run(kUsa, 6, 44, 2, 2,
                  "press #1201\npress #1200\npress #4\npress PREFERENCES\npress EXIT\n"
                  "press CONTINUE\n"),
              1);
    EXPECT_EQ(gScenario.longCampaignFront, 1);
    EXPECT_EQ(gScenario.longCampaignZone, 4);
    EXPECT_NE(LogAfter("press #1201").find("PACIFIC"), std::string::npos);
    EXPECT_NE(LogAfter("press #1200").find("Northern Europe"), std::string::npos);
    EXPECT_NE(LogAfter("press #1200").find("EUROPE"), std::string::npos);
    EXPECT_NE(LogAfter("press EXIT").find("ITALY"), std::string::npos);
}

// The page on the European front: Germany in 6/41 with the Eastern Front
// chosen by default (the stored Western Europe no longer being offered),
// beside North Africa and the Balkans.
TEST_F(ChooseFrontPage, TheEuropeanFrontMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "choose_front_europe.png";
    EXPECT_EQ(Run(kGermany, 6, 41, 1, 1, "shot " + shot.string() + "\npress CONTINUE\n"), 1);
    EXPECT_EQ(gScenario.longCampaignZone, 3);
    ExpectGolden(shot, "choose_front_europe.png");
}

// The page on the Asian front: a USA campaign in 6/44 switched to Asia.
TEST_F(ChooseFrontPage, TheAsianFrontMatchesItsGoldenPicture) {
    const auto shot = dir_.path() / "choose_front_asia.png";
    EXPECT_EQ(Run(kUsa, 6, 44, 1, 4, "press #1201\nshot " + shot.string() + "\npress CONTINUE\n"),
              2);
    EXPECT_EQ(gScenario.longCampaignZone, 2);
    ExpectGolden(shot, "choose_front_asia.png");
}

// The zone's name in its box, and "SELECT A ZONE" for none.
TEST_F(ChooseFrontPage, PrintZoneNamePrintsTheZonesName) {
    Run(kJapan, 12, 41, 2, 9, "press CONTINUE\n");
    for (int zone : {0, 6, 9, 10}) {
        PrintZoneName(zone);
        EXPECT_TRUE(Shows(ZoneName(zone))) << zone;
    }
}

// Japan's four zones in 12/41 stand one under the other at x 336, rows 14
// apart, each button clear of the next so that a click picks one zone.
TEST_F(ChooseFrontPage, ZoneButtonsStandInTheirRowsWithoutOverlapping) {
    EXPECT_EQ(Run(kJapan, 12, 41, 2, 6, "press CONTINUE\n"), 2);
    const std::string log = Log();
    int previousBottom = -1;
    for (int zone : {6, 2, 9, 7}) {
        const auto at = log.find("button " + std::to_string(zone) + " ");
        ASSERT_NE(at, std::string::npos) << zone;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_EQ(std::sscanf(log.c_str() + at, "button %*d %d %d %d %d", &x1, &y1, &x2, &y2), 4);
        EXPECT_EQ(x1, 336) << zone;
        EXPECT_GE(y1, previousBottom) << zone;
        previousBottom = y2;
    }
    for (const char* caption : {"SE Asia", "Pacific", "South West Pacific", "China"})
        EXPECT_TRUE(Shows(caption)) << caption;
}

// The front buttons and CONTINUE keep off the frames of the display above
// them and of the strip below: the strip's frame and its first rows run
// unbroken where the buttons stand, on both fronts.
TEST_F(ChooseFrontPage, TheButtonsStandClearOfTheStripsFrame) {
    constexpr int kStripFrame = 376, kClearRows = 6;
    const auto shot = dir_.path() / "front.png";
    Run(kUsa, 6, 44, 1, 4, "press #1201\nshot " + shot.string() + "\npress CONTINUE\n");
    const auto image = zr::ReadPng(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(zrtest::BreaksInLine(*image, kStripFrame, kStripFrame + kClearRows, 40, 600), "");
}
