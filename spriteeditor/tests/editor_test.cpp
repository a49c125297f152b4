#include "common/gamepalette.h"
#include "common/ilbm.h"
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "spriteeditor/core/config.h"
#include "spriteeditor/core/editor.h"
#include "spriteeditor/tests/testarchives.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>

using namespace glyptor;

namespace {

struct RecordingOutput : EditorOutput {
    std::vector<std::string> memo, errors;
    void AddMemoLine(const std::string& line) override { memo.push_back(line); }
    void ReportError(const std::string& text) override { errors.push_back(text); }
};

// A bitmap of palette colours with a key-colour border column and row.
BitmapBuffer PaletteBitmap(const Palette& palette, int width, int height) {
    BitmapBuffer b;
    b.width = width;
    b.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.pixels.push_back(x == 0 || y == height - 1
                                   ? kKeyColour
                                   : palette[std::size_t(((x / 3) * 7 + y) % 240)]);
    return b;
}

// Points TMPDIR at a folder of the test's while it lives.
class ScopedTmpDir {
  public:
    explicit ScopedTmpDir(const std::filesystem::path& folder) {
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~ScopedTmpDir() {
        if (old_)
            ::setenv("TMPDIR", old_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

  private:
    std::optional<std::string> old_;
};

} // namespace

TEST(Editor, EditingLabelShortensLongPaths) {
    const std::string p33 = "/home/user/games/zr/icons/ab.shp";
    ASSERT_EQ(p33.size() + 1, 33u);
    EXPECT_EQ(EditingLabel(p33 + "x"), "Editing: " + p33 + "x");
    const std::string p34 = p33 + "xy";
    EXPECT_EQ(EditingLabel(p34), "Editing: /home/user/g...s/zr/icons/ab.shpxy");
}

TEST(Editor, ConvertedImagesReadBackWithTheirPalette) {
    zrtest::TempDir dir;
    ASSERT_TRUE(zr::WriteFileAtomic(dir.path() / "set.shp", glyptor::test::MakeArchive(3)));
    for (auto [w, h] : {std::pair{17, 5}, {31, 3}, {1, 1}, {129, 4}}) {
        Editor editor(dir.path());
        RecordingOutput out;
        ASSERT_TRUE(editor.LoadSpriteArchive(dir.path() / "set.shp", out));
        editor.bitmap = PaletteBitmap(editor.fullPalette, w, h);
        ASSERT_TRUE(editor.ConvertBitmap(false, out));
        PixelBuffer converted = editor.pixels;

        out.memo.clear();
        ASSERT_TRUE(editor.LoadSpriteArchive(dir.path() / "New_shp.shp", out));
        EXPECT_EQ(out.memo[1], "1 Icons");
        ASSERT_TRUE(editor.ShowImage(1, false, out));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(editor.pixels.Get(x, y), converted.Get(x, y))
                    << w << " " << x << "," << y;
        // The palette block holds 240 entries in 6-bit units: each colour
        // comes back as it was given, less its two low bits.
        for (int i = 0; i < 240; ++i) {
            EXPECT_EQ(editor.currentPalette[std::size_t(i)].g,
                      editor.fullPalette[std::size_t(i)].g & 0xFC)
                << i;
        }
        EXPECT_TRUE(out.errors.empty());
    }
}

TEST(Editor, QuantiserKeepsTheKeyColourAndSkipsFlashingEntries) {
    Palette p = StartupPalette();
    EXPECT_EQ(NearestPaletteIndex(p, {255, 225, 225}, false), 255);
    EXPECT_NE(NearestPaletteIndex(p, {255, 225, 224}, false), 255);
    p[120] = {1, 2, 3};
    EXPECT_EQ(NearestPaletteIndex(p, {1, 2, 3}, false), 120);
    EXPECT_NE(NearestPaletteIndex(p, {1, 2, 3}, true), 120);
}

// The nearest entry is the first of equally near ones; without the flashing
// entries (112..127 and 224..254) it is the nearest of the others, however
// far, and entry 255 is never taken.
TEST(Editor, QuantiserTakesTheFirstOfTheNearestEntries) {
    Palette p{};
    for (int i = 0; i < 256; ++i)
        p[std::size_t(i)] = {200, 200, 200};
    p[0] = {0, 0, 0};
    p[7] = p[9] = {10, 20, 30};
    p[111] = {60, 60, 60};
    p[120] = p[230] = {61, 61, 61};
    // The first and last flashing entries of both groups.
    p[112] = {59, 59, 59};
    p[127] = {62, 62, 62};
    p[224] = {63, 63, 63};
    p[254] = {64, 64, 64};
    p[140] = {90, 90, 89};
    p[255] = {90, 90, 90};
    struct Case {
        PaletteEntry colour;
        bool noFlash;
        int entry;
    } const cases[] = {
        {{10, 20, 30}, false, 7},   {{11, 20, 30}, true, 7},     {{61, 61, 61}, false, 120},
        {{61, 61, 61}, true, 111},  {{90, 90, 90}, false, 140},  {{0, 0, 1}, true, 0},
        {{210, 200, 200}, true, 1}, {{200, 200, 200}, false, 1}, {{59, 59, 59}, true, 111},
        {{62, 62, 62}, true, 111},  {{63, 63, 63}, true, 111},   {{64, 64, 64}, true, 111},
        {{64, 64, 64}, false, 254},
    };
    for (const Case& c : cases)
        EXPECT_EQ(int(NearestPaletteIndex(p, c.colour, c.noFlash)), c.entry)
            << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b) << " "
            << c.noFlash;
}

// The quantiser against the definition, every entry looked at, over palettes
// of few distinct values (many equal reds and equal distances) and of any.
TEST(Editor, QuantiserFindsWhatAScanOfEveryEntryFinds) {
    auto scan = [](const Palette& p, PaletteEntry c, bool noFlash) {
        int best = 0, bestDistance = INT32_MAX;
        for (int i = 0; i < 255; ++i) {
            if (i != 0 && noFlash && ((i >= 112 && i < 128) || i >= 224)) continue;
            const int d = std::abs(c.r - p[std::size_t(i)].r) +
                          std::abs(c.g - p[std::size_t(i)].g) + std::abs(c.b - p[std::size_t(i)].b);
            if (d < bestDistance) best = i, bestDistance = d;
        }
        return best;
    };
    std::mt19937 random(7);
    for (const int values : {4, 256}) {
        auto value = [&] { return uint8_t(random() % values * (256 / values)); };
        for (int round = 0; round < 20; ++round) {
            Palette p;
            for (PaletteEntry& e : p)
                e = {value(), value(), value()};
            for (int n = 0; n < 200; ++n) {
                const PaletteEntry c{value(), value(), value()};
                if (IsKeyColour(c)) continue;
                for (const bool noFlash : {false, true})
                    ASSERT_EQ(int(NearestPaletteIndex(p, c, noFlash)), scan(p, c, noFlash))
                        << int(c.r) << "," << int(c.g) << "," << int(c.b) << " " << noFlash;
            }
        }
    }
}

// One editor converting bitmap after bitmap quantises each as a fresh
// editor would: a colour met before is quantised with the flashing entries
// passed over or not as this conversion asks, into the full palette as it is
// now, and a smaller bitmap leaves nothing of the larger one before it in
// the pixel buffer, nor of an image shown between them.
TEST(Editor, ConversionsOneAfterAnotherQuantiseAsAFreshEditor) {
    zrtest::TempDir dir;
    Editor editor(dir.path());
    RecordingOutput out;
    Palette changed = StartupPalette();
    changed[3] = {61, 61, 61};
    changed[120] = {60, 60, 60};
    struct Step {
        int width, height;
        bool noFlash, changedPalette, showFirst;
    } const steps[] = {
        {30, 12, false, false, false}, {30, 12, true, false, false}, {7, 4, false, false, false},
        {30, 12, false, true, false},  {30, 12, true, true, false},  {5, 3, true, false, true},
    };
    const std::filesystem::path archive = dir.path() / "set.shp";
    ASSERT_TRUE(zr::WriteFileAtomic(archive, glyptor::test::MakeArchive(2)));
    for (const Step& step : steps) {
        const std::string what = std::to_string(step.width) + " x " + std::to_string(step.height) +
                                 (step.noFlash ? " no flash" : "") +
                                 (step.changedPalette ? " changed palette" : "");
        if (step.showFirst) {
            ASSERT_TRUE(editor.LoadSpriteArchive(archive, out));
            ASSERT_TRUE(editor.ShowImage(1, true, out));
        }
        editor.fullPalette = step.changedPalette ? changed : StartupPalette();
        Palette colours = StartupPalette();
        colours[5] = {61, 61, 60};
        colours[6] = {60, 60, 61};
        editor.bitmap = PaletteBitmap(colours, step.width, step.height);
        Editor fresh(dir.path());
        fresh.fullPalette = editor.fullPalette;
        fresh.bitmap = editor.bitmap;
        ASSERT_TRUE(editor.ConvertBitmap(step.noFlash, out)) << what;
        ASSERT_TRUE(fresh.ConvertBitmap(step.noFlash, out)) << what;
        for (int x = 0; x < kBufferColumns; ++x)
            for (int y = 0; y < kBufferRows; ++y)
                ASSERT_EQ(editor.pixels.Get(x, y), fresh.pixels.Get(x, y))
                    << what << " at " << x << "," << y;
    }
}

// The palette the game draws every archive with: the one the starter
// installation's palette picture holds, or the game's own when no
// installation was built.
Palette ScreenPalette() {
    Palette p = zr::GamePalette();
    const std::optional<std::vector<uint8_t>> bytes = zr::ReadFileBytes(
        zrtest::GameDir() / "game data/pictures/interface/palette.lbm", std::size_t(1) << 20);
    zr::IlbmInfo info;
    if (bytes && zr::IlbmReadInfo(bytes->data(), bytes->size(), info))
        std::copy(std::begin(info.palette), std::end(info.palette), p.begin());
    return p;
}

int Distance(PaletteEntry a, PaletteEntry b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A colour painted into an exported image and converted back shows in the
// game as the editor shows it, the nearest the game's screen can show (a
// red band painted into a main menu button came out light blue when the
// editor quantised into interface colours of its own in entries 1..15).
TEST(Editor, PaintedColoursShowInTheGameAsTheEditorShowsThem) {
    const Palette screen = ScreenPalette();
    const PaletteEntry painted[] = {
        {255, 0, 0},   {227, 0, 0},     {200, 30, 30},   {0, 200, 0},    {43, 207, 51},
        {255, 200, 0}, {0, 0, 255},     {75, 75, 151},   {23, 23, 23},   {139, 139, 139},
        {0, 0, 0},     {255, 255, 255}, {200, 190, 120}, {150, 220, 240}};
    zrtest::TempDir dir;
    for (const bool noFlash : {false, true}) {
        Editor editor(dir.path());
        RecordingOutput out;
        editor.bitmap = {int(std::size(painted)), 1, {std::begin(painted), std::end(painted)}};
        ASSERT_TRUE(editor.ConvertBitmap(noFlash, out));
        for (int x = 0; x < int(std::size(painted)); ++x) {
            const PaletteEntry c = painted[x];
            const int entry = editor.pixels.Get(x, 0);
            int nearest = INT32_MAX;
            for (int i = 0; i < 255; ++i)
                if (!noFlash || i < 112 || (i >= 128 && i < 224))
                    nearest = std::min(nearest, Distance(screen[std::size_t(i)], c));
            const PaletteEntry shown = editor.currentPalette[std::size_t(entry)];
            const PaletteEntry game = screen[std::size_t(entry)];
            EXPECT_EQ(Distance(game, c), nearest)
                << int(c.r) << "," << int(c.g) << "," << int(c.b) << " as entry " << entry
                << ", which the game shows as " << int(game.r) << "," << int(game.g) << ","
                << int(game.b) << (noFlash ? " (no flash)" : "");
            EXPECT_EQ(Distance(shown, game), 0) << "entry " << entry;
        }
    }
}

// The start-up palette is the game's, entry for entry, so that every entry
// converts to itself.
TEST(Editor, StartupPaletteIsTheGamesScreenPalette) {
    const Palette p = StartupPalette();
    const Palette screen = ScreenPalette();
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(Distance(p[std::size_t(i)], screen[std::size_t(i)]), 0) << "entry " << i;
    zrtest::TempDir dir;
    Editor editor(dir.path());
    RecordingOutput out;
    editor.bitmap = {16, 1, {p.begin(), p.begin() + 16}};
    ASSERT_TRUE(editor.ConvertBitmap(false, out));
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(int(editor.pixels.Get(x, 0)), x);
}

// Convert names the one-image archive it wrote: beside the loaded archive,
// or in the scratch folder before one is loaded. Replace and Add name
// "Bignew.shp" and, when it is not the loaded archive, say that the loaded
// archive is unchanged and how to use the result.
TEST(Editor, ConvertReplaceAndAddSayWhichFileTheyWrote) {
    zrtest::TempDir dir;
    const std::string folder = dir.path().string();
    const std::string told =
        " itself is unchanged. Load Bignew.shp to see the result or to go on editing there; "
        "copy it over ";
    struct Case {
        const char* loaded;
        bool replace;
        std::vector<std::string> memo;
    } const cases[] = {
        {"set.shp",
         true,
         {"Image #2 replaced: written to " + folder + "/Bignew.shp",
          "set.shp" + told + "set.shp to use it in the game."}},
        {"set.shp",
         false,
         {"Image #4 added: written to " + folder + "/Bignew.shp",
          "set.shp" + told + "set.shp to use it in the game."}},
        {"Bignew.shp", true, {"Image #2 replaced: written to " + folder + "/Bignew.shp"}},
        {"Bignew.shp", false, {"Image #4 added: written to " + folder + "/Bignew.shp"}},
    };
    const std::vector<uint8_t> original = glyptor::test::MakeArchive(3);
    for (const Case& c : cases) {
        ASSERT_TRUE(zr::WriteFileAtomic(dir.path() / "set.shp", original));
        ASSERT_TRUE(zr::WriteFileAtomic(dir.path() / "Bignew.shp", original));
        std::filesystem::remove(dir.path() / "New_shp.shp");
        Editor editor(dir.path() / "program");
        RecordingOutput out;
        ASSERT_TRUE(editor.LoadSpriteArchive(dir.path() / c.loaded, out));
        editor.bitmap = PaletteBitmap(editor.fullPalette, 20, 10);
        out.memo.clear();
        ASSERT_TRUE(editor.ConvertBitmap(false, out));
        EXPECT_EQ(out.memo,
                  std::vector<std::string>{"New_shp.shp written: " + folder + "/New_shp.shp"})
            << c.loaded;
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "New_shp.shp"));
        out.memo.clear();
        ASSERT_TRUE(c.replace ? editor.ReplaceImage(2, false, out) : editor.AppendImage(out));
        EXPECT_EQ(out.memo, c.memo) << c.loaded << " " << c.replace;
        EXPECT_EQ(*zr::ReadFileBytes(dir.path() / c.loaded, 1 << 20) == original,
                  std::string(c.loaded) == "set.shp")
            << c.loaded;
        EXPECT_TRUE(out.errors.empty());
    }

    // Before any archive is loaded the copy goes to the scratch folder,
    // which goes with the editor.
    Editor editor(dir.path() / "program");
    RecordingOutput out;
    editor.bitmap = PaletteBitmap(editor.fullPalette, 20, 10);
    ASSERT_TRUE(editor.ConvertBitmap(false, out));
    const std::filesystem::path copy = editor.NewImageFile().parent_path() / "New_shp.shp";
    EXPECT_EQ(out.memo, std::vector<std::string>{"New_shp.shp written: " + copy.string() +
                                                 " (removed when Glyptor closes)"});
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_TRUE(out.errors.empty());
}

TEST(Editor, ReplaceOverTheLoadedArchiveReadsItsIndexAgain) {
    zrtest::TempDir dir;
    ASSERT_TRUE(zr::WriteFileAtomic(dir.path() / "Bignew.shp", glyptor::test::MakeArchive(3)));
    Editor editor(dir.path());
    RecordingOutput out;
    ASSERT_TRUE(editor.LoadSpriteArchive(dir.path() / "Bignew.shp", out));
    editor.bitmap = PaletteBitmap(editor.fullPalette, 40, 20);
    ASSERT_TRUE(editor.ConvertBitmap(false, out));
    const uint32_t before = editor.archive.Index()[2].imageOffset;
    ASSERT_TRUE(editor.ReplaceImage(1, false, out));
    EXPECT_GT(editor.archive.Index()[2].imageOffset, before);
    ASSERT_TRUE(editor.ShowImage(3, false, out));
    EXPECT_EQ(editor.header.width, 6); // image 3 is still itself
    ASSERT_TRUE(editor.ShowImage(1, false, out));
    EXPECT_EQ(editor.header.width, 39);
    ASSERT_TRUE(editor.AppendImage(out));
    EXPECT_EQ(editor.archive.ImageCount(), 4);
    EXPECT_TRUE(out.errors.empty());
}

// An installed editor's folder is not the user's to write: here its parent
// is a regular file, which refuses every write even to root. Convert keeps
// its new image in a scratch folder under TMPDIR, Replace reads it from
// there and writes beside the archive, and the scratch folder goes with the
// editor. A one-image archive that cannot be written beside the archive (a
// folder holds its name) costs only that copy.
TEST(Editor, ConvertAndReplaceLeaveTheProgramFolderAlone) {
    zrtest::TempDir dir;
    const std::filesystem::path tmp = dir.path() / "tmp";
    std::filesystem::create_directories(tmp);
    const ScopedTmpDir scopedTmp(tmp);
    const std::filesystem::path program = dir.Write("installed", "a file") / "bin";
    const std::filesystem::path archive = dir.path() / "user" / "set.shp";
    std::filesystem::create_directories(archive.parent_path());
    ASSERT_TRUE(zr::WriteFileAtomic(archive, glyptor::test::MakeArchive(3)));
    std::filesystem::path scratch;
    {
        Editor editor(program);
        RecordingOutput out;
        ASSERT_TRUE(editor.LoadSpriteArchive(archive, out));
        editor.bitmap = PaletteBitmap(editor.fullPalette, 40, 20);
        std::filesystem::create_directories(archive.parent_path() / "New_shp.shp");
        ASSERT_TRUE(editor.ConvertBitmap(false, out));
        ASSERT_EQ(out.errors.size(), 1u);
        EXPECT_NE(out.errors[0].find((archive.parent_path() / "New_shp.shp").string()),
                  std::string::npos)
            << out.errors[0];
        scratch = editor.NewImageFile();
        EXPECT_EQ(scratch.parent_path().parent_path(), tmp);
        EXPECT_TRUE(std::filesystem::exists(scratch));
        out.errors.clear();
        // Each writes Bignew.shp beside the archive from the loaded one.
        struct Step {
            bool replace;
            int count, image;
        };
        for (const Step s : {Step{true, 3, 1}, Step{false, 4, 3}}) {
            ASSERT_TRUE(s.replace ? editor.ReplaceImage(2, false, out) : editor.AppendImage(out));
            EXPECT_TRUE(out.errors.empty());
            SpriteArchive result;
            std::string error;
            ASSERT_EQ(result.Load(archive.parent_path() / "Bignew.shp", error),
                      SpriteArchive::LoadStatus::Ok);
            EXPECT_EQ(result.ImageCount(), s.count);
            EXPECT_EQ(result.ReadSpriteHeader(s.image)->width, 39);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.parent_path()));
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

// Replace and Add before any Convert name the missing image.
TEST(Editor, ReplaceWithoutAConvertedImageSaysSo) {
    zrtest::TempDir dir;
    ASSERT_TRUE(zr::WriteFileAtomic(dir.path() / "set.shp", glyptor::test::MakeArchive(3)));
    Editor editor(dir.path());
    RecordingOutput out;
    ASSERT_TRUE(editor.LoadSpriteArchive(dir.path() / "set.shp", out));
    EXPECT_FALSE(editor.ReplaceImage(1, false, out));
    ASSERT_EQ(out.errors.size(), 1u);
    EXPECT_EQ(out.errors[0], "Could not open file New_shp.sdf. No image has been converted.");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Bignew.shp"));
}

TEST(Editor, LoadAndShowRefuseWhatTheyCannotShow) {
    zrtest::TempDir dir;
    Editor editor(dir.path());
    RecordingOutput out;
    std::vector<uint8_t> many = {'1', '.', '1', '0'};
    zr::AppendLe32(many, 10001);
    ASSERT_TRUE(zr::WriteFileAtomic(dir.path() / "many.shp", many));
    EXPECT_FALSE(editor.LoadSpriteArchive(dir.path() / "many.shp", out));
    EXPECT_EQ(out.memo,
              (std::vector<std::string>{"many.shp", "10001 icons exceeds", "10000 maximum"}));
    // Refused with a box too, not only by the two lines.
    EXPECT_EQ(out.errors, std::vector<std::string>{(dir.path() / "many.shp").string() +
                                                   " lists 10001 images; an archive holds at "
                                                   "most 10000. It was not loaded."});
    out.errors.clear();
    EXPECT_FALSE(editor.LoadSpriteArchive(dir.path() / "none.shp", out));
    EXPECT_EQ(out.errors,
              std::vector<std::string>{"Could not open file " + (dir.path() / "none.shp").string() +
                                       ": it does not exist."});

    std::vector<uint8_t> bytes = glyptor::test::MakeArchive(3);
    struct Case {
        int32_t left, top;
        bool shown;
        const char* memo;
    } cases[] = {
        {641, 481, true, "cols 0, lines 0"},
        {642, 0, false, "No image #2"},
        {0, 482, false, "No image #2"},
        {-5, 0, true, "#2 Problem??"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b = bytes;
        uint8_t* h = b.data() + glyptor::test::Entry(b, 1, 0);
        zr::WriteLe32(h + 8, uint32_t(c.left));
        zr::WriteLe32(h + 12, uint32_t(c.top));
        ASSERT_TRUE(zr::WriteFileAtomic(dir.path() / "a.shp", b));
        out.memo.clear();
        ASSERT_TRUE(editor.LoadSpriteArchive(dir.path() / "a.shp", out));
        out.memo.clear();
        EXPECT_EQ(editor.ShowImage(2, false, out), c.shown) << c.left << "," << c.top;
        EXPECT_EQ(out.memo.at(0), c.memo) << c.left << "," << c.top;
    }
}

// An archive cut short loads its index, and the message names the file and
// the images lost past its end; one cut inside its index is not loaded.
TEST(Editor, LoadOfATruncatedArchiveSaysWhatIsLost) {
    zrtest::TempDir dir;
    const std::vector<uint8_t> whole = glyptor::test::MakeArchive(3, {1});
    const std::filesystem::path file = dir.path() / "cut.shp";
    struct Case {
        std::size_t keep;
        bool loads;
        std::string error;
    } cases[] = {
        {whole.size(), true, ""},
        {glyptor::test::Entry(whole, 2, 0) + 3, true,
         " is cut short at " + std::to_string(glyptor::test::Entry(whole, 2, 0) + 3) +
             " bytes: 2 of its 3 images (#2 to #3) lie past its end and cannot be shown."},
        {glyptor::test::Entry(whole, 2, 0) + 24, true,
         " is cut short at " + std::to_string(glyptor::test::Entry(whole, 2, 0) + 24) +
             " bytes: 1 of its 3 images (#2) lies past its end and cannot be shown."},
        {20, false, ": The sprite archive's index of 3 images runs past the end of the file."},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(zr::WriteFileAtomic(
            file, std::vector<uint8_t>(whole.begin(), whole.begin() + long(c.keep))));
        Editor editor(dir.path());
        RecordingOutput out;
        EXPECT_EQ(editor.LoadSpriteArchive(file, out), c.loads) << c.keep;
        EXPECT_EQ(out.errors, c.error.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{file.string() + c.error})
            << c.keep;
    }
}

// Replace and Add from an archive cut short refuse, in a box, to write
// Bignew.shp: its index would list images the file does not hold.
TEST(Editor, NoArchiveIsWrittenFromATruncatedOne) {
    zrtest::TempDir dir;
    const std::vector<uint8_t> whole = glyptor::test::MakeArchive(3, {1});
    const std::filesystem::path file = dir.path() / "cut.shp";
    const std::size_t keep = glyptor::test::Entry(whole, 2, 0) + 3;
    ASSERT_TRUE(
        zr::WriteFileAtomic(file, std::vector<uint8_t>(whole.begin(), whole.begin() + long(keep))));
    for (const bool replace : {true, false}) {
        Editor editor(dir.path());
        RecordingOutput out;
        ASSERT_TRUE(editor.LoadSpriteArchive(file, out));
        editor.bitmap = PaletteBitmap(editor.fullPalette, 20, 10);
        ASSERT_TRUE(editor.ConvertBitmap(false, out));
        out.errors.clear();
        out.memo.clear();
        EXPECT_FALSE(replace ? editor.ReplaceImage(1, false, out) : editor.AppendImage(out));
        EXPECT_EQ(out.errors, std::vector<std::string>{file.string() +
                                                       " is damaged: 2 of its 3 images lie past "
                                                       "its end. No Bignew.shp was written from "
                                                       "it."})
            << replace;
        EXPECT_TRUE(out.memo.empty());
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "Bignew.shp"));
    }
}

TEST(Editor, ExportRefusesACanvasLargerThanTheBuffer) {
    zrtest::TempDir dir;
    Editor editor(dir.path());
    RecordingOutput out;
    editor.header.width = 65535;
    editor.header.height = 3;
    EXPECT_FALSE(editor.ExportBitmap(dir.path() / "x.bmp", out));
    EXPECT_EQ(out.errors.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.bmp"));
    editor.header.width = 838;
    editor.header.height = 648;
    EXPECT_TRUE(editor.ExportBitmap(dir.path() / "x.bmp", out));
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "x.bmp"), 54u + 2520u * 649u);
}

TEST(Editor, CollageBandsHoldWhatFits) {
    zrtest::TempDir dir;
    std::vector<zr::ShapeFrame> frames;
    for (int k = 0; k < 60; ++k)
        frames.push_back(glyptor::test::PatternFrame(30, 250, k));
    std::string error;
    ASSERT_TRUE(zr::WriteShapeArchive(dir.path() / "c.shp", frames, {}, error));
    Editor editor(dir.path());
    RecordingOutput out;
    ASSERT_TRUE(editor.LoadSpriteArchive(dir.path() / "c.shp", out));
    std::vector<std::pair<int, int>> placed;
    editor.Collage(
        1, false, out,
        [&](int x, int y) {
            placed.push_back({x, y});
        },
        [] { return true; });
    // 27 images a band (x = 0, 31, ... 806), bands 251 pixels apart; the
    // third band would end past row 648.
    ASSERT_EQ(placed.size(), 54u);
    EXPECT_EQ(placed[26], (std::pair{806, 0}));
    EXPECT_EQ(placed[27], (std::pair{0, 251}));
    EXPECT_EQ(placed[53], (std::pair{806, 251}));
    EXPECT_EQ(out.memo.back(), "Last #54");
}

TEST(Editor, SettingsFileKeepsItsEightLines) {
    zrtest::TempDir dir;
    GlyptorConfig c;
    c.saveFlag = 1;
    c.palette1Name = "zr.pal";
    c.windows[kHeaderWindow] = {120, -40};
    ASSERT_TRUE(WriteGlyptorConfig(dir.path() / kConfigFileName, c));
    EXPECT_EQ(zrtest::ReadText(dir.path() / kConfigFileName),
              "1\nzr.pal\ndefault\n0 0\n0 0\n0 0\n120 -40\n0 0\n");
    auto read = ReadGlyptorConfig(dir.path() / kConfigFileName);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->palette1Name, "zr.pal");
    EXPECT_EQ(read->windows[kHeaderWindow].top, -40);

    auto off = ReadGlyptorConfig(dir.Write("off.cfg", "0\nother.pal\n"));
    ASSERT_TRUE(off);
    EXPECT_EQ(off->saveFlag, 0);
    EXPECT_EQ(off->palette1Name, "default");
    EXPECT_FALSE(ReadGlyptorConfig(dir.path() / "none.cfg"));
}

// A palette file sets the entries it names in the full and in the shown
// palette alike; the shown palette keeps the rest of what it held (here an
// image's own palette block), and a line without three numbers changes
// neither palette.
TEST(Editor, PaletteFileSetsOnlyTheEntriesItNames) {
    zrtest::TempDir dir;
    Editor editor(dir.path());
    RecordingOutput out;
    const Palette full = editor.fullPalette;
    editor.currentPalette.fill({4, 8, 12});
    ASSERT_TRUE(editor.LoadPalette(dir.Write("three.pal", "a\nb\n3\n1 2 3\nbroken\n7 8 9\n"), out));
    EXPECT_EQ(out.errors, std::vector<std::string>{});
    EXPECT_EQ(editor.palette1Name, "three.pal");
    const PaletteEntry block{4, 8, 12}, first{1, 2, 3}, third{7, 8, 9};
    struct Row {
        int entry;
        PaletteEntry inFull, shown;
    } rows[] = {{0, first, first},
                {1, full[1], block},
                {2, third, third},
                {3, full[3], block},
                {200, full[200], block}};
    for (const Row& row : rows) {
        const PaletteEntry f = editor.fullPalette[std::size_t(row.entry)];
        const PaletteEntry c = editor.currentPalette[std::size_t(row.entry)];
        EXPECT_TRUE(f.r == row.inFull.r && f.g == row.inFull.g && f.b == row.inFull.b)
            << "full entry " << row.entry;
        EXPECT_TRUE(c.r == row.shown.r && c.g == row.shown.g && c.b == row.shown.b)
            << "shown entry " << row.entry;
    }
}
