// A battle fixture for the unit tables: a cleared battle state on a small
// map, units made in one call, and order-of-battle files written with the
// codec into a temporary installation.
#pragma once

#include "common/oobfile.h"
#include "common/testsupport/tempdir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

// An order of battle with a 75mm gun (weapon 3), a tank carrying it (type
// 10) and a squad with four empty weapons (type 20).
std::unique_ptr<zr::OobFile> TankAndSquadOob();
// Writes the order of battle of a nation into the installation at `folder`.
void WriteNationOob(const std::filesystem::path& folder, int nation, const zr::OobFile& file);

class BattleTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A unit in use of the side and class standing at (x, y) (-1: off the map).
    int MakeUnit(int side, int unitClass, int x = -1, int y = -1);
    // Writes the order of battle of a nation into the installation.
    void WriteOob(int nation, const zr::OobFile& file);
    // An order of battle with nothing in it.
    static std::unique_ptr<zr::OobFile> EmptyOob();

    zrtest::TempDir dir_;
};
