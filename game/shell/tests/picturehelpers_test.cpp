/*
 * Checks how numbered pictures are located and drawn into pane 6, either at their own size or
 * clipped to a fixed box. The tests write one-colour ILBM files into a temporary installation,
 * draw them, then read back the pane's bounds and pixels. A memory pool must exist before any
 * drawing.
 */
#include "shell/screens/picturehelpers.h"

#include "common/ilbm.h"
#include "platform/framebuffer.h"
#include "platform/mempool.h"
#include "platform/text.h"
#include "shell/tests/shelltestsupport.h"

#include <string>
#include <vector>

namespace {

class Pictures : public ShellInstallation {
  protected:
    void SetUp() override {
        ShellInstallation::SetUp();
        ASSERT_TRUE(PoolCreate(4000000));
    }
    void TearDown() override {
        PoolDestroy();
        ShellInstallation::TearDown();
    }
    // A w x h picture of one colour as picture number n.
    void WritePicture(int n, int w, int h, uint8_t colour) {
        std::vector<zr::PaletteEntry> palette(256);
        std::vector<uint8_t> pixels(std::size_t(w) * h, colour);
        std::vector<uint8_t> bytes = zr::IlbmEncode(w, h, pixels, palette.data());
        // The first 19 characters are "game data/pictures/", so substr leaves just the file name,
        // such as pm00123.lbm.
        dir_.Write("game data/pictures/" + PicturePath(n).substr(19),
                   std::string(bytes.begin(), bytes.end()));
    }
    // Bounds are inclusive: a picture 160 wide at x 300 ends at 459.
    static void ExpectPane(int x0, int y0, int x1, int y1) {
        const GfxPane& p = gPaneDescriptor[6];
        EXPECT_EQ(p.x0, x0);
        EXPECT_EQ(p.y0, y0);
        EXPECT_EQ(p.x1, x1);
        EXPECT_EQ(p.y1, y1);
    }
};

} // namespace

TEST(PicturePath, NumbersHaveFiveDigits) {
    EXPECT_EQ(PicturePath(123), "game data/pictures/pm00123.lbm");
    EXPECT_EQ(PicturePath(99999), "game data/pictures/pm99999.lbm");
}

TEST_F(Pictures, AFittedPictureGetsAPaneOfItsOwnSize) {
    WritePicture(123, 160, 80, 77);
    DrawPictureFitted(123, 300, 100);
    ExpectPane(300, 100, 459, 179);
    EXPECT_EQ(GfxGetPixel(&gPaneDescriptor[6], 0, 0), 77);
    EXPECT_EQ(GfxGetPixel(&gPaneDescriptor[6], 159, 79), 77);
}

TEST_F(Pictures, TheBoxIsSetEvenWhenThePictureIsMissing) {
    // SetPane takes exclusive ends, so 3 and 4 become the inclusive 2 and 3 expected below.
    SetPane(6, 1, 2, 3, 4);
    DrawPictureFitted(0, 300, 100);     // no picture number: nothing at all
    DrawPictureFitted(99999, 300, 100); // missing file: nothing at all
    ExpectPane(1, 2, 2, 3);
    DrawPictureBox(99999, 20, 30);
    ExpectPane(20, 30, 200, 130);
    // Larger than the 181 by 101 box, which forces clipping.
    WritePicture(7, 200, 150, 91);
    DrawPictureBox(7, 40, 50); // drawn clipped to the box
    ExpectPane(40, 50, 220, 150);
    EXPECT_EQ(GfxGetPixel(&gPaneDescriptor[6], 180, 100), 91);
    // Failed loads must give back their pool memory too.
    EXPECT_EQ(PoolUsedTotal(), 0);
}
