// PBEM passwords. The game file keeps, in the 10 bytes of each player's
// password in gEmail, a keyed one-way digest of the password (never the text):
// checking a password digests what the player typed and compares digests.
// Letters count without their case.
#pragma once

#include <cstdint>

constexpr int kPbemPasswordBytes = 10;
// The longest password the line editor takes.
constexpr int kPbemPasswordMaxLength = 9;

// True when the player (0 or 1) has a password.
bool PbemPasswordSet(int player);
// Stores the digest of `text` as the player's password; an empty text clears
// it. The text is not kept.
void SetPbemPassword(int player, const char* text);
void ClearPbemPassword(int player);
// True when `text` is the player's password (always false without one).
bool CheckPbemPassword(int player, const char* text);
// The 10 stored bytes for a password of a player, as SetPbemPassword stores them.
void DigestPbemPassword(int player, const char* text, uint8_t (&out)[kPbemPasswordBytes]);
