// A screen on the scripted back end for tests of the screen toolkit: a
// 640 x 480 back buffer with the layout's panes, the starter installation's
// button font, button sheet and palette held in the pool, plain colour
// tables, and a game folder of the test's own for text files.
#pragma once

#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "platform/backends/scripted_backend.h"
#include "platform/entry.h"
#include "platform/filehelpers.h"
#include "platform/framebuffer.h"
#include "platform/gamefolder.h"
#include "platform/input.h"
#include "platform/mempool.h"
#include "platform/sal.h"
#include "platform/screenlayout.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/statusline.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace zrtest {

class ScreenFixture : public ::testing::Test {
  protected:
    // Starts the screen with a script (one command a line).
    void Start(const std::string& script) {
        ResetPlatformState();
        ResetButtonMenus();
        ASSERT_TRUE(PoolCreate(8 << 20));
        SetGameFolder(GameDir());
        font_ = ReadFileWhole("game data/fonts/zrfont1.dat");
        sheet_ = LoadGraphicsShape("menubut2.shp");
        ASSERT_NE(font_, nullptr);
        ASSERT_NE(sheet_, nullptr);
        LoadPaletteFromInstallation();
        SetGameFolder(dir_.path());
        zr::ScriptedOptions options;
        options.script = dir_.Write("script.txt", script);
        options.log = dir_.path() / "log.txt";
        options.idleLimitMs = 600000;
        zr::SetBackend(zr::MakeScriptedBackend(options));
        ASSERT_EQ(SalStart("test", nullptr), 1);
        ASSERT_NE(SalCreateMainWindow("test", 640, 480), 0u);
        SalInstallWindowProc(MainWindowProc);
        gRequestedWidth = 640;
        gRequestedHeight = 480;
        ComputeScreenLayout();
        ASSERT_EQ(gScreenWidth, 640);
        CreateScreenBuffers();
        for (int t = 0; t < 6; ++t) {
            std::memset(gTextColourTables[t], 0, 256);
            gTextColourTables[t][GfxFontBackground(FontOfBlock(font_))] = 255;
        }
        SetDefaultTextColours();
        SetCurrentFont(FontOfBlock(font_));
        gFixedPitch = 0;
        gLeftMargin = 0;
        gTextBackground = -1;
        gCurrentPane = 5;
        ClearButtonHelp();
        PresentBackBuffer(); // the first screen is up: input may come
    }
    void TearDown() override {
        ResetButtonMenus();
        ClearButtonHelp();
        ReleaseButtonSheet();
        for (int i = kFirstTempPane; i <= kLastTempPane; ++i)
            CloseTempPane(i);
        SetTextHook(nullptr);
        DestroyScreenBuffers();
        PoolDestroy();
        if (zr::HasBackend()) {
            SalShutdown();
            zr::SetBackend(nullptr);
        }
        ResetInputState();
    }
    // One pass of a screen loop without polling: serve, then show.
    void Pump(int passes = 1) {
        for (int i = 0; i < passes; ++i) {
            SalServeQueue();
            PresentBackBuffer();
        }
    }
    // A screen loop: serve, poll, show, until an id comes or passes run out.
    int16_t PollUntilChosen(int passes = 50) {
        for (int i = 0; i < passes; ++i) {
            SalServeQueue();
            const int16_t id = PollMenuInput(1);
            if (id != -1) return id;
            PresentBackBuffer();
        }
        return -1;
    }
    std::string Log() const { return ReadText(dir_.path() / "log.txt"); }
    // A script that types the text key by key.
    static std::string Keys(std::string_view text) {
        std::string s;
        for (char c : text)
            s += c == ' ' ? std::string("key Space\n") : "key " + std::string(1, c) + "\n";
        return s;
    }
    void LoadPaletteFromInstallation() {
        void* picture = ReadFileWhole("game data/pictures/interface/palette.lbm");
        ASSERT_NE(picture, nullptr);
        GfxShape bytes = ShapeOfBlock(picture);
        zr::PaletteEntry table[256];
        ASSERT_TRUE(GfxPicturePalette(bytes.data, bytes.size, table));
        for (int i = 0; i < 256; ++i) {
            const uint8_t rgb[3] = {table[i].r, table[i].g, table[i].b};
            GfxSetPaletteEntry(i, rgb, 0);
        }
        PoolFree(picture);
    }

    TempDir dir_;
    void* font_ = nullptr;
    void* sheet_ = nullptr;
};

} // namespace zrtest
