#include "data/pbemdigest.h"

#include "common/rlepack.h"

#include <sodium.h>

#include <vector>

namespace {

// gCampNum's chunk and the value of a PBEM campaign.
constexpr uint32_t kChunkCampNum = 21;
constexpr uint8_t kPbemCampaignKind = 5;

bool gDigestChecked = true;

void DigestOf(std::span<const uint8_t> bytes, uint8_t (&digest)[kPbemDigestSize]) {
    static_assert(kPbemDigestSize >= crypto_generichash_BYTES_MIN &&
                  kPbemDigestSize <= crypto_generichash_BYTES_MAX);
    // The library picks its fastest code once.
    static const bool ready = sodium_init() >= 0;
    (void)ready;
    // A plain digest of the contents: it notices a file damaged or edited on
    // its way between the players. A key built into every copy would add no
    // secret, so none is used.
    crypto_generichash(digest, sizeof digest, bytes.data(), bytes.size(), nullptr, 0);
}

// The campaign kind a file's gCampNum chunk holds; 0 without one.
uint8_t CampaignKindOf(std::span<const uint8_t> image, const StoredChunkPlace& place) {
    const std::span<const uint8_t> stored = place.Stored(image);
    uint8_t kind = 0;
    if (stored.empty()) return 0;
    if (place.packed == 0) return stored[0];
    UnpackChunk(stored.data(), static_cast<int32_t>(stored.size()), &kind, 1);
    return kind;
}

} // namespace

bool AppendPbemDigest(GameFileImage& image) {
    uint8_t digest[kPbemDigestSize];
    DigestOf(image.Bytes(), digest);
    return AppendStoredChunk(image, kChunkPbemDigest, digest);
}

GameFileLoadError PbemDigestError(std::span<const uint8_t> image) {
    if (!gDigestChecked) return GameFileLoadError::None;
    thread_local std::vector<StoredChunkPlace> places;
    // A file that does not read as chunks is refused by the reader itself.
    if (!ListStoredChunks(image, places)) return GameFileLoadError::None;
    const StoredChunkPlace* digest = nullptr;
    uint8_t campaignKind = 0;
    for (const StoredChunkPlace& p : places) {
        if (p.id == kChunkCampNum) campaignKind = CampaignKindOf(image, p);
        if (p.id != kChunkPbemDigest) continue;
        if (digest) return GameFileLoadError::DigestMismatch;
        digest = &p;
    }
    if (!digest)
        return campaignKind == kPbemCampaignKind ? GameFileLoadError::DigestMissing
                                                 : GameFileLoadError::None;
    // Nothing may follow the digest: it covers every byte before it.
    const std::span<const uint8_t> stored = digest->Stored(image);
    if (digest->end != image.size() || digest->packed != 0 ||
        stored.size() != static_cast<std::size_t>(kPbemDigestSize))
        return GameFileLoadError::DigestMismatch;
    uint8_t expected[kPbemDigestSize];
    DigestOf(image.first(digest->at), expected);
    return sodium_memcmp(expected, stored.data(), sizeof expected) == 0
               ? GameFileLoadError::None
               : GameFileLoadError::DigestMismatch;
}

void SetPbemDigestChecked(bool on) {
    gDigestChecked = on;
}
