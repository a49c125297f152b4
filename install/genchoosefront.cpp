// The art of CHOOSE FRONT. The theatre maps are equirectangular sketches
// of the war's two halves: land over sea, the coasts traced through a few
// dozen points of public geography each (longitude east, latitude north),
// the zones of the long campaign named where their battles were fought,
// and a few places marked for orientation.
#include "install/genchoosefront.h"

#include "common/gamepalette.h"
#include "common/ilbm.h"
#include "common/safefile.h"
#include "install/generators.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace art;

namespace starter {

namespace {

// Shared by both theatre maps, which are also both 236 rows high. The scale differs: 63 degrees of
// longitude fill the width for Europe, 101 for Asia.
constexpr int kMapWidth = 268;

// More than a colour: Shallows recognises open water by this exact value, so nothing that is land
// or coast may use it.
constexpr uint8_t kSea = kRampBlue + 5;
constexpr uint8_t kSeaShallows = kRampBlue + 7;
constexpr uint8_t kLand = kRampKhaki + 9;
constexpr uint8_t kCoast = kRampBrown + 3;
constexpr uint8_t kZoneInk = kValueYellow;
constexpr uint8_t kPlaceInk = kBlack;

// A point in degrees, east and north positive, so London's longitude is -0.1. Longitude comes
// first, matching x before y.
struct LonLat {
    double lon, lat;
};
using Outline = std::vector<LonLat>;

// An equirectangular view of a box of the globe onto the picture.
struct MapView {
    // The edges of the box in degrees and the picture's size in pixels. West and east must differ,
    // and so must south and north, because X and Y divide by the differences. In the Europe view
    // Berlin at 13.4, 52.5 gives X = 25.4 / 63 * 268, about 108, and Y = 11.5 / 37 * 236, about
    // 73.
    double west, east, south, north;
    int w, h;
    double X(double lon) const { return (lon - west) / (east - west) * w; }
    // Measured down from the north edge, since rows count downwards while latitude grows upwards.
    // A point on the south edge gives h, one past the last row, just as the east edge gives w in
    // X.
    double Y(double lat) const { return (north - lat) / (north - south) * h; }
};

// Fills an outline, then traces its edge in the coast's colour.
void FillOutline(Canvas& c, const MapView& v, const Outline& o, uint8_t colour, uint8_t edge) {
    // The fill gets the unrounded positions; only the edge lines cut them to whole pixels.
    std::vector<std::pair<double, double>> pts;
    for (const LonLat& p : o)
        pts.push_back({v.X(p.lon), v.Y(p.lat)});
    FillPolygon(c, pts, colour);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const auto [x0, y0] = pts[i];
        // The modulo joins the last point to the first, so the tables need not repeat their
        // starting point. An empty outline never gets here, which keeps the modulo from dividing
        // by zero.
        const auto [x1, y1] = pts[(i + 1) % pts.size()];
        c.Line(int(x0), int(y0), int(x1), int(y1), edge);
    }
}

// A lighter band of shallow water along every coast: the sea pixels next
// to land.
void Shallows(Canvas& c) {
    // Neighbours are read from a copy taken before any change, so the band is measured from the
    // drawn coast and does not depend on the order of the scan.
    const Canvas before = c;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (before.Get(x, y) != kSea) continue;
            // The 5 by 5 square makes the band two pixels wide, diagonals included: a sea pixel
            // with coast two columns to the right and one row down turns light, one three columns
            // away stays dark.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Positions outside the picture are skipped, so the map's edge does not count
                    // as land and gets no band.
                    if (nx < 0 || ny < 0 || nx >= c.w || ny >= c.h) continue;
                    const uint8_t n = before.Get(nx, ny);
                    // Every colour other than the two of water counts as land here. This is why
                    // the band has to be laid before names and dots are drawn: ink on open sea
                    // would get a pale border of its own.
                    if (n != kSea && n != kSeaShallows) c.Set(x, y, kSeaShallows);
                }
        }
}

// Text with a dark halo, so that it reads over land and sea alike.
void Label(Canvas& c, int x, int y, const char* text, uint8_t ink, uint8_t halo,
           const zr::FontSource& lettering) {
    // The halo is the same text drawn at the eight neighbouring offsets. The ink has to follow,
    // because those copies also cover the strokes in the middle.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) c.Text(x + dx, y + dy, text, halo, lettering);
    c.Text(x, y, text, ink, lettering);
}

// A zone's name centred on a place of the map, one or two lines.
void ZoneLabel(Canvas& c, const MapView& v, LonLat at, const char* line1, const char* line2,
               const zr::FontSource& lettering) {
    const int cx = int(v.X(at.lon)), cy = int(v.Y(at.lat));
    // A null second line means a single line, which is then centred on the place by itself.
    const int lines = line2 ? 2 : 1;
    // Lines are set two pixels closer than the glyph height. With glyphs 12 high and cy at 100,
    // two lines start at rows 90 and 100, and a single one at 95.
    const int lineHeight = lettering.glyphHeight - 2;
    int y = cy - lines * lineHeight / 2;
    for (const char* line : {line1, line2}) {
        if (!line) continue;
        const int w = Canvas::TextWidth(line, lettering);
        // Keeps the name two pixels inside the left and right edges: 60 wide around cx = 20 would
        // start at -10 and is moved to 2. The name must be at most c.w - 4 wide, since std::clamp
        // needs its lower bound not to exceed the upper one. Rows are not limited.
        const int x = std::clamp(cx - w / 2, 2, c.w - 2 - w);
        Label(c, x, y, line, kZoneInk, kBlack, lettering);
        y += lineHeight;
    }
}

// A place: a dot, and its name to its right, to its left or below it.
enum Side { kRight, kLeft, kBelow };
// The side is picked by hand for each place, because PlaceMark neither keeps names apart nor holds
// them inside the map.
struct Place {
    const char* name;
    LonLat at;
    Side side;
};

// Draws a place as a red dot with a black centre and its name in plain ink, without the halo that
// zone names get.
void PlaceMark(Canvas& c, const MapView& v, const Place& p, const zr::FontSource& lettering) {
    const int x = int(v.X(p.at.lon)), y = int(v.Y(p.at.lat));
    c.Disc(x, y, 1, kRed);
    c.Set(x, y, kBlack);
    const int w = Canvas::TextWidth(p.name, lettering);
    // A name on the left ends three pixels before the dot's centre and one on the right starts
    // three after it; below, it is centred. Tarawa lies at x = 249 of 268, which leaves too little
    // room on the right, so its table entry says left.
    const int tx = p.side == kLeft ? x - 3 - w : p.side == kRight ? x + 3 : x - w / 2;
    // Beside the dot the name is centred on the dot's row; below, it starts two rows further down,
    // just clear of the disc of radius 1.
    const int ty = p.side == kBelow ? y + 2 : y - lettering.glyphHeight / 2;
    c.Text(tx, ty, p.name, kPlaceInk, lettering);
}

// The map's frame: black, then a light rule inside it.
void MapFrame(Canvas& c) {
    // The two rules take up the outermost two pixels on each side. A zone name may start at column
    // 2, so its halo can reach column 1; the frame is drawn last and covers it.
    c.Frame(0, 0, c.w - 1, c.h - 1, kBlack);
    c.Frame(1, 1, c.w - 2, c.h - 2, kRampGrey + 12);
}

// --- Europe, the Mediterranean and the Soviet Union -----------------------

const Outline kEuropeAtlantic = {
    {-12, 64},    {8, 64},      {8, 63},      {5, 62},       {5, 60},      {5.5, 59},
    {6, 58.3},    {7, 58},      {8.2, 58.1},  {9.5, 58.9},   {10.5, 59.8}, {11.2, 59},
    {11.5, 58},   {12, 57.4},   {12.6, 56.2}, {12.7, 55.6},  {11.8, 55.2}, {10.8, 55.2},
    {10.3, 56.2}, {10.6, 57.7}, {8.6, 57.1},  {8.1, 56.5},   {8.6, 55.2},  {8.7, 54},
    {7, 53.5},    {5, 53.3},    {4.5, 52.5},  {3.5, 51.4},   {2.5, 51.1},  {1.6, 50.9},
    {1.6, 50.2},  {0.2, 49.7},  {-1.2, 49.4}, {-1.3, 49.7},  {-1.6, 49.6}, {-1.6, 48.7},
    {-3, 48.8},   {-4.7, 48.4}, {-4.3, 47.8}, {-2.5, 47.3},  {-1.2, 46.2}, {-1.2, 44.6},
    {-1.5, 43.4}, {-3.8, 43.5}, {-8, 43.7},   {-9.3, 43},    {-8.8, 41},   {-9.5, 38.7},
    {-8.8, 37},   {-7.4, 37.2}, {-6.3, 36.8}, {-5.6, 36},    {-5.9, 35.8}, {-6.8, 34},
    {-8.5, 33.2}, {-9.8, 31.2}, {-9.7, 29.5}, {-10.5, 28.8}, {-11.5, 27},  {-12, 27},
};

// A body of water cut out of the land, with the points in order along the coast: from Gibraltar
// east along the northern shore, up and down the Adriatic, through the Aegean and the Levant, then
// back west along Africa. Shuffled points would make the edges cross. Its islands are separate
// outlines laid on top.
const Outline kMediterranean = {
    {-5.7, 36},   {-4.4, 36.7}, {-2, 36.8},   {-0.7, 37.6}, {0.2, 38.8},  {-0.3, 39.5},
    {0.9, 41},    {3.2, 41.9},  {3.1, 43},    {4.5, 43.4},  {6, 43.1},    {7.5, 43.8},
    {8.8, 44.4},  {10.2, 43.9}, {10.5, 42.9}, {12.3, 41.7}, {14, 40.8},   {15.6, 40},
    {15.7, 38.2}, {16.1, 38},   {16.6, 38.9}, {17.1, 39.4}, {17.2, 40.4}, {18.5, 40.1},
    {18.5, 40.6}, {17, 41.1},   {16, 41.9},   {14, 42.6},   {13.6, 43.5}, {12.3, 44.4},
    {12.3, 45.3}, {13.7, 45.6}, {13.6, 45.1}, {14.5, 45.2}, {15.9, 43.6}, {17.5, 43},
    {18.5, 42.4}, {19.4, 41.8}, {19.4, 40.4}, {20.2, 39.5}, {21.1, 38.3}, {21.4, 37.5},
    {21.7, 36.8}, {22.4, 36.5}, {23.2, 36.5}, {23, 37.4},   {24, 38},     {23.5, 38.8},
    {22.9, 39.5}, {22.6, 40.5}, {23.8, 40.4}, {24.5, 40.9}, {26, 40.8},   {26.3, 40.3},
    {26.2, 39.4}, {26.8, 38.4}, {27.3, 37.4}, {28.2, 36.7}, {29.7, 36.2}, {30.6, 36.8},
    {32.5, 36.1}, {34, 36.3},   {36.2, 36.6}, {35.8, 35.2}, {35.1, 33.1}, {34.5, 31.5},
    {32.3, 31.2}, {30.5, 31.5}, {29.9, 31.2}, {28.9, 30.8}, {27.2, 31.4}, {25.2, 31.6},
    {23.9, 32.1}, {22.5, 32.8}, {21, 32.9},   {20.1, 32.1}, {20, 31},     {19, 30.3},
    {18, 30.8},   {16.5, 31.2}, {15.2, 32.3}, {13.2, 32.9}, {11.5, 33.2}, {10.5, 33.7},
    {10.1, 34.3}, {11.1, 35.2}, {10.6, 36.4}, {11.1, 37.1}, {9.9, 37.3},  {8.6, 36.9},
    {5, 36.8},    {3, 36.8},    {1, 36.5},    {-0.6, 35.8}, {-2.2, 35.1}, {-5.3, 35.9},
};

const Outline kBlackSea = {
    {28, 41.2},   {27.9, 42.6}, {28.6, 43.4}, {28.7, 44.3}, {29.7, 45.2}, {30.7, 46.5},
    {31.7, 46.6}, {33, 46},     {32.5, 45.4}, {33.6, 44.5}, {34.5, 44.5}, {35.5, 45},
    {36.5, 45.3}, {35.3, 46.3}, {37.5, 47.1}, {39.2, 47.2}, {38.3, 46.4}, {37.6, 45.9},
    {37.3, 45.1}, {37.8, 44.7}, {39.7, 43.6}, {41.6, 41.6}, {40, 41},     {36, 41.7},
    {34, 42},     {31, 41.1},   {29.2, 41.2},
};

// Only the western part. The first and last points lie on 51 E, the east edge of the Europe view,
// so the closing line runs down the border of the map.
const Outline kCaspian = {
    {51, 47},     {48.5, 46.4}, {47.5, 45.7}, {47.3, 44.5}, {47.5, 43},
    {48.6, 41.8}, {49.3, 40.8}, {49.5, 40.2}, {51, 40},
};

// The Gulf of Bothnia is cut at 64 N, the top of the Europe view, by the two points on that
// latitude. The Gulfs of Finland and Riga belong to the same outline.
const Outline kBaltic = {
    {12.6, 56},   {12.8, 55.4}, {14.2, 55.4}, {16, 56.2},   {16.5, 57.5}, {18.3, 59.3},
    {17.5, 60.5}, {17.3, 62.5}, {18, 64},     {21.5, 64},   {21.3, 61.5}, {21.5, 60.5},
    {23, 59.9},   {25, 60.2},   {27, 60.5},   {30.2, 59.9}, {28, 59.5},   {26, 59.5},
    {23.5, 59.2}, {23.5, 58.3}, {24.3, 57.3}, {24, 57.1},   {22.6, 57.7}, {21.5, 57.3},
    {21, 56},     {21.1, 55.3}, {19.8, 54.5}, {18.6, 54.4}, {18.6, 54.8}, {17, 54.6},
    {14.3, 53.9}, {13, 54.5},   {11, 54},     {10.8, 54.6}, {11.5, 55.5}, {12.4, 55.7},
};

// Each inner list is one closed outline of its own. They are filled as land after the water, which
// would otherwise cover them.
const Outline kEuropeIslands[] = {
    // Great Britain and Ireland
    {{-5.7, 50.1}, {-3.5, 50.3}, {-1, 50.7},   {1.4, 51.2},  {1.7, 52.6},
     {0.3, 53.4},  {-0.1, 54.5}, {-1.6, 55.6}, {-2.1, 56.6}, {-1.8, 57.5},
     {-3.3, 58.6}, {-5, 58.6},   {-5.8, 57.8}, {-5.6, 56.3}, {-5, 55.5},
     {-4.9, 54.8}, {-3.3, 54.9}, {-3, 53.9},   {-3.1, 53.3}, {-4.6, 53.3},
     {-4.2, 52.3}, {-5.3, 51.8}, {-4, 51.5},   {-3, 51.4},   {-4.2, 51.1}},
    {{-6, 52.2},
     {-6, 53.3},
     {-5.5, 54.6},
     {-7.3, 55.3},
     {-8.5, 54.8},
     {-10, 54.2},
     {-9.5, 53},
     {-10.3, 52},
     {-9.5, 51.6},
     {-8, 51.8}},
    // Corsica, Sardinia, Sicily, Crete, Cyprus
    {{9.4, 43}, {9.6, 42.2}, {9.2, 41.4}, {8.6, 41.9}, {8.6, 42.6}},
    {{8.4, 41}, {9.6, 41}, {9.7, 39.3}, {9, 38.9}, {8.4, 39.1}},
    {{12.4, 38.1}, {15.6, 38.3}, {15.1, 37.1}, {15.1, 36.7}, {14.3, 37}, {12.6, 37.6}},
    {{23.5, 35.6}, {26.3, 35.3}, {26.2, 35}, {24.7, 34.9}, {23.5, 35.3}},
    {{32.3, 35}, {34.6, 35.7}, {33.9, 35}, {33, 34.6}},
};

// Helsinki and Leningrad show what the side is for: they fall at x = 156 and 179 on nearly the
// same row, so their names run away from each other, one to the left and one to the right.
const Place kEuropePlaces[] = {
    {"London", {-0.1, 51.5}, kLeft},     {"Paris", {2.35, 48.85}, kRight},
    {"Berlin", {13.4, 52.5}, kRight},    {"Warsaw", {21, 52.2}, kRight},
    {"Rome", {12.5, 41.9}, kLeft},       {"Moscow", {37.6, 55.75}, kRight},
    {"Leningrad", {30.3, 59.9}, kRight}, {"Stalingrad", {44.5, 48.7}, kLeft},
    {"Tobruk", {23.9, 32.1}, kRight},    {"Cairo", {31.2, 30}, kRight},
    {"Tunis", {10.2, 36.8}, kLeft},      {"Athens", {23.7, 38}, kRight},
    {"Helsinki", {24.9, 60.2}, kLeft},
};

// --- East Asia and the Pacific ---------------------------------------------

const Outline kAsiaMainland = {
    {79, 56},      {135.5, 56},   {135.5, 55},   {137, 54},     {140.5, 53.2}, {141.3, 52},
    {140.5, 48.5}, {138, 46.5},   {135, 43.5},   {132, 43.2},   {130.7, 42.3}, {129.6, 41},
    {128.4, 38.6}, {129.4, 36},   {129.3, 35.2}, {127.5, 34.6}, {126.3, 34.6}, {126.5, 36.8},
    {126.2, 37.7}, {125, 39.6},   {124.3, 39.9}, {122.3, 40.5}, {121.2, 38.8}, {121.8, 40.7},
    {119.5, 39.8}, {118, 39.1},   {117.7, 38.4}, {119, 37.2},   {120.7, 37.8}, {122.5, 37.4},
    {120.5, 36},   {119.3, 35},   {120.8, 32.6}, {121.9, 30.9}, {121.9, 29.8}, {120.6, 28},
    {119.5, 26},   {118.7, 24.6}, {116.5, 23},   {114.2, 22.3}, {112, 21.8},   {110.5, 21.2},
    {110.2, 20.3}, {109.7, 21.5}, {108, 21.6},   {106.7, 20.7}, {105.8, 19.3}, {106.5, 17.5},
    {108.2, 16.1}, {109.2, 13.5}, {109.2, 11.8}, {107.5, 10.5}, {106.6, 9.8},  {105, 8.6},
    {104.8, 10.3}, {102.9, 11.7}, {101, 12.7},   {100, 13.5},   {99.3, 9.2},   {100.4, 7.2},
    {102.2, 6.2},  {103.4, 4.4},  {103.5, 2.5},  {104.2, 1.4},  {103.4, 1.3},  {101.3, 2.8},
    {100.3, 5.4},  {100.1, 6.5},  {98.3, 8.2},   {98.6, 10},    {98.5, 12.5},  {97.7, 16.5},
    {96.2, 16.8},  {95, 15.8},    {94.3, 16.4},  {94.2, 19},    {93, 19.9},    {92.2, 21.2},
    {91.8, 22.6},  {90.5, 22},    {89, 21.7},    {87, 21.5},    {86.9, 20.7},  {85, 19.4},
    {82.3, 17},    {80.3, 15.5},  {80.2, 13},    {79.8, 10},    {79, 10},
};

// Laid on open sea together with the mainland. Outlines that go beyond the view are cut at its
// border: Kamchatka at 56 N, and Australia at 26 S, where its first and last points lie and the
// closing line follows the bottom of the map.
const Outline kAsiaIslands[] = {
    // Kamchatka
    {{155.5, 56}, {163, 56}, {162, 54}, {160, 52.5}, {156.7, 51}, {155.8, 53.5}},
    // Sakhalin, Hokkaido, Honshu, Shikoku, Kyushu
    {{141.9, 46.6}, {143.5, 46.5}, {143.2, 49}, {142.8, 54.3}, {142.2, 54.2}, {142, 50}},
    {{140, 41.5},
     {141, 43.2},
     {141.7, 45.4},
     {143.5, 44.2},
     {145.3, 43.3},
     {143.3, 42},
     {141.2, 42.4}},
    {{130.9, 34},   {132.5, 35.4}, {135.2, 35.7}, {136, 36},   {136.8, 37.3},
     {138.5, 37.9}, {139.5, 38.5}, {140, 40},     {140, 41.3}, {141.5, 41.3},
     {142, 39.5},   {141, 37.5},   {140.6, 36},   {140, 35},   {138.8, 34.6},
     {137, 34.6},   {135.5, 33.5}, {135, 34.6},   {133, 34.3}, {131, 33.9}},
    {{132.5, 33}, {133.5, 34.3}, {134.7, 34}, {133.5, 33.3}, {132.9, 32.8}},
    {{129.6, 33.4}, {131, 33.9}, {131.9, 33}, {131.3, 31.3}, {130.3, 31.2}, {129.8, 32.7}},
    // Taiwan, Hainan
    {{120.1, 23}, {120.7, 22}, {121, 22}, {121.9, 24.5}, {121.5, 25.3}, {121, 25}},
    {{108.6, 19.2}, {110.2, 20.1}, {111, 19.6}, {109.6, 18.2}, {108.7, 18.5}},
    // The Philippines: Luzon, the Visayas, Mindanao, Palawan
    {{120, 16},
     {120.6, 18.5},
     {122.2, 18.5},
     {122.5, 17},
     {121.5, 15.5},
     {122, 14},
     {124, 13},
     {124, 12.6},
     {122.5, 13.7},
     {121, 13.8},
     {120.6, 14.5},
     {120.1, 14.8}},
    {{124.3, 12.5}, {125.7, 11.2}, {125, 10}, {124.3, 10.8}},
    {{122, 11.8}, {123.2, 11.3}, {123.3, 9.2}, {122.4, 10}, {121.9, 10.6}},
    {{122, 7}, {123.5, 8.6}, {125.5, 9.8}, {126.6, 7.3}, {125.5, 5.7}, {124.2, 6.3}, {122.8, 7.4}},
    {{117.2, 8.4}, {119.7, 11.3}, {119.9, 10.9}, {117.6, 8.1}},
    // Borneo, Sumatra, Java, the Lesser Sundas, Timor
    {{109, 1.5},
     {111, 1.9},
     {113, 3.2},
     {115.2, 5},
     {116.8, 7},
     {117.7, 6},
     {119.3, 5.2},
     {118, 4.4},
     {117.6, 3},
     {118, 1},
     {117, -1},
     {116.5, -2.2},
     {116.2, -3.9},
     {114.5, -3.8},
     {113, -3.2},
     {111, -3.2},
     {110.2, -2.9},
     {110, -1.2},
     {109, 0.3}},
    {{95.3, 5.6},
     {97.5, 5.2},
     {100.3, 2.5},
     {103.6, 1.2},
     {104.6, -1.5},
     {106, -3},
     {105.8, -5.8},
     {104.5, -5.9},
     {102.3, -4},
     {100.4, -1},
     {98.6, 1.7},
     {96.5, 3.7}},
    {{105.2, -6.8},
     {106.1, -5.9},
     {108.3, -6.2},
     {110.4, -6.9},
     {112.6, -6.9},
     {114.6, -7.7},
     {114.4, -8.7},
     {112, -8.3},
     {108.5, -7.8},
     {106.4, -7.4}},
    {{114.8, -8.2},
     {116, -8.3},
     {119, -8.2},
     {122.8, -8.1},
     {122.9, -8.7},
     {119, -8.9},
     {116, -8.9}},
    {{123.5, -10.3}, {125.2, -8.5}, {127.2, -8.4}, {125, -9.6}},
    // Celebes, Halmahera, Ceram
    {{119.5, -5.6},
     {120.5, -5.6},
     {120.6, -3.2},
     {122.8, -4.8},
     {123.3, -1},
     {121.5, -0.9},
     {120.8, 0.5},
     {125, 1.5},
     {124.6, 0.9},
     {120.2, 0.3},
     {119.8, -0.8},
     {119.2, -3}},
    {{127.5, 2.2}, {128.7, 1.2}, {128, -0.8}, {127.5, 0}},
    {{128, -3.2}, {130.8, -3}, {130.5, -3.7}, {128.3, -3.6}},
    // New Guinea, New Britain, New Ireland, Bougainville, the Solomons
    {{130.9, -1.4}, {132.5, -0.4}, {134, -0.8},   {135.3, -3.3}, {137.8, -1.5}, {140.7, -2.5},
     {144.5, -3.8}, {145.8, -5.4}, {147.5, -6.2}, {147.8, -7.6}, {150, -10.3},  {150.8, -10.5},
     {149, -10.5},  {147.1, -9.5}, {145.8, -8},   {143.5, -9},   {142.6, -9.3}, {141, -9.1},
     {139.2, -8.1}, {138.8, -7.2}, {137.8, -5.3}, {135.5, -4.4}, {133.5, -4},   {132.2, -2.8}},
    {{148.2, -5.5},
     {150, -5.1},
     {151.7, -4.1},
     {152.2, -4.4},
     {151.5, -5},
     {150.5, -6.1},
     {148.5, -6.1}},
    {{150.5, -2.5}, {152.5, -4}, {153, -4.7}, {151.8, -3.3}},
    {{154.6, -5.1}, {155.9, -6.6}, {155.6, -7}, {154.7, -5.6}},
    {{156.5, -7.3}, {158.6, -8.6}, {158.3, -8.9}, {156.6, -7.8}},
    {{159.6, -9.2}, {160.8, -9.4}, {160.6, -9.9}, {159.7, -9.7}},
    {{160.6, -8.3}, {161.5, -9.4}, {161.2, -9.6}, {160.5, -8.8}},
    // The north of Australia, down to the map's edge
    {{113.6, -26},   {113.5, -22},   {114.2, -21.8}, {116.7, -20.6}, {118.8, -20.3}, {121, -19.5},
     {122.2, -18},   {123.5, -17},   {125.2, -14.6}, {126.9, -13.9}, {128.1, -15},   {129.5, -14.9},
     {130.3, -12.7}, {130.8, -12.4}, {132.6, -11.6}, {136, -12},     {136.5, -13.3}, {135.9, -15.2},
     {137.8, -16.4}, {140.9, -17.4}, {141.6, -15},   {141.5, -12.5}, {142.5, -10.7}, {143.5, -12.5},
     {143.7, -14.2}, {145.3, -15},   {146, -17.7},   {147.4, -19.4}, {149, -20.6},   {150.8, -22.6},
     {152.9, -25},   {153.2, -26}},
    // New Caledonia, Fiji, Ceylon
    {{164, -20.1}, {167.1, -22.3}, {166.6, -22.4}, {163.9, -20.5}},
    {{177.3, -17.5}, {178.6, -17.3}, {178.5, -18.2}, {177.3, -18.1}},
    {{79.9, 8}, {80.3, 9.8}, {81.9, 7.5}, {81.2, 6.1}, {80, 6.1}},
};

// The islands of the Pacific war too small to draw as coasts.
const Place kPacificIslands[] = {
    {"Midway", {177.4, 28.2}, kLeft},   {"Wake", {166.6, 19.3}, kRight},
    {"Saipan", {145.7, 15.2}, kRight},  {"Iwo Jima", {141.3, 24.8}, kRight},
    {"Okinawa", {127.9, 26.5}, kRight}, {"Peleliu", {134.2, 7}, kLeft},
    {"Kwajalein", {167.7, 9}, kBelow},  {"Tarawa", {172.9, 1.4}, kLeft},
};

// Kept apart from kPacificIslands because most of these places stand on a drawn coast or inland,
// while the small islands there have no outline and show only as dots. Both lists are drawn in the
// same way.
const Place kAsiaPlaces[] = {
    {"Tokyo", {139.7, 35.7}, kRight},       {"Shanghai", {121.5, 31.2}, kRight},
    {"Peking", {116.4, 39.9}, kLeft},       {"Chungking", {106.5, 29.6}, kLeft},
    {"Mukden", {123.4, 41.8}, kLeft},       {"Rangoon", {96.2, 16.8}, kRight},
    {"Singapore", {103.8, 1.3}, kLeft},     {"Manila", {121, 14.6}, kLeft},
    {"Port Moresby", {147.2, -9.4}, kLeft}, {"Rabaul", {152.2, -4.2}, kRight},
    {"Guadalcanal", {160.2, -9.5}, kBelow}, {"Imphal", {93.9, 24.8}, kRight},
};

// Draws the base of a map without names, in one of two ways. With water outlines, the picture
// starts as land, the seas are cut out and the land outlines are put back as islands. Without
// them, the whole picture is sea and the land outlines are everything that rises from it.
Canvas DrawTheatre(const MapView& v, const std::vector<const Outline*>& land,
                   const std::vector<const Outline*>& water) {
    Canvas c(v.w, v.h, kLand);
    if (water.empty()) c.Fill(0, 0, c.w - 1, c.h - 1, kSea);
    for (const Outline* o : water)
        FillOutline(c, v, *o, kSea, kCoast);
    // Has to follow the water: Sicily or Crete would vanish under the Mediterranean if drawn
    // before it.
    for (const Outline* o : land)
        FillOutline(c, v, *o, kLand, kCoast);
    // Comes after all the outlines, so that island coasts get their band too, and before the
    // callers add any lettering.
    Shallows(c);
    return c;
}

// Saves a canvas as an ILBM picture that carries the game's palette, so the pixels stay palette
// indices. False means the file could not be written.
bool WritePicture(const std::filesystem::path& dir, int number, const Canvas& c) {
    const auto palette = zr::GamePalette();
    const auto bytes = zr::IlbmEncode(c.w, c.h, c.px, palette.data());
    char name[32];
    // The number is padded to five digits: 500 becomes pm00500.lbm.
    std::snprintf(name, sizeof name, "pm%5.5d.lbm", number);
    return zr::WriteFileAtomic(dir / name, bytes.data(), bytes.size());
}

// A zone button (frames 10..14) and a front button's lamp (15..19), each in
// the five states of a button (normal, hovered, pressed, chosen and
// hovered, label); frames 0..9 are two plain khaki buttons.
std::vector<Canvas> FrontButtonSheet() {
    // The order of the pushes is the frame numbering: 0 to 4 are 56 wide, 5 to 9 are 100 wide,
    // then come the zone button and the lamp. A frame put in between would shift all the later
    // ones.
    std::vector<Canvas> f;
    // Draws one state of a button. The face's offset into the ramp is 8 at rest, 10 hovered, 5
    // pressed, and 7 chosen and hovered, so a sunken face is darker and the pointer lightens it by
    // two shades either way.
    auto bevelled = [](int w, int h, int state, uint8_t ramp) {
        Canvas c(w, h);
        const bool in = state == 2 || state == 3;
        const int lift = state == 1 || state == 3 ? 2 : 0;
        // The label state is flat, a dark fill with a thin frame, so it does not look like
        // something to press.
        if (state == 4) {
            c.Fill(0, 0, w - 1, h - 1, uint8_t(ramp + 3));
            c.Frame(0, 0, w - 1, h - 1, uint8_t(ramp + 6));
        } else {
            c.Bevel(0, 0, w - 1, h - 1, uint8_t(ramp + (in ? 5 : 8) + lift), uint8_t(ramp + 13),
                    uint8_t(ramp + 2), in);
        }
        return c;
    };
    for (int s = 0; s < 5; ++s)
        f.push_back(bevelled(56, 16, s, kRampKhaki));
    for (int s = 0; s < 5; ++s)
        f.push_back(bevelled(100, 16, s, kRampKhaki));
    // The zone button: 13 rows, so that the rows 14 apart keep a gap; a
    // chosen zone turns from green to orange.
    for (int s = 0; s < 5; ++s)
        f.push_back(bevelled(150, 13, s, s == 2 || s == 3 ? kRampRed : kRampGreen));
    // The lamp: a round light in a square bezel, lit when its front is the
    // chosen one.
    for (int s = 0; s < 5; ++s) {
        // The bezel uses only the resting and label states, so it neither sinks nor brightens; the
        // light alone shows the rest.
        Canvas c = bevelled(16, 16, s == 4 ? 4 : 0, kRampGrey);
        const bool lit = s == 2 || s == 3;
        c.Disc(8, 8, 5, kBlack);
        // Pressed and chosen look the same here, since states 2 and 3 both give the lit red.
        // Unlit, hovering raises the grey from 5 to 8; the label state keeps the dark 5.
        c.Disc(8, 8, 4, lit ? uint8_t(kRampRed + 12) : uint8_t(kRampGrey + (s == 1 ? 8 : 5)));
        // A small highlight set one pixel up and left of the centre, on the lit lamp only.
        if (lit) c.Disc(7, 7, 1, kWhite);
        f.push_back(c);
    }
    return f;
}

} // namespace

// Paints in layers: the coasts, then the places, then the zone names, which may cover a place's
// name, and the frame on top of it all.
Canvas EuropeTheatreMap(const zr::FontSource& zoneLettering, const zr::FontSource& placeLettering) {
    // 12 W to 51 E, 27 to 64 N: the Atlantic coast to the Caspian, Egypt to
    // the Gulf of Bothnia.
    const MapView v{-12, 51, 27, 64, kMapWidth, 236};
    std::vector<const Outline*> land;
    // The loop variable is a reference, so its address is that of the table's element and stays
    // valid after the loop; a copy would leave dangling pointers.
    for (const Outline& o : kEuropeIslands)
        land.push_back(&o);
    Canvas c =
        DrawTheatre(v, land, {&kEuropeAtlantic, &kMediterranean, &kBlackSea, &kCaspian, &kBaltic});
    for (const Place& p : kEuropePlaces)
        PlaceMark(c, v, p, placeLettering);
    // The position is the middle of the name and not a town: 1 E, 47 N comes out near x = 55, y =
    // 108, with the two lines centred around it.
    ZoneLabel(c, v, {1, 47}, "WESTERN", "EUROPE", zoneLettering);
    ZoneLabel(c, v, {13.5, 39.6}, "ITALY", nullptr, zoneLettering);
    ZoneLabel(c, v, {24, 43.5}, "THE", "BALKANS", zoneLettering);
    ZoneLabel(c, v, {17, 29.2}, "NORTH AFRICA", nullptr, zoneLettering);
    ZoneLabel(c, v, {37, 52.3}, "EASTERN", "FRONT", zoneLettering);
    MapFrame(c);
    return c;
}

// Uses the same layers as the Europe map but the other way of drawing the base: the seas have no
// outlines, and the land is laid on a picture filled with sea.
Canvas AsiaTheatreMap(const zr::FontSource& zoneLettering, const zr::FontSource& placeLettering) {
    // 79 E to 180, 26 S to 56 N: India's east coast to the date line,
    // Siberia to the north of Australia.
    const MapView v{79, 180, -26, 56, kMapWidth, 236};
    // The mainland's first and last points both lie on 79 E, the west edge of this view, so its
    // closing line runs along the border.
    std::vector<const Outline*> land = {&kAsiaMainland};
    for (const Outline& o : kAsiaIslands)
        land.push_back(&o);
    // The empty water list is what makes DrawTheatre start from sea instead of land.
    Canvas c = DrawTheatre(v, land, {});
    for (const Place& p : kAsiaPlaces)
        PlaceMark(c, v, p, placeLettering);
    for (const Place& p : kPacificIslands)
        PlaceMark(c, v, p, placeLettering);
    ZoneLabel(c, v, {100, 50.5}, "MONGOLIA", nullptr, zoneLettering);
    ZoneLabel(c, v, {127, 45.5}, "MANCHURIA", nullptr, zoneLettering);
    ZoneLabel(c, v, {110, 33.5}, "CHINA", nullptr, zoneLettering);
    ZoneLabel(c, v, {96.5, 22}, "BURMA", nullptr, zoneLettering);
    ZoneLabel(c, v, {107, 4}, "SE ASIA", nullptr, zoneLettering);
    ZoneLabel(c, v, {160, 18}, "PACIFIC", nullptr, zoneLettering);
    ZoneLabel(c, v, {163, -19}, "SOUTH WEST", "PACIFIC", zoneLettering);
    MapFrame(c);
    return c;
}

// Writes both theatre maps and the button sheet under the folder `out`. Both letterings are loaded
// before anything is written, so a missing font leaves the output untouched.
bool GenerateChooseFrontArt(const std::filesystem::path& sourceDir,
                            const std::filesystem::path& out, std::string& error) {
    zr::FontSource zones, places;
    if (!LoadLettering(sourceDir, "zrfont1", zones, error) ||
        !LoadLettering(sourceDir, "zrfont6", places, error))
        return false;
    const std::filesystem::path pictures = out / "game data/pictures";
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, writing the first picture
    // fails and that is reported.
    std::filesystem::create_directories(pictures, ec);
    // Picture 500 is Asia and 501 is Europe. The first failure stops the work, and a map already
    // written stays on disk.
    if (!WritePicture(pictures, 500, AsiaTheatreMap(zones, places)) ||
        !WritePicture(pictures, 501, EuropeTheatreMap(zones, places))) {
        error = "cannot write the theatre maps";
        return false;
    }
    return WriteCanvasArchive(out / "game data/graphics/frontbut.shp", FrontButtonSheet(), error);
}

} // namespace starter
