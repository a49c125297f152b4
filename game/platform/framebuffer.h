// The off-screen windows every screen draws into, and the present that shows
// the back buffer.
#pragma once

#include "platform/gfx.h"

// The back-buffer window and its whole-window pane (the screen pane); the
// display window receives the back buffer's picture on each present only
// with ZR_PRESENT_CHECK set (the back end keeps the picture it shows).
extern GfxWindow* gBackBufferWindow;
extern GfxPane* gScreenPane;
extern GfxWindow* gDisplayWindow;
extern GfxPane* gDisplayPane;
// The mini-map window with its 160 x 200 pane (one pixel a hex).
extern GfxWindow* gMiniMapWindow;
extern GfxPane* gMiniMapPane;

// Makes the back-buffer and display windows the given size, cleared to 0.
void CreateBackBuffer(int width, int height);
void DestroyBackBuffer();
// Shows what was drawn on the back buffer since the last present; a failing
// step ends the present quietly.
void PresentBackBuffer();
