#include "data/pbempassword.h"

#include "data/filekeys.h"
#include "data/playercontrol.h"

#include <cstring>
#include <sodium.h>
#include <string>

namespace {

// The game's own name in every salt, so that no other program's table of
// precomputed hashes fits.
constexpr char kSaltName[] = "WinZrTevor PBEM password";

bool EnsureSodium() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

uint8_t Folded(char c) {
    const auto typed = static_cast<uint8_t>(c);
    return typed >= 'A' && typed <= 'Z' ? uint8_t(typed + 32) : typed;
}

// The salt of a player's digest: the game's name, the player and the
// password key setting, so that the two players' digests differ for one
// password and an installation with its own key has its own digests.
void PlayerSalt(int player, uint8_t (&salt)[crypto_pwhash_SALTBYTES]) {
    crypto_generichash_state state;
    crypto_generichash_init(&state, gPasswordKey.data(), gPasswordKey.size(), sizeof salt);
    crypto_generichash_update(&state, reinterpret_cast<const uint8_t*>(kSaltName),
                              sizeof kSaltName - 1);
    const uint8_t who = static_cast<uint8_t>(player & 1);
    crypto_generichash_update(&state, &who, 1);
    crypto_generichash_final(&state, salt, sizeof salt);
}

// The player whose password was proven at this sitting (-1 none) and the
// stored bytes it was proven against.
struct PasswordProof {
    int player = -1;
    uint8_t stored[kPbemPasswordBytes] = {};
};
PasswordProof gProof;

} // namespace

bool DigestPbemPassword(int player, const char* text, uint8_t (&out)[kPbemPasswordBytes]) {
    std::memset(out, 0, sizeof out);
    if (!text || !text[0] || !EnsureSodium()) return false;
    std::string folded;
    for (const char* c = text; *c; ++c)
        folded.push_back(static_cast<char>(Folded(*c)));
    uint8_t salt[crypto_pwhash_SALTBYTES];
    PlayerSalt(player, salt);
    uint8_t hash[crypto_pwhash_BYTES_MIN];
    const bool made =
        crypto_pwhash(hash, sizeof hash, folded.data(), folded.size(), salt,
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) == 0;
    if (made) {
        out[0] = kPbemDigestMark;
        std::memcpy(out + 1, hash, sizeof out - 1);
    }
    sodium_memzero(folded.data(), folded.size());
    sodium_memzero(hash, sizeof hash);
    return made;
}

void LegacyPbemDigest(int player, const char* text, uint8_t (&out)[kPbemPasswordBytes]) {
    std::memset(out, 0, sizeof out);
    if (!text || !text[0] || !EnsureSodium()) return;
    // Keyed BLAKE2b over the player number and the text with its letters
    // made small.
    uint8_t digest[crypto_generichash_BYTES_MIN];
    crypto_generichash_state state;
    crypto_generichash_init(&state, gPasswordKey.data(), gPasswordKey.size(), sizeof digest);
    const uint8_t who = static_cast<uint8_t>(player & 1);
    crypto_generichash_update(&state, &who, 1);
    for (const char* c = text; *c; ++c) {
        const uint8_t folded = Folded(*c);
        crypto_generichash_update(&state, &folded, 1);
    }
    crypto_generichash_final(&state, digest, sizeof digest);
    std::memcpy(out, digest, sizeof out);
    // The first byte 0 means "no password": a digest never starts with it.
    if (out[0] == 0) out[0] = 1;
    sodium_memzero(digest, sizeof digest);
}

bool PbemPasswordSet(int player) {
    if (player < 0 || player > 1) return false;
    return gEmail.password[player][0] != 0;
}

bool SetPbemPassword(int player, const char* text) {
    if (player < 0 || player > 1) return false;
    if (!text || !text[0]) {
        ClearPbemPassword(player);
        return true;
    }
    uint8_t digest[kPbemPasswordBytes];
    if (!DigestPbemPassword(player, text, digest)) return false;
    std::memcpy(gEmail.password[player], digest, sizeof digest);
    if (gProof.player == player) ForgetPbemPasswordProof();
    return true;
}

void ClearPbemPassword(int player) {
    if (player < 0 || player > 1) return;
    std::memset(gEmail.password[player], 0, kPbemPasswordBytes);
    if (gProof.player == player) ForgetPbemPasswordProof();
}

void MarkPbemPasswordProven(int player) {
    if (!PbemPasswordSet(player)) return;
    gProof.player = player;
    std::memcpy(gProof.stored, gEmail.password[player], sizeof gProof.stored);
}

bool PbemPasswordProven(int player) {
    return PbemPasswordSet(player) && gProof.player == player &&
           std::memcmp(gProof.stored, gEmail.password[player], sizeof gProof.stored) == 0;
}

void ForgetPbemPasswordProof() {
    gProof = PasswordProof{};
}

bool CheckPbemPassword(int player, const char* text) {
    if (!PbemPasswordSet(player) || !text || !text[0]) return false;
    uint8_t* stored = gEmail.password[player];
    uint8_t digest[kPbemPasswordBytes];
    // A digest of the older form may start with the mark by chance: one
    // that does not match as the new form is tried as the old.
    if (stored[0] == kPbemDigestMark && DigestPbemPassword(player, text, digest) &&
        sodium_memcmp(digest, stored, sizeof digest) == 0)
        return true;
    LegacyPbemDigest(player, text, digest);
    if (sodium_memcmp(digest, stored, sizeof digest) != 0) return false;
    SetPbemPassword(player, text);
    return true;
}
