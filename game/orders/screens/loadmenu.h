// Loading and unloading units, and the message shown over a unit's panel.
#pragma once

// The unit the caller makes current: the carrier after a load, the
// unloaded passenger after an unload, the unit itself when nothing changed,
// or the unload refusal -2 or -3.
int LoadMenu(int unit);
// Formats and shows the message in the message pane, waits the message
// delay, then redraws the unit's status panel.
void ShowUnitMessage(int unit, const char* format, ...) __attribute__((format(printf, 2, 3)));
