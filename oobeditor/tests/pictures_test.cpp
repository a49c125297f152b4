// The unit page's previews: foot-unit icon numbers, icons read from sprite
// archives onto their whole canvas, photographs read through the ILBM codec,
// and the picture browser's numbers.
#include "common/ilbm.h"
#include "common/safefile.h"
#include "common/shapefile.h"
#include "common/testsupport/tempdir.h"
#include "data/uniticons.h"
#include "oobeditor/core/icondump.h"
#include "oobeditor/core/unitpictures.h"
#include "oobeditor/gameicontables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace rosterix;

namespace {

// An archive of `count` images; image k is a canvas of (k + 2) x (k + 3)
// pixels with colour k + 20 in its last row and column and in (0, 0).
std::vector<uint8_t> CornerArchive(int count) {
    std::vector<zr::ShapeFrame> frames;
    for (int k = 0; k < count; ++k) {
        const int w = k + 2, h = k + 3;
        std::vector<uint8_t> canvas(std::size_t(w) * h, zr::kShapeTransparent);
        canvas[0] = canvas[std::size_t(w) * h - 1] = uint8_t(k + 20);
        frames.push_back(zr::EncodeShapeFrame(canvas.data(), w, h));
    }
    std::string error;
    return *zr::BuildShapeArchive(frames, {}, error);
}

struct SlotTableEntry {
    int slot;
    int16_t hull, turret;
};

TEST(UnitIconTest, IconNumbersAndSlots) {
    struct Case {
        int unitClass, crew, nation;
        std::optional<int> icon;
    } cases[] = {
        {1, 7, 5, 1306},                                            // kind 4, icon set 3
        {3, 12, 0, 1051},         {3, 5, 0, 1054}, {3, 2, 0, 1057}, // group C by crew step
        {2, 4, 2, 1142},                                            // group A, set 1
        {4, 4, 14, 5560},                                           // group B, set 4
        {1, 25, 0, 1018},                                           // crew 25 counts as 19
        {1, 0, 0, std::nullopt},                                    // no crew
        {49, 5, 0, std::nullopt},                                   // kind 4 but never a foot icon
        {23, 5, 0, std::nullopt},                                   // kind 2
        {1, 3, 200, 1002}, // a nation outside the table: set 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitIconNumber(GameTables(), c.unitClass, c.crew, c.nation), c.icon)
            << c.unitClass << " " << c.crew << " " << c.nation;
    EXPECT_EQ(IconArchiveName(1306), "Icon0013.shp");
    EXPECT_EQ(IconImageOf(1306), 7);

    const int16_t saved[2][2] = {{gIconSlotTable[8383][0], gIconSlotTable[8383][1]},
                                 {gIconSlotTable[16][0], gIconSlotTable[16][1]}};
    gIconSlotTable[8383][0] = 4210;
    gIconSlotTable[8383][1] = 4211;
    gIconSlotTable[16][0] = 22;
    gIconSlotTable[16][1] = -1;
    EXPECT_EQ(SlotIconNumber(GameTables(), 9000, false), 4210);
    EXPECT_EQ(SlotIconNumber(GameTables(), 9000, true), 4211);
    EXPECT_EQ(SlotIconNumber(GameTables(), 16, false), 22);
    EXPECT_EQ(SlotIconNumber(GameTables(), 16, true), std::nullopt);
    zrtest::TempDir dir;
    IndexedPicture picture;
    EXPECT_FALSE(LoadIconBySlot(GameTables(), dir.path(), 16, true, 240, picture));
    gIconSlotTable[8383][0] = saved[0][0];
    gIconSlotTable[8383][1] = saved[0][1];
    gIconSlotTable[16][0] = saved[1][0];
    gIconSlotTable[16][1] = saved[1][1];
}

TEST(UnitIconTest, ReadsTheWholeCanvas) {
    const auto archive = CornerArchive(8);
    IndexedPicture picture;
    std::string error;
    ASSERT_TRUE(ReadShapeIcon(archive, 7, 240, picture, error)) << error;
    // Image 7: 9 x 10, with its last row and column drawn.
    ASSERT_EQ(picture.width, 9);
    ASSERT_EQ(picture.height, 10);
    EXPECT_EQ(picture.pixels.front(), 27);
    EXPECT_EQ(picture.pixels.back(), 27);
    EXPECT_EQ(picture.pixels[1], 240); // not drawn: the transparent colour
    EXPECT_EQ(picture.palette[13].g, 207);
    EXPECT_EQ(picture.palette[255].r, 175);

    // A box whose bottom lies above its top reads down to the last row.
    auto upsideDown = archive;
    const std::size_t header = zr::ReadLe32(upsideDown.data() + 8 + 8 * 7);
    for (int i = 0; i < 4; ++i)
        upsideDown[header + 20 + i] = 0xff; // bottom -1
    IndexedPicture whole;
    ASSERT_TRUE(ReadShapeIcon(upsideDown, 7, 240, whole, error)) << error;
    EXPECT_EQ(whole.pixels, picture.pixels);

    EXPECT_FALSE(ReadShapeIcon(archive, 8, 240, picture, error));
    EXPECT_EQ(error, kIconNotAvailableText);
    const std::vector<uint8_t> notAnArchive{'1', '.', '0', '9', 1, 0, 0, 0};
    EXPECT_FALSE(ReadShapeIcon(notAnArchive, 0, 240, picture, error));
    EXPECT_EQ(error, kInvalidFileText);
}

TEST(UnitIconTest, LoadsAFootUnitIconFromItsArchiveOrNothing) {
    zrtest::TempDir dir;
    IndexedPicture picture;
    EXPECT_FALSE(LoadUnitIcon(GameTables(), dir.path(), 1, 7, 5, 240, picture)); // no archive
    dir.Write("Icon0013.shp", std::string());
    EXPECT_FALSE(LoadUnitIcon(GameTables(), dir.path(), 1, 7, 5, 240, picture)); // empty archive
    const auto archive = CornerArchive(8);
    zr::WriteFileAtomic(dir.path() / "Icon0013.shp", archive);
    ASSERT_TRUE(LoadUnitIcon(GameTables(), dir.path(), 1, 7, 5, 240, picture));
    EXPECT_EQ(picture.width, 9);                                                 // image 7
    EXPECT_FALSE(LoadUnitIcon(GameTables(), dir.path(), 1, 8, 5, 240, picture)); // image 8 of 8
}

TEST(UnitIconTest, DamagedArchivesNeverCrash) {
    const auto archive = CornerArchive(8);
    std::mt19937 random(7);
    IndexedPicture picture;
    std::string error;
    for (std::size_t cut = 0; cut < archive.size(); ++cut) {
        std::vector<uint8_t> part(archive.begin(), archive.begin() + cut);
        for (int k = 0; k < 8; ++k)
            ReadShapeIcon(part, k, 240, picture, error);
    }
    for (int round = 0; round < 300; ++round) {
        auto bytes = archive;
        for (int i = 0; i < 6; ++i)
            bytes[8 + random() % (bytes.size() - 8)] = uint8_t(random());
        for (int k = 0; k < 8; ++k)
            if (ReadShapeIcon(bytes, k, 240, picture, error)) {
                EXPECT_EQ(picture.pixels.size(), std::size_t(picture.width) * picture.height);
            }
    }
}

std::vector<uint8_t> NoisePicture(int width, int height, std::vector<uint8_t>& pixels) {
    std::mt19937 random(11);
    pixels.resize(std::size_t(width) * height);
    for (uint8_t& p : pixels)
        p = uint8_t(random() % 7 == 0 ? random() : 3);
    zr::PaletteEntry palette[256] = {};
    for (int i = 0; i < 256; ++i)
        palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
    return zr::IlbmEncode(width, height, pixels, palette);
}

void PutBe32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8)
        v.push_back(uint8_t(x >> s));
}

// A chunky 16 x 2 picture, uncompressed, with a CMAP of `cmapBytes` bytes.
std::vector<uint8_t> ChunkyPicture(uint32_t cmapBytes, uint32_t bodyBytes) {
    std::vector<uint8_t> body;
    const char* head = "PBM BMHD";
    body.insert(body.end(), head, head + 8);
    PutBe32(body, 20);
    const uint8_t bmhd[20] = {0, 16, 0, 2, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 1, 1, 0, 16, 0, 2};
    body.insert(body.end(), bmhd, bmhd + 20);
    body.insert(body.end(), {'C', 'M', 'A', 'P'});
    PutBe32(body, cmapBytes);
    for (uint32_t i = 0; i < cmapBytes; ++i)
        body.push_back(uint8_t(200 + i % 3));
    if (cmapBytes & 1) body.push_back(0);
    body.insert(body.end(), {'B', 'O', 'D', 'Y'});
    PutBe32(body, bodyBytes);
    for (uint32_t i = 0; i < bodyBytes; ++i)
        body.push_back(uint8_t(i % 16));
    std::vector<uint8_t> out{'F', 'O', 'R', 'M'};
    PutBe32(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

TEST(PictureTest, DecodesPhotographsThroughTheCodec) {
    struct Case {
        int width, height;
    } cases[] = {{160, 80}, {640, 480}};
    for (const Case& c : cases) {
        std::vector<uint8_t> pixels;
        const auto file = NoisePicture(c.width, c.height, pixels);
        if (c.width == 640) {
            EXPECT_GT(file.size(), 65536u); // a BODY over 64 KB
        }
        IndexedPicture picture;
        std::string error;
        ASSERT_TRUE(ReadPicture(file, picture, error)) << error;
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        EXPECT_EQ(picture.pixels, pixels);
        EXPECT_EQ(picture.palette[9].g, 246);
    }
}

TEST(PictureTest, PaletteSizesAndRefusals) {
    IndexedPicture picture;
    std::string error;
    ASSERT_TRUE(ReadPicture(ChunkyPicture(48, 32), picture, error)) << error;
    EXPECT_EQ(picture.palette[15].r, 200);
    EXPECT_EQ(picture.palette[15].b, 202);
    for (int i = 16; i < 256; ++i)
        EXPECT_EQ(picture.palette[i].r + picture.palette[i].g + picture.palette[i].b, 0) << i;
    EXPECT_EQ(picture.pixels[17], 1);

    picture = {};
    EXPECT_FALSE(ReadPicture(ChunkyPicture(771, 32), picture, error));
    EXPECT_FALSE(error.empty());
    // A short BODY leaves the rest of the picture in colour 0.
    ASSERT_TRUE(ReadPicture(ChunkyPicture(48, 20), picture, error)) << error;
    EXPECT_EQ(picture.pixels[19], 3);
    EXPECT_EQ(picture.pixels[20], 0);
    EXPECT_EQ(picture.pixels[31], 0);

    std::vector<uint8_t> pixels;
    const auto file = NoisePicture(160, 80, pixels);
    std::mt19937 random(3);
    for (std::size_t cut = 0; cut < file.size(); cut += 7) {
        std::vector<uint8_t> part(file.begin(), file.begin() + cut);
        ReadPicture(part, picture, error);
    }
    for (int round = 0; round < 200; ++round) {
        auto bytes = file;
        for (int i = 0; i < 8; ++i)
            bytes[random() % bytes.size()] = uint8_t(random());
        if (ReadPicture(bytes, picture, error)) {
            EXPECT_EQ(picture.pixels.size(), std::size_t(picture.width) * picture.height);
        }
    }
}

// A picture of `width` x `height` with form type `form`, compression
// `compression`, a CMAP of 16 colours and `body` as its BODY.
std::vector<uint8_t> BodyPicture(const char* form, int width, int height, uint8_t compression,
                                 const std::vector<uint8_t>& body) {
    std::vector<uint8_t> out{'F', 'O', 'R', 'M'};
    PutBe32(out, 0);
    out.insert(out.end(), form, form + 4);
    out.insert(out.end(), {'B', 'M', 'H', 'D'});
    PutBe32(out, 20);
    const uint8_t bmhd[20] = {0, uint8_t(width), 0, uint8_t(height), 0, 0, 0, 0, 8, 0, compression};
    out.insert(out.end(), bmhd, bmhd + 20);
    out.insert(out.end(), {'C', 'M', 'A', 'P'});
    PutBe32(out, 48);
    for (int i = 0; i < 48; ++i)
        out.push_back(uint8_t(i));
    out.insert(out.end(), {'B', 'O', 'D', 'Y'});
    PutBe32(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The bodies the editor's picture reader takes as it does: a run of -128
// gives 129 bytes, a damaged packed body paints colour 255, a form type
// other than ILBM is chunky, and only compressions 0 and 1 are read.
TEST(PictureTest, BodiesAndFormTypes) {
    const std::vector<uint8_t> filled129(129, 7), spoiled(129, 255);
    // One planar row of 8 pixels: plane p's byte 0x80 >> p gives pixel p
    // the value 1 << p.
    const std::vector<uint8_t> planes = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
    struct Case {
        const char* what;
        const char* form;
        int width, height;
        uint8_t compression;
        std::vector<uint8_t> body;
        std::vector<uint8_t> pixels; // empty: refused
        const char* error;
    } const cases[] = {
        {"run of -128", "PBM ", 129, 1, 1, {0x80, 7}, filled129, ""},
        {"run past the end", "PBM ", 129, 1, 1, {0x81, 7, 0x80, 7}, spoiled, ""},
        {"copy past the body", "PBM ", 129, 1, 1, {5, 1, 2}, spoiled, ""},
        {"other form type", "ACBM", 8, 1, 0, planes, planes, ""},
        {"planar", "ILBM", 8, 1, 0, planes, {1, 2, 4, 8, 16, 32, 64, 128}, ""},
        {"compression 2", "PBM ", 8, 1, 2, planes, {}, kUnsupportedCompressionText},
    };
    for (const Case& c : cases) {
        IndexedPicture picture;
        std::string error;
        const bool read = ReadPicture(BodyPicture(c.form, c.width, c.height, c.compression, c.body),
                                      picture, error);
        EXPECT_EQ(read, !c.pixels.empty()) << c.what;
        EXPECT_EQ(picture.pixels, c.pixels) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        if (read) {
            EXPECT_EQ(picture.palette[15].b, 47) << c.what;
        }
    }
}

TEST(PictureTest, BrowserNumbers) {
    EXPECT_EQ(BrowserNumbers(2), (std::array<int, 9>{0, 0, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(BrowserNumber("2", -3), 0);
    EXPECT_EQ(BrowserNumber("12a", 4), 16);
    EXPECT_EQ(BrowserNumber("70000", 0), 70000 % 65536);
    EXPECT_EQ(PictureFileName(42), "Pm00042.lbm");
}

} // namespace

namespace {

// Every class of kind 4 except the aircraft and tank classes the cases use;
// every slot names icons 1306 (hull) and 1307 (turret).
class FakeTables : public GameIconTables {
  public:
    int ClassKind(int unitClass) const override { return unitClass == 13 ? 1 : 4; }
    std::array<int, 2> IconSlot(int) const override { return {1306, 1307}; }
};

TEST(UnitIconTest, ThePreviewsOfEachKindOfUnit) {
    zrtest::TempDir dir;
    zr::WriteFileAtomic(dir.path() / "Icon0013.shp", CornerArchive(9));
    struct Case {
        const char* unitClass;
        const char* crew;
        bool big, hull, turret;
        int hullWidth;
    } cases[] = {
        {"155", "3", false, false, false, 0}, // no size: no preview
        {"47", "1", true, false, false, 0},   // aircraft: the slot's hull alone, big
        {"1", "7", false, true, false, 9},    // foot unit: its crew's icon 1306 (image 7)
        {"13", "5", false, true, true, 9},    // tank: the slot's hull and turret
        {"1", "0", false, true, true, 9},     // no crew: the slot's icons
    };
    for (const Case& c : cases) {
        const UnitIconPreview p =
            MakeUnitIconPreview(FakeTables(), dir.path(), "16", c.unitClass, c.crew, "5", 240);
        EXPECT_EQ(p.big.has_value(), c.big) << c.unitClass;
        EXPECT_EQ(p.hull.has_value(), c.hull) << c.unitClass;
        EXPECT_EQ(p.turret.has_value(), c.turret) << c.unitClass;
        if (p.hull) {
            EXPECT_EQ(p.hull->width, c.hullWidth) << c.unitClass;
        }
    }
}

} // namespace

// The icon dump writes a file for each preview shown and nothing for the
// others; the colour of the bottom-left pixel becomes the key colour
// wherever it stands.
TEST(IconDumpTest, WritesTheShownPreviewsWithTheirBackgroundKeyed) {
    IndexedPicture picture;
    picture.width = picture.height = 2;
    picture.pixels = {1, 0, 0, 1}; // top row first
    picture.palette[0] = {10, 20, 30};
    picture.palette[1] = {40, 50, 60};
    const std::vector<uint8_t> bmp = IconDumpBitmap(picture);
    ASSERT_EQ(bmp.size(), 54u + 2 * 8);
    EXPECT_EQ(bmp[28], 24); // bits a pixel
    const std::vector<uint8_t> rows(bmp.begin() + 54, bmp.end());
    EXPECT_EQ(rows, (std::vector<uint8_t>{225, 225, 255, 60, 50, 40, 0, 0, // bottom row
                                          60, 50, 40, 225, 225, 255, 0, 0}));

    const std::optional<IndexedPicture> shown = picture, none;
    struct Case {
        bool hull, turret, big;
        std::vector<std::string> files;
    } const cases[] = {
        {false, false, true, {"BigImage.bmp"}},                    // an aircraft
        {true, true, false, {"TurretImage.bmp", "hullimage.bmp"}}, // a tank
        {true, false, false, {"hullimage.bmp"}},                   // a foot unit
        {false, false, false, {}},                                 // no preview
    };
    for (const Case& c : cases) {
        zrtest::TempDir dir;
        std::string error;
        EXPECT_TRUE(WriteIconBitmaps(dir.path(), c.hull ? shown : none, c.turret ? shown : none,
                                     c.big ? shown : none, error));
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, c.files) << c.hull << c.turret << c.big;
        for (const std::string& file : files)
            EXPECT_EQ(zr::ReadFileBytes(dir.path() / file, 1000), bmp) << file;
    }
    std::string error;
    EXPECT_FALSE(WriteIconBitmaps("/nonexistent/folder", shown, none, none, error));
    EXPECT_NE(error.find("hullimage.bmp"), std::string::npos);
}
