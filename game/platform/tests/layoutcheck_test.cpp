// The scripted runner's layout check on a small screen of 120 x 60 pixels
// with one pane at (10, 10)-(110, 50): texts are drawn as a chequer of ink in
// their extent in a font whose space is 4 pixels wide, buttons as a filled
// box, pictures as fills, and each case names the faults the
// frame shown after its steps must bring.
#include "platform/backends/layoutcheck.h"
#include "platform/brokentextlines.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 120, kHeight = 60;
// Boxes are half-open, as the loops of Paint show: the pane covers x 10 to 109 and y 10 to 49,
// which is 100 by 40 pixels. A text 30 wide at x 80 of the pane therefore ends at screen x 120,
// ten columns past the pane but just inside the screen.
constexpr zr::ScreenBox kPane{10, 10, 110, 50};
constexpr zr::ScreenBox kWhole{0, 0, kWidth, kHeight};

// The cases fill this in by position, so a new field belongs at the end with a default that leaves
// the existing steps unchanged; inserting one in the middle would silently shift flags such as map
// and broken.
struct Step {
    enum Kind { Text, Button, Fill, Caption, Hotspot, HotArea, Frame } kind;
    // The two systems differ by the pane's corner: a text at (5, 5) starts at screen (15, 15), so
    // the fill that clears it is written with 15, 15.
    int x = 0, y = 0, w = 0, h = 8; // in the pane; a fill in screen pixels
    const char* text = "";
    int colour = 9;       // ink, or the fill; a button's id for Button and Caption
    bool whole = false;   // a text in the whole-screen pane 5, else pane 1
    // The half is chosen by the parity of the screen position, not of the place within the text.
    // Two overlapping texts with the same setting thus ink the same pixels where they meet, while
    // texts with opposite settings share a region without sharing a pixel.
    bool odd = false;     // a text's chequer inks the other half of the pixels
    // With 40 on a button 30 wide at x 40, the caption runs from 41 to 81 and passes the button's
    // end at 70.
    int captionWidth = 0; // a Caption's width, when not the button's less 2
    bool map = false;     // a text on the map view (pane 0), in the pane of pane 1
    bool broken = false;  // a text its drawer broke out of a longer line
};

// Plays the part of the program's drawing code for one case. Texts and buttons are announced to
// the check before and after their pixels change, while a fill alters the pixels without a word,
// so the check can learn of it from the picture alone. Pixels, check and faults last for the whole
// case and build up over its steps and frames.
class Screen {
  public:
    // One check serves all frames of a case, since the case of a fault seen in two frames relies
    // on what it remembers: Show adds whatever it is given and drops no repeats itself.
    zr::LayoutCheck check;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(kWidth * kHeight, 0);
    std::vector<std::string> faults;

    // The view points into the pixels rather than copying them; that vector is never resized, so
    // the pointer holds as long as the Screen does.
    zr::ScreenPixels View() const { return {pixels.data(), kWidth, kHeight}; }

    // Paints the box cut to `clip` and the screen; returns the pixels set.
    std::vector<uint32_t> Paint(const zr::ScreenBox& box, const zr::ScreenBox& clip, int colour,
                                bool chequer, bool odd = false) {
        // The three limits are intersected, so a box wholly outside gives an empty list: a text at
        // pane x 104 begins at screen x 114, past the pane's end at 110, and the inner loop never
        // runs. Cutting at 0 also keeps the index and the parity test below from going negative.
        std::vector<uint32_t> set;
        for (int y = std::max({box.y0, clip.y0, 0}); y < std::min({box.y1, clip.y1, kHeight}); ++y)
            for (int x = std::max({box.x0, clip.x0, 0}); x < std::min({box.x1, clip.x1, kWidth});
                 ++x)
                if (!chequer || (x + y) % 2 == (odd ? 1 : 0)) {
                    pixels[y * kWidth + x] = uint8_t(colour);
                    // Pixels are named by their index in the row-by-row picture, so (15, 15) is 15
                    // * 120 + 15 = 1815. A pixel is listed even when it already had this colour.
                    set.push_back(uint32_t(y * kWidth + x));
                }
        return set;
    }

    // Turns a step into the record handed to the check. The box is moved to screen pixels but
    // deliberately not cut: a label at pane x -4 keeps its left edge at screen x 6, left of the
    // pane's edge at 10, and the check can see that it sticks out. Paint does the cutting.
    zr::DrawnItem Item(const Step& s, bool button) const {
        const zr::ScreenBox pane = s.whole ? kWhole : kPane;
        zr::DrawnItem item;
        item.button = button;
        item.id = button ? s.colour : 0;
        item.pane = s.whole ? 5 : s.map ? 0 : 1;
        // These stay in pane coordinates, and they are the numbers the expected fault lines quote
        // after the pane number.
        item.x = s.x;
        item.y = s.y;
        item.text = s.text;
        item.box = {pane.x0 + s.x, pane.y0 + s.y, pane.x0 + s.x + s.w, pane.y0 + s.y + s.h};
        item.paneBox = pane;
        // Decides the two ML Level cases: the label ends at pane x 45, so a value at 48 leaves 3
        // pixels and is a fault, while one at 49 leaves 4 and is not.
        item.wordGap = 4;
        return item;
    }

    void DrawText(const Step& s) {
        zr::DrawnItem item = Item(s, false);
        // Must come before Paint, so that the check is shown the screen as it was under the text.
        check.Drawing(View(), item.box);
        const std::vector<uint32_t> ink = Paint(item.box, item.paneBox, s.colour, true, s.odd);
        item.ink = ink;
        // A named object, so that it is still alive during the call to Drawn; an unnamed temporary
        // would be gone before it.
        const BrokenTextLines marked(s.broken);
        check.Drawn(View(), item);
    }

    void Run(const Step& s) {
        switch (s.kind) {
        case Step::Text:
            DrawText(s);
            break;
        case Step::Button:
        case Step::Caption:
        case Step::Hotspot:
        case Step::HotArea: {
            // A button's box, with a caption drawn inside it for Caption;
            // nothing drawn for Hotspot, nor for HotArea, whose picture was
            // drawn before.
            zr::DrawnItem item = Item(s, true);
            item.hotArea = s.kind == Step::HotArea;
            // Painted before Drawing is called, so nothing changes between Drawing and Drawn and
            // the picture counts as already there.
            if (item.hotArea) Paint(item.box, item.paneBox, 6, false);
            check.Drawing(View(), item.box);
            if (s.kind == Step::Button || s.kind == Step::Caption)
                Paint(item.box, item.paneBox, 6, false);
            // The caption is drawn between the button's Drawing and Drawn calls, so its own pair
            // of calls is nested inside them; drawn after the button was finished, it would be a
            // separate text. For a 30 by 12 button at (40, 5) it is a 28 by 10 text at (41, 6), in
            // ink 1 on the box's 6.
            if (s.kind == Step::Caption)
                DrawText({Step::Text, s.x + 1, s.y + 1, s.captionWidth ? s.captionWidth : s.w - 2,
                          s.h - 2, s.text, 1});
            check.Drawn(View(), item);
            break;
        }
        case Step::Fill:
            Paint({s.x, s.y, s.x + s.w, s.y + s.h}, kWhole, s.colour, false);
            break;
        case Step::Frame:
            Show();
            break;
        }
    }

    void Show() {
        // The lines are moved out of the returned list, which the loop keeps alive until it ends.
        for (std::string& line : check.Check(View()))
            faults.push_back(std::move(line));
    }
};

struct Case {
    const char* what;
    std::vector<Step> steps;
    // Compared as a whole, so wording, order and number must all match; an empty list demands that
    // no fault is found.
    std::vector<std::string> faults;
};

TEST(LayoutCheck, FaultsOfTheFrameShown) {
    // Many cases come in pairs on either side of a limit. A frame line at screen x 15, where the
    // text starts, is a fault and one at x 14 is not; a field that starts at x 40 cuts a name
    // ending at 55, and one that starts at 55 does not. When changing a position, keep its
    // neighbour case on the other side.
    const Case cases[] = {
        {"a text inside its pane", {{Step::Text, 5, 5, 30, 8, "Infantry"}}, {}},
        {"a message broken onto two lines to fit its pane, and one of two lines of its own",
         {{Step::Text, 5, 5, 80, 8, "You cannot delete an existing core", 9, false, false, 0, false,
           true},
          {Step::Text, 30, 13, 30, 8, "formation!", 9, false, true, 0, false, true},
          {Step::Text, 5, 22, 60, 8, "Delete existing core"},
          {Step::Text, 5, 30, 30, 8, "formation? Y/N", 9, false, true}},
         {"layout 1 5 5 You cannot delete an existing core: is broken onto lines to fit its pane",
          "layout 1 30 13 formation!: is broken onto lines to fit its pane"}},
        {"a text that leaves its pane",
         {{Step::Text, 80, 5, 30, 8, "Armour"}},
         {"layout 1 80 5 Armour: leaves the pane"}},
        {"a text that leaves the screen",
         {{Step::Text, 100, 5, 30, 8, "Artillery", 9, true}},
         {"layout 5 100 5 Artillery: leaves the screen"}},
        {"a text wholly outside its pane, nothing of it drawn",
         {{Step::Text, 104, 5, 30, 8, "Ammunition"}},
         {"layout 1 104 5 Ammunition: leaves the screen"}},
        {"a map label cut at the view's side",
         {{Step::Text, -4, 5, 20, 8, "C0-PL", 9, false, false, 0, true}},
         {"layout 0 -4 5 C0-PL: leaves the pane"}},
        {"a map label cut at the view's foot, which scrolls under it",
         {{Step::Text, 5, 36, 20, 8, "D1", 9, false, false, 0, true}},
         {}},
        {"a number drawn over its label",
         {{Step::Text, 5, 5, 40, 8, "Remaining"}, {Step::Text, 40, 5, 6, 8, "0", 12}},
         {"layout 1 40 5 0: overlaps text 1 5 5 Remaining"}},
        {"a message pane over the end of a heading of another pane",
         {{Step::Text, 0, 12, 40, 8, "SELECT FORMATION", 9, true},
          {Step::Fill, 22, 10, 88, 40, "", 15},
          {Step::Text, 14, 3, 30, 8, "Message"}},
         {}},
        {"a heading over a button",
         {{Step::Button, 40, 5, 30, 12, "DONE", 199}, {Step::Text, 30, 8, 20, 8, "Heading"}},
         {"layout 1 30 8 Heading: overlaps button 199"}},
        {"a button drawn over part of a heading",
         {{Step::Text, 30, 8, 20, 8, "Heading"}, {Step::Button, 46, 5, 30, 12, "DONE", 199}},
         {"layout 1 30 8 Heading: overlaps button 199"}},
        {"two lines whose boxes meet and whose glyphs do not",
         {{Step::Text, 5, 5, 40, 10, "Rifle Squad"},
          {Step::Text, 5, 12, 40, 10, "Mortar Team", 9, false, true}},
         {}},
        {"a button's own caption", {{Step::Caption, 40, 5, 30, 12, "DONE", 199}}, {}},
        {"a caption wider than its button",
         {{Step::Caption, 40, 5, 30, 12, "Show/Hide Formation IDs", 12, false, false, 40}},
         {"layout 1 41 6 Show/Hide Formation IDs: leaves button 12"}},
        {"a heading over a hot area's picture",
         {{Step::HotArea, 40, 5, 30, 12, "", 180}, {Step::Text, 30, 8, 20, 8, "PURCHASE"}},
         {"layout 1 30 8 PURCHASE: overlaps button 180"}},
        {"a text over a place to click that shows nothing",
         {{Step::Hotspot, 40, 5, 30, 12, "", 501}, {Step::Text, 30, 8, 20, 8, "Heading"}},
         {}},
        {"a text printed wholly inside a button",
         {{Step::Button, 20, 5, 60, 20, "", 120}, {Step::Text, 25, 10, 30, 8, "Rifle Squad"}},
         {}},
        {"a number cleared and drawn again",
         {{Step::Text, 5, 5, 10, 8, "12"},
          {Step::Fill, 15, 15, 10, 8, "", 0},
          {Step::Text, 5, 5, 10, 8, "13"}},
         {}},
        {"a text covered by a panel, then another over the panel",
         {{Step::Text, 5, 5, 40, 8, "Orders"},
          {Step::Fill, 10, 10, 60, 20, "", 3},
          {Step::Text, 20, 7, 40, 8, "Fire"}},
         {}},
        {"the same text drawn again, then highlighted",
         {{Step::Text, 5, 5, 30, 8, "EXIT"},
          {Step::Frame},
          {Step::Text, 5, 5, 30, 8, "EXIT"},
          {Step::Text, 5, 5, 30, 8, "EXIT", 14}},
         {}},
        {"a fault seen in two frames is logged once",
         {{Step::Text, 5, 5, 40, 8, "Remaining"},
          {Step::Text, 40, 5, 6, 8, "0", 12},
          {Step::Frame},
          {Step::Fill, 10, 10, 100, 40, "", 0},
          {Step::Text, 5, 5, 40, 8, "Remaining"},
          {Step::Text, 40, 5, 6, 8, "0", 12}},
         {"layout 1 40 5 0: overlaps text 1 5 5 Remaining"}},
        {"a value set closer to its label than a space",
         {{Step::Text, 5, 5, 40, 8, "ML Level"}, {Step::Text, 48, 5, 20, 8, "0000", 12}},
         {"layout 1 48 5 0000: touches text 1 5 5 ML Level"}},
        {"a value a space after its label",
         {{Step::Text, 5, 5, 40, 8, "ML Level"}, {Step::Text, 49, 5, 20, 8, "0000", 12}},
         {}},
        {"a name whose end the next field covers",
         {{Step::Text, 5, 5, 40, 8, "105mm Battery"}, {Step::Fill, 40, 10, 30, 20, "", 3}},
         {"layout 1 5 5 105mm Battery: is cut by its field"}},
        {"a name beside the next field",
         {{Step::Text, 5, 5, 40, 8, "105mm Battery"}, {Step::Fill, 55, 10, 30, 20, "", 3}},
         {}},
        {"a column of single letters beside a word",
         {{Step::Text, 5, 5, 40, 8, "HQ Section"}, {Step::Text, 46, 5, 6, 8, "R", 12}},
         {}},
        {"a line printed in two pieces",
         {{Step::Text, 5, 5, 40, 8, "Turn "}, {Step::Text, 45, 5, 10, 8, "3", 12}},
         {}},
        {"a text across a frame line",
         {{Step::Fill, 30, 12, 1, 20, "", 7}, {Step::Text, 5, 5, 40, 8, "Description"}},
         {"layout 1 5 5 Description: crosses a frame"}},
        {"a text that starts on a frame line",
         {{Step::Fill, 15, 12, 1, 20, "", 7}, {Step::Text, 5, 5, 40, 8, "Description"}},
         {"layout 1 5 5 Description: crosses a frame"}},
        {"a text on a frame that runs under it",
         {{Step::Fill, 10, 18, 100, 2, "", 7}, {Step::Text, 5, 5, 40, 8, "Briefing"}},
         {"layout 1 5 5 Briefing: crosses a frame"}},
        {"a text running into a black box",
         {{Step::Fill, 10, 10, 100, 30, "", 2},
          {Step::Fill, 40, 12, 40, 20, "", 0},
          {Step::Text, 5, 5, 40, 8, "Result"}},
         {"layout 1 5 5 Result: crosses a frame"}},
        {"the tails of a text's letters on a frame line under it",
         {{Step::Fill, 10, 21, 100, 2, "", 7}, {Step::Text, 5, 5, 40, 8, "Sniper"}},
         {}},
        {"a text just beside a frame line",
         {{Step::Fill, 14, 12, 1, 20, "", 7}, {Step::Text, 5, 5, 40, 8, "Description"}},
         {}},
        // Seams of a tiled backdrop 30 pixels apart against the two edges of
        // a panel 50 pixels apart, each with one line under the text.
        {"a text across one seam of a tiled backdrop",
         {{Step::Fill, 20, 12, 1, 20, "", 7},
          {Step::Fill, 50, 12, 1, 20, "", 7},
          {Step::Fill, 80, 12, 1, 20, "", 7},
          {Step::Fill, 110, 12, 1, 20, "", 7},
          {Step::Text, 30, 5, 30, 8, "Closing"}},
         {}},
        {"a text across one edge of a panel",
         {{Step::Fill, 50, 12, 1, 20, "", 7},
          {Step::Fill, 100, 12, 1, 20, "", 7},
          {Step::Text, 30, 5, 30, 8, "Closing"}},
         {"layout 1 30 5 Closing: crosses a frame"}},
        {"a text on the scan lines of a display",
         {{Step::Fill, 10, 16, 100, 1, "", 7},
          {Step::Fill, 10, 19, 100, 1, "", 7},
          {Step::Fill, 10, 22, 100, 1, "", 7},
          {Step::Text, 5, 5, 40, 8, "Scenario"}},
         {}},
        {"the rows of a column that run out of their panel",
         {{Step::Fill, 10, 10, 100, 21, "", 2},
          {Step::Text, 5, 5, 40, 8, "020"},
          {Step::Text, 5, 13, 40, 8, "021"},
          {Step::Text, 5, 21, 40, 8, "022"},
          {Step::Text, 5, 29, 40, 8, "023"}},
         {"layout 1 5 21 022: leaves the panel of text 1 5 13 021"}},
        {"the rows of a striped list",
         {{Step::Fill, 10, 15, 100, 8, "", 2},
          {Step::Fill, 10, 31, 100, 8, "", 2},
          {Step::Text, 5, 5, 40, 8, "020"},
          {Step::Text, 5, 13, 40, 8, "021"},
          {Step::Text, 5, 21, 40, 8, "022"},
          {Step::Text, 5, 29, 40, 8, "023"}},
         {}},
        {"the rows of a column within their panel",
         {{Step::Fill, 10, 10, 100, 40, "", 2},
          {Step::Text, 5, 5, 40, 8, "020"},
          {Step::Text, 5, 13, 40, 8, "021"},
          {Step::Text, 5, 21, 40, 8, "022"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new screen for each case, so that neither pixels nor remembered faults carry over.
        Screen screen;
        for (const Step& s : c.steps)
            screen.Run(s);
        // Shows the final state; a Frame step is needed only for an extra look in between.
        screen.Show();
        EXPECT_EQ(screen.faults, c.faults);
    }
}

} // namespace
