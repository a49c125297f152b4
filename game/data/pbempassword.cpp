#include "data/pbempassword.h"

#include "data/filekeys.h"
#include "data/playercontrol.h"
#include "data/scenario.h"

#include <cstddef>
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

// A game's own salt lies in the scenario header's room after its fields,
// which every game file carries and nothing else uses.
constexpr std::size_t kGameSaltSize = kPbemSaltSize;
static_assert(kGameSaltSize == crypto_pwhash_SALTBYTES);
static_assert(offsetof(ScenarioHeader, rest) == kPbemSaltOffset);
static_assert(sizeof gScenario.rest >= kGameSaltSize);
uint8_t* GameSalt() {
    return gScenario.rest;
}

// The salt of a player's digest: the game's name, the player, the password
// key setting and, in the new form, the game's own salt, so that the two
// players' digests differ for one password, an installation with its own
// key has its own digests and every game has its own.
void PlayerSalt(int player, const uint8_t* gameSalt, uint8_t (&salt)[crypto_pwhash_SALTBYTES]) {
    crypto_generichash_state state;
    crypto_generichash_init(&state, gPasswordKey.data(), gPasswordKey.size(), sizeof salt);
    crypto_generichash_update(&state, reinterpret_cast<const uint8_t*>(kSaltName),
                              sizeof kSaltName - 1);
    const uint8_t who = static_cast<uint8_t>(player & 1);
    crypto_generichash_update(&state, &who, 1);
    if (gameSalt) crypto_generichash_update(&state, gameSalt, kGameSaltSize);
    crypto_generichash_final(&state, salt, sizeof salt);
}

// The slow digest of a password under a salt, marked with `mark`.
bool SlowDigest(int player, const char* text, const uint8_t* gameSalt, uint8_t mark,
                uint8_t (&out)[kPbemPasswordBytes]) {
    std::memset(out, 0, sizeof out);
    if (!text || !text[0] || !EnsureSodium()) return false;
    std::string folded;
    for (const char* c = text; *c; ++c)
        folded.push_back(static_cast<char>(Folded(*c)));
    uint8_t salt[crypto_pwhash_SALTBYTES];
    PlayerSalt(player, gameSalt, salt);
    uint8_t hash[crypto_pwhash_BYTES_MIN];
    const bool made =
        crypto_pwhash(hash, sizeof hash, folded.data(), folded.size(), salt,
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) == 0;
    if (made) {
        out[0] = mark;
        std::memcpy(out + 1, hash, sizeof out - 1);
    }
    sodium_memzero(folded.data(), folded.size());
    sodium_memzero(hash, sizeof hash);
    return made;
}

// The seed of the salts of a run that must write the same files again; the
// system's random source while none is set.
struct SaltSeed {
    bool set = false;
    uint64_t state = 0;
};
SaltSeed gSaltSeed;

void DrawGameSalt(uint8_t* salt) {
    if (!gSaltSeed.set) {
        randombytes_buf(salt, kGameSaltSize);
        return;
    }
    // splitmix64: every draw of the run gives other bytes.
    for (std::size_t i = 0; i < kGameSaltSize; i += 8) {
        uint64_t z = gSaltSeed.state += 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        for (std::size_t b = 0; b < 8 && i + b < kGameSaltSize; ++b)
            salt[i + b] = static_cast<uint8_t>(z >> (8 * b));
    }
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
    return SlowDigest(player, text, GameSalt(), kPbemDigestMark, out);
}

bool SharedSaltPbemDigest(int player, const char* text, uint8_t (&out)[kPbemPasswordBytes]) {
    return SlowDigest(player, text, nullptr, kPbemSharedSaltMark, out);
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
    // The game's salt stays while the other player's digest depends on it;
    // otherwise this is the game's first password of the new form and it
    // draws the game a salt of its own.
    uint8_t salt[kGameSaltSize];
    std::memcpy(salt, GameSalt(), sizeof salt);
    if (gEmail.password[1 - player][0] != kPbemDigestMark) {
        if (!EnsureSodium()) return false;
        DrawGameSalt(GameSalt());
    }
    uint8_t digest[kPbemPasswordBytes];
    if (!DigestPbemPassword(player, text, digest)) {
        std::memcpy(GameSalt(), salt, sizeof salt);
        return false;
    }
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

void DrawPbemSaltsFromSeed(uint32_t seed) {
    gSaltSeed.set = true;
    gSaltSeed.state = seed;
}

void ForgetPbemPasswordProof() {
    gProof = PasswordProof{};
}

bool CheckPbemPassword(int player, const char* text) {
    if (!PbemPasswordSet(player) || !text || !text[0]) return false;
    uint8_t* stored = gEmail.password[player];
    uint8_t digest[kPbemPasswordBytes];
    // A digest of the fast form may start with a mark by chance: one that
    // does not match as the form its mark names is tried as the fast form.
    if (stored[0] == kPbemDigestMark && DigestPbemPassword(player, text, digest) &&
        sodium_memcmp(digest, stored, sizeof digest) == 0)
        return true;
    bool right = stored[0] == kPbemSharedSaltMark && SharedSaltPbemDigest(player, text, digest) &&
                 sodium_memcmp(digest, stored, sizeof digest) == 0;
    if (!right) {
        LegacyPbemDigest(player, text, digest);
        right = sodium_memcmp(digest, stored, sizeof digest) == 0;
    }
    if (!right) return false;
    // A right password of an older form is stored again in the new one.
    SetPbemPassword(player, text);
    return true;
}
