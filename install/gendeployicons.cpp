/*
 * Draws button pictures and map sprites pixel by pixel and puts them at fixed frame numbers of
 * sheets the caller owns; writing the sheets to disk is left to the caller. A button picture is
 * drawn once on a bare grey face, and InState then copies it and adds the bevel of each state.
 * Short button sheets are first padded with plain buttons, so that the fixed numbers exist. The
 * obstacle sprites skip the bevel and start from an empty canvas. Frames already at those numbers
 * are replaced, so where two writers share a frame the later call wins.
 */
#include "install/gendeployicons.h"

using namespace art;

namespace {

// The same size as the map editor's faces, whose frames lie in the same "newbut.shp".
constexpr int kW = 30, kH = 28;
// This grey is also the marker by which InState finds the background to darken, so a picture
// detail drawn in it would be darkened too.
constexpr uint8_t kFace = kRampGrey + 6;

// The bevel of a state round a face: 0 normal, 1 hovered, 2 pressed, 3
// selected and hovered, 4 shown disabled.
Canvas InState(const Canvas& face, int state) {
    // Works on a copy, because callers reuse one face for several states.
    Canvas c = face;
    const bool in = state == 2 || state == 3;
    const uint8_t light =
        state == 1 || state == 3 ? uint8_t(kValueYellow) : uint8_t(kRampGrey + 14);
    const uint8_t dark = kRampGrey + 1;
    // The frame colours all four edges; the two lines after it recolour the right and bottom ones.
    // Swapping light and dark makes the button look sunk, and drawing the frame last would wipe
    // out that contrast.
    c.Frame(0, 0, kW - 1, kH - 1, in ? dark : light);
    c.Line(kW - 1, 1, kW - 1, kH - 1, in ? light : dark);
    c.Line(1, kH - 1, kW - 1, kH - 1, in ? light : dark);
    // Only background pixels inside the bevel change, so the picture keeps its own colours on a
    // darker ground.
    if (state == 4)
        for (int y = 1; y < kH - 1; ++y)
            for (int x = 1; x < kW - 1; ++x)
                if (c.Get(x, y) == kFace) c.Set(x, y, kRampGrey + 3);
    return c;
}

// The signs sit in the upper right corner, which the obstacle pictures below leave largely free.
void Plus(Canvas& c, uint8_t ink) {
    c.Fill(21, 5, 27, 6, ink);
    c.Fill(23, 3, 25, 8, ink);
}
void Minus(Canvas& c, uint8_t ink) {
    c.Fill(21, 5, 27, 7, ink);
}

// Pictures of the obstacles.
void Mines(Canvas& c) {
    for (int i = 0; i < 3; ++i) {
        c.Disc(8 + i * 6, 17 + (i & 1) * 4, 3, kRampBrown + 4);
        // The red pixel lies three above the centre, on the top edge of the disc of radius 3.
        c.Set(8 + i * 6, 14 + (i & 1) * 4, kRampRed + 12);
    }
}
void Teeth(Canvas& c) {
    for (int i = 0; i < 3; ++i) {
        const int x = 5 + i * 7;
        // Each tooth is five lines two rows apart, 9, 7, 5, 3 and 1 pixels wide from the bottom
        // up. The shades run from grey 11 down to 7, which stays clear of kFace.
        for (int k = 0; k < 5; ++k)
            c.Line(x + k, 23 - k * 2, x + 8 - k, 23 - k * 2, kRampGrey + 11 - k);
    }
}
void Trench(Canvas& c) {
    for (int x = 3; x < 24; ++x) {
        // The integer division switches level every four columns: x = 4..7 gives y = 20, x = 8..11
        // gives y = 16.
        const int y = 18 + ((x / 4) % 2 ? 2 : -2);
        c.Fill(x, y, x, y + 2, kRampBrown + 2);
    }
}
void Wire(Canvas& c) {
    c.Line(3, 14, 21, 24, kBlack);
    c.Line(3, 24, 21, 14, kBlack);
    c.Line(3, 19, 22, 19, kBlack);
    for (int x = 5; x < 22; x += 4)
        c.Set(x, 18, kRampGrey + 12);
    c.Fill(2, 12, 3, 25, kRampBrown + 5);
    c.Fill(21, 12, 22, 25, kRampBrown + 5);
}

// Draws horizontal arrows only: x0 is the tail and x1 the tip, and the barbs point back towards
// the tail. From 26 to 16, d is 1 and the barbs end at x = 19.
void Arrow(Canvas& c, int x0, int y, int x1, uint8_t ink) {
    c.Line(x0, y, x1, y, ink);
    const int d = x1 > x0 ? -1 : 1;
    c.Line(x1, y, x1 + 3 * d, y - 3, ink);
    c.Line(x1, y, x1 + 3 * d, y + 3, ink);
}

// The order of the values carries no meaning, as frame numbers come from kPictures; a new value
// needs a case in Face, or its button stays blank.
enum class Pic {
    DeployFormation,
    NextFormation,
    Bombard,
    Load,
    VictoryEdit,
    ChangeType,
    Reinforce,
    Auxiliary,
    GameLength,
    Control,
    VHexes,
    Entrench,
    Build,
    SaveGame,
    Encyclopaedia,
    SidesOn,
    SidesOff,
    FireRange,
    Generator,
    LoadMap,
    NewMap,
    RedrawMap,
    MapId,
    RedrawV,
};

struct DeployPicture {
    // The first of five consecutive frames, one for each state, so two entries must lie at least
    // five apart.
    int number;
    Pic pic;
};

constexpr DeployPicture kPictures[] = {
    {615, Pic::DeployFormation}, {205, Pic::NextFormation},
    {230, Pic::Bombard},         {220, Pic::Load},
    {460, Pic::VictoryEdit},     {465, Pic::ChangeType},
    {540, Pic::Reinforce},       {680, Pic::Auxiliary},
    {545, Pic::GameLength},      {1076, Pic::Control},
    {285, Pic::VHexes},          {295, Pic::Entrench},
    {450, Pic::Build},           {435, Pic::SaveGame},
    {635, Pic::Encyclopaedia},   {550, Pic::SidesOn},
    {555, Pic::SidesOff},        {245, Pic::FireRange},
    {1026, Pic::Generator},      {1031, Pic::LoadMap},
    {260, Pic::NewMap},          {725, Pic::RedrawMap},
    {720, Pic::MapId},           {730, Pic::RedrawV},
};

void Flag(Canvas& c, int x, int y, uint8_t colour) {
    c.Line(x, y, x, y + 12, kBlack);
    c.Fill(x + 1, y, x + 7, y + 4, colour);
}
// A flat-topped hexagon round (cx, cy), 17 pixels wide and 13 high.
void Hexagon(Canvas& c, int cx, int cy, uint8_t ink) {
    c.Line(cx - 4, cy - 6, cx + 4, cy - 6, ink);
    c.Line(cx + 4, cy - 6, cx + 8, cy, ink);
    c.Line(cx + 8, cy, cx + 4, cy + 6, ink);
    c.Line(cx + 4, cy + 6, cx - 4, cy + 6, ink);
    c.Line(cx - 4, cy + 6, cx - 8, cy, ink);
    c.Line(cx - 8, cy, cx - 4, cy - 6, ink);
}
void MapSheet(Canvas& c) {
    c.Fill(4, 5, 25, 22, kRampGreen + 7);
    c.Line(4, 15, 25, 11, kRampBlue + 9);
    c.Line(12, 5, 16, 22, kRampBrown + 9);
    // Drawn last, so that the border covers the ends of the two lines crossing the sheet.
    c.Frame(4, 5, 25, 22, kBlack);
}

Canvas Face(Pic pic) {
    Canvas c(kW, kH, kFace);
    switch (pic) {
    case Pic::DeployFormation:
        for (int i = 0; i < 3; ++i)
            UnitCounter(c, 4 + (i % 2) * 10, 6 + i * 6, kRampGreen + 9);
        Arrow(c, 17, 14, 26, kBlack);
        break;
    case Pic::NextFormation:
        UnitCounter(c, 4, 8, kRampGreen + 9);
        UnitCounter(c, 4, 15, kRampGreen + 9);
        Arrow(c, 14, 14, 26, kBlack);
        break;
    case Pic::Bombard:
        c.Circle(15, 14, 8, kRampRed + 10);
        c.Line(15, 3, 15, 25, kRampRed + 10);
        c.Line(4, 14, 26, 14, kRampRed + 10);
        break;
    case Pic::Load:
        c.Fill(4, 14, 24, 19, kRampKhaki + 6);
        c.Disc(8, 21, 2, kBlack);
        c.Disc(20, 21, 2, kBlack);
        UnitCounter(c, 11, 4, kRampGreen + 9);
        c.Line(15, 10, 15, 13, kBlack);
        break;
    case Pic::VictoryEdit:
        Flag(c, 9, 6, kRampRed + 10);
        Flag(c, 18, 9, kRampBlue + 10);
        break;
    case Pic::ChangeType:
        UnitCounter(c, 3, 10, kRampGreen + 9);
        UnitCounter(c, 19, 10, kRampRed + 9);
        Arrow(c, 12, 13, 18, kBlack);
        break;
    case Pic::Reinforce:
        UnitCounter(c, 14, 11, kRampGreen + 9);
        Arrow(c, 2, 14, 12, kBlack);
        c.Fill(24, 4, 26, 24, kRampGrey + 2);
        break;
    case Pic::Auxiliary:
        UnitCounter(c, 6, 10, kRampKhaki + 9);
        c.Circle(10, 13, 8, kRampBlue + 10);
        break;
    case Pic::GameLength:
        c.Circle(15, 14, 9, kBlack);
        c.Line(15, 14, 15, 7, kBlack);
        c.Line(15, 14, 20, 16, kBlack);
        break;
    case Pic::Control:
        c.Fill(5, 8, 13, 19, kRampGreen + 9);
        c.Fill(17, 8, 25, 19, kRampBlue + 9);
        c.Fill(7, 20, 11, 22, kBlack);
        c.Fill(19, 20, 23, 22, kBlack);
        break;
    case Pic::VHexes:
        Hexagon(c, 15, 14, kBlack);
        c.Line(12, 11, 15, 18, kRampRed + 10);
        c.Line(15, 18, 18, 11, kRampRed + 10);
        break;
    case Pic::Entrench:
        Trench(c);
        UnitCounter(c, 10, 8, kRampGreen + 9);
        break;
    case Pic::Build:
        Mines(c);
        c.Line(18, 4, 25, 11, kRampBrown + 4);
        c.Fill(16, 3, 21, 6, kRampGrey + 10);
        break;
    case Pic::SaveGame:
        c.Fill(7, 5, 23, 23, kRampBlue + 6);
        c.Fill(10, 5, 20, 11, kRampGrey + 13);
        c.Fill(10, 15, 20, 23, kRampGrey + 10);
        break;
    case Pic::Encyclopaedia:
        c.Fill(6, 5, 24, 23, kRampRed + 6);
        c.Fill(8, 7, 22, 21, kRampKhaki + 12);
        for (int y = 9; y < 21; y += 3)
            c.Line(10, y, 20, y, kBlack);
        break;
    case Pic::SidesOn:
    case Pic::SidesOff:
        // On and off share one drawing and differ only in ink. The centres are 10 apart and each
        // outline is 17 wide, so the two overlap.
        Hexagon(c, 10, 14, pic == Pic::SidesOn ? uint8_t(kBlack) : uint8_t(kRampGrey + 9));
        Hexagon(c, 20, 14, pic == Pic::SidesOn ? uint8_t(kBlack) : uint8_t(kRampGrey + 9));
        break;
    case Pic::FireRange:
        c.Circle(15, 14, 10, kRampRed + 10);
        c.Circle(15, 14, 5, kRampRed + 10);
        c.Disc(15, 14, 1, kBlack);
        break;
    case Pic::Generator:
        MapSheet(c);
        c.Disc(20, 9, 3, kValueYellow);
        break;
    case Pic::LoadMap:
        MapSheet(c);
        Arrow(c, 26, 24, 16, kBlack);
        break;
    case Pic::NewMap:
        MapSheet(c);
        Plus(c, kBlack);
        break;
    case Pic::RedrawMap:
        MapSheet(c);
        c.Circle(15, 14, 5, kBlack);
        break;
    case Pic::MapId:
        MapSheet(c);
        c.Fill(17, 15, 25, 22, kWhite);
        c.Frame(17, 15, 25, 22, kBlack);
        break;
    case Pic::RedrawV:
        Flag(c, 8, 6, kRampRed + 10);
        Hexagon(c, 18, 16, kBlack);
        break;
    }
    return c;
}

// Half the number picks the obstacle and its parity the sign: 5 gives 5 / 2 = 2, the trench, and
// remainder 1, the minus. Numbers from 6 up all give wire.
Canvas BuildFace(int picture) {
    Canvas c(kW, kH, kFace);
    switch (picture / 2) {
    case 0:
        Mines(c);
        break;
    case 1:
        Teeth(c);
        break;
    case 2:
        Trench(c);
        break;
    default:
        Wire(c);
        break;
    }
    if (picture % 2 == 0)
        Plus(c, kRampGreen + 4);
    else
        Minus(c, kRampRed + 8);
    return c;
}

// Never shrinks the sheet or touches existing frames. A new frame takes its state from its index,
// so frame 182 becomes a plain button in state 182 % 5 = 2.
void GrowTo(std::vector<Canvas>& frames, std::size_t count) {
    while (frames.size() < count)
        frames.push_back(InState(Canvas(kW, kH, kFace), int(frames.size() % 5)));
}

} // namespace

void AddBuildMenuIcons(std::vector<Canvas>& pzbutFrames) {
    constexpr int kFirst = 144, kStep = 4, kPictureCount = 8;
    // The last frame written is 144 + 4 * 8 = 176, hence a count of 177.
    GrowTo(pzbutFrames, kFirst + kStep * kPictureCount + 1);
    for (int p = 0; p < kPictureCount; ++p) {
        const Canvas face = BuildFace(p);
        // Only states 0 to 3 are written, as a step of four leaves no room for a fifth: picture 7
        // fills 172..175.
        for (int s = 0; s < kStep; ++s)
            pzbutFrames[std::size_t(kFirst + p * kStep + s)] = InState(face, s);
    }
    // No picture follows the last one, so frame 176 is free to hold its disabled state.
    pzbutFrames[kFirst + kStep * kPictureCount] = InState(BuildFace(kPictureCount - 1), 4);
}

void AddDeploymentIcons(std::vector<Canvas>& newbutFrames) {
    for (const DeployPicture& p : kPictures) {
        // The table is not sorted, so the size is checked for each entry; number + 5 frames are
        // just enough for the last state, at number + 4.
        GrowTo(newbutFrames, std::size_t(p.number + 5));
        const Canvas face = Face(p.pic);
        for (int s = 0; s < 5; ++s)
            newbutFrames[std::size_t(p.number + s)] = InState(face, s);
    }
}

namespace {

constexpr int kObstacleW = 34, kObstacleH = 26;

// Mines under a low mound of earth, more of them at each density, with a
// warning sign on a post.
Canvas MinefieldSprite(int level) {
    // With no fill colour the canvas starts transparent, and the ground shows between the mines.
    Canvas c(kObstacleW, kObstacleH);
    static const int kSpots[8][2] = {{6, 18},  {16, 20}, {26, 17}, {11, 13},
                                     {21, 12}, {29, 22}, {4, 23},  {14, 8}};
    // Levels 0 to 3 give 2, 4, 6 and 8 mines. kSpots holds eight, so a higher level would read
    // past its end. Denser fields keep the earlier mines in place and add more.
    const int count = 2 + level * 2;
    for (int i = 0; i < count; ++i) {
        const int x = kSpots[i][0], y = kSpots[i][1];
        c.Disc(x, y, 2, kRampBrown + 3);
        c.Set(x, y - 1, kRampGrey + 12);
        c.Set(x - 1, y, kRampBrown + 6);
    }
    c.Line(30, 2, 30, 13, kRampBrown + 2);
    c.Fill(25, 2, 33, 7, kRampRed + 11);
    c.Frame(25, 2, 33, 7, kBlack);
    c.Line(27, 4, 31, 4, kWhite);
    return c;
}

// A belt of concrete pyramids; the high belt has a second row.
Canvas TeethSprite(bool high, bool shifted) {
    Canvas c(kObstacleW, kObstacleH);
    const int rows = high ? 2 : 1;
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < 4; ++i) {
            // The rows take opposite offsets of 0 and 3 pixels, so the teeth are staggered, and
            // `shifted` swaps which row is moved. Row 0 covers y = 15..23 and row 1 y = 6..14, so
            // nine pixels is the least step that keeps them apart.
            const int x = 2 + i * 8 + ((r + shifted) % 2) * 3, base = 23 - r * 9;
            for (int k = 0; k < 5; ++k)
                c.Line(x + k, base - k * 2, x + 6 - k, base - k * 2,
                       uint8_t(kRampGrey + 13 - k * 2));
        }
    return c;
}

// Posts with strands of wire coiled between them.
Canvas WireSprite() {
    Canvas c(kObstacleW, kObstacleH);
    for (int x : {2, 16, 30})
        c.Fill(x, 8, x + 1, 23, kRampBrown + 4);
    // Circles of radius 3 set three pixels apart overlap and read as one coil; the light pixel
    // falls on each circle's top row, y = 12.
    for (int x = 2; x < 32; x += 3) {
        c.Circle(x + 1, 15, 3, kRampGrey + 3);
        c.Set(x, 12, kRampGrey + 12);
    }
    c.Line(2, 9, 31, 9, kBlack);
    c.Line(2, 21, 31, 21, kBlack);
    return c;
}

} // namespace

// CraterFrames must call this after its own resize to 84 frames, which would otherwise cut off
// frame 91. The frames written here miss its craters, rubble, fire and smoke.
void AddObstacleSprites(std::vector<Canvas>& archive14Frames) {
    // Padding frames are single-pixel canvases, and a longer archive is left at its length.
    if (archive14Frames.size() < 92) archive14Frames.resize(92, Canvas(1, 1));
    for (int i = 0; i < 4; ++i) {
        // i = 0 and 1 give the low belt in frames 21 and 22, i = 2 and 3 the high one in 23 and
        // 24; odd values are the shifted pictures.
        archive14Frames[std::size_t(21 + i)] = TeethSprite(i >= 2, i % 2 == 1);
        archive14Frames[std::size_t(26 + i)] = MinefieldSprite(i);
    }
    archive14Frames[91] = WireSprite();
}
