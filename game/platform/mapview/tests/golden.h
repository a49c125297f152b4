// Golden pictures of the screen tests, kept under
// game/platform/tests/golden (see goldenpicture.h). Also the fixture of the
// tests that draw on the fixture map's screen.
#pragma once

#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "platform/framebuffer.h"
#include "platform/mapview/tests/fixturemap.h"
#include "platform/palcycle.h"
#include "platform/text.h"
#include "platform/toolkit/startup.h"

#include <gtest/gtest.h>
#include <string>

namespace zrtest {

// The back buffer's rectangle [x0, x1) x [y0, y1) in the installation's palette.
inline zr::IndexedImage BackBufferPicture(int x0, int y0, int x1, int y1) {
    zr::IndexedImage image{x1 - x0, y1 - y0, {}, {}};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            image.pixels.push_back(
                gBackBufferWindow->pixels[std::size_t(y) * gBackBufferWindow->width + x]);
    image.palette.assign(gPaletteTable, gPaletteTable + 256);
    return image;
}

// The map pane's picture in the installation's palette.
inline zr::IndexedImage MapPanePicture() {
    const PaneRect& r = gPaneRect[0];
    return BackBufferPicture(r.x0, r.y0, r.x1, r.y1);
}

// The picture compared with game/platform/tests/golden/<name>.
inline void ExpectGolden(const zr::IndexedImage& image, const std::string& name) {
    ExpectGoldenPicture(image, SourceDir() / "game/platform/tests/golden" / name);
}

// The starter installation with the fixture's unit icons, copied once for
// the suite, on the scripted back end with a 640 x 480 screen and the
// fixture map loaded for each test.
class FixtureScreenTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        ASSERT_TRUE(CopyFixtureInstallation(dir_->path()));
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override { StartFixtureScreen(dir_->path()); }
    void TearDown() override { StopFixtureScreen(); }
    static inline TempDir* dir_ = nullptr;
};

} // namespace zrtest
