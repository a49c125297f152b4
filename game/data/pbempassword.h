// PBEM passwords. The game file keeps, in the 10 bytes of each player's
// password in gEmail, a one-way digest of the password (never the text):
// checking a password digests what the player typed and compares digests.
// Letters count without their case.
//
// The digest is slow on purpose: Argon2id at libsodium's interactive limits
// (64 MiB, tens of milliseconds a guess), salted with the game's own name,
// the player and the password key setting. Its first byte is the mark
// kPbemDigestMark and the other nine are the hash. A file written before keeps
// the older fast keyed digest (any other first byte but 0); it still checks,
// and a right password rewrites it in the new form, which the next save keeps.
#pragma once

#include <cstdint>

constexpr int kPbemPasswordBytes = 10;
// The longest password the line editor takes.
constexpr int kPbemPasswordMaxLength = 9;
// The first byte of a digest of the slow form.
constexpr uint8_t kPbemDigestMark = 0xA2;

// True when the player (0 or 1) has a password.
bool PbemPasswordSet(int player);
// Stores the digest of `text` as the player's password; an empty text clears
// it. The text is not kept. False (the field unchanged) when the digest could
// not be made.
bool SetPbemPassword(int player, const char* text);
void ClearPbemPassword(int player);
// True when `text` is the player's password (always false without one). A
// right password in the older form is stored again in the new one.
bool CheckPbemPassword(int player, const char* text);
// A password proven at this sitting is not asked again of the same player
// until the machine changes hands: the proof holds for one player and for
// the password as stored when it was proven; proving the other player's,
// changing a password or starting a new sitting (a game resumed from its
// file) forgets it.
void MarkPbemPasswordProven(int player);
bool PbemPasswordProven(int player);
void ForgetPbemPasswordProof();
// The 10 stored bytes for a password of a player, as SetPbemPassword stores
// them; false (all 0) for an empty text or when the hash could not be made.
bool DigestPbemPassword(int player, const char* text, uint8_t (&out)[kPbemPasswordBytes]);
// The 10 bytes the older keyed digest gave, which files written before keep.
void LegacyPbemDigest(int player, const char* text, uint8_t (&out)[kPbemPasswordBytes]);
