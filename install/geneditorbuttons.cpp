// The map editor's palette pictures ("newbut.shp"): a bevelled button in
// the five states for every tool, its face a piece of the terrain tile the
// tool lays, read back from the full-size tile sets already written, with
// the tool's overlay (a road, a stream, a building, trees) or a short word
// drawn over it.
#include "common/safefile.h"
#include "common/shapefile.h"
#include "install/artcanvas.h"
#include "install/gendeployicons.h"
#include "install/generators.h"
#include "install/genobjectivebuttons.h"
#include "install/genorderbuttons.h"
#include "install/genplannerbuttons.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

using namespace art;

namespace {

constexpr int kFaceW = 30, kFaceH = 28;
constexpr int kLastPicture = 1071;
// The ground pictures of a tile set follow its 31 edge pieces.
constexpr int kFirstGroundVariant = 31;
constexpr std::size_t kMaxSetBytes = std::size_t(16) << 20;

zr::FontSource gLettering;

// What a picture shows: the ground set of its face (-1 a plain face), an
// overlay set drawn over it (-1 none) and its frame, a drawn line for the
// line tools, and a word.
enum class Line { None, Road, Paved, Rail, Tram, Stream, Frozen, Hedge, Trench, River, Beach };
struct Picture {
    int number;
    int ground;
    int overlay;
    int overlayFrame;
    Line line;
    const char* word;
};

// The overlay "set" of the damage tools: the craters of effects archive 14
// (a small crater at frame 8, a large one at frame 0).
constexpr int kCraters = 1014;

// clang-format off
const Picture kPictures[] = {
    {300, -1, -1, 0, Line::None, "+"},     {305, -1, -1, 0, Line::None, "-"},
    {310, -1, -1, 0, Line::None, "X"},     {315, 0, -1, 0, Line::None, ""},
    {996, 81, -1, 0, Line::None, ""},      {946, 10, -1, 0, Line::None, ""},
    {420, 83, -1, 0, Line::None, ""},      {320, 5, -1, 0, Line::None, ""},
    {961, 16, -1, 0, Line::None, ""},      {966, 62, -1, 0, Line::None, ""},
    {325, 2, -1, 0, Line::None, ""},       {986, 12, -1, 0, Line::None, ""},
    {981, 18, -1, 0, Line::None, ""},      {991, 67, -1, 0, Line::None, ""},
    {330, 1, -1, 0, Line::None, ""},       {335, 1, -1, 0, Line::None, ""},
    {340, 1, -1, 0, Line::None, ""},       {345, 0, -1, 0, Line::Stream, ""},
    {1016, 10, -1, 0, Line::Frozen, ""},   {350, 22, -1, 0, Line::None, ""},
    {1011, 76, -1, 0, Line::None, ""},     {560, 7, -1, 0, Line::Hedge, ""},
    {565, 0, -1, 0, Line::Trench, ""},     {355, 0, 9, 0, Line::None, ""},
    {655, 0, 91, 0, Line::None, ""},       {1056, 72, -1, 0, Line::None, ""},
    {956, 17, -1, 0, Line::None, ""},      {185, 60, -1, 0, Line::None, ""},
    {360, 33, -1, 0, Line::None, ""},      {971, 63, -1, 0, Line::None, ""},
    {976, 65, -1, 0, Line::None, ""},      {195, 37, -1, 0, Line::None, ""},
    {936, 55, -1, 0, Line::None, ""},      {365, 4, -1, 0, Line::None, ""},
    {190, 35, -1, 0, Line::None, ""},      {1001, 7, -1, 0, Line::None, ""},
    {370, 7, -1, 0, Line::None, ""},       {941, 14, -1, 0, Line::None, ""},
    {1066, 93, -1, 0, Line::None, ""},     {1046, 85, -1, 0, Line::None, ""},
    {375, 0, 26, 31, Line::None, ""},      {1051, 86, -1, 0, Line::None, ""},
    {380, 0, 27, 31, Line::None, ""},       {1061, 89, -1, 0, Line::None, ""},
    {385, 0, 27, 40, Line::None, ""},       {395, 0, -1, 0, Line::Road, ""},
    {575, 0, -1, 0, Line::Rail, ""},       {400, 0, -1, 0, Line::Paved, ""},
    {570, 28, -1, 0, Line::Tram, ""},      {405, 83, -1, 0, Line::Beach, ""},
    {880, 42, -1, 0, Line::None, ""},      {1006, 74, -1, 0, Line::None, ""},
    {1021, 79, -1, 0, Line::None, ""},     {951, 58, -1, 0, Line::None, ""},
    {620, 28, -1, 0, Line::None, ""},      {885, 48, -1, 0, Line::None, ""},
    {410, 0, -1, 0, Line::River, ""},      {895, 0, 46, 0, Line::None, ""},
    {675, -1, -1, 0, Line::None, "Txt"},   {425, 0, kCraters, 8, Line::None, ""},
    {1036, 81, -1, 0, Line::None, ""},     {430, 0, kCraters, 0, Line::None, ""},
    {1041, 83, -1, 0, Line::None, ""},     {390, 28, 29, 31, Line::None, ""},
    {890, 44, -1, 0, Line::None, ""},      {1071, 95, -1, 0, Line::None, ""},
    {665, -1, -1, 0, Line::None, "J+"},    {660, -1, -1, 0, Line::None, "J-"},
    {625, -1, -1, 0, Line::None, "Fill"},  {630, -1, -1, 0, Line::None, "Rng"},
    {445, -1, -1, 0, Line::None, "Save"},  {440, -1, -1, 0, Line::None, "Quit"},
    {850, -1, -1, 0, Line::None, "Pg"},    {855, -1, -1, 0, Line::None, "Gen"},
    // The map screens' exit (the mission planner, the op-fire filter, the
    // rally point screen).
    {485, -1, -1, 0, Line::None, "Exit"},
};
// clang-format on

// A frame of a written tile set as a canvas (transparent where the tile
// has no pixel); none when the set or the frame is missing.
class TileSets {
  public:
    explicit TileSets(fs::path dir) : dir_(std::move(dir)) {}

    std::optional<Canvas> Frame(int set, int frame) {
        auto& bytes = bytes_[set];
        if (bytes.empty()) {
            char name[32];
            if (set == kCraters)
                std::snprintf(name, sizeof name, "icon0014.shp");
            else
                std::snprintf(name, sizeof name, "ter%2.2dz4.shp", set);
            auto read = zr::ReadFileBytes(dir_ / name, kMaxSetBytes);
            if (!read) return std::nullopt;
            bytes = std::move(*read);
        }
        std::string error;
        const auto archive = zr::ShapeArchive::Parse(bytes, error);
        if (!archive || frame >= archive->FrameCount()) return std::nullopt;
        const auto header = archive->FrameHeader(frame, error);
        if (!header) return std::nullopt;
        Canvas c(header->CanvasWidth(), header->CanvasHeight());
        zr::ShapeSurface surface{c.px.data(), c.w, c.h, 1, c.w};
        if (!archive->DecodeFrame(frame, surface, header->left, header->top, error))
            return std::nullopt;
        return c;
    }

  private:
    fs::path dir_;
    std::map<int, std::vector<uint8_t>> bytes_;
};

// The middle of a tile scaled into the face box (x0, y0)-(x1, y1).
void PasteScaled(Canvas& face, const Canvas& tile, int x0, int y0, int x1, int y1) {
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // The middle two thirds of the tile: the hex's corners are transparent.
    const int sx0 = tile.w / 6, sy0 = tile.h / 6;
    const int sw = tile.w - 2 * sx0, sh = tile.h - 2 * sy0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t c = tile.Get(sx0 + x * sw / w, sy0 + y * sh / h);
            if (c != kClear) face.Set(x0 + x, y0 + y, c);
        }
}

void DrawLine(Canvas& c, Line line) {
    switch (line) {
    case Line::None:
        break;
    case Line::Road:
        c.Fill(3, 12, 26, 15, kRampBrown + 9);
        break;
    case Line::Paved:
        c.Fill(3, 11, 26, 16, kRampGrey + 5);
        c.Line(3, 13, 26, 13, kValueYellow);
        break;
    case Line::Rail:
    case Line::Tram:
        for (int x = 4; x <= 25; x += 3)
            c.Line(x, 10, x, 17, kRampBrown + 4);
        c.Line(3, 11, 26, 11, kRampGrey + 12);
        c.Line(3, 16, 26, 16, kRampGrey + 12);
        break;
    case Line::Stream:
    case Line::Frozen:
    case Line::River: {
        const uint8_t ink = line == Line::Frozen ? kRampBlue + 14 : kRampBlue + 8;
        const int half = line == Line::River ? 4 : 1;
        for (int x = 3; x <= 26; ++x) {
            const int y = 13 + ((x / 4) % 2 ? 1 : -1);
            c.Fill(x, y - half, x, y + half, ink);
        }
        break;
    }
    case Line::Hedge:
        for (int x = 3; x <= 26; x += 3)
            c.Disc(x, 13, 2, kRampGreen + 2);
        break;
    case Line::Trench:
        for (int x = 3; x < 26; x += 4) {
            c.Line(x, 11, x + 2, 16, kRampBrown + 2);
            c.Line(x + 2, 16, x + 4, 11, kRampBrown + 2);
        }
        break;
    case Line::Beach:
        c.Fill(16, 3, 26, 24, kRampBlue + 7);
        break;
    }
}

// The face of a picture without its bevel; drawn once, the states frame it.
Canvas Face(const Picture& p, TileSets& sets) {
    Canvas face(kFaceW, kFaceH, kRampGrey + 6);
    if (p.ground >= 0)
        if (auto tile = sets.Frame(p.ground, kFirstGroundVariant))
            PasteScaled(face, *tile, 2, 2, 27, 25);
    if (p.overlay >= 0)
        if (auto tile = sets.Frame(p.overlay, p.overlayFrame))
            PasteScaled(face, *tile, 2, 2, 27, 25);
    DrawLine(face, p.line);
    if (*p.word) {
        face.TextCentred(1, 1, kFaceW - 1, kFaceH - 1, p.word, kBlack, gLettering);
        face.TextCentred(0, 0, kFaceW - 2, kFaceH - 2, p.word, kValueYellow, gLettering);
    }
    return face;
}

// State 0 normal, 1 hovered, 2 pressed, 3 selected and hovered, 4 label.
Canvas InState(const Canvas& face, int state) {
    Canvas c = face;
    const int w = c.w, h = c.h;
    const uint8_t light = state == 1 || state == 3 ? kValueYellow : kRampGrey + 14;
    const uint8_t dark = kRampGrey + 1;
    const bool in = state == 2 || state == 3;
    c.Frame(0, 0, w - 1, h - 1, in ? dark : light);
    c.Line(w - 1, 1, w - 1, h - 1, in ? light : dark);
    c.Line(1, h - 1, w - 1, h - 1, in ? light : dark);
    if (state == 1 || state == 3) c.Frame(1, 1, w - 2, h - 2, kValueYellow);
    return c;
}

// The small buttons of the mission planner's unit rows, as tall as a row:
// unit data, the landing and observation picks, and cancel.
struct RowPicture {
    int number;
    const char* word;
};
constexpr RowPicture kRowPictures[] = {{505, "?"}, {535, "X"}, {916, "LZ"}, {921, "OB"}};
constexpr int kRowFaceW = 22, kRowFaceH = 14;

// Chosen (states 2 and 3), the face turns orange.
Canvas RowFace(const char* word, bool chosen) {
    Canvas face(kRowFaceW, kRowFaceH, chosen ? kRampRed + 9 : kRampGrey + 6);
    face.TextCentred(1, 1, kRowFaceW - 1, kRowFaceH - 1, word, kBlack, gLettering);
    return face;
}

} // namespace

bool GenerateEditorButtons(const fs::path& sourceDir, const fs::path& out, std::string& error) {
    if (!LoadLettering(sourceDir, "zrfont1", gLettering, error)) return false;
    const fs::path dir = out / "game data/graphics";
    TileSets sets(dir);
    // Frames no tool names: plain buttons in the five states.
    const Canvas plain(kFaceW, kFaceH, kRampGrey + 6);
    std::vector<Canvas> frames;
    for (int k = 0; k < kLastPicture + 5; ++k)
        frames.push_back(InState(plain, k % 5));
    for (const Picture& p : kPictures) {
        const Canvas face = Face(p, sets);
        for (int s = 0; s < 5; ++s)
            frames[std::size_t(p.number + s)] = InState(face, s);
    }
    for (const RowPicture& p : kRowPictures) {
        for (int s = 0; s < 5; ++s)
            frames[std::size_t(p.number + s)] = InState(RowFace(p.word, s == 2 || s == 3), s);
        // Shown disabled (state 4), the face is darkened.
        Canvas& off = frames[std::size_t(p.number + 4)];
        for (int y = 1; y < off.h - 1; ++y)
            for (int x = 1; x < off.w - 1; ++x)
                if (off.Get(x, y) == kRampGrey + 6) off.Set(x, y, kRampGrey + 3);
    }
    // The planner's pictures first: the frames it shares with the orders
    // screen (825, 845, 875) show the orders screen's pictures.
    AddPlannerButtons(frames);
    AddOrderButtons(frames);
    AddDeploymentIcons(frames);
    AddObjectiveButtons(frames);
    if (!WriteCanvasArchive(dir / "newbut.shp", frames, error)) {
        error = "newbut.shp: " + error;
        return false;
    }
    return true;
}
