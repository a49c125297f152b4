#include "data/pbempassword.h"

#include "data/filekeys.h"
#include "data/playercontrol.h"

#include <cstring>
#include <sodium.h>

namespace {

bool EnsureSodium() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

void DigestPbemPassword(int player, const char* text, uint8_t (&out)[kPbemPasswordBytes]) {
    std::memset(out, 0, sizeof out);
    if (!text || !text[0] || !EnsureSodium()) return;
    // Keyed BLAKE2b over the player number and the text with its letters
    // made small, so the two players' digests differ even for one password
    // and a password typed in capitals matches.
    uint8_t digest[crypto_generichash_BYTES_MIN];
    crypto_generichash_state state;
    crypto_generichash_init(&state, gPasswordKey.data(), gPasswordKey.size(), sizeof digest);
    const uint8_t who = static_cast<uint8_t>(player & 1);
    crypto_generichash_update(&state, &who, 1);
    for (const char* c = text; *c; ++c) {
        const auto typed = static_cast<uint8_t>(*c);
        const uint8_t folded = typed >= 'A' && typed <= 'Z' ? uint8_t(typed + 32) : typed;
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

void SetPbemPassword(int player, const char* text) {
    if (player < 0 || player > 1) return;
    uint8_t digest[kPbemPasswordBytes];
    DigestPbemPassword(player, text, digest);
    std::memcpy(gEmail.password[player], digest, sizeof digest);
}

void ClearPbemPassword(int player) {
    if (player < 0 || player > 1) return;
    std::memset(gEmail.password[player], 0, kPbemPasswordBytes);
}

bool CheckPbemPassword(int player, const char* text) {
    if (!PbemPasswordSet(player) || !text || !text[0]) return false;
    uint8_t digest[kPbemPasswordBytes];
    DigestPbemPassword(player, text, digest);
    return sodium_memcmp(digest, gEmail.password[player], sizeof digest) == 0;
}
