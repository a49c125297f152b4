// PBEM passwords. The game file keeps, in the 10 bytes of each player's
// password in gEmail, a one-way digest of the password (never the text):
// checking a password digests what the player typed and compares digests.
// Letters count without their case.
//
// The digest is slow on purpose: Argon2id at libsodium's interactive limits
// (64 MiB, tens of milliseconds a guess). Its salt is made of the game's own
// name, the player, the password key setting and the game's own random salt
// (16 bytes of the scenario header from byte 501, drawn when the game's first password is set), so
// that one password gives other digests in every game and a table of guesses
// made for one game fits no other. Its first byte is the mark kPbemDigestMark
// and the other nine are the hash. Files written before keep one of two older
// forms: the slow digest without the game's salt (first byte
// kPbemSharedSaltMark) or the fast keyed digest (any other first byte but 0).
// Both still check, and a right password rewrites them in the new form, which
// the next save keeps.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kPbemPasswordBytes = 10;
// The longest password the line editor takes.
constexpr int kPbemPasswordMaxLength = 9;
// Where a game's salt lies in the scenario header (gScenario).
constexpr std::size_t kPbemSaltOffset = 501;
constexpr std::size_t kPbemSaltSize = 16;
// The first byte of a digest of the slow form salted by the game.
constexpr uint8_t kPbemDigestMark = 0xA3;
// The first byte of the older slow form, whose salt every game shared.
constexpr uint8_t kPbemSharedSaltMark = 0xA2;

// True when the player (0 or 1) has a password.
bool PbemPasswordSet(int player);
// Stores the digest of `text` as the player's password; an empty text clears
// it. The text is not kept. The game's salt is drawn afresh unless the other
// player's digest is salted by it. False (the field unchanged) when the
// digest could not be made.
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
// The games' salts come from the system's random source; a run that must
// write the same files when it is played again (the scripted runner) draws
// them from its seed instead, from this call on.
void DrawPbemSaltsFromSeed(uint32_t seed);
// The 10 stored bytes for a password of a player under the game's salt as it
// stands, as SetPbemPassword stores them; false (all 0) for an empty text or
// when the hash could not be made.
bool DigestPbemPassword(int player, const char* text, uint8_t (&out)[kPbemPasswordBytes]);
// The 10 bytes the older slow digest gave, whose salt every game shared.
bool SharedSaltPbemDigest(int player, const char* text, uint8_t (&out)[kPbemPasswordBytes]);
// The 10 bytes the older keyed digest gave, which files written before keep.
void LegacyPbemDigest(int player, const char* text, uint8_t (&out)[kPbemPasswordBytes]);
