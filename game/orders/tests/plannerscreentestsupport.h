// The fixture of the op-fire filter and mission planner screen tests: the
// fixture map with its units on the scripted back end with a 640 x 480
// window, started with a script of input; the screens' PNG shots go to
// build/shots for a person to look at.
#pragma once

#include "common/testsupport/tempdir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

class PlannerScreens : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void TearDown() override;
    // Starts the window and the map screen with the script; the script
    // paces itself on a first poll.
    void Start(const std::string& script);
    // The screen point ("x y") of hex (x, y) once a screen with the wide
    // side panel has centred the map on hex (cx, cy).
    static std::string HexPoint(int x, int y, int cx, int cy);
    // Where a shot of the given name is written.
    static std::filesystem::path ShotPath(const std::string& name);
    std::string Log() const;
    static inline zrtest::TempDir* dir_ = nullptr;
};
