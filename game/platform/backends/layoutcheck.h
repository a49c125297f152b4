// The layout check of the scripted runner: it keeps the texts and buttons
// still to be seen on the back buffer and finds, in each frame shown, the
// texts a player would see cut or jumbled: a text that leaves its pane or
// the screen (on the map view, which scrolls under its texts, only one cut
// at the view's left or right edge), a caption that leaves its button, a text that lies over
// another text or over a button or touches the text beside it so that the
// two read as one word, a text that crosses a frame of the picture it is
// drawn on, a text that falls out of the panel of the column it continues,
// a text whose end a field drawn after it cuts off, and a line that its
// drawer broke out of a longer one to fit its pane (BrokenTextLines).
//
// What is still seen is read from the pixels: a text or a button stays as
// long as most of the pixels its drawing set still hold what it set, and
// for a text most of the ground between its glyphs too, so a text whose
// area was cleared, filled or drawn over is gone, whatever did it. Two texts overlap where a pixel
// of one's glyphs is a pixel of the other's (lines set close together whose glyphs do not meet are
// no fault, nor a text on a pane whose fill hid the other's ground there); a text lies over a
// button where a pixel of its glyphs is one the button's drawing changed (a button that drew
// nothing is only a place to click, and one that drew only its caption is no more than that text).
// A text drawn again in the same place with the same words takes the place of the first; the texts
// drawn while a button is drawn are its own caption, and a text that lies wholly inside a button is
// its label.
//
// The picture under a text is read from the pixels before it was drawn: a
// frame is a straight line of one colour, not the text's ground, that runs
// right across the text and a pixel beyond it (the scan lines of a display,
// lines of one colour again and again, are its ground). A text drawn below
// another at the same place of its pane is the next row of that column:
// on another ground it has left the panel the column is in.
#pragma once

#include "platform/backend.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zr {

class LayoutCheck {
  public:
    // Something is about to be drawn into `area`.
    void Drawing(const ScreenPixels& screen, const ScreenBox& area);
    // It was drawn (closes the Drawing before it).
    void Drawn(const ScreenPixels& screen, const DrawnItem& item);
    // The faults of the frame shown that were not reported before, each a
    // line "layout PANE X Y TEXT: REASON".
    std::vector<std::string> Check(const ScreenPixels& screen);

  private:
    struct Item {
        uint64_t serial = 0;
        bool button = false;
        int id = 0;    // a button's id; a text's: the button it is the caption of, 0 none
        int pane = -1; // as drawn
        int x = 0, y = 0;
        std::string text;
        ScreenBox box;  // a text's glyphs in its font; what a button's drawing changed
        ScreenBox rect; // a button's rectangle; a text's box
        ScreenBox paneBox;
        std::vector<std::pair<uint32_t, uint8_t>> ink;    // screen offset, value set, in order
        std::vector<std::pair<uint32_t, uint8_t>> ground; // a text's other pixels in its box
        ScreenBox area;           // a text's cells, where its drawing went on to
        int groundColour = -1;    // the colour most of a text's box held before it
        int wordGap = 1;          // texts of its font closer than this read as one word
        std::string pictureFault; // what the picture under the text showed wrong
        bool broken = false;      // a piece of a longer line, broken to fit its pane
    };
    struct Pending {
        ScreenBox area;
        std::vector<uint8_t> before; // the area's pixels before the drawing
        uint64_t firstSerial = 0;    // the first item drawn inside it
        ScreenBox around;            // the area and a margin around it
        std::vector<uint8_t> aroundBefore;
    };

    bool Fits(const ScreenPixels& screen);
    static bool Shown(const ScreenPixels& screen, const Item& item);
    static bool ShareAPixel(const Item& a, const Item& b);
    static bool CoveredByPane(const ScreenPixels& screen, const Item& a, const Item& b);
    static bool Touch(const Item& a, const Item& b);
    static bool CutAtItsEnd(const ScreenPixels& screen, const Item& text);
    // Reads the picture under a text from its pixels before the drawing.
    void ReadGround(const Pending& p, Item& text) const;
    // Drops the items that overlap `box` (all, without one) and are no longer seen.
    void Prune(const ScreenPixels& screen, const ScreenBox* box, uint64_t keep = 0);
    void Report(const Item& item, const std::string& reason, std::vector<std::string>& out);
    static std::string Describe(const Item& item);

    int width_ = 0, height_ = 0;
    std::vector<Pending> pending_;
    std::vector<Item> items_;
    std::vector<Item> hidden_; // drawn where nothing of them could be seen
    uint64_t nextSerial_ = 1;
    uint64_t checkedSerial_ = 0; // items up to this one were checked in a frame
    std::size_t prunedSize_ = 0; // the item count after the last full prune
    std::set<std::string> reported_;
};

} // namespace zr
