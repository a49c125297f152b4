// The effect animations of the starter installation, drawn in code: the
// shot archive (shell tracer, machine-gun tracer, missile; all pointing
// east, the game turns them along the path) and the frames of the effect
// archives that explosions are played from: muzzle flash, shell burst,
// smoke puff, machine-gun hits, large burst (archive 15), a burning wreck
// (archive 64), the craters and rubble that fire leaves, the fire over a
// burning wreck and the smoke over a stopped or wrecked unit (archive 14),
// the parachutes of jumpers (archive 21) and the mission planner's marks on
// target hexes (archive 18).
#include "install/artcanvas.h"
#include "install/gendeployicons.h"
#include "install/photoart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace art;

namespace starter {

namespace {

constexpr int kEffectSize = 48;
constexpr uint8_t kFlame[4] = {kWhite, kValueYellow, kOrange, kRed};

bool WriteArchive(const std::filesystem::path& file, const std::vector<Canvas>& frames) {
    std::string error;
    if (!WriteCanvasArchive(file, frames, error)) {
        std::fprintf(stderr, "zr_mkinstall: %s: %s\n", file.string().c_str(), error.c_str());
        return false;
    }
    return true;
}

std::vector<Canvas> ShotFrames() {
    std::vector<Canvas> frames;
    Canvas shell(12, 5); // a glowing round with a short trail
    shell.Line(0, 2, 7, 2, kOrange);
    shell.Fill(7, 1, 10, 3, kValueYellow);
    shell.Set(11, 2, kWhite);
    frames.push_back(shell);
    Canvas tracer(16, 3); // a thin machine-gun tracer
    tracer.Line(0, 1, 15, 1, kValueYellow);
    tracer.Set(15, 1, kWhite);
    frames.push_back(tracer);
    Canvas missile(16, 7); // body with its motor's flame
    missile.Fill(5, 2, 14, 4, kRampGrey + 10);
    missile.Set(15, 3, kRampGrey + 12);
    missile.Fill(0, 2, 4, 4, kOrange);
    missile.Set(1, 3, kValueYellow);
    frames.push_back(missile);
    return frames;
}

// A burst: a fireball that swells and fades into smoke over `count` frames.
Canvas Burst(int i, int count, int maxRadius) {
    Canvas c(kEffectSize, kEffectSize);
    const int centre = kEffectSize / 2;
    const double t = double(i) / double(count - 1);
    const int r = std::max(2, int(maxRadius * std::sin(t * 3.14159 * 0.8 + 0.25)));
    if (t < 0.6) {
        for (int k = 0; k < 4; ++k) {
            const int rk = r * (4 - k) / 4;
            if (rk > 0) c.Disc(centre, centre, rk, kFlame[3 - k]);
        }
    } else {
        c.Disc(centre, centre - int(t * 6), r, uint8_t(kRampGrey + 6 + int(t * 6)));
        c.Disc(centre - r / 3, centre - int(t * 6) - r / 3, r / 2, uint8_t(kRampGrey + 10));
    }
    for (int k = 0; k < 6 && t < 0.5; ++k) { // flying splinters
        const double a = k * 1.047 + 0.3;
        const int d = r + 2 + int(t * 10);
        c.Set(centre + int(d * std::cos(a)), centre + int(d * std::sin(a)), kValueYellow);
    }
    return c;
}

Canvas MuzzleFlash(int i, int count) {
    Canvas c(kEffectSize, kEffectSize);
    const int centre = kEffectSize / 2, r = std::max(1, 8 - i * 8 / count);
    c.Disc(centre, centre, r, kOrange);
    c.Disc(centre, centre, r / 2, kWhite);
    c.Line(centre, centre, centre + 2 * r, centre, kValueYellow);
    return c;
}

Canvas SmokePuff(int i, int count) {
    Canvas c(kEffectSize, kEffectSize);
    const int centre = kEffectSize / 2, r = 4 + i * 14 / count;
    c.Disc(centre, centre - i, r, uint8_t(kRampGrey + 8 + i * 6 / count));
    c.Disc(centre + r / 2, centre - i + r / 3, r / 2, uint8_t(kRampGrey + 11));
    return c;
}

Canvas BulletHits(int i) {
    Canvas c(kEffectSize, kEffectSize);
    const int centre = kEffectSize / 2;
    for (int k = 0; k < 5; ++k) { // dust kicked up around the aim point
        const int x = centre - 12 + ((k * 7 + i * 5) % 24),
                  y = centre - 6 + ((k * 11 + i * 3) % 12);
        c.Disc(x, y, 1 + (i + k) % 3, uint8_t(kRampKhaki + 8 + (k % 4)));
        if ((i + k) % 4 == 0) c.Set(x, y - 2, kValueYellow);
    }
    return c;
}

Canvas BurningWreck(int i) {
    Canvas c(kEffectSize, kEffectSize);
    const int centre = kEffectSize / 2;
    c.Fill(centre - 12, centre + 4, centre + 12, centre + 12, kRampGrey + 2); // the hull
    c.Fill(centre - 6, centre - 1, centre + 5, centre + 4, kRampGrey + 1);
    const int flicker = (i * 7) % 5;
    c.Disc(centre, centre + 1, 4 + flicker / 2, kOrange);
    c.Disc(centre, centre + 2, 2 + flicker / 3, kValueYellow);
    for (int k = 0; k < 3; ++k) { // smoke rising and drifting
        const int y = centre - 6 - ((i * 2 + k * 9) % 18);
        c.Disc(centre + (i + k * 5) % 6 - 2, y, 3 + k, uint8_t(kRampGrey + 5 + k * 2));
    }
    return c;
}

// The fire over a burning wreck (sprites 1467..1469, one of three drawn at
// random): flames licking up from the middle of the wreck, which shows
// through around them, and a dithered column of dark smoke leaning away
// downwind; `variant` shifts the flames and the lean of the smoke.
Canvas WreckFire(int variant) {
    Canvas c(kEffectSize, kEffectSize);
    const int centre = kEffectSize / 2;
    for (int k = 0; k < 6; ++k) { // the smoke, thinning as it rises
        const int y = centre - 4 - k * 4, x = centre + 2 + k * (2 + variant % 2) - variant;
        const int r = 3 + k / 2;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r && (k < 2 || (x + dx + y + dy) % 2 == 0))
                    c.Set(x + dx, y + dy, uint8_t(kRampGrey + 2 + k + (dx + dy < 0 ? 2 : 0)));
    }
    static const int kTongue[3][4] = {{-5, 0, 5, -3}, {-6, -1, 4, 2}, {-4, 1, 6, -2}};
    for (int t = 0; t < 4; ++t) { // tongues of flame, hottest at the root
        const int x = centre + kTongue[variant % 3][t];
        const int h = 9 + (t * 5 + variant * 3) % 6, base = centre + 7;
        for (int k = 0; k < h; ++k) {
            const int half = std::max(0, (h - k) * 3 / h);
            c.Line(x - half, base - k, x + half, base - k, kFlame[std::min(3, 1 + k * 3 / h)]);
        }
    }
    c.Fill(centre - 3, centre + 6, centre + 3, centre + 7, kValueYellow); // the seat of the fire
    return c;
}

// A jumper under its canopy, swaying by `sway` (-1, 0, 1): a khaki dome
// with its panel seams, the shroud lines gathered at the harness, and a
// small dark figure with its kit bag below.
Canvas Parachute(int sway) {
    Canvas c(kEffectSize, kEffectSize);
    const int cx = kEffectSize / 2 + sway * 3, top = 6, rim = 17;
    for (int y = top; y <= rim; ++y) { // the dome, widest at its rim
        const double t = double(y - top) / double(rim - top);
        const int half = int(16.0 * std::sqrt(t * (2.0 - t))) + 1;
        const uint8_t shade = uint8_t(kRampKhaki + 12 - int(t * 6));
        c.Line(cx - half, y, cx + half, y, shade);
    }
    for (int k = -2; k <= 2; ++k) // seams between the canopy's panels
        c.Line(cx + k * 3, top + 1, cx + k * 6, rim, uint8_t(kRampKhaki + 5));
    c.Line(cx - 17, rim + 1, cx + 17, rim + 1, uint8_t(kRampKhaki + 3)); // the skirt
    const int hx = kEffectSize / 2 - sway * 2, hy = 32;                  // the harness
    for (int k = -2; k <= 2; ++k)
        c.Line(cx + k * 8, rim + 1, hx, hy, kLightGrey);
    c.Disc(hx, hy + 1, 2, kRampGrey + 4);                  // head
    c.Fill(hx - 2, hy + 3, hx + 2, hy + 8, kRampGrey + 3); // body
    c.Line(hx - 2, hy + 9, hx - 3, hy + 12, kRampGrey + 2);
    c.Line(hx + 2, hy + 9, hx + 3, hy + 12, kRampGrey + 2);
    c.Fill(hx + 3, hy + 12, hx + 5, hy + 14, kRampBrown + 5); // kit bag on its line
    return c;
}

// The smoke over a stopped or wrecked unit (sprite 1483): a thin column of
// grey smoke that rises from the middle of the hex and drifts downwind,
// widening and paling as it climbs, dithered so that the unit beneath shows
// through, and without flame. It stands over an immobilised vehicle, the
// wreck of a crash-landed glider, an abandoned vehicle and fallen rubble
// alike, whose own pictures stay visible under it.
Canvas WreckSmoke() {
    Canvas c(kEffectSize, kEffectSize);
    const int centre = kEffectSize / 2;
    for (int k = 0; k < 7; ++k) { // puffs, each higher, wider and further downwind
        const int x = centre + 1 + k + k * k / 4, y = centre + 1 - k * 4;
        const int r = 3 + k * 2 / 3;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                if (dx * dx + dy * dy > r * r) continue;
                // Three pixels in four low down, every other one higher up.
                const int px = x + dx, py = y + dy;
                if (k < 3 ? px % 2 == 1 && py % 2 == 1 : (px + py) % 2 == 1) continue;
                const int light = dx + dy < 0 ? 2 : 0; // lit from the upper left
                c.Set(px, py, uint8_t(kRampGrey + 4 + k + light));
            }
    }
    return c;
}

// A shell crater: a scorched ring of thrown-up earth round a dark pit that
// widens with each stage of damage; `large` for heavy shells.
Canvas CraterPicture(int stage, bool large, uint32_t seed) {
    Canvas c(kEffectSize, kEffectSize);
    const int centre = kEffectSize / 2;
    const int r = (large ? 9 : 6) + stage * 3;
    const int wobble = int(seed % 5) - 2;
    c.Disc(centre + 1, centre + 1, r + 4, uint8_t(kRampGrey + 3)); // scorch
    c.Disc(centre, centre, r + 2, uint8_t(kRampBrown + 10));       // thrown-up rim
    c.Disc(centre + wobble / 2, centre + 1, r, uint8_t(kRampBrown + 4));
    c.Disc(centre + wobble / 2 + 1, centre + 2, r * 2 / 3, uint8_t(kRampBrown + 1));
    c.Circle(centre, centre, r + 2, uint8_t(kRampBrown + 6));
    for (int k = 0; k < 6 + stage * 2; ++k) { // clods round the rim
        const double a = k * 0.9 + seed * 0.37;
        const int d = r + 4 + int((seed + k) % 3);
        c.Disc(centre + int(d * std::cos(a)), centre + int(d * std::sin(a)), 1,
               uint8_t(kRampBrown + 8));
    }
    return c;
}

// A fallen building: heaps of timber or stone over a dark floor; more of it
// the deeper the stage.
Canvas RubblePicture(int stage, bool stone, uint32_t seed) {
    Canvas c(kEffectSize, kEffectSize);
    const int centre = kEffectSize / 2;
    const uint8_t ramp = stone ? kRampGrey : kRampBrown;
    c.Fill(centre - 14, centre - 11, centre + 14, centre + 11, uint8_t(kRampGrey + 1));
    const int pieces = 10 + stage * 5;
    uint32_t s = seed * 2654435761u + 7u;
    auto next = [&](int n) {
        s = s * 1103515245u + 12345u;
        return int((s >> 16) % uint32_t(n));
    };
    for (int k = 0; k < pieces; ++k) {
        const int x = centre - 13 + next(27), y = centre - 10 + next(21);
        if (stone) {
            c.Fill(x, y, x + 2 + next(3), y + 1 + next(3), uint8_t(ramp + 7 + next(6)));
        } else {
            const int len = 5 + next(6);
            c.Line(x, y, x + len, y + next(5) - 2, uint8_t(ramp + 5 + next(6)));
        }
    }
    c.Frame(centre - 14, centre - 11, centre + 14, centre + 11, uint8_t(ramp + 4));
    return c;
}

// The crater and rubble sprites 1400..1463 of the terrain damage rules
// (archive 14, frame = sprite - 1400): large craters 0..7 and 17..20, small
// craters 8..16, wooden rubble 48..55, stone rubble 56..63; the stage of
// each frame is its step in the row the rules walk.
std::vector<Canvas> CraterFrames() {
    std::vector<Canvas> frames(64, Canvas(1, 1));
    const int largeStage[8] = {0, 1, 0, 1, 0, 1, 0, 1};
    for (int f = 0; f < 8; ++f)
        frames[std::size_t(f)] = CraterPicture(largeStage[f], true, uint32_t(f));
    for (int f = 8; f < 17; ++f)
        frames[std::size_t(f)] = CraterPicture((f - 8) % 3, false, uint32_t(f));
    for (int f = 17; f < 21; ++f)
        frames[std::size_t(f)] = CraterPicture(2, true, uint32_t(f));
    const int rubbleStage[8] = {0, 1, 1, 2, 2, 2, 2, 2};
    for (int f = 48; f < 64; ++f)
        frames[std::size_t(f)] = RubblePicture(rubbleStage[f % 8], f >= 56, uint32_t(f));
    frames.resize(84, Canvas(1, 1));
    for (int v = 0; v < 3; ++v)
        frames[std::size_t(67 + v)] = WreckFire(v);
    frames[83] = WreckSmoke(); // sprite 1483
    AddObstacleSprites(frames);
    return frames;
}

// A mark the mission planner stands on a target hex: a ring in the
// mission's colour with a black edge inside and out, and a cross through
// it, so that it shows on every ground and leaves the hex's middle seen.
Canvas TargetMark(uint8_t ink) {
    Canvas c(kEffectSize, kEffectSize);
    const int centre = kEffectSize / 2, r = kEffectSize / 2 - 8;
    c.Circle(centre, centre, r + 2, kBlack);
    c.Circle(centre, centre, r + 1, ink);
    c.Circle(centre, centre, r, ink);
    c.Circle(centre, centre, r - 1, kBlack);
    for (int k = r - 4; k <= r + 4; ++k) {
        c.Fill(centre - 1, centre - k - 1, centre + 1, centre - k + 1, ink);
        c.Fill(centre - 1, centre + k - 1, centre + 1, centre + k + 1, ink);
        c.Fill(centre - k - 1, centre - 1, centre - k + 1, centre + 1, ink);
        c.Fill(centre + k - 1, centre - 1, centre + k + 1, centre + 1, ink);
    }
    return c;
}

// The marks of archive 18 (frame = sprite - 1800, the planner's markers
// standing at direction 5, frame 0 of the picture; the priority hexes at
// direction 0, one frame on): a bombard mission 1800 in red, a smoke
// mission 1803 in white, the ten priority target hexes 1805..1814 in
// yellow, an air transport's drop 1816 in blue and a light aircraft's
// area 1817 in green.
std::vector<Canvas> FireOrderMarks() {
    std::vector<Canvas> frames(18, Canvas(1, 1));
    frames[0] = TargetMark(kRed);
    frames[3] = TargetMark(kWhite);
    for (int k = 0; k < 10; ++k)
        frames[std::size_t(6 + k)] = TargetMark(kValueYellow);
    frames[16] = TargetMark(kRampBlue + 12);
    frames[17] = TargetMark(kRampGreen + 10);
    return frames;
}

} // namespace

bool GenerateEffects(const std::filesystem::path& out) {
    const std::filesystem::path g = out / "game data/graphics";
    bool ok = WriteArchive(g / "anim0000.shp", ShotFrames());
    // Archive 15: the first frame of an effect is its anim number mod 100.
    std::vector<Canvas> effects(88, Canvas(1, 1));
    for (int i = 0; i < 14; ++i) {
        effects[1 + i] = MuzzleFlash(i, 14); // anim 1501
        effects[26 + i] = Burst(i, 14, 12);  // anim 1526, shell burst
        effects[40 + i] = SmokePuff(i, 14);  // anim 1540
        effects[61 + i] = BulletHits(i);     // anim 1561, machine-gun fire
    }
    for (int i = 0; i < 14; ++i)
        effects[74 + i] = Burst(i, 14, 20); // anim 1574, large burst
    ok = WriteArchive(g / "icon0015.shp", effects) && ok;
    ok = WriteArchive(g / "icon0014.shp", CraterFrames()) && ok;
    ok = WriteArchive(g / "icon0018.shp", FireOrderMarks()) && ok;
    std::vector<Canvas> wreck(46, Canvas(1, 1));
    for (int i = 0; i < 31; ++i)
        wreck[15 + i] = BurningWreck(i); // anim 6415
    ok = WriteArchive(g / "icon0064.shp", wreck) && ok;
    // A unit's map sprite n is frame n + 1 of its archive: sprites 2129..2131.
    std::vector<Canvas> parachutes(33, Canvas(1, 1));
    for (int sway = -1; sway <= 1; ++sway)
        parachutes[std::size_t(31 + sway)] = Parachute(sway);
    return WriteArchive(g / "icon0021.shp", parachutes) && ok;
}

} // namespace starter
