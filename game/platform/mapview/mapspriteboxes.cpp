#include "platform/mapview/mapspriteboxes.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Measured {
    MapSpriteCall call;
    bool drawn = false; // a sprite that draws nothing, or was not looked up, is never skipped
    MapPaneBox box{};
};

enum class PassKind { kNone, kMeasuring, kSkipping };

struct SpriteBoxes {
    std::vector<Measured> measured;
    bool known = false; // the measuring pass of this redraw is done
    PassKind pass = PassKind::kNone;
    std::size_t next = 0;
    MapPaneBox part{}; // the part drawn, in pane pixels
    // The sprite last met may be skipped: one looked up all the same (under
    // the check) must have the box measured.
    bool wouldSkip = false;
};
SpriteBoxes gBoxes;

bool Meets(const MapPaneBox& a, const MapPaneBox& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

} // namespace

MapSpritePass::MapSpritePass(const GfxPane* pane, MapLogMode mode) {
    SpriteBoxes& b = gBoxes;
    b.next = 0;
    b.pass = PassKind::kNone;
    int32_t x0, y0, x1, y1;
    if (mode == MapLogMode::kMeasure) {
        b.measured.clear();
        b.known = false;
        b.pass = PassKind::kMeasuring;
    } else if (mode == MapLogMode::kOff && b.known && pane && GfxClipRect(pane, x0, y0, x1, y1)) {
        b.part = {x0 - pane->x0, y0 - pane->y0, x1 - pane->x0, y1 - pane->y0};
        b.pass = PassKind::kSkipping;
    }
}

MapSpritePass::~MapSpritePass() {
    if (gBoxes.pass == PassKind::kMeasuring) gBoxes.known = true;
    gBoxes.pass = PassKind::kNone;
}

MapSpritePassPaused::MapSpritePassPaused()
    : pass_(int(gBoxes.pass)), next_(gBoxes.next), wouldSkip_(gBoxes.wouldSkip) {
    gBoxes.pass = PassKind::kNone;
}

MapSpritePassPaused::~MapSpritePassPaused() {
    gBoxes.pass = PassKind(pass_);
    gBoxes.next = next_;
    gBoxes.wouldSkip = wouldSkip_;
}

void ForgetMapSpriteBoxes() {
    gBoxes.measured.clear();
    gBoxes.known = false;
}

bool MapSpriteMissesPart(const MapSpriteCall& call) {
    SpriteBoxes& b = gBoxes;
    b.wouldSkip = false;
    if (b.pass != PassKind::kSkipping) return false;
    // A pass that meets other sprites than the measuring pass did skips
    // nothing more.
    if (b.next >= b.measured.size() || !(b.measured[b.next].call == call)) {
        b.pass = PassKind::kNone;
        return false;
    }
    const Measured& m = b.measured[b.next++];
    b.wouldSkip = m.drawn && !Meets(m.box, b.part);
    return b.wouldSkip;
}

void NoteMapSpriteBox(const MapSpriteCall& call, const MapPaneBox* box) {
    SpriteBoxes& b = gBoxes;
    if (b.pass == PassKind::kMeasuring) {
        Measured m;
        m.call = call;
        m.drawn = box != nullptr;
        if (box) m.box = *box;
        b.measured.push_back(m);
        return;
    }
    if (!b.wouldSkip) return;
    b.wouldSkip = false;
    const MapPaneBox& was = b.measured[b.next - 1].box;
    if (box && box->x0 == was.x0 && box->y0 == was.y0 && box->x1 == was.x1 && box->y1 == was.y1)
        return;
    std::fprintf(stderr, "sprite %d of the map's pass would be skipped by a box it does not have\n",
                 int(b.next - 1));
    std::abort();
}
