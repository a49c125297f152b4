// The order-of-battle editor's files of the starter installation: its two
// sections of the shared settings file, written without touching the
// launcher's section, and its pictures.
#include "install/genrosterixfiles.h"

#include "common/ini.h"
#include "common/pngfile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "data/unitclass.h"

#include <gtest/gtest.h>

TEST(RosterixFiles, SettingsSectionsBesideTheNationNames) {
    zrtest::TempDir out;
    // The launcher's section may be there first; it stays as it was.
    out.Write("rosterix/qztevor.ini", "[NationNames]\r\nryq12=USA\r\nryq16=Germany\r\n");
    std::string error;
    ASSERT_TRUE(starter::GenerateRosterixFiles(zrtest::SourceDir() / "install", out.path(), error))
        << error;
    const zr::IniDocument ini = zr::IniLoad(out.path() / "rosterix/qztevor.ini");
    EXPECT_EQ(ini.Get("NationNames", "RYQ16").value_or(""), "Germany");
    EXPECT_EQ(ini.Keys("NationNames").size(), 2u);
    EXPECT_EQ(ini.GetInt("Rosterix", "TransparentColour", -1), 240);
    EXPECT_EQ(ini.GetInt("Rosterix", "Hints", -1), 1);
    EXPECT_EQ(ini.GetInt("Rosterix", "HintDelay", -1), 1);
    ASSERT_EQ(ini.Keys("UnitClassNames").size(), 256u);
    for (int c : {0, 44, 62, 243, 255})
        EXPECT_EQ(ini.Get("UnitClassNames", "UnitClass" + std::to_string(c)).value_or(""),
                  UnitClassName[c]);

    const auto splash = zr::ReadPng(out.path() / "rosterix/splash.png");
    ASSERT_TRUE(splash.has_value());
    EXPECT_EQ(splash->width, 640);
    EXPECT_EQ(splash->height, 480);
    const auto about = zr::ReadPng(out.path() / "rosterix/about.png");
    ASSERT_TRUE(about.has_value());
    EXPECT_EQ(about->width, 563);
    EXPECT_EQ(about->height, 356);
    EXPECT_TRUE(std::filesystem::exists(out.path() / "rosterix/QzzrtevorHelp.htm"));

    // Without a settings file the generator creates it.
    zrtest::TempDir fresh;
    ASSERT_TRUE(
        starter::GenerateRosterixFiles(zrtest::SourceDir() / "install", fresh.path(), error));
    EXPECT_EQ(zr::IniLoad(fresh.path() / "rosterix/qztevor.ini").Keys("UnitClassNames").size(),
              256u);
}
