// Prompts and value editors: a line editor drawn in the current pane that
// takes one key a pass from the last-key slot and ends on Enter or Esc, and
// the number prompts and value editors built on it.
#pragma once

#include <cstdint>

constexpr int kPromptBufferSize = 120; // a line holds at most 119 characters
constexpr int16_t kPromptCancelled = -9999;

// Edits `buffer` (at least 120 bytes) at (x, y) of the current pane; clear 1
// empties it first. Holds at most min(119, limit - 1) characters; Esc
// leaves it empty and, given `cancelled`, sets it (else clears it). Returns
// the buffer.
char* EditLineAt(int pane, char* buffer, int clear, int limit, int16_t x, int16_t y,
                 bool* cancelled = nullptr);
// The same for a secret such as a password: each character typed is shown
// as an asterisk, never as itself. True on Enter, false on Esc (the buffer
// then empty).
bool EditMaskedLineAt(int pane, char* buffer, int clear, int limit, int16_t x, int16_t y);
// The same at the text cursor.
char* EditLine(int pane, char* buffer, int clear, int limit, bool* cancelled = nullptr);
// The same with a label before the line; 1 on Enter, 0 on Esc.
int PromptText(int pane, char* buffer, const char* label, int clear, int limit, int16_t x,
               int16_t y);
// A number typed in the pane, cut to 16 bits; -9999 when cancelled.
int16_t PromptNumber(int pane, const char* label);
// A number of at most `digits` characters typed in the pane, into `value`;
// false, `value` untouched, when cancelled.
bool PromptLong(int pane, const char* label, int digits, int32_t* value);
// A number clamped to 0..65535; 0 when cancelled.
uint16_t PromptUnsigned(int pane, const char* label);
// Show the value after the label and let the player change it. Esc gives 0;
// given `cancelled`, it is set on Esc and cleared on Enter, so a caller can
// keep the value it had.
uint16_t EditUnsignedValue(int pane, const char* label, uint16_t value, bool* cancelled = nullptr);
int16_t EditSignedValue(int pane, const char* label, int16_t value, bool* cancelled = nullptr);
uint8_t EditByteValue(int pane, const char* label, uint8_t value, bool* cancelled = nullptr);
// Decimal conversion: leading blanks and a sign, stops at the first other
// character, 0 without digits; saturates instead of overflowing.
int32_t ParseLong(const char* text);
