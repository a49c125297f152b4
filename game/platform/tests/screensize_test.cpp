#include "platform/backend.h"
#include "platform/backends/null_backend.h"
#include "platform/screensize.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ScaleCase {
    int32_t areaW, areaH, requestedW, requestedH, setting;
    bool full;
    ScreenScale expected;
};

// The enlargement and screen size for desktops, requests and settings; in
// full screen the result fed back as the request gives the same result, since
// the game asks once at start and again at every layout.
TEST(ScreenScale, ChoiceForDesktopRequestAndSetting) {
    const ScaleCase cases[] = {
        // In a window: the requested size, enlarged as far as the work area allows.
        {1920, 1080, 640, 480, 0, false, {2, 640, 480}},
        {1920, 1080, 640, 480, 1, false, {1, 640, 480}},
        {1920, 1080, 640, 480, 3, false, {2, 640, 480}}, // 1920 x 1440 would not fit
        {1024, 768, 640, 480, 0, false, {1, 640, 480}},
        {3840, 2160, 640, 480, 0, false, {4, 640, 480}},
        {7680, 4320, 640, 480, 0, false, {8, 640, 480}}, // at most 8
        {1920, 1080, 800, 600, 0, false, {1, 800, 600}},
        {1920, 1080, 320, 200, 0, false, {2, 640, 480}}, // never below the base layout
        {600, 400, 640, 480, 2, false, {1, 640, 480}},   // nothing fits: 1
        // In full screen: the desktop divided by the scale.
        {1920, 1080, 640, 480, 0, true, {2, 960, 540}},
        {2560, 1440, 640, 480, 0, true, {3, 853, 480}},
        {1280, 1024, 640, 480, 0, true, {2, 640, 512}},
        {1920, 1080, 1024, 768, 0, true, {1, 1920, 1080}},
        {1920, 1080, 1920, 1080, 2, true, {2, 960, 540}}, // a fixed factor beats the request
        {1920, 1080, 640, 480, 3, true, {2, 960, 540}},   // 640 x 360 would be too small
        {3840, 2160, 640, 480, 1, true, {1, 3840, 2160}},
        {5120, 2880, 640, 480, 1, true, {1, 3840, 2160}}, // held to the largest screen
        {600, 400, 640, 480, 0, true, {1, 640, 480}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.areaW << "x" << c.areaH << " asked " << c.requestedW << "x"
                     << c.requestedH << " setting " << c.setting << (c.full ? " full" : " window"));
        const ScreenScale s =
            ChooseScreenScale(c.areaW, c.areaH, c.requestedW, c.requestedH, c.setting, c.full);
        EXPECT_EQ(s.scale, c.expected.scale);
        EXPECT_EQ(s.width, c.expected.width);
        EXPECT_EQ(s.height, c.expected.height);
        const ScreenScale again =
            ChooseScreenScale(c.areaW, c.areaH, s.width, s.height, c.setting, c.full);
        EXPECT_EQ(again.scale, s.scale);
        EXPECT_EQ(again.width, s.width);
        EXPECT_EQ(again.height, s.height);
    }
}

// Window points to game pixels: the picture is centred and enlarged by a
// whole number; points beside it take the nearest edge pixel.
TEST(ScreenScale, PointerMapsBackToGamePixels) {
    struct Case {
        int32_t areaW, areaH, frameW, frameH;
        int32_t ax, ay, gx, gy;
    } cases[] = {
        {1280, 960, 640, 480, 0, 0, 0, 0},
        {1280, 960, 640, 480, 1, 1, 0, 0},
        {1280, 960, 640, 480, 2, 3, 1, 1},
        {1280, 960, 640, 480, 1279, 959, 639, 479},
        // A maximised window: scale 2, picture at (40, 45) in 1360 x 1050.
        {1360, 1050, 640, 480, 40, 45, 0, 0},
        {1360, 1050, 640, 480, 39, 44, 0, 0}, // in the border: held to the edge
        {1360, 1050, 640, 480, 949, 766, 454, 360},
        {1360, 1050, 640, 480, 1359, 1049, 639, 479},
        // Full screen, 1920 x 1080 showing 960 x 540 at scale 2.
        {1920, 1080, 960, 540, 1228, 780, 614, 390},
        {1920, 1080, 960, 540, 1227, 780, 613, 390},
        // A 5K desktop showing the largest screen unenlarged, centred.
        {5120, 2880, 3840, 2160, 640, 360, 0, 0},
        {5120, 2880, 3840, 2160, 4479, 2519, 3839, 2159},
        // An area smaller than the frame: the picture overhangs, unenlarged.
        {600, 400, 640, 480, 0, 0, 20, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.areaW << "x" << c.areaH << " point " << c.ax << "," << c.ay);
        const PicturePlace p = PlacePicture(c.areaW, c.areaH, c.frameW, c.frameH);
        EXPECT_EQ(p.width, c.frameW * p.scale);
        EXPECT_EQ(p.height, c.frameH * p.scale);
        int32_t gx = -1, gy = -1;
        AreaToGamePoint(p, c.ax, c.ay, gx, gy);
        EXPECT_EQ(gx, c.gx);
        EXPECT_EQ(gy, c.gy);
    }
}

// A back end on a desktop of 1920 x 1080 with a 40-pixel panel, that notes
// the enlargement it is told.
class DesktopBackend : public zr::NullBackend {
  public:
    explicit DesktopBackend(int* toldScale) : toldScale_(toldScale) {}
    void DesktopSize(int& w, int& h) override { w = 1920, h = 1080; }
    void WorkAreaSize(int& w, int& h) override { w = 1920, h = 1040; }
    void SetWindowScale(int scale) override { *toldScale_ = scale; }

  private:
    int* toldScale_;
};

// The service takes the settings and the back end's desktop: full screen,
// the desktop mode and a request that gives only a width; asked again with
// its own answer, it answers the same.
TEST(ScreenScale, ServiceUsesSettingsAndDesktop) {
    struct Case {
        uint8_t full;
        int32_t desktopMode, windowScale, width, height;
        int32_t expectW, expectH, expectScale;
    } cases[] = {
        {0, 0, 0, 640, 480, 640, 480, 2},
        {0, 0, 0, 800, 0, 800, 600, 1}, // the height follows the width
        {1, 0, 0, 640, 480, 960, 540, 2},
        {1, 0, 1, 640, 480, 1920, 1080, 1},
        {0, 2, 0, 9999, 7499, 1920, 1080, 1},   // the desktop's own size
        {0, 0, 0, 800000000, 0, 3840, 2160, 1}, // held before the height follows
        {0, 0, 0, INT32_MAX, 0, 3840, 2160, 1},
        {0, 0, 0, INT32_MIN, 0, 640, 480, 2},
    };
    int told = 0;
    zr::SetBackend(std::make_unique<DesktopBackend>(&told));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "full " << int(c.full) << " mode " << c.desktopMode
                                        << " scale " << c.windowScale << " width " << c.width);
        gFullScreen = c.full;
        gDesktopMode = c.desktopMode;
        gWindowScale = c.windowScale;
        int32_t w = c.width, h = c.height, ex = -1, ey = -1;
        setScreenSizes(w, h, ex, ey);
        EXPECT_EQ(w, c.expectW);
        EXPECT_EQ(h, c.expectH);
        EXPECT_EQ(ex, w - 640);
        EXPECT_EQ(ey, h - 480);
        EXPECT_EQ(told, c.expectScale);
        // The layout asks again with the size it was given.
        int32_t w2 = w, h2 = h;
        setScreenSizes(w2, h2, ex, ey);
        EXPECT_EQ(w2, w);
        EXPECT_EQ(h2, h);
    }
    gFullScreen = 0;
    gDesktopMode = 0;
    gWindowScale = 0;
    zr::SetBackend(nullptr);
}

} // namespace
