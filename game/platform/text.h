// The text and pane layer every screen draws through: the table of drawing
// panes, the current pane, font and text cursor, the six colour translation
// tables, and the calls that draw strings and shape frames.
#pragma once

#include "platform/gfx.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int kPaneCount = 30;
// Panes of the table that the rules print in: the message pane, the top
// line above the map, and the whole screen.
constexpr int kMessagePane = 3;
constexpr int kTopLinePane = 4;
constexpr int kScreenPane = 5;

// A pane's rectangle in back-buffer pixels, right and bottom exclusive.
struct PaneRect {
    int16_t x0, y0, x1, y1;
};

// 0 map view, 1 side panel, 2 right part of the map area, 3 bottom bar,
// 4 top line, 5 whole screen, 6 picture strip, 7 mini-map box, 10..29
// temporary panes.
extern GfxPane* gPaneTable[kPaneCount];
extern PaneRect gPaneRect[kPaneCount];
// The pane records kept beside the handles (window, inclusive corners).
extern GfxPane gPaneDescriptor[kPaneCount];

extern int32_t gCurrentPane;
extern GfxFont gCurrentFont;
extern int16_t gTextCursorX;
extern int16_t gTextCursorY;
extern int16_t gLeftMargin;
extern uint8_t gFixedPitch;
extern int16_t gTextBackground;
extern uint8_t gTextColourTables[6][256];
// Button states 0..4 draw through tables 1, 2, 4, 5 and 3.
extern uint8_t* gButtonStateColours[5];
extern char gPrintBuffer[622];

// Called before a string is drawn. Nothing in the game sets it: tests set it
// to collect the lines a screen draws. (The turn recorder takes the texts
// through its own service, platform/recorder.h.)
using TextHook = void (*)(const GfxPane* pane, int32_t x, int32_t y, const uint8_t* table,
                          const char* text);
extern TextHook gTextHook;

// The pane table index of a pane handle among entries 0..9, -1 when absent.
int FindPaneIndex(const GfxPane* pane);
// The pane table index of a pane handle among all entries, -1 when absent.
int PaneIndexAnywhere(const GfxPane* pane);

// The back buffer as the back end's layout check reads it, for drawing into
// `pane`: no pixels when the back end checks no layout or the pane lies in
// another window, and the drawing then tells the back end nothing.
zr::ScreenPixels LayoutScreen(const GfxPane* pane);
// The pane's rectangle in screen pixels, right and bottom exclusive.
zr::ScreenBox PaneScreenBox(const GfxPane* pane);

GfxPane* SetPane(int n, int16_t x0, int16_t y0, int16_t x1, int16_t y1);
// While one lives, texts are placed, recorded and logged as ever but draw
// no pixel: the picture they make is already on the pane (KeptPicture).
// Never while the back end checks the layout, which reads what is drawn.
class TextGlyphsHeld {
  public:
    TextGlyphsHeld();
    ~TextGlyphsHeld();
    TextGlyphsHeld(const TextGlyphsHeld&) = delete;
    TextGlyphsHeld& operator=(const TextGlyphsHeld&) = delete;

  private:
    bool before_;
};
void DrawTextRaw(const GfxPane* pane, int32_t x, int32_t y, const uint8_t* table, const char* text);
// Everything the pixels of `text` drawn at (x, y) through `pane` and
// `table` are made from, besides the pixels under it: the pane and its
// window, the font, pitch, background and margin, the ink table's entries
// and the text. Equal keys draw the same over the same pixels.
std::string TextDrawingKey(const GfxPane* pane, int32_t x, int32_t y, const uint8_t* table,
                           const char* text);
void DrawTextColoured(int32_t x, int32_t y, const uint8_t* table, const char* text);
void DrawTextPlain(int32_t x, int32_t y, const char* text);
void PrintAt(int32_t x, int32_t y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void PrintInWindow(int32_t x, int32_t y, const uint8_t* table, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void PrintCentred(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void PrintAtCursor(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SetTextCursor(int16_t x, int16_t y);
// Where drawing `text` at (x, y) in the current font leaves the text cursor:
// past its last character, each line end starting a line below at the left
// margin (a null text leaves it at (x, y)).
void TextCursorAfter(int32_t x, int32_t y, const char* text, int32_t& cursorX, int32_t& cursorY);
int16_t TextWidth(const char* text);
// The lines `text` takes in the current font when no line may be wider than
// `width` pixels: a line breaks at a line end, else at the last space that
// lets it fit (spaces at a break are dropped), and a word wider than a line
// is broken after the last character that fits (every line holds at least
// one character). A text that fits stays one line, as it is.
std::vector<std::string> BreakTextLines(const char* text, int32_t width);
void SetCurrentFont(GfxFont font);
void SetTextHook(TextHook hook);
// Draws a frame of a shape held in a pool block; nothing for a missing shape
// or a frame outside 0 .. count - 1.
void DrawShapeFrame(const GfxPane* pane, const void* shape, int32_t frame, int32_t x, int32_t y);
int16_t AbsShort(int16_t v);

// The bytes of a sprite archive or font held in a pool block.
GfxShape ShapeOfBlock(const void* block);
GfxFont FontOfBlock(const void* block);
// A sprite archive of the resource cache with the index the cache read once
// (AdhArchive); an empty shape for none.
GfxShape ShapeOfArchive(const zr::ShapeArchive* archive);
